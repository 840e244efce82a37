/*
 * Turns the registry's list of fonts into records of family, file and style, and picks a family's
 * file from them. Nothing is found until LoadInstalledFonts has run; it sends the entries it
 * accepts through AddFonts and AddFont, which take the style words out of the name. A search
 * returns copies, so its result outlives a reload.
 */
#include "graphics/text/InstalledFonts.h"

#include "runtime/Paths.h"
#include "runtime/Registry.h"
#include "runtime/Text.h"

#include <bit>

namespace rb {
namespace {

constexpr wchar_t FontsKey[] = L"Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts";

constexpr struct {
    std::wstring_view Word;
    std::uint8_t Bit;
} StyleWords[] = {
    {L" Bold", InstalledBold},
    {L" Italic", InstalledItalic},
    {L" Underline", InstalledUnderline},
    {L" Strikeout", InstalledStrikeout},
};

constinit TFontArray Fonts;

bool IsOutlineFontFile(std::wstring_view fileName) {
    const std::wstring extension = WideLowerCase(ExtractFileExt(fileName));
    return extension == L".ttf" || extension == L".ttc" || extension == L".otf";
}

// "Arial Bold Italic " loses both words and is stored as "Arial" with style 1 | 2 = 3.
void AddFont(std::wstring name, const std::wstring& fileName) {
    std::uint8_t style = 0;
    for (const auto& word : StyleWords)
        if (RemoveSubstring(name, word.Word))
            style |= word.Bit;
    Fonts.push_back({Trim(name), fileName, style});
}

/// A file with several fonts is listed as "Cambria & Cambria Math".
void AddFonts(std::wstring_view names, const std::wstring& fileName) {
    if (names.find(L'&') == names.npos) {
        AddFont(std::wstring(names), fileName);
        return;
    }
    const std::vector<std::wstring> parts = Split(names, L'&');
    for (const std::wstring& part : parts)
        if (!part.empty() || &part == &parts.back())
            AddFont(Trim(part), fileName);
}

// Bold and italic count one step each, so they are equally far from plain; underline and strikeout
// do not count.
int Emphasis(std::uint8_t style) {
    return std::popcount(static_cast<unsigned>(style & (InstalledBold | InstalledItalic)));
}

} // namespace

const TFontArray& InstalledFonts() {
    return Fonts;
}

void LoadInstalledFonts() {
    Fonts.clear();
    const auto key = TRegistryKey::Open(HKEY_LOCAL_MACHINE, FontsKey);
    for (std::wstring name : key.ValueNames()) {
        // The file is read before the tag is cut off, because the full name is the key to the
        // value.
        const std::wstring fileName = key.ReadString(name).value_or(L"");
        if ((RemoveSubstring(name, L"(TrueType)") || RemoveSubstring(name, L"(OpenType)")) &&
            IsOutlineFontFile(fileName))
            AddFonts(name, fileName);
    }
}

void FreeInstalledFonts() {
    // Unlike clear(), this also gives the memory back.
    Fonts = TFontArray();
}

TFoundFont FindInstalledFontFile(std::wstring_view name, std::uint8_t style) {
    const auto distance = [&](const TFontRecord& font) { return std::abs(Emphasis(font.Style) - Emphasis(style)); };
    const TFontRecord* nearest = nullptr;
    const TFontRecord* lastPlain = nullptr;
    for (const TFontRecord& font : Fonts) {
        if (font.Name != name)
            continue;
        if (font.Style == style)
            return {TFontMatch::Exact, font.FileName, font.Style};
        if (!nearest || distance(font) < distance(*nearest))
            nearest = &font;
        if (Emphasis(font.Style) == 0)
            lastPlain = &font;
    }
    if (!nearest)
        return {};
    // Without a face of equal emphasis, plain is preferred even to a nearer one: for bold italic
    // (3) in a family with plain (0) and bold (1) the distances are 2 and 1, yet the plain file is
    // taken. At distance 0 another style may stand in, as italic does for bold.
    const TFontRecord& choice = distance(*nearest) > 0 && lastPlain ? *lastPlain : *nearest;
    return {TFontMatch::NearestStyle, choice.FileName, choice.Style};
}

bool RemoveSubstring(std::wstring& text, std::wstring_view part) {
    const std::size_t start = text.find(part);
    if (part.empty() || start == text.npos)
        return false;
    text.erase(start, part.size());
    return true;
}

} // namespace rb
