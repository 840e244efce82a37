// The text editor's input: keys, characters, the mouse, gestures and the focus; and the boundaries of words and
// paragraphs that moves and selections stop at.

#include "foundation/Numbers.h"
#include "graphics/text/QuickFont.h"
#include "gui/controls/QuickScroller.h"
#include "gui/core/AnimTimer.h"
#include "gui/core/ControlTools.h"
#include "gui/text/QuickMemo.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <array>

namespace rb {
namespace {

using namespace std::literals;

constexpr wchar_t LineBreak = L'\r';
constexpr wchar_t Tab = L'\t';

/// What Space types, by the modifiers held; Ctrl wins.
constexpr wchar_t PlainSpace = L' ';
constexpr wchar_t SixPerEmSpace = L'\u2006';
constexpr wchar_t EnQuad = L'\u2000';

/// Characters that a key types, or control codes, and so never come as typed characters.
constexpr wchar_t LastControlChar = L' ';
constexpr wchar_t DeleteChar = L'\x7F';
constexpr std::wstring_view NumericChars = L"+,-.0123456789";

/// Latin-1 letters from U+00C0 on, by their base letter; 0 for the characters that have none.
constexpr std::wstring_view Latin1Bases = L"AAAAAA\0CEEEEIIII"
                                          L"DNOOOOO\0OUUUUY\0\0"
                                          L"AAAAAA\0CEEEEIIII"
                                          L"\0NOOOOO\0OUUUUY\0Y"sv;
// The sv suffix is what keeps the zeros inside the table; built from a plain pointer, the view
// would end at the first one, after six letters. The index is the distance from U+00C0: U+00E9 is
// entry 41, an E.
static_assert(Latin1Bases.size() == 64);
constexpr wchar_t FirstLatin1Letter = L'\u00C0';

bool IsParagraphChar(wchar_t character) {
    return character != LineBreak;
}

/// Whether a unit of `paragraph` kind goes on at that character.
bool IsUnitChar(wchar_t character, bool paragraph) {
    return paragraph ? IsParagraphChar(character) : TQuickCustomMemo::IsWordChar(character);
}

/// Where a forward move skips the gap after a unit.
bool IsStopChar(wchar_t character, bool paragraph) {
    // For words a line break is a stop too, so that a move never skips from one line into the
    // next. For paragraphs the gap is the run of line breaks itself.
    return paragraph ? IsParagraphChar(character) : TQuickCustomMemo::IsWordChar(character) || character == LineBreak;
}

/// The bounds of the unit that an index lies in, for a mouse selection: back to the start of the word (or paragraph)
/// in or before which it lies, or forward past its end and the gap that follows.
int UnitBoundary(std::wstring_view text, int index, int direction, bool paragraph) {
    // Positions here are 1-based, so that 0 can mean before the text. In "ab, cd" with index 3,
    // the blank, p starts at 4 and steps back to the b at 2. Backward gives 0; forward passes the
    // comma and the blank and gives 4, so a double click there selects "ab, ".
    const int length = static_cast<int>(text.size());
    const auto at = [&](int p) { return text[p - 1]; };
    const auto inside = [&](int p) { return p >= 1 && p <= length; };
    // At the end of the text there is no character at the index, so the last one is taken instead.
    int p = std::min(length, index + 1);
    while (inside(p) && !IsUnitChar(at(p), paragraph))
        --p;
    while (inside(p) && IsUnitChar(at(p), paragraph))
        p += direction;
    if (direction < 0)
        ++p;
    else
        while (inside(p) && !IsStopChar(at(p), paragraph))
            ++p;
    // With no unit at or before the index, p ends at 0 and the forward result would be -1. Both
    // directions then give 0, which makes an empty selection.
    return std::clamp(p - 1, 0, length);
}

} // namespace

wchar_t TQuickCustomMemo::FoldLetter(wchar_t character) {
    if (character >= L'a' && character <= L'z')
        return static_cast<wchar_t>(character - L'a' + L'A');
    if (character >= FirstLatin1Letter && character - FirstLatin1Letter < static_cast<int>(Latin1Bases.size()))
        if (const wchar_t base = Latin1Bases[character - FirstLatin1Letter])
            return base;
    switch (character) {
    case L'\u0178':
        return L'Y';
    case L'\u0160':
    case L'\u0161':
        return L'S';
    default:
        return character;
    }
}

bool TQuickCustomMemo::IsWordChar(wchar_t character) {
    // Folding first lets accented letters count. What does not fold to A to Z or a digit ends a
    // word, the underscore and letters of other scripts included.
    const wchar_t folded = FoldLetter(character);
    return (folded >= L'0' && folded <= L'9') || (folded >= L'A' && folded <= L'Z');
}

// A key always moves in its own direction: forward to the start of the next unit or to a line break, and past a line
// break that it stands at; back to the start of this unit or of the one before.
int TQuickCustomMemo::MoveToWordBoundary(std::wstring_view text, int index, int direction, bool paragraph) {
    const int length = static_cast<int>(text.size());
    index = std::clamp(index, 0, length);
    if (direction < 0) {
        // Starts at the character before the index, passes the gap and then the unit. From 4 in
        // "ab, cd" this ends at 0. A line break is a gap here, so a backward move by word may
        // cross into the line above.
        int p = index - 1;
        while (p >= 0 && !IsUnitChar(text[p], paragraph))
            --p;
        while (p >= 0 && IsUnitChar(text[p], paragraph))
            --p;
        return p + 1;
    }
    if (index == length)
        return length;
    // Without this step a caret at a line break would stay there for ever, as the break is no word
    // character but does stop the second loop.
    if (!paragraph && text[index] == LineBreak)
        return index + 1;
    int p = index;
    while (p < length && IsUnitChar(text[p], paragraph))
        ++p;
    // From 0 in "ab, cd" the first loop ends at 2 and this one at 4, the start of the next word.
    while (p < length && !IsStopChar(text[p], paragraph))
        ++p;
    return p;
}

// Keys

void TQuickCustomMemo::KeyDown(WORD& key, TShiftState shift) {
    // Zeroing the key tells the inherited method, and the caller through the reference, that it
    // has been used.
    if (key != 0 && HandleEditKey(key, shift))
        key = 0;
    TVectorPanel::KeyDown(key, shift);
}

bool TQuickCustomMemo::HandleEditKey(WORD key, TShiftState shift) {
    const bool shifted = shift.Has(ssShift);
    const bool ctrl = shift.Has(ssCtrl);
    // The caret's place before the move becomes the fixed end of the selection; FinishCaretMove
    // then sets the other end. An existing selection keeps its start, so Shift extends it.
    if (shifted && !FCurrent.HasSelection())
        FCurrent.SelStart = FCurrent.Caret;
    const TQuickMemoStrings before = FCurrent;
    // A view into the text itself, good only until the text changes. The two cases that use it
    // just read.
    const std::wstring_view text = FCurrent.Text;
    int& caret = FCurrent.Caret;

    switch (key) {
    case VK_BACK:
    case VK_DELETE:
        if (FEditMode != qmFull)
            return false;
        DeleteByKey(key, shift);
        break;
    case VK_TAB:
        // Left to the inherited handling, and so not typed.
        if (shift.HasAny({ssShift, ssAlt}))
            return false;
        InsertChar(Tab);
        return true;
    case VK_RETURN:
        if (!FOptions.Has(qmSingleLine))
            InsertChar(LineBreak);
        // A single-line field uses up the key without inserting anything.
        return true;
    case VK_SPACE:
        InsertChar(ctrl ? EnQuad : shifted ? SixPerEmSpace : PlainSpace);
        return true;
    case VK_PRIOR:
    case VK_NEXT:
    case VK_UP:
    case VK_DOWN:
        caret = VerticalMove(key);
        FinishCaretMove(before, shift, true);
        return true;
    case VK_HOME:
        caret = LineStart(caret);
        break;
    case VK_END:
        caret = LineEnd(caret);
        break;
    case VK_LEFT:
        // This may give -1, and the step to the right one more than the length; FinishCaretMove
        // clamps the caret before anything uses it.
        caret = ctrl ? MoveToWordBoundary(text, caret, -1, false) : caret - 1;
        break;
    case VK_RIGHT:
        caret = ctrl ? MoveToWordBoundary(text, caret, +1, false) : caret + 1;
        break;
    default:
        return false;
    }
    FinishCaretMove(before, shift, false);
    return true;
}

// With nothing to remove, the text and the undo step stay as they are.
void TQuickCustomMemo::DeleteByKey(WORD key, TShiftState shift) {
    const bool ctrl = shift.Has(ssCtrl);
    const int caret = FCurrent.Caret;
    const int length = static_cast<int>(FCurrent.Text.size());
    int from = caret;
    int to = caret;
    if (FCurrent.HasSelection()) {
        from = FCurrent.SelLow();
        to = FCurrent.SelHigh();
    } else if (key == VK_DELETE && caret < length) {
        // The bounds make sure that at least one character goes. In "ab, cd", Ctrl+Del at 2
        // removes 2 up to 4 and leaves "abcd"; Ctrl+Backspace at 4 removes 0 up to 4 and leaves
        // "cd".
        to = ctrl ? std::max(caret + 1, MoveToWordBoundary(FCurrent.Text, caret, +1, false)) : caret + 1;
    } else if (key == VK_BACK && caret > 0) {
        from = ctrl ? std::min(caret - 1, MoveToWordBoundary(FCurrent.Text, caret, -1, false)) : caret - 1;
    }
    // Backspace at the start or Del at the end. The selection is still cleared, because
    // HandleEditKey may have set its start for Shift.
    if (from == to) {
        FCurrent.ClearSelection();
        return;
    }
    FUndo = FCurrent;
    BeginChange();
    FCurrent.Text.erase(from, to - from);
    FCurrent.Caret = from;
    FCurrent.ClearSelection();
    EndChange();
}

int TQuickCustomMemo::LineStart(int index) const {
    const std::wstring& text = FCurrent.Text;
    // For index 0 the position would wrap to the largest value, and rfind would return the last
    // break of the whole text. In "ab\rcd", index 4 finds the break at 2 and gives 3. Only breaks
    // in the text count, not the places where a line wraps.
    const std::size_t before = index > 0 ? text.rfind(LineBreak, index - 1) : text.npos;
    return before == text.npos ? 0 : static_cast<int>(before) + 1;
}

int TQuickCustomMemo::LineEnd(int index) const {
    // The search includes the index itself, so a caret that already stands before a break stays
    // there.
    const std::size_t next = FCurrent.Text.find(LineBreak, index);
    return next == std::wstring::npos ? static_cast<int>(FCurrent.Text.size()) : static_cast<int>(next);
}

// Up and Down keep to the column where they started, which FDesiredX remembers.
int TQuickCustomMemo::VerticalMove(WORD key) const {
    const bool page = key == VK_PRIOR || key == VK_NEXT;
    // A page is the number of whole lines that fit the view: 6 for a height of 100 and lines of
    // 15. A view lower than one line still moves by one.
    const int lines = page ? std::max(1, GetViewRect().Height() / FLineHeight) : 1;
    const int direction = key == VK_PRIOR || key == VK_UP ? -1 : 1;
    const TPointF caret = CharPos(FCurrent.Caret);
    const int halfLine = FLineHeight / 2;
    // Aims at the middle of the target line, away from the edges where rounding could pick a
    // neighbour. With a line height of 16 and the caret at 32, unscrolled, Down gives 32 + 8 + 16
    // = 56, the middle of the line from 48 to 64.
    const float y = caret.Y - VPos() + static_cast<float>(halfLine + direction * lines * FLineHeight);
    return CharIndexAt(Round(FDesiredX - HPos()), Round(y));
}

void TQuickCustomMemo::FinishCaretMove(const TQuickMemoStrings& before, TShiftState shift, bool vertical) {
    // Has to come first, as the caret may lie just outside the text and is then copied into the
    // selection.
    ClampIndices(FCurrent);
    if (shift.Has(ssShift) && FEditMode != qmViewOnly)
        FCurrent.SelEnd = FCurrent.Caret;
    else
        FCurrent.ClearSelection();
    if (FCurrent.SelStart != before.SelStart || FCurrent.SelEnd != before.SelEnd)
        Invalidate();
    // Kept across the calls below and put back after a vertical move, so that passing through a
    // short line does not lose the column. Any other move takes the caret's new X as the column.
    const float desiredX = FDesiredX;
    ResetBlink();
    ScrollCaretIntoView();
    if (vertical)
        FDesiredX = desiredX;
    else
        FDesiredX = CharPos(FCurrent.Caret).X;
}

void TQuickCustomMemo::TypeCharacter(wchar_t character) {
    // Space, Return, Tab and Backspace were dealt with in HandleEditKey when the key went down;
    // taking their characters here as well would apply them twice.
    if (character <= LastControlChar || character == DeleteChar)
        return;
    if (FOptions.Has(qmNumerical) && NumericChars.find(character) == NumericChars.npos)
        return;
    InsertChar(character);
}

// True means that the key is used up. Without the focus, or with qmNoUnfocus, it is left alone.
bool TQuickCustomMemo::DialogKey(const TMessage& message) {
    if (!Focused() || FOptions.Has(qmNoUnfocus))
        return false;
    if (message.WParam == VK_ESCAPE) {
        RemoveFocus(*this);
        return true;
    }
    // In a memo Return has to get through to HandleEditKey, which inserts a line break.
    if (message.WParam != VK_RETURN || !FOptions.Has(qmSingleLine))
        return false;
    if (FOptions.Has(qmNoUnfocusOnAccept)) {
        OnExit(this);
        return true;
    }
    // Return acts as Tab, to move on to the next control. Handlers that run on the way may destroy
    // the editor, hence the guard and the test after the call. If the focus did not move, it is
    // simply given up.
    const TKeepAlive alive(*this);
    Perform(CN_KEYDOWN, VK_TAB, 0);
    if (!IsDestroying() && Focused())
        RemoveFocus(*this);
    return true;
}

// The mouse

void TQuickCustomMemo::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    const TKeepAlive alive(*this);
    TVectorPanel::MouseDown(button, shift, x, y);
    // The inherited method runs handlers and may begin a pan; in both cases this press must not
    // start a selection.
    if (IsDestroying() || IsPanning())
        return;
    StopInertia();
    if ((button == mbLeft || button == mbRight) && FEditMode == qmFull && !Focused()) {
        SetFocus();
        // The click that brings the focus keeps an existing selection, which SelectByMouse would
        // otherwise replace.
        if (FCurrent.HasSelection())
            return;
    }
    if (button == mbLeft && FEditMode != qmViewOnly)
        SelectByMouse(shift, CharIndexAt(x, y), shift.Has(ssDouble));
}

