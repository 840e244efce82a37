/*
 * Feeds a made-up list of fonts through the registry and checks what the font list makes of it:
 * the names, files and style bits, and which file a lookup picks when the exact style is absent.
 * Install must run first in a test, since it replaces the list that the lookups read.
 */
#include "graphics/text/InstalledFonts.h"
#include "graphics/text/QuickFont.h"
#include "runtime/Paths.h"
#include "support/PrivateRegistry.h"

#include <gtest/gtest.h>

namespace rb {
namespace {

void Install(std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> values) {
    // Has to outlive LoadInstalledFonts, which reads the values back.
    const TPrivateRegistry registry;
    const auto key =
        TRegistryKey::Create(HKEY_LOCAL_MACHINE, L"Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts");
    for (const auto& [name, file] : values)
        key.WriteString(name, file);
    // A value that isn't a string must be passed over; no expected list contains it.
    key.WriteInteger(L"Number (TrueType)", 1);
    LoadInstalledFonts();
}

TEST(InstalledFonts, ListsTheStylesOfOutlineFonts) {
    Install({
        {L"Arial Bold Italic (TrueType)", L"arialbi.TTF"},
        {L"Cambria & Cambria Math (TrueType)", L"cambria.ttc"},
        {L"Lined Underline Strikeout (OpenType)", L"lined.otf"},
        {L"Old (Type 1)", L"old.ttf"},
        {L"Raster (TrueType)", L"raster.fon"},
    });
    // Styles are sums of bits: bold 1 + italic 2 = 3, underline 4 + strikeout 8 = 12. A name
    // joined by & yields two fonts with one file, while the Type 1 entry and the .fon file are
    // left out.
    const TFontArray expected = {
        {L"Arial", L"arialbi.TTF", 3},
        {L"Cambria", L"cambria.ttc", 0},
        {L"Cambria Math", L"cambria.ttc", 0},
        {L"Lined", L"lined.otf", 12},
    };
    EXPECT_EQ(InstalledFonts(), expected);
}

TEST(InstalledFonts, FindsTheExactOrTheNearestStyle) {
    Install({
        {L"Plain (TrueType)", L"plain.ttf"},
        {L"Plain Bold (TrueType)", L"plainb.ttf"},
        {L"Styled Bold (TrueType)", L"styledb.ttf"},
        {L"Styled Italic (TrueType)", L"styledi.ttf"},
    });
    // Names are matched with their case, so plain finds nothing. A missing style doesn't simply
    // fall back to the regular one: italic (2) gets Plain Bold.
    const struct {
        const wchar_t* Name;
        std::uint8_t Style;
        TFontMatch Match;
        const wchar_t* File;
    } cases[] = {
        {L"Plain", 1, TFontMatch::Exact, L"plainb.ttf"},
        {L"Plain", 2, TFontMatch::NearestStyle, L"plainb.ttf"},
        {L"Plain", 3, TFontMatch::NearestStyle, L"plain.ttf"},
        {L"Plain", 4, TFontMatch::NearestStyle, L"plain.ttf"},
        {L"Styled", 3, TFontMatch::NearestStyle, L"styledb.ttf"},
        {L"plain", 0, TFontMatch::None, L""},
    };
    for (const auto& c : cases) {
        const TFoundFont found = FindInstalledFontFile(c.Name, c.Style);
        EXPECT_EQ(found.Match, c.Match) << c.Name << int{c.Style};
        EXPECT_EQ(found.FileName, c.File) << c.Name << int{c.Style};
    }

    TQuickFont font;
    font.SetName(L"Styled");
    // No regular style is installed, so the font takes the bold file but keeps the name it was
    // given.
    EXPECT_EQ(ExtractFileName(font.FilePath()), L"styledb.ttf");
    EXPECT_EQ(font.Name(), L"Styled");
}

} // namespace
} // namespace rb
