// What the font service makes of a font's parameters, of opacities, and of input that it cannot trust.

#include "TextSheet.h"
#include "graphics/text/FontService.h"
#include "runtime/Files.h"
#include "support/TestFiles.h"

namespace rb {
namespace {

/// The font with every character map's offset pointing far beyond the file, as a reader that trusts it would follow.
TBytes WithDamagedCharacterMaps(TBytes font) {
    // Offsets into the file's table directory and into the character maps' table: its records, and the offset in each.
    constexpr std::size_t Tables = 12, TableEntry = 16, MapRecords = 4, MapRecord = 8, MapOffset = 4;
    const auto word = [&](std::size_t at) { return std::size_t{font.at(at)} << 8 | font.at(at + 1); };
    for (std::size_t entry = Tables; entry < Tables + word(4) * TableEntry; entry += TableEntry) {
        if (std::memcmp(&font.at(entry), "cmap", 4) != 0)
            continue;
        const std::size_t map = word(entry + 8) << 16 | word(entry + 10);
        for (std::size_t i = 0; i < word(map + 2); ++i)
            std::ranges::copy(std::array<std::uint8_t, 4>{0x7F, 0xFF, 0xFF, 0},
                              &font.at(map + MapRecords + i * MapRecord + MapOffset));
    }
    return font;
}

class TextRendering : public testing::Test {
protected:
    TextRendering() { Font.SetName(L"OpenSans-Regular"); }

    double Amount(TTextFlags flags = 0, int alpha = OpaqueText) {
        Sheet.Draw(Font, L"Hill", Box, flags, alpha);
        return Sheet.InkAmount();
    }

