// The font service's layout, seen through the pixels that it paints and the positions that it reports.

#include "TextSheet.h"

namespace rb {
namespace {

// Gives two views of one layout: Positions reports where the characters go, and Picture returns
// the pixels drawn with the same text, box and flags. Most tests compare one with the other, or
// two texts that must look alike.
class TextLayout : public testing::Test {
protected:
    TextLayout() { Font.SetName(L"OpenSans-Regular"); }

    // The result has one entry more than the text, for the place after the last character. Width
    // and the comparisons with positions[i + 1] need it.
    std::vector<TQFCharPos> Positions(std::wstring_view text, TTextBox box, TTextFlags flags = 0) const {
        std::vector<TQFCharPos> positions;
        Font.RenderText(text, positions, box, flags);
        return positions;
    }

    /// The text with a bar wherever it goes on in a new line.
    std::wstring Broken(std::wstring_view text, double width, TTextFlags flags) const {
        const auto positions = Positions(text, {0, 0, width, 1000}, flags);
        std::wstring broken;
        for (std::size_t i = 0; i < text.size(); ++i) {
            // A character that lies lower than the one before it starts a line, so the characters
            // of a line break stay at the end of the line they close.
            if (i > 0 && positions[i].Top > positions[i - 1].Top)
                broken += L'|';
            broken += text[i];
        }
        return broken;
    }

    // Right only for text that stays on one line, since it measures from the box's left edge to
    // the end entry.
    double Width(std::wstring_view text) const { return Positions(text, Box).back().Left - Box.Left; }

    std::vector<TPixel> Picture(std::wstring_view text, const TTextBox& box, TTextFlags flags = 0) {
        Sheet.Draw(Font, text, box, flags);
        return Sheet.Pixels();
    }

