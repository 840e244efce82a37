/*
 * Checks the named font presets and the glyph fonts by the values they hold and the pixels they
 * draw. The presets are one shared list: ExpectPresets rebuilds it from a chosen set of font
 * folders, and RegisterAsPreset changes it. The drawing tests measure the ink of single texts on
 * small sheets, and also collect everything in one picture that is saved as an image.
 */
#include "TextSheet.h"
#include "graphics/text/FontFolders.h"
#include "graphics/text/FontPresets.h"
#include "graphics/text/Glyphs.h"
#include "runtime/Paths.h"
#include "support/SaveImage.h"
#include "support/TestFiles.h"

#include <set>

namespace rb {
namespace {

struct TPresetValues {
    const wchar_t* Name;
    const wchar_t* File;
    float Height, Aspect, Weight;
    // Compared exactly, so the type of the literal counts: 0.1f widened to double isn't equal to
    // 0.1.
    double XSpacing;
};

/// Builds the presets anew, with a temporary folder in the place of Windows' fonts folder.
void ExpectPresets(bool systemFontInstalled, std::initializer_list<TPresetValues> expected) {
    // Must live until the presets are built, because the search for font files goes through it.
    const TTempFolder windowsFonts;
    if (systemFontInstalled)
        windowsFonts.Write(L"segoeui.ttf");
    // The order matters: the old folders go first, then the temporary one is added, and only then
    // are the presets built from what can be found.
    ClearFontFolders();
    AddFontFolder(windowsFonts.Path());
    BuildFontPresets();

    EXPECT_EQ(FontPresets().size(), 15u);
    for (const TPresetValues& preset : expected) {
        SCOPED_TRACE(testing::Message() << preset.Name);
        const TQuickFont& font = *FontPresets().at(FindFontPreset(preset.Name));
        EXPECT_EQ(ExtractFileName(font.FilePath()), preset.File);
        // Compared as tuples, so a failure shows all four values at once.
        EXPECT_EQ(std::tuple(font.Height(), font.Aspect(), font.Weight(), font.XSpacing),
                  std::tuple(preset.Height, preset.Aspect, preset.Weight, preset.XSpacing));
    }
}

TEST(FontPresets, UseTheSystemFontWhenItIsInstalled) {
    ExpectPresets(true, {
                            {L"P_Small", L"segoeui.ttf", 9, 1, 0.1f, 0.1f},
                            {L"P_Tiny2", L"segoeui.ttf", 7, 0.9f, 1, 2},
                            {L"P_Large", L"segoeui.ttf", 13, 1, 0, 0},
                            {L"P_LargeBold", L"segoeui.ttf", 13, 1, 0.5f, 0.5},
                            {L"P_Monospaced", L"consola.ttf", 11, 1, 0, 0},
                        });
}

TEST(FontPresets, UseOpenSansOtherwise) {
    ExpectPresets(false, {
                             {L"P_Small", L"OpenSans-Regular.ttf", 9, 1, 0.1f, 0.3},
                             {L"P_Tiny2", L"tahoma.ttf", 7, 0.9f, 0.7f, 1.7},
                             {L"P_NormalLight", L"segoeuisl.ttf", 11, 0.96f, -0.2f, -0.2f},
                             {L"P_Large", L"OpenSans-Regular.ttf", 13, 0.96f, -0.075f, 0},
                             {L"P_LargeBold", L"OpenSans-Regular.ttf", 13, 0.96f, 0.5f, 0.5},
                             {L"P_Monospaced", L"lucon.ttf", 11, 1, 0, 0},
                         });
}

TEST(FontPresets, AFontRegisteredAsAPresetTakesThePlaceOfItsNamesakeOrJoinsThem) {
    // The list is shared, so the test counts from what is there instead of assuming a number.
    const std::size_t count = FontPresets().size();
    TQuickFont own, light;
    own.Rename(L"P_Own");
    own.SetHeight(21);
    own.SetColor(0x123456);
    light.Rename(L"p_normal");
    light.SetWeight(-0.5f);
    own.RegisterAsPreset();
    light.RegisterAsPreset();
    // P_Own is a new name and joins the list, while p_normal replaces P_Normal because case is
    // ignored: two registrations, one more entry.
    EXPECT_EQ(FontPresets().size(), count + 1);
    // The preset is a copy made on registering, so it keeps the height 21.
    own.SetHeight(30);

    const TQuickFont& preset = *FontPresets().at(FindFontPreset(L"P_OWN"));
    EXPECT_EQ(std::tuple(preset.Height(), preset.Color()), std::tuple(21.0f, 0x123456u));
    TQuickFont font;
    font.SetName(L"p_own");
    // Setting a preset's name brings its parameters along, and the name takes the preset's
    // spelling.
    EXPECT_EQ(std::tuple(font.Name(), font.Height()), std::tuple(L"P_Own", 21.0f));
    // The height comes from the preset, so it doesn't count as a value of the font's own.
    EXPECT_FALSE(font.IsHeightStored());
    font.SetName(L"P_Normal");
    EXPECT_EQ(std::tuple(font.Name(), font.Weight()), std::tuple(L"p_normal", -0.5f));
}

// Leaves build/images/font-presets.png to be looked at.
TEST(FontPresets, DrawWithinTheirMeasuredExtent) {
    constexpr int RowHeight = 40;
    TTextSheet picture(1200, 15 * RowHeight);
    picture.Fill(0xFF2B2721);
    TTextSheet sheet(800, 70);
    double top = 0;
    for (const auto& preset : FontPresets()) {
        const std::wstring text = preset->Name() == L"P_KVGlyphs"
                                      ? L"abcdjlmnoq"
                                      : preset->Name() + L": Quiz jumping fox, \u00C5ngstr\u00F6m 0.95 dB";
        for (const int scale : {1, 2}) {
            SCOPED_TRACE(testing::Message() << preset->Name() << " times " << scale);
            TQuickFont font;
            // Works on a copy, so doubling the height leaves the shared preset as it was.
            font.AssignParams(*preset);
            font.SetHeight(font.Height() * scale);
            const TSize size = font.TextExtent(text);
            sheet.Draw(font, text, {10, 10, 790, 60});
            // FromBounds takes a width and a height, so the measured extent starts where the text
            // was drawn, at (10, 10).
            EXPECT_TRUE(LiesWithin(sheet.Ink(), ToTextBox(TRect::FromBounds(10, 10, size.Width, size.Height))));
            // The extent must not be too generous either: the ink has to cover more than nine
            // tenths of its width.
            EXPECT_GT(sheet.Ink().Width(), size.Width * 0.9);
            // The share of the measured area that is inked has to lie between 0.06 and 0.30.
            EXPECT_NEAR(sheet.InkAmount() / (size.Width * size.Height), 0.18, 0.12) << "neither faint nor a blot";
            // Puts the two sizes side by side: scale 1 starts at 400 - 390 = 10 and scale 2 at 800
            // - 390 = 410.
            DrawQuickText(picture.Bitmap(), font, text, {scale * 400.0 - 390, top, 1200, top + RowHeight}, tfVCenter,
                          0xFFE7F0F5, StrongText);
        }
        top += RowHeight;
    }
    SaveImage(picture.Bitmap(), L"font-presets");
}

// Leaves build/images/glyph-fonts.png to be looked at.
TEST(GlyphFonts, HaveAPictureOfItsOwnForEveryCode) {
    std::wstring glyphs = L"abcdefghijklmnoq";
    glyphs += {Glyph::PickIcon, Glyph::Search, Glyph::IconBase + 239};
    for (int code = 1; code <= 129; ++code)
        glyphs += static_cast<wchar_t>(Glyph::IconBase + code);
    const std::tuple<const wchar_t*, std::wstring, TTextFlags> fonts[] = {
        {GlyphFontFile, glyphs, tfCenter | tfVCenter},
        {CursorFontFile, L"ACDEFGHIJMNOPQRUVWZlmnqstuv", tfCenter | tfVCenterGlyph},
    };

    constexpr int Cell = 56, Columns = 20;
    // 16 letters, 3 single codes and 129 numbered ones make 148 glyphs; with 27 cursor characters
    // that is 175, which fits into 9 rows of 20.
    TTextSheet picture(Columns * Cell, 9 * Cell);
    picture.Fill(0xFF2B2721);
    int place = 0;
    for (const auto& [file, characters, flags] : fonts) {
        // The fallback gets no file but the same options and height. It shows what a character
        // looks like when the glyph font isn't the one that draws it.
        TQuickFont font, fallback;
        font.SetFile(file);
        for (TQuickFont* each : {&font, &fallback}) {
            each->SetOptions(FontOptionGlyphs);
            each->SetHeight(32);
        }
        TTextSheet sheet(Cell, Cell), missing(Cell, Cell);
        // Starts empty for each font, so pictures must differ within a font but not between the
        // two.
        std::set<std::vector<TPixel>> seen;
        for (const wchar_t character : characters) {
            SCOPED_TRACE(testing::Message() << file << ' ' << std::hex << int{character});
            sheet.Draw(font, {&character, 1}, {0, 0, Cell, Cell}, flags);
            missing.Draw(fallback, {&character, 1}, {0, 0, Cell, Cell}, flags);
            EXPECT_GT(sheet.InkAmount(), 20);
            // The same amount of ink as the fallback would suggest that the font has no glyph for
            // this code.
            EXPECT_GT(std::abs(sheet.InkAmount() - missing.InkAmount()), 0.01);
            // The insertion fails when an earlier character has left exactly the same pixels.
            EXPECT_TRUE(seen.insert(sheet.Pixels()).second);

            // The place runs on across both fonts: 45 is column 5 of row 2, so its cell starts at
            // (280, 112).
            const TRect cell = TRect::FromBounds(place % Columns * Cell, place / Columns * Cell, Cell, Cell);
            picture.Bitmap().DrawQuickTextRect(font, {&character, 1}, cell, flags, White, OpaqueText);
            ++place;
        }
    }
    SaveImage(picture.Bitmap(), L"glyph-fonts");
}

TEST(GlyphFonts, CursorOutlineSurroundsItsFill) {
    TQuickFont font;
    font.SetFile(CursorFontFile);
    font.SetOptions(FontOptionGlyphs);
    font.SetHinting(QFH_Internal);
    font.SetWeightAspect(1);
    TTextSheet sheet;
    sheet.Draw(font, L"A", {50, 50, 99, 99}, tfBaseline);
    // The ink spans 17 pixels each way, so its middle pixel is column 42 + 8 = 50 and row 43 + 8 =
    // 51, while the origin is (50, 50).
    EXPECT_EQ(sheet.Ink(), (TRect{42, 43, 59, 60})) << "the cross meets one pixel below the origin";

    font.SetWeight(1.25f);
    // The outline reaches one pixel further on each side than the fill, and the measured ink must
    // match the drawn ink exactly.
    EXPECT_EQ(sheet.Draw(font, L"A", {50, 50, 99, 99}, tfBaseline | tfOutline | tfMeasureInk),
              (TTextBox{41, 42, 60, 61}));
    EXPECT_EQ(sheet.Ink(), (TRect{41, 42, 60, 61}));
}

} // namespace
} // namespace rb
