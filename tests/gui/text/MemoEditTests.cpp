/*
 * Sends real keys, clicks, window messages and menu commands to a wrapped memo and a single-line
 * field, and checks the text, caret, selection, clipboard and undo state that result. Typed input
 * goes to the focused editor, so a test first focuses or clicks the one it means. Most steps start
 * from the caret and selection that the step before left behind, so they cannot be reordered
 * freely.
 */
#include "MemoTest.h"

namespace rb {
namespace {

using MemoEdit = TMemoTest;

TEST_F(MemoEdit, TypesMovesByWordSelectsCutsPastesAndUndoesBeforeAnyMenuHasOpened) {
    TCounter changes;
    Edit.OnChange = changes.Event();
    Type(Edit, L"abc def");
    EXPECT_TRUE(Edit.Focused());
    EXPECT_EQ(Edit.Text(), L"abc def");
    EXPECT_EQ(changes.Count, 7);

    // The caret is at 7 after typing. The repeated last entry in each direction shows that a move
    // at the end of the text stays put.
    const struct {
        WORD Key;
        int Caret;
    } moves[] = {{VK_LEFT, 4}, {VK_LEFT, 0}, {VK_LEFT, 0}, {VK_RIGHT, 4}, {VK_RIGHT, 7}, {VK_RIGHT, 7}};
    for (const auto& move : moves) {
        TypeKey(move.Key, {ssCtrl});
        EXPECT_EQ(Edit.CaretIndex(), move.Caret) << move.Key;
    }

    // The table leaves the caret at 7, so one word to the left selects 4 to 7.
    TypeKey(VK_LEFT, {ssCtrl, ssShift});
    EXPECT_EQ(Edit.SelectedText(), L"def");
    TypeKey('X', {ssCtrl});
    EXPECT_EQ(Edit.Text(), L"abc ");
    EXPECT_EQ(Clipboard().AsText(), L"def");

    // Greek, Cyrillic and Chinese characters together fit no single legacy code page, so the text
    // survives only if it crosses the clipboard as Unicode.
    const std::wstring foreign = L"\u0396\u03CE\u03BD\u03B7 \u043A\u043B\u044E\u0447 \u65E5\u672C";
    Clipboard().SetAsText(foreign);
    TypeKey('V', {ssCtrl});
    EXPECT_EQ(Edit.Text(), L"abc " + foreign);
    EXPECT_EQ(Edit.CaretIndex(), int(Edit.Text().size()));
    TypeKey('Z', {ssCtrl});
    EXPECT_EQ(Edit.Text(), L"abc ");
    // There is one undo step, and undoing it twice restores it: the second Ctrl+Z brings the
    // pasted text back.
    TypeKey('Z', {ssCtrl});
    EXPECT_EQ(Edit.Text(), L"abc " + foreign);
    EXPECT_FALSE(IsQuickPopupOpen());
    // The shortcuts have worked although the context menu has not created a window so far.
    EXPECT_TRUE(Edit.GetContextMenu()->Windows().empty());
}

TEST_F(MemoEdit, AWordMoveGoesItsOwnWayFromWordStartsAndLineEnds) {
    // From the end of a line a move goes just past the break, 3 to 4, and from the start of a line
    // back to the word before, 4 to 0. An empty paragraph is a stop of its own, accented letters
    // belong to the word, and a full stop is skipped like a space.
    const struct {
        std::wstring_view Text;
        int Index, Direction, Expected;
    } cases[] = {
        {L"abc def", 0, +1, 4},  {L"abc def", 7, -1, 4},         {L"abc def", 5, -1, 4},  {L"abc def", 4, -1, 0},
        {L"abc\rdef", 3, +1, 4}, {L"abc\rdef", 4, -1, 0},        {L"ab\r  cd", 4, +1, 5}, {L"abc\r\rdef", 4, +1, 5},
        {L"abc  ", 4, +1, 5},    {L"\u00C9t\u00E9 x", 0, +1, 4}, {L"a.b", 0, +1, 2},      {L"", 0, -1, 0},
    };
    for (const auto& row : cases) {
        const int moved = TQuickCustomMemo::MoveToWordBoundary(row.Text, row.Index, row.Direction, false);
        EXPECT_EQ(moved, row.Expected) << ToUtf8(row.Text) << " from " << row.Index << " by " << row.Direction;
    }
}

TEST_F(MemoEdit, DeletingKeepsTheUndoStepWhenThereIsNothingToRemove) {
    Type(Edit, L"abc def");
    TypeKey(VK_HOME);
    TypeKey(VK_DELETE, {ssCtrl});
    EXPECT_EQ(Edit.Text(), L"def");
    // The caret is at 0, so neither key finds anything to remove. Had either recorded a step, the
    // undo below would bring back "def" instead of the full text.
    TypeKey(VK_BACK);
    TypeKey(VK_BACK, {ssCtrl});
    EXPECT_EQ(Edit.Text(), L"def");
    TypeKey('Z', {ssCtrl});
    EXPECT_EQ(Edit.Text(), L"abc def");

    // A selection that has shrunk to nothing is none: Backspace removes a character.
    TypeKey(VK_END);
    TypeKey(VK_LEFT, {ssShift});
    TypeKey(VK_RIGHT, {ssShift});
    EXPECT_FALSE(Edit.HasSelection());
    TypeKey(VK_BACK);
    EXPECT_EQ(Edit.Text(), L"abc de");
}

TEST_F(MemoEdit, TheLengthLimitShortensWhatComesInAndKeepsWhatIsThere) {
    Edit.SetMaxLength(5);
    Type(Edit, L"abcd");
    // One of the five places is left, so only the x gets in.
    TypeText(L"xyz");
    EXPECT_EQ(Edit.Text(), L"abcdx");

    TypeKey(VK_LEFT);
    TypeKey(VK_LEFT, {ssShift});
    EXPECT_EQ(Edit.SelectedText(), L"d");
    // The text is full, but the selected d gives up its place, so a replacement of equal length
    // fits.
    TypeText(L"Q");
    EXPECT_EQ(Edit.Text(), L"abcQx");

    Clipboard().SetAsText(L"123456");
    TypeKey(VK_HOME);
    // Nothing is selected and no place is free, so the paste comes to nothing.
    TypeKey('V', {ssCtrl});
    EXPECT_EQ(Edit.Text(), L"abcQx");
    TypeKey(VK_RIGHT, {ssShift});
    TypeKey(VK_RIGHT, {ssShift});
    // The two selected characters make room for two of the six on the clipboard. The undo step
    // then restores them as a whole.
    TypeKey('V', {ssCtrl});
    EXPECT_EQ(Edit.Text(), L"12cQx");
    TypeKey('Z', {ssCtrl});
    EXPECT_EQ(Edit.Text(), L"abcQx");
}

TEST_F(MemoEdit, PastingWithoutTextOnTheClipboardChangesNothing) {
    Edit.SetText(L"keep");
    // An empty text types nothing; the call is there for the click that brings the focus.
    Type(Edit, L"");
    Edit.SelectAll();
    {
        // EmptyClipboard needs an open clipboard. The block ends before the paste, because the
        // editor has to open the clipboard itself.
        const TOpenClipboard open(Clipboard());
        EmptyClipboard();
    }
    TypeKey('V', {ssCtrl});
    Edit.Perform(WM_PASTE);
    EXPECT_EQ(Edit.Text(), L"keep");
    // The selection must survive as well: a paste that first deleted it and then found no text
    // would lose "keep".
    EXPECT_EQ(Edit.SelectedText(), L"keep");
    EXPECT_FALSE(Edit.CanUndo());
}

TEST_F(MemoEdit, APasswordNeverReachesTheClipboard) {
    Edit.SetOptions({qmSingleLine, qmPassword});
    Type(Edit, L"ab cd");
    const wchar_t mask = PasswordChar();
    // Spaces stay visible between the mask characters, and the display text ends with a paragraph
    // mark that Text does not have.
    EXPECT_EQ(Edit.DisplayText(true), (std::wstring{mask, mask, L' ', mask, mask, L'\r'}));
    Clipboard().SetAsText(L"before");
    Edit.SelectAll();
    // Tries shortcuts, window messages and an application command, since a block in one of these
    // ways in would not cover the others.
    TypeKey('C', {ssCtrl});
    TypeKey('X', {ssCtrl});
    TypeKey(VK_INSERT, {ssCtrl});
    Edit.Perform(WM_COPY);
    Edit.Perform(WM_CUT);
    // The command number travels in the high word of the parameter.
    Edit.Perform(WM_APPCOMMAND, 0, MAKELPARAM(0, 36));
    EXPECT_EQ(Clipboard().AsText(), L"before");
    EXPECT_EQ(Edit.Text(), L"ab cd");

    Edit.GetContextMenu()->DoPopup(nullptr);
    const TMenuItem& items = Edit.GetContextMenu()->Items();
    // False only if both entries are disabled. The entries are found by position, so one inserted
    // before them changes what is tested.
    EXPECT_FALSE(items.Item(2).Enabled || items.Item(3).Enabled);
}

TEST_F(MemoEdit, TypedCharactersAndReturnFollowTheOptions) {
    Edit.SetOptions({qmSingleLine, qmUseTab});
    Type(Edit, L"a");
    // Space with Shift types a narrower space, U+2006, and with Ctrl added U+2000.
    TypeKey(VK_SPACE, {ssShift});
    TypeKey(VK_SPACE, {ssShift, ssCtrl});
    TypeKey(VK_TAB);
    EXPECT_EQ(Edit.Text(), L"a\u2006\u2000\t");

    TCounter exits;
    Edit.OnExit = exits.Event();
    Edit.SetOptions({qmSingleLine, qmNoUnfocusOnAccept});
    TypeKey(VK_RETURN);
    // Return counts as leaving the field even where the option keeps the focus in it, so OnExit is
    // called all the same.
    EXPECT_EQ(exits.Count, 1);
    EXPECT_TRUE(Edit.Focused());
    Edit.SetOptions({qmSingleLine});
    TypeKey(VK_RETURN);
    EXPECT_FALSE(Edit.Focused());

    Edit.SetText(L"");
    Edit.SetOptions({qmSingleLine, qmNumerical});
    // The letter and the slash are dropped as they are typed, while digits and the comma pass.
    Type(Edit, L"1a/,5");
    EXPECT_EQ(Edit.Text(), L"1,5");
}

TEST_F(MemoEdit, ReadOnlyTextSelectsButDoesNotChange) {
    Memo.SetText(L"abc def");
    TCounter changes;
    // Attached after SetText, so that the count covers only what the keys and messages do.
    Memo.OnChange = changes.Event();
    Memo.SetAccessMode(qmReadOnly);
    Memo.SetFocus();
    ClickAt(ScreenPointOf(Memo, 0));
    TypeKey(VK_RIGHT, {ssShift, ssCtrl});
    EXPECT_EQ(Memo.SelectedText(), L"abc ");
    TypeKey(VK_BACK);
    TypeKey(VK_DELETE);
    TypeText(L"x");
    Memo.Perform(WM_CUT);
    EXPECT_EQ(Memo.Text(), L"abc def");
    EXPECT_EQ(changes.Count, 0);
    EXPECT_FALSE(Memo.CanUndo());
    // A read-only memo can hold a selection without showing a caret.
    EXPECT_EQ(Memo.CaretXY().X, TQuickCustomMemo::NoCaret);
}

TEST_F(MemoEdit, TheMouseSelectsCharactersWordsAndParagraphs) {
    Memo.SetText(L"abc def\rsecond line");
    ClickAt(ScreenPointOf(Memo, 1));
    EXPECT_EQ(Memo.CaretIndex(), 1);
    DoubleClickAt(ScreenPointOf(Memo, 5));
    EXPECT_EQ(Memo.SelectedText(), L"def");
    EXPECT_EQ(Memo.CaretIndex(), 7);
    {
        // Ctrl makes the click select a paragraph, without its break. The key is released at the
        // end of the block, so that the drag below selects by characters.
        const THeldKey ctrl(VK_CONTROL);
        ClickAt(ScreenPointOf(Memo, 10));
    }
    EXPECT_EQ(Memo.SelectedText(), L"second line");
    // The break is character 7, so 2 to 9 takes the end of the first line, the break and one
    // character of the second.
    DragMouse(ScreenPointOf(Memo, 2), ScreenPointOf(Memo, 9));
    EXPECT_EQ(Memo.SelectedText(), L"c def\rs");

    // A first click into an editor that keeps a selection only brings the focus.
    Edit.SetFocus();
    ClickAt(ScreenPointOf(Memo, 14));
    EXPECT_TRUE(Memo.Focused());
    EXPECT_EQ(Memo.SelectedText(), L"c def\rs");
    EXPECT_EQ(Memo.CaretIndex(), 9);
    ClickAt(ScreenPointOf(Memo, 2));
    EXPECT_EQ(Memo.CaretIndex(), 2);
    EXPECT_FALSE(Memo.HasSelection());
}

// A short line on the way does not pull the caret to its end for the lines after it.
TEST_F(MemoEdit, UpDownAndPagesKeepTheColumnAcrossShortLines) {
    constexpr std::wstring_view Long = L"0123456789 0123456789";
    constexpr int Column = 15;
    Memo.SetText(L"x");
    const int page = Memo.GetViewRect().Height() / Memo.LineHeight();
    ASSERT_GT(page, 2);
    // Line 1 and line `page` are short; the others are long.
    std::wstring text;
    std::vector<int> lineStarts;
    for (int line = 0; line <= 2 * page + 1; ++line) {
        lineStarts.push_back(int(text.size()));
        text += line == 1 || line == page ? L"ab" : Long;
        text += L'\r';
    }
    Memo.SetText(text);
    Memo.SetFocus();
    const auto at = [&](int line, int column) { return lineStarts[line] + column; };
    Memo.SetCaretIndex(at(0, Column));
    // Right and Left together leave the caret where it is, but as moves along the line they make
    // 15 the column to keep.
    TypeKey(VK_RIGHT);
    TypeKey(VK_LEFT);

    const struct {
        WORD Key;
        int Caret;
    } moves[] = {
        {VK_DOWN, at(1, 2)},    {VK_DOWN, at(2, Column)},        {VK_UP, at(1, 2)},       {VK_UP, at(0, Column)},
        {VK_NEXT, at(page, 2)}, {VK_NEXT, at(2 * page, Column)}, {VK_PRIOR, at(page, 2)}, {VK_PRIOR, at(0, Column)},
    };
    for (const auto& move : moves) {
        TypeKey(move.Key);
        EXPECT_EQ(Memo.CaretIndex(), move.Caret) << move.Key;
    }
    // A move along the line sets the column anew.
    TypeKey(VK_END);
    TypeKey(VK_DOWN);
    TypeKey(VK_DOWN);
    EXPECT_EQ(Memo.CaretIndex(), at(2, int(Long.size())));
}

TEST_F(MemoEdit, ToggleEditSwitchesBetweenEditingAndReadingAsFarAsTheAccessModeAllows) {
    Memo.SetText(L"abc");
    Memo.SetFocus();
    Memo.ToggleEdit();
    EXPECT_EQ(Memo.EditMode(), qmReadOnly);
    EXPECT_EQ(Memo.CaretXY().X, TQuickCustomMemo::NoCaret);
    EXPECT_FALSE(Memo.Focused());

    // Takes the focus elsewhere, so that the menu command has to bring it to the memo.
    Edit.SetFocus();
    TMenuItem& edit = Memo.GetContextMenu()->Items().Item(11);
    // Guards the fixed position: if the menu changes, the test stops here instead of clicking
    // another entry.
    ASSERT_EQ(edit.Caption, L"Edit");
    edit.Click();
    EXPECT_EQ(Memo.EditMode(), qmFull);
    EXPECT_TRUE(Memo.Focused());
    EXPECT_NE(Memo.CaretXY().X, TQuickCustomMemo::NoCaret);
    TypeKey(VK_END);
    TypeText(L"d");
    EXPECT_EQ(Memo.Text(), L"abcd");

    // The access mode is the upper limit. Toggling cannot raise either of these modes to editing,
    // and it does not focus the memo.
    for (const TQuickMemoAccessMode mode : {qmReadOnly, qmViewOnly}) {
        Memo.SetAccessMode(mode);
        Memo.ToggleEdit();
        EXPECT_EQ(Memo.EditMode(), mode);
        EXPECT_FALSE(Memo.Focused()) << int(mode);
    }
}

TEST_F(MemoEdit, TheContextMenuOffersWhatTheModeAllows) {
    const auto shown = [](TQuickCustomMemo& editor) {
        TQuickPopupMenu& menu = *editor.GetContextMenu();
        // Opening the menu brings its entries up to date with the editor, so they are read only
        // after this call.
        menu.DoPopup(nullptr);
        std::string visible;
        for (const TMenuItem* item : menu.Items().Items())
            if (item->Visible && !item->IsLine())
                visible +=
                    ToUtf8(item->Caption) + (item->Enabled ? "" : "(off)") + (item->Checked() ? "(on)" : "") + "; ";
        return visible;
    };
    // Text on the clipboard is what enables Paste, and the selection below enables Cut, Copy and
    // Clear.
    Clipboard().SetAsText(L"x");
    Memo.SetText(L"abc");
    Memo.SetSelection(0, 2);
    EXPECT_EQ(shown(Memo),
              "Undo(off); Cut; Copy; Paste; Clear; Select all; Character map; Edit(on); Zoom in; Zoom out; ");
    EXPECT_EQ(shown(Edit), "Undo(off); Cut(off); Copy(off); Paste; Clear(off); Select all; Character map; ");
    Memo.SetAccessMode(qmReadOnly);
    EXPECT_EQ(shown(Memo), "Undo(off); Cut(off); Copy; Paste(off); Clear(off); Select all; Zoom in; Zoom out; ");
    Memo.SetAccessMode(qmViewOnly);
    EXPECT_EQ(Memo.GetPopupMenu(), nullptr);

    Edit.SetText(L"all of it");
    Edit.SetFocus();
    TypeKey('A', {ssCtrl});
    EXPECT_EQ(Edit.SelectedText(), L"all of it");
}

} // namespace
} // namespace rb