void TQuickCustomMemo::SelectByMouse(TShiftState shift, int index, bool doubleClick) {
    // Shift stays with single characters, whatever else is held. Without it, Ctrl selects
    // paragraphs and wins over a double click, which selects words.
    FMouseSelection = msChars;
    if (shift.Has(ssShift)) {
        if (!FCurrent.HasSelection())
            FCurrent.SelStart = FCurrent.Caret;
        FCurrent.SelEnd = index;
    } else {
        FCurrent.SelStart = FCurrent.SelEnd = index;
        if (shift.Has(ssCtrl))
            FMouseSelection = msParagraphs;
        else if (doubleClick)
            FMouseSelection = msWords;
    }
    if (FMouseSelection != msChars) {
        const bool paragraph = FMouseSelection == msParagraphs;
        FCurrent.SelStart = UnitBoundary(FCurrent.Text, FCurrent.SelStart, -1, paragraph);
        index = FCurrent.SelEnd = UnitBoundary(FCurrent.Text, index, +1, paragraph);
        // MouseMove needs both ends of the first unit, to keep it selected whichever way the drag
        // goes.
        FAnchorStart = FCurrent.SelStart;
        FAnchorEnd = FCurrent.SelEnd;
    }
    Invalidate();
    FCurrent.Caret = index;
    ClampIndices(FCurrent);
    ResetBlink();
    ScrollCaretIntoView();
}