    // Left, top, right and bottom; its middle is at (150, 50), which the centering checks use.
    static constexpr TTextBox Box{20, 10, 280, 90};
    TQuickFont Font;
    TTextSheet Sheet;
};

TEST_F(TextLayout, PlacesTextAsTheFlagsSay) {
    const auto ink = [&](std::wstring_view text, TTextFlags flags) {
        Sheet.Draw(Font, text, Box, flags);
        return Sheet.Ink();
    };
    const auto middle = [](int a, int b) { return (a + b) / 2.0; };
    EXPECT_NEAR(ink(L"H", tfLeft).Left, 21, 1);
    EXPECT_NEAR(ink(L"H", tfRight).Right, 279, 1);
    const TRect capital = ink(L"H", tfCenter | tfVCenterUpper);
    EXPECT_NEAR(middle(capital.Left, capital.Right), 150, 0.5);
    EXPECT_NEAR(middle(capital.Top, capital.Bottom), 50, 0.5);
    // The ink is exactly as high as a capital, so the check above centers the letter itself and
    // not its line.
    EXPECT_EQ(capital.Height(), Font.CapHeight());
    // This flag centers the ink of the glyph at hand: even a comma, which sits low in its line,
    // ends up around 50.
    const TRect comma = ink(L",", tfVCenterGlyph);
    EXPECT_NEAR(middle(comma.Top, comma.Bottom), 50, 1);
    // The box's top becomes the baseline, so the H stands on row 10.
    EXPECT_EQ(ink(L"H", tfBaseline).Bottom, 10);
    // The hook of the j reaches out to the left of the box unless tfKeepInside shifts it back to
    // 20.
    EXPECT_LT(ink(L"j", tfLeft).Left, 20);
    EXPECT_EQ(ink(L"j", tfKeepInside).Left, 20);

    const int line = Font.LineHeight();
    // Two lines end at the bottom edge, 90, or lie half above and half below the middle, 50.
    EXPECT_EQ(Positions(L"a\rb", Box, tfBottom)[0].Top, 90 - 2 * line);
    EXPECT_EQ(Positions(L"a\rb", Box, tfVCenter)[0].Top, 50 - line);
    // A trailing line break doesn't lift the centered line, even with tfEditing.
    EXPECT_EQ(Picture(L"a\r", Box, tfVCenter | tfEditing), Picture(L"a", Box, tfVCenter));
}

TEST_F(TextLayout, PositionsAgreeWithWhatIsDrawn) {
    // Mixes kerned pairs, a tab, a code that isn't printed, wrapping and a two-character line
    // break.
    const std::wstring text = L"AVA To\twrap this\uE5A0 line, and more of it\r\nnext";
    for (const TTextFlags flags : {tfLeft, tfRight, tfCenter | tfVCenter, tfJustify}) {
        const TTextBox box{20, 10, 200, 90};
        const auto positions = Positions(text, box, flags | tfWordBreak);
        // Draws each character alone at its reported position. The pieces must add up to the same
        // pixels as the whole text, so a position that is slightly off shows.
        TTextSheet pieces;
        for (std::size_t i = 0; i < text.size(); ++i)
            DrawQuickText(pieces.Bitmap(), Font, text.substr(i, 1), {positions[i].Left, positions[i].Top, 300, 100}, 0,
                          White, OpaqueText);
        EXPECT_TRUE(pieces.Pixels() == Picture(text, box, flags | tfWordBreak)) << flags;
        for (std::size_t i = 0; i < text.size(); ++i) {
            // Within a line each character ends where the next begins; the last one is held
            // against the end entry.
            if (positions[i + 1].Top == positions[i].Top) {
                EXPECT_FLOAT_EQ(positions[i].Right, positions[i + 1].Left) << i;
            }
        }
    }
}

TEST_F(TextLayout, BreaksLines) {
    const double width = Width(L"one two");
    // Without flags only line breaks in the text count, and \r\n counts as one.
    EXPECT_EQ(Broken(L"one two three\r\nfour\rfive\nsix", width, 0), L"one two three\r\n|four\r|five\n|six");
    // Spaces may hang over the edge without starting a line, and a hyphen allows a break after it.
    EXPECT_EQ(Broken(L"one two   three-fold", width, tfWordBreak), L"one two   |three-|fold");
    EXPECT_EQ(Broken(L"one three", width, tfCharBreak), L"one thr|ee");
    // A word wider than the line is split where it has to be.
    EXPECT_EQ(Broken(L"a mmmm", Width(L"mmm"), tfWordBreak), L"a |mmm|m");
    // Even at width 0 each line takes one character, and a surrogate pair isn't torn apart.
    EXPECT_EQ(Broken(L"ab\U0001F3B8", 0, tfWordBreak), L"a|b|\U0001F3B8");

    Font.YSpacing = 1.5;
    const auto positions = Positions(L"a\r", Box);
    EXPECT_EQ(positions[2].Top - positions[0].Top, Font.LineHeight());
    EXPECT_EQ(positions[2].Left, Box.Left);
    // Trailing breaks add no height here; with tfEditing the two of them add one line.
    EXPECT_EQ(Font.TextExtent(L"a\r\r").Height, Font.LineHeightF());
    EXPECT_EQ(Font.TextExtent(L"a\r\r", tfEditing).Height, Font.LineHeightF() + Font.LineHeight());
}

TEST_F(TextLayout, TabsReachCommonStopsAndCodesTakeNoRoom) {
    // Texts of different width before the tab still end at the same stop.
    EXPECT_EQ(Width(L"i\t"), Width(L"WW\t"));
    EXPECT_NEAR(Width(L"\t\t"), 2 * Width(L"\t"), 0.001);
    EXPECT_EQ(Picture(L"\uE400A\uE5FFV\x01", Box), Picture(L"AV", Box));
}

TEST_F(TextLayout, ShortensWithAnEllipsis) {
    const std::tuple<const wchar_t*, TTextFlags, const wchar_t*> cases[] = {
        {L"Overdrive", tfEndEllipsis, L"Overdrive"},
        {L"Overdrive pedal", tfEndEllipsis, L"Overd\u2026"},
        {L"Overdrive pedal", tfStartEllipsis, L"\u2026edal"},
        {L"nnnnnnnnnnnnnnnn", tfPathEllipsis, L"nnn\u2026nnn"},
        {L"C:\\Presets\\Metal\\Lead.fxp", tfPathEllipsis, L"C:\u2026\\Lead.fxp"},
    };
    for (const auto& [text, flags, shown] : cases) {
        // The half pixel of slack keeps rounding from cutting the last character that should fit.
        const TTextBox box{20, 10, 20.5 + Width(shown), 90};
        EXPECT_TRUE(Picture(text, box, flags) == Picture(shown, box)) << text;
    }
    // Room for exactly two lines, so the ellipsis has to appear on the second and the first is
    // wrapped as usual.
    const TTextBox twoLines{20, 10, 20.5 + Width(L"nnn nn\u2026"), 10.0 + 2 * Font.LineHeight()};
    EXPECT_TRUE(Picture(L"nnn nn nnn nnn nnn", twoLines, tfWordBreak | tfEndEllipsis) ==
                Picture(L"nnn nn\rnnn nn\u2026", twoLines));
}

TEST_F(TextLayout, FillsTheWidthUpToItsLimit) {
    const TTextBox narrow{0, 0, 60, 50};
    EXPECT_FLOAT_EQ(Positions(L"abcd", narrow, tfFillWidth)[3].Right, 60);
    // The limit caps the room added between characters, so the text stops short of the 60 it
    // filled before.
    Font.MaxXSpacing = 1;
    EXPECT_LT(Positions(L"abcd", narrow, tfFillWidth)[3].Right, 45);

    Font.MaxXSpacing = 20;
    // The first line is "ab cd", whose last character is at index 4. The word "ab" keeps its
    // natural width, so the space takes up all the extra room.
    const auto justified = Positions(L"ab cd efg h", narrow, tfJustify | tfWordBreak);
    EXPECT_FLOAT_EQ(justified[4].Right, 60);
    EXPECT_NEAR(justified[1].Right, Width(L"ab"), 0.001);
    EXPECT_NEAR(justified[10].Right, Width(L"efg h"), 0.001) << "the paragraph's last line stays as it is";
}

TEST_F(TextLayout, AmpersandUnderlinesTheNextCharacter) {
    EXPECT_EQ(Picture(L"a&&b", Box), Picture(L"a&b", Box, tfNoPrefix));
    Sheet.Draw(Font, L"HH", Box);
    const TRect plain = Sheet.Ink();
    const TTextBox extent = Sheet.Draw(Font, L"H&H", Box, tfMeasureInk);
    EXPECT_EQ(Width(L"H&H"), Width(L"HH"));
    EXPECT_TRUE(LiesWithin(Sheet.Ink(), extent));

    // Index of the first pixel in the lowest inked row, in a sheet 300 pixels wide. That row
    // belongs to the underline: black under the first H, white under the second.
    const int row = (Sheet.Ink().Bottom - 1) * 300;
    EXPECT_GT(Sheet.Ink().Bottom, plain.Bottom);
    EXPECT_EQ(Sheet.Pixels()[row + plain.Left + 2], 0u);
    EXPECT_EQ(Sheet.Pixels()[row + plain.Right - 2], White);
}

} // namespace
} // namespace rb
