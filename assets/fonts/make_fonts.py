"""Writes the two glyph fonts, as TrueType files, into the folder named on the command line."""

import pathlib
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen
from shapely import affinity
from shapely.geometry.polygon import Polygon, orient

import controls
import cursors
import icons
from shapes import EM, hollow, rect

UNITS_PER_PIXEL = 128
# The font service centres pictures like a capital three quarters of an em high, which these make the cell's middle.
ASCENT = 14
DESCENT = EM - ASCENT
# The toolkit puts a cursor's hot spot one pixel below the baseline.
CURSOR_BASELINE = -1
# A fixed time stamp, so that every build gives the same bytes.
CREATED = 3_800_000_000
LICENCE = "Holds shapes from Fork Awesome and Open Sans: see the licence files beside this font."


def make_glyph(shape, baseline):
    scale = UNITS_PER_PIXEL
    in_units = affinity.affine_transform(shape, [scale, 0, 0, -scale, 0, baseline * scale]).simplify(1)
    pen = TTGlyphPen(None)
    for part in getattr(in_units, "geoms", [in_units]):
        if not isinstance(part, Polygon):
            continue
        clockwise = orient(part, -1)
        for contour in [clockwise.exterior, *clockwise.interiors]:
            first, *others = [(round(x), round(y)) for x, y in contour.coords[:-1]]
            pen.moveTo(first)
            for point in others:
                pen.lineTo(point)
            pen.closePath()
    return pen.glyph()


def write_font(path, shapes, baseline):
    names = {ord(character): f"uni{ord(character):04X}" for character in sorted(shapes)}
    glyphs = {".notdef": make_glyph(hollow(rect(3, 2, 13, 14)), baseline)}
    glyphs |= {name: make_glyph(shapes[chr(code)], baseline) for code, name in names.items()}
    em, ascent, descent = (length * UNITS_PER_PIXEL for length in (EM, ASCENT, DESCENT))

    builder = FontBuilder(em)
    builder.updateHead(created=CREATED, modified=CREATED)
    builder.setupGlyphOrder(list(glyphs))
    builder.setupCharacterMap(names)
    builder.setupGlyf(glyphs)
    builder.setupHorizontalMetrics({name: (em, glyph.xMin) for name, glyph in glyphs.items()})
    builder.setupHorizontalHeader(ascent=ascent, descent=-descent)
    builder.setupNameTable({"familyName": path.stem, "styleName": "Regular", "licenseDescription": LICENCE})
    builder.setupOS2(sTypoAscender=ascent, sTypoDescender=-descent, usWinAscent=ascent, usWinDescent=descent)
    builder.setupPost()
    builder.save(path)


if __name__ == "__main__":
    folder = pathlib.Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    write_font(folder / "KVCursors.kvfont", cursors.GLYPHS, CURSOR_BASELINE)
    write_font(folder / "KVGlyphsEx.kvfont", controls.GLYPHS | icons.GLYPHS, ASCENT)