void TQuickCustomMemo::MouseMove(TShiftState shift, int x, int y) {
    TVectorPanel::MouseMove(shift, x, y);
    if (FMouseSelection == msNone || IsDestroying())
        return;
    int index = CharIndexAt(x, y);
    // Spares a repaint while the pointer stays within the same character.
    if (index == FCurrent.Caret)
        return;
    Invalidate();
    if (FMouseSelection != msChars) {
        const bool paragraph = FMouseSelection == msParagraphs;
        const bool before = index < FAnchorStart;
        index = UnitBoundary(FCurrent.Text, index, before ? -1 : +1, paragraph);
        // The fixed end changes sides so that the first unit stays selected. In "ab, cd ef", a
        // double click on c anchors 4 to 7; dragging to 1 selects from 7 back to 0, and dragging
        // to 8 selects from 4 to 9.
        FCurrent.SelStart = before ? FAnchorEnd : FAnchorStart;
    }
    FCurrent.Caret = FCurrent.SelEnd = index;
    ClampIndices(FCurrent);
    ScrollCaretIntoView();
}

void TQuickCustomMemo::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    // Ends the drag before the inherited method runs, so that a mouse move during its handlers no
    // longer selects.
    FMouseSelection = msNone;
    TVectorPanel::MouseUp(button, shift, x, y);
}