    static constexpr TTextBox Box{20, 20, 280, 90};
    TQuickFont Font;
    TTextSheet Sheet;
};

TEST_F(TextRendering, HonoursTheFontsParameters) {
    Font.SetHeight(40);
    const double plain = Amount();
    const TRect ink = Sheet.Ink();
    Font.SetWeight(0.5f);
    EXPECT_GT(Amount(), 1.3 * plain);
    EXPECT_EQ(Sheet.Ink().Height(), ink.Height());
    Font.SetWeightAspect(1);
    Amount();
    EXPECT_EQ(Sheet.Ink().Height(), ink.Height() + 2);
    Font.SetWeight(-0.3f);
    EXPECT_LT(Amount(), 0.8 * plain);

    Font.SetWeight(0);
    Font.SetAspect(2);
    EXPECT_NEAR(Amount(), 2 * plain, 0.1 * plain);
    Font.SetAspect(1);
    Font.SetItalic(1);
    EXPECT_NEAR(Amount(), plain, 0.1 * plain);
    EXPECT_GT(Sheet.Ink().Right, ink.Right + 5);

    const auto greys = [&] {
        Amount();
        return std::ranges::count_if(Sheet.Pixels(), [](TPixel p) { return AlphaOf(p) > 40 && AlphaOf(p) < 215; });
    };
    const auto usual = greys();
    Font.SetSharpness(3);
    EXPECT_LT(greys(), usual / 2);
}

TEST_F(TextRendering, EveryFilterStaysWithinTheMeasuredInk) {
    for (int filter = QFF_None; filter <= QFF_OutGlow; ++filter) {
        Font.SetFilter(static_cast<TQFFilter>(filter));
        Font.SetHinting(static_cast<TQFHinting>(filter % (QFH_LCD + 1)));
        const TTextBox extent = Sheet.Draw(Font, L"jolly", {20.3, 20.6, 280, 90}, tfMeasureInk);
        EXPECT_TRUE(LiesWithin(Sheet.Ink(), extent)) << filter;
        EXPECT_NEAR(Sheet.Ink().Width(), extent.Right - extent.Left, 2) << filter;
        const bool hasShadow = std::ranges::any_of(Sheet.Pixels(), [](TPixel p) { return AlphaOf(p) > RedOf(p); });
        EXPECT_EQ(hasShadow, filter == QFF_LightShadow || filter == QFF_StrongShadow) << filter;
    }
}

TEST_F(TextRendering, OpacityScalesAndSaturates) {
    const double opaque = Amount();
    EXPECT_NEAR(Amount(0, 128), opaque / 2, 1);
    EXPECT_GT(Amount(0, StrongText), opaque);
    EXPECT_EQ(Amount(tfMeasureLines), opaque) << "measuring alone does not stop the drawing";
    EXPECT_EQ(Amount(tfMeasureLines | tfNoDraw), 0);

    Sheet.Fill(0xFF102030);
    DrawQuickText(Sheet.Bitmap(), Font, L"Hill", Box, 0, 0xFFC08040, INT_MAX);
    for (const TPixel pixel : Sheet.Pixels())
        ASSERT_TRUE(pixel == 0xFF102030 || pixel == 0xFFC08040) << std::hex << pixel;
}

TEST_F(TextRendering, ClippingChangesNothingButWhatIsShown) {
    Font.SetHeight(40);
    Amount();
    const std::vector<TPixel> whole = Sheet.Pixels();
    const TRect clip{25, 40, 60, 55};
    Sheet.Bitmap().SetClipRect(clip);
    Amount();
    const std::vector<TPixel> clipped = Sheet.Pixels();
    for (int i = 0; i < std::ssize(whole); ++i) {
        const bool inside =
            i % 300 >= clip.Left && i % 300 < clip.Right && i / 300 >= clip.Top && i / 300 < clip.Bottom;
        ASSERT_EQ(clipped[i], inside ? whole[i] : 0) << i;
    }
}

TEST_F(TextRendering, UnusableFilesGiveTheFallbackFont) {
    Amount();
    const std::vector<TPixel> expected = Sheet.Pixels();
    const TBytes other = ReadAllBytes(StagePath(L"Shared\\Artwork\\Fonts\\OpenSans-CondLight.ttf"));
    const TTempFolder folder;
    for (const std::wstring& path :
         {folder.Path(L"missing.ttf"), folder.Write(L"empty.ttf"), folder.Write(L"text.ttf", "This is not a font."),
          folder.Write(L"cut.ttf", TByteSpan(other).first(other.size() / 2)),
          folder.Write(L"damaged.ttf", WithDamagedCharacterMaps(other)), std::wstring()}) {
        Font.SetName(path);
        Amount();
        EXPECT_TRUE(Sheet.Pixels() == expected) << path;
    }
    Font.SetName(folder.Write(L"whole.ttf", other));
    Amount();
    EXPECT_FALSE(Sheet.Pixels() == expected);
}

TEST_F(TextRendering, CleanUpFreesOnlyTheFilesThatNoRendererUses) {
    using TStats = std::array<std::int32_t, 3>; // renderers alive, renderers made, open files
    const auto stats = [] {
        TStats answer{};
        reinterpret_cast<void (*)(TStats*)>(GlyphVault.GetStats)(&answer);
        return answer;
    };
    const double amount = Amount();
    {
        TQuickFont other;
        other.SetName(L"P_DigitWheel");
        other.CapHeight();
        EXPECT_EQ(stats(), (TStats{2, 2, 2}));
    }
    GlyphVault.CleanUp();
    Font.SetColor(0xFF);
    EXPECT_EQ(Amount(), amount);
    EXPECT_EQ(stats(), (TStats{1, 2, 1}));
}

TEST_F(TextRendering, SurvivesAbsurdNumbers) {
    const std::wstring text = L"&A b\tc\xD800";
    for (const float absurd : {NAN, INFINITY, -INFINITY, 1e30f, -1e30f}) {
        for (const TTextFlags flags : {tfCenter | tfVCenterGlyph, tfJustify | tfWordBreak | tfPathEllipsis}) {
            Sheet.Draw(Font, text, {absurd, absurd, absurd, absurd}, flags);
            EXPECT_EQ(Sheet.InkAmount(), 0) << absurd;

            TQuickFont font;
            for (const auto set : {&TQuickFont::SetAspect, &TQuickFont::SetWeight, &TQuickFont::SetWeightAspect,
                                   &TQuickFont::SetItalic, &TQuickFont::SetSharpness})
                (font.*set)(absurd);
            EXPECT_TRUE(std::isfinite(font.TextExtentF(text).Width));
            font.XSpacing = font.YSpacing = font.MaxXSpacing = absurd;
            Sheet.Draw(font, text, Box, flags);
        }
    }
}

} // namespace
} // namespace rb
