/*
 * Checks how a memo stores, wraps, scrolls, paints and zooms its text, and how points and
 * characters map to each other. Painting is tested by comparison: the same position is rendered
 * with the block cache and without it, and the two pictures must not differ in a single pixel.
 * Scrolling glides, so the tests call StopSmoothing after a move before they rely on a position.
 */
#include "MemoTest.h"

#include "graphics/text/QuickFont.h"
#include "support/SaveImage.h"

#include <functional>

namespace rb {
namespace {

class MemoLayout : public TMemoTest {
protected:
    // Two pictures of one state, which the caller compares.
    struct TBothWays {
        TPicturePtr Cached, Whole;
    };

    /// The panel scrolled to `position`, painted with the block cache and without it.
    TBothWays RenderBothWaysAt(int position) {
        Memo.SetVPos(position);
        // Ends the glide first, or the two pictures could show different positions.
        Memo.StopSmoothing();
        Memo.SetBlockCache(true);
        // Has to be painted before the cache is switched off. The cache stays off afterwards,
        // until the next call turns it on again.
        TPicturePtr cached = Render(*Panel);
        Memo.SetBlockCache(false);
        return {std::move(cached), Render(*Panel)};
    }
};

/// Paragraphs of different lengths, which wrap in different places.
std::wstring LongText(int paragraphs) {
    std::wstring text;
    for (int i = 0; i < paragraphs; ++i) {
        text += L"Paragraph " + std::to_wstring(i) + L":";
        // Gives a paragraph 2 to 8 repeats in a cycle of seven: paragraph 0 has 2, paragraph 6 has
        // 8 and paragraph 7 has 2 again.
        for (int word = 0; word < i % 7 + 2; ++word)
            text += L" strings ring on";
        text += L"\r";
    }
    return text;
}

TEST_F(MemoLayout, TextIsNormalisedAndShownAsTheOptionsSay) {
    const wchar_t mask = PasswordChar();
    const std::wstring masked{mask, mask, L' ', mask, L'\r'};
    // A line break of two characters becomes one paragraph mark, or a space in a single line. The
    // numerical option puts a private-use character before the point, but only when the whole text
    // is a number: "1.5x" is shown as it is.
    const struct {
        TQuickMemoOptions Options;
        std::wstring_view Text, Stored, Shown;
    } cases[] = {
        {{qmWordBreak}, L"a\r\nb", L"a\rb", L"a\rb\r"},
        {{qmSingleLine}, L"a\r\nb", L"a b", L"a b\r"},
        {{qmSingleLine, qmPassword}, L"ab c", L"ab c", masked},
        {{qmSingleLine, qmNumerical}, L"1.5", L"1.5", L"1\uE5A0.5\r"},
        {{qmSingleLine, qmNumerical}, L"1.5x", L"1.5x", L"1.5x\r"},
    };
    for (const auto& row : cases) {
        // The options go first, because the same text is stored differently under them.
        Memo.SetOptions(row.Options);
        Memo.SetText(row.Text);
        EXPECT_EQ(Memo.Text(), row.Stored);
        EXPECT_EQ(Memo.DisplayText(true), row.Shown);
    }
}

TEST_F(MemoLayout, ASingleLineFieldHasNoVerticalScrollerAndAWrappedMemoNoHorizontalOne) {
    Edit.SetText(LongText(3));
    EXPECT_EQ(Edit.VMax(), NoScroller);
    EXPECT_EQ(Edit.VScroller(), nullptr);
    EXPECT_GT(Edit.HMax(), Edit.Width());
    Edit.SetFocus();
    TypeKey(VK_END);
    // End scrolls smoothly, so the glide is finished before the position is compared with the
    // maximum.
    Edit.StopSmoothing();
    EXPECT_EQ(Edit.HPos(), Edit.HScroller()->Max());

    Memo.SetText(LongText(40));
    EXPECT_EQ(Memo.HMax(), NoScroller);
    EXPECT_GT(Memo.VMax(), Memo.Height());
    ASSERT_NE(Memo.VScroller(), nullptr);
    EXPECT_TRUE(Memo.VScroller()->Visible());
    // The text leaves room for the scroller.
    EXPECT_LT(Memo.CharPos(int(Memo.Text().size())).X, float(Memo.VScroller()->Left()));
}

TEST_F(MemoLayout, ALongWrappedTextPaintsTheSameWithAndWithoutTheBlockCache) {
    Memo.SetText(LongText(200));
    Memo.SetFocus();
    // 600 characters span several paragraphs, so the selection has to be painted across them.
    Memo.SetSelection(300, 900);
    // The top, a place within the text and the very end.
    for (const int position : {0, 1234, Memo.VMax()}) {
        const TBothWays painted = RenderBothWaysAt(position);
        EXPECT_EQ(DifferenceOf(*painted.Cached, *painted.Whole), TRect{}) << position;
    }
    SaveImage(*Render(*Panel), L"memo-wrapped");
}

/// Has a memo paint another text than its own.
struct TTextReplacer {
    std::function<std::wstring(std::wstring)> Replace;
    // Takes the text by reference and puts the replacement in its place.
    void Handle(TObject*, std::wstring& text) { text = Replace(std::move(text)); }
    // The event points to this object, which must therefore live until the handler is removed.
    TOnQuickMemoGetDisplayText Event() { return Bind<&TTextReplacer::Handle>(this); }
};

std::wstring ReplacedAll(std::wstring text, std::wstring_view from, std::wstring_view to) {
    // Goes on behind the inserted text, so a replacement that contains the searched text is not
    // replaced again: "ring" becomes "ringing" and the loop ends. The searched text must not be
    // empty, since that is found at every position.
    for (std::size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

TEST_F(MemoLayout, ATextThatItsHandlerReplacesPaintsAsAWholeDespiteTheBlockCache) {
    Memo.SetText(LongText(200));
    const TPicturePtr own = Render(*Panel);
    // The replacements cut the text off, shorten it, shift it and lengthen it, so positions in the
    // shown text no longer match those in the memo's own.
    const struct {
        const char* Name;
        std::function<std::wstring(std::wstring)> Replace;
    } handlers[] = {
        {"only the first paragraph", [](std::wstring text) { return text.substr(0, text.find(L'\r')); }},
        {"shorter words", [](std::wstring text) { return ReplacedAll(std::move(text), L"strings ", L""); }},
        {"a preface", [](std::wstring text) { return L"Preface\r" + text; }},
        {"longer words", [](std::wstring text) { return ReplacedAll(std::move(text), L"ring", L"ringing"); }},
    };
    for (const auto& handler : handlers) {
        TTextReplacer replacer{handler.Replace};
        Memo.OnGetDisplayText = replacer.Event();
        for (const int position : {0, 1234, Memo.VMax()}) {
            const TBothWays painted = RenderBothWaysAt(position);
            EXPECT_EQ(DifferenceOf(*painted.Cached, *painted.Whole), TRect{}) << handler.Name << " at " << position;
            // The unreplaced picture was taken at the top, so only there does a difference prove
            // that the handler had an effect.
            if (position == 0) {
                EXPECT_NE(DifferenceOf(*painted.Whole, *own), TRect{}) << handler.Name;
            }
        }
        // Removes the handler before the replacer it points to goes out of scope at the end of
        // this pass.
        Memo.OnGetDisplayText = {};
    }
}

TEST_F(MemoLayout, ClicksLandOnTheCharacterUnderTheMouse) {
    const std::wstring text = LongText(60);
    Memo.SetText(text);
    Memo.SetVPos(700);
    Memo.StopSmoothing();
    // Looks one line below the top edge, because the topmost line may be cut off.
    const int firstShown = Memo.CharIndexAt(4, Memo.LineHeight() + 4);
    for (const int offset : {0, 17, 40, 97}) {
        const int index = firstShown + offset;
        // A click on a character below the visible part would miss the memo, so this stops the
        // test first.
        ASSERT_LT(Memo.ScreenToClient(ScreenPointOf(Memo, index)).Y, Memo.Height());
        ClickAt(ScreenPointOf(Memo, index));
        EXPECT_EQ(Memo.CaretIndex(), index) << offset;
        // Just left of the middle of the character before still lands before it.
        ClickAt(ScreenPointOf(Memo, index, -1));
        EXPECT_EQ(Memo.CaretIndex(), index) << offset;
    }
    // Past the end of a line the caret stays on that line.
    const int lineBreak = int(text.find(L'\r', firstShown + 10));
    const TPoint end = ScreenPointOf(Memo, lineBreak);
    // Takes the height from the line break and the horizontal place from near the right edge, well
    // past the text of that line.
    ClickAt({Memo.ClientToScreen({Memo.Width() - 30, 0}).X, end.Y});
    EXPECT_EQ(Memo.CaretIndex(), lineBreak);
}

TEST_F(MemoLayout, ZoomKeepsWithinItsLimitsAndTheAnchoredCharacterInPlace) {
    Memo.SetText(LongText(60));
    Memo.QuickFont().SetHeight(8);
    Memo.Zoom(-1, {});
    // 8 is the smallest height, so a step down changes nothing.
    EXPECT_EQ(Memo.QuickFont().Height(), 8);
    // ZoomAbsolute turns the number from a step into a height: 100 is asked for, and the scaled
    // limit of 32 is what comes out.
    Memo.Zoom(TQuickCustomMemo::ZoomAbsolute + 100, {});
    EXPECT_EQ(Memo.QuickFont().Height(), Memo.Metrics().Scaled(32));

    Memo.QuickFont().SetHeight(14);
    Memo.SetVPos(400);
    Memo.StopSmoothing();
    const TPoint anchor{60, 70};
    const int index = Memo.CharIndexAt(anchor.X, anchor.Y + Memo.LineHeight() / 2);
    Memo.SetFocus();
    const TPoint screen = Memo.ClientToScreen(anchor);
    // The wheel zooms about the character under the mouse, so the pointer has to be on the anchor
    // before it turns.
    MoveMouse(screen);
    {
        const THeldKey ctrl(VK_CONTROL);
        TurnWheel(1);
        TurnWheel(1);
    }
    EXPECT_EQ(Memo.QuickFont().Height(), 16);
    // Two notches add 2 to the height and wrap the text anew, so the character may be off by up to
    // a line.
    EXPECT_NEAR(Memo.CharPos(index).Y - Memo.VPos(), float(anchor.Y + Memo.LineHeight() / 2), Memo.LineHeight());

    Edit.QuickFont().SetHeight(14);
    // A single-line field does not zoom.
    Edit.Zoom(+5, {});
    EXPECT_EQ(Edit.QuickFont().Height(), 14);
}

} // namespace
} // namespace rb