bool TQuickCustomMemo::DoMouseWheel(TShiftState shift, int wheelDelta, TPoint screenPos) {
    if (!shift.Has(ssCtrl))
        return TVectorPanel::DoMouseWheel(shift, wheelDelta, screenPos);
    const TPoint anchor = ScreenToClient(screenPos);
    // Only the sign of the wheel's turn counts, not its size.
    const int direction = wheelDelta > 0 ? 1 : wheelDelta < 0 ? -1 : 0;
    Zoom(direction * Metrics().LineWidth, {anchor.X, anchor.Y + FLineHeight / 2});
    Repaint();
    return true;
}

// Gestures

void TQuickCustomMemo::DoGesture(const TGestureEventInfo& info, bool& handled) {
    const bool begins = info.Flags.Has(gfBegin);
    switch (info.GestureID) {
    case igiZoom:
        if (begins)
            FZoomRatio = std::max(info.Distance, 1) / std::max(QuickFont().Height(), 1.0F);
        else
            Zoom(ZoomAbsolute + std::max(0, Round(std::abs(info.Distance / FZoomRatio))), info.Location);
        handled = true;
        break;
    case igiPan:
        if (begins)
            FPanOrigin = VPos() + info.Location.Y;
        else if (TNumBar* scroller = VScroller(); scroller && info.Flags.Has(gfEnd))
            scroller->Release();
        else if (scroller)
            scroller->MoveTo(FPanOrigin - info.Location.Y, true, DraggedMove);
        handled = true;
        break;
    default:
        TVectorPanel::DoGesture(info, handled);
        break;
    }
}

