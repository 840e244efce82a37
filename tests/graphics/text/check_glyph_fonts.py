"""Checks the staged fonts against what the toolkit draws with them, and that each font's licences lie beside it.

The characters are read from the toolkit's own tables, so that a glyph that one of them gains is missed here at once.
Usage: check_glyph_fonts.py <staged fonts folder> <source folder>
"""

import pathlib
import re
import sys

from fontTools.ttLib import TTFont

STOCK_GLYPHS = 12  # the menus' stock glyphs: Glyph::FirstStock and the letters after it

# The licence texts that each font needs beside it: Open Sans as Debian ships it, and the two glyph fonts, which hold
# shapes taken from Fork Awesome and Open Sans.
LICENCES = {
    "OpenSans-*.ttf": {"Licence-OpenSans.txt": "Apache-2.0", "Licence-Apache-2.0.txt": "Apache License"},
    "*.kvfont": {
        "Licence-ForkAwesome.txt": "OFL-1.1",
        "Licence-OpenSans.txt": "Apache-2.0",
        "Licence-Apache-2.0.txt": "Apache License",
    },
}


def cursor_glyphs(sources):
    return set(re.findall(r"L'(.)'", (sources / "gui/core/GlyphCursors.cpp").read_text()))


def glyph_font_glyphs(sources):
    named = {
        name: letter or chr(int(code, 16))
        for name, letter, code in re.findall(
            r"wchar_t (\w+) = (?:L'(.)'|(0x[0-9A-F]+));", (sources / "graphics/text/Glyphs.h").read_text()
        )
    }
    first_stock = ord(named.pop("FirstStock"))
    stock = {chr(first_stock + kind) for kind in range(STOCK_GLYPHS)}
    icon_base = ord(named.pop("IconBase"))
    codes = re.findall(r'\{(\d+), "', (sources / "gui/text/NameIcons.cpp").read_text())
    return stock | set(named.values()) | {chr(icon_base + int(code)) for code in codes}


def missing_glyphs(path, characters):
    font = TTFont(path)
    cmap = font.getBestCmap()
    glyphs = font["glyf"]
    return sorted(c for c in characters if ord(c) not in cmap or glyphs[cmap[ord(c)]].numberOfContours <= 0)


def missing_licences(folder):
    faults = []
    for pattern, licences in LICENCES.items():
        fonts = sorted(folder.glob(pattern))
        if not fonts:
            faults.append(f"no font matches {pattern}")
        for licence, mark in licences.items():
            text = folder / licence
            if not text.is_file() or mark not in text.read_text(errors="replace"):
                faults.extend(f"{font.name} lacks {licence}" for font in fonts)
    return faults


def main(folder, sources):
    needs = {"KVCursors.kvfont": cursor_glyphs(sources), "KVGlyphsEx.kvfont": glyph_font_glyphs(sources)}
    faults = missing_licences(folder)
    for name, characters in needs.items():
        if len(characters) < 2:
            faults.append(f"found no characters that {name} must have")
        for character in missing_glyphs(folder / name, characters):
            faults.append(f"{name} has no glyph for U+{ord(character):04X}")
    for fault in faults:
        print(fault)
    print(f"checked {sum(map(len, needs.values()))} glyphs and {len(LICENCES)} kinds of font")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])))