// The focus

void TQuickCustomMemo::FocusGained() {
    ResetBlink();
    Invalidate();
    CreateSystemCaret();
    AnimTimerRegister(Bind<&TQuickCustomMemo::AnimateBlink>(this), true);
}

void TQuickCustomMemo::FocusLost() {
    // The binding has to equal the one that FocusGained registered, or the blink would go on
    // without the focus.
    AnimTimerUnregister(Bind<&TQuickCustomMemo::AnimateBlink>(this));
    FCaretAlpha = 0;
    Invalidate();
    DestroySystemCaret();
}

void TQuickCustomMemo::ConfigureTouch() {
    Touch.InteractiveGestures = {igZoom, igPan};
    Touch.InteractiveGestureOptions =
        FEditMode == qmViewOnly ? TInteractiveGestureOptions{igoPanSingleFingerVertical} : TInteractiveGestureOptions{};
    Touch.SetTabletOptions({toPressAndHold});
}

void TQuickCustomMemo::SetEditMode(TQuickMemoAccessMode mode) {
    // Stores the new mode and compares the old one in a single step, so an unchanged mode keeps
    // the focus and the caret.
    if (std::exchange(FEditMode, mode) == mode)
        return;
    RemoveFocus(*this);
    if (mode == qmViewOnly)
        TabStop = false;
    if (mode != qmFull)
        SetCaretXY({NoCaret, 0});
    SetCursor(mode == qmViewOnly ? crDefault : crIBeam);
    // This and UpdateTextFlags depend on FEditMode, so they run after it has been set.
    ConfigureTouch();
    UpdateTextFlags();
}

} // namespace rb
