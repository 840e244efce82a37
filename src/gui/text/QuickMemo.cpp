// The text editor's life, its text model and its settings.

#include "gui/text/QuickMemo.h"

#include "foundation/UiFonts.h"
#include "gui/core/AnimTimer.h"
#include "gui/menus/QuickPopupMenu.h"
#include "windowing/drawing/Colors.h"

#include <algorithm>

namespace rb {
namespace {

/// How much of the selection colour the focus ring takes, in 256ths; the rest is the background.
constexpr int FocusRingSelShare = 160;
// A change to one of these makes SetOptions update the font offset; other options only refresh the
// text flags.
constexpr TQuickMemoOptions LayoutOptions{qmSingleLine,  qmWordBreak, qmCharBreak, qmFillWidth,
                                          qmAutoYOffset, qmPassword,  qmNumerical};

wchar_t ThePasswordChar = L'*';

} // namespace

wchar_t PasswordChar() {
    return ThePasswordChar;
}

TQuickCustomMemo::TQuickCustomMemo(TComponent* owner) : TVectorPanel(owner) {
    SetQuickFlags(QuickFlags() + TQuickFlags{TQuickFlag::NoFlicker, TQuickFlag::TouchTarget});
    SetScrollOptions({sbPan});
    ConfigureTouch();
    ApplySelColor();
    UpdateTextFlags();
    SetCursor(crIBeam);
}

TQuickEdit::TQuickEdit(TComponent* owner) : TQuickCustomMemo(owner) {
    SetScrollerSize(0);
}

void TQuickCustomMemo::BeforeDestruction() {
    // The timer goes first, so that no blink tick reaches an editor that is being taken apart.
    AnimTimerUnregister(Bind<&TQuickCustomMemo::AnimateBlink>(this));
    DestroySystemCaret();
    FContextMenu.reset();
    TVectorPanel::BeforeDestruction();
}

void TQuickCustomMemo::Loaded() {
    TVectorPanel::Loaded();
    // Line metrics are updated before the text is reformatted, the same order as in CreateWnd,
    // Resize and the font change.
    UpdateFontOffset();
    UpdateLineMetrics();
    Reformat();
}

void TQuickCustomMemo::CreateWnd() {
    TVectorPanel::CreateWnd();
    UpdateLineMetrics();
    Reformat();
}

void TQuickCustomMemo::Resize() {
    TVectorPanel::Resize();
    UpdateLineMetrics();
    Reformat();
}

// The text

void TQuickCustomMemo::SetText(std::wstring_view text) {
    // Line ends are joined before the cut, so a CR LF pair uses up one character of the maximum
    // length, not two.
    BeginChange();
    FCurrent.Text = text;
    Normalize(FCurrent.Text);
    CutToMaxLength(FCurrent.Text);
    FCurrent.ClearSelection();
    if (FOptions.Has(qmSingleLine))
        FCurrent.Caret = static_cast<int>(FCurrent.Text.size());
    // Without qmSingleLine the caret keeps its old index, which may lie beyond a shorter text.
    ClampIndices(FCurrent);
    EndChange();
    // Cleared after EndChange, so whatever OnChange stored there goes as well, and undo cannot
    // bring back the text from before the call.
    FUndo = {.Caret = NoUndo};
}

// Packs the text in place: kept never passes i, so no character is overwritten before it is read.
// CR LF shrinks to CR, and a single-line editor then shows a space: "a\r\nb" becomes "a\rb" or "a
// b".
void TQuickCustomMemo::Normalize(std::wstring& text) const {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        text[kept++] = text[i];
        if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n')
            ++i;
    }
    text.resize(kept);
    if (FOptions.Has(qmSingleLine))
        std::replace(text.begin(), text.end(), L'\r', L' ');
}

void TQuickCustomMemo::CutToMaxLength(std::wstring& text) const {
    // A maximum of 0 or less still leaves room for one character.
    const std::size_t limit = std::max(FMaxLength, 1);
    if (text.size() > limit)
        text.resize(limit);
}

// The caret may stand at length, after the last character. In a text of 3, caret 9 becomes 3 and a
// selection of 2 to 8 becomes 2 to 3. Negative ends mean no selection and stay as they are.
void TQuickCustomMemo::ClampIndices(TQuickMemoStrings& state) const {
    const int length = static_cast<int>(state.Text.size());
    state.Caret = std::clamp(state.Caret, 0, length);
    for (int* end : {&state.SelStart, &state.SelEnd})
        if (*end >= 0)
            *end = std::min(*end, length);
}

// Text that is now too long is cut at once and OnChange is called; text that fits is left alone
// without a notice.
void TQuickCustomMemo::SetMaxLength(int length) {
    FMaxLength = length;
    if (FCurrent.Text.size() <= static_cast<std::size_t>(std::max(length, 1)))
        return;
    BeginChange();
    CutToMaxLength(FCurrent.Text);
    ClampIndices(FCurrent);
    EndChange();
}

void TQuickCustomMemo::SetCaretIndex(int index) {
    FCurrent.Caret = index;
    ClampIndices(FCurrent);
    UpdateCaret();
    ResetBlink();
}

void TQuickCustomMemo::SetSelection(int start, int end) {
    ChangeSelection(start, end);
}

// Both ends are clamped; the view shows the change.
void TQuickCustomMemo::ChangeSelection(int start, int end) {
    // The request is clamped in a copy and only then compared, so asking for 0 to 10 when all 3
    // characters are already selected repaints nothing.
    TQuickMemoStrings state = FCurrent;
    state.SelStart = start < 0 ? NoSelection : start;
    state.SelEnd = end < 0 ? NoSelection : end;
    ClampIndices(state);
    if (state.SelStart == FCurrent.SelStart && state.SelEnd == FCurrent.SelEnd)
        return;
    FCurrent = std::move(state);
    Invalidate();
}

std::wstring TQuickCustomMemo::SelectedText() const {
    if (!FCurrent.HasSelection())
        return {};
    // ChangeSelection does not sort the ends, so the start may lie after the end; hence the low
    // and high values here.
    return FCurrent.Text.substr(FCurrent.SelLow(), FCurrent.SelHigh() - FCurrent.SelLow());
}

// Calls nest, and each needs its EndChange. Only the outermost EndChange reformats and calls
// OnChange, so a group of edits is reported once.
void TQuickCustomMemo::BeginChange() {
    ++FChangeDepth;
}

void TQuickCustomMemo::EndChange() {
    if (--FChangeDepth > 0)
        return;
    // Brings the depth back to zero if EndChange was called once too often.
    FChangeDepth = 0;
    const TKeepAlive alive(*this);
    // The layout is renewed first, so that the OnChange handler finds it matching the new text.
    Reformat();
    OnChange(this);
}

// Modes and look

void TQuickCustomMemo::SetAccessMode(TQuickMemoAccessMode mode) {
    if (std::exchange(FAccessMode, mode) != mode)
        SetEditMode(mode);
}

void TQuickCustomMemo::SetOptions(TQuickMemoOptions options) {
    const TQuickMemoOptions old = std::exchange(FOptions, options);
    if (old == options)
        return;
    // FOptions already holds the new set, which Normalize reads to turn line breaks into spaces.
    // Switching the option off again does not bring them back.
    if (options.Has(qmSingleLine) && !old.Has(qmSingleLine)) {
        BeginChange();
        Normalize(FCurrent.Text);
        EndChange();
    }
    // The exclusive or leaves just the options that differ between old and new.
    if (((old ^ options) & LayoutOptions) != TQuickMemoOptions{})
        UpdateFontOffset();
    UpdateTextFlags();
}

void TQuickCustomMemo::SetAlignment(TAlignment alignment) {
    if (std::exchange(FAlignment, alignment) != alignment)
        UpdateTextFlags();
}

void TQuickCustomMemo::SetSelColor(TAlphaColor color) {
    FSelColor = color;
    ApplySelColor();
}

// The ring mixes in the background, so this runs again on CM_COLORCHANGED as well as for a new
// selection colour. Red and blue are swapped because the two colour types order them differently.
void TQuickCustomMemo::ApplySelColor() {
    const TColor selection = SwapRedBlue(FSelColor & ColorRgbMask);
    FFocusColor = MixColors(selection, ColorToRGB(Color()), FocusRingSelShare) & ColorRgbMask;
    Invalidate();
}

// Commands come first, then messages answered here outright. The rest go to the base class, and
// focus, colour and font changes are followed up only after it has handled them.
void TQuickCustomMemo::HandleMessage(TMessage& message) {
    if (HandleCommandMessage(message))
        return;
    switch (message.Msg) {
    case WM_GETDLGCODE:
        // Claims the arrow keys, which a dialog would otherwise use to move the focus; Tab is
        // claimed only with qmUseTab.
        message.Result = DLGC_WANTARROWS | (FOptions.Has(qmUseTab) ? DLGC_WANTTAB : 0);
        return;
    case CM_DIALOGKEY:
        if (DialogKey(message)) {
            message.Result = 1;
            return;
        }
        break;
    case WM_CHAR: {
        TVectorPanel::HandleMessage(message);
        // The base class sees the key first and can swallow it by setting WParam to 0, in which
        // case nothing is typed.
        if (message.WParam != 0)
            TypeCharacter(static_cast<wchar_t>(message.WParam));
        return;
    }
    default:
        break;
    }

    TVectorPanel::HandleMessage(message);
    // Handling the message may have begun the editor's destruction, after which its state must not
    // be touched.
    if (IsDestroying())
        return;
    switch (message.Msg) {
    case WM_SETFOCUS:
        FocusGained();
        break;
    case WM_KILLFOCUS:
        FocusLost();
        break;
    case CM_COLORCHANGED:
        ApplySelColor();
        break;
    case CM_FONTCHANGED:
        UpdateFontOffset();
        UpdateLineMetrics();
        Reformat();
        break;
    default:
        break;
    }
}

// Until this runs the password character is the asterisk; the star is used only when the UI font's
// file base is segoeui.
void InitQuickMemo() {
    constexpr wchar_t Star = L'\u2605';
    ThePasswordChar = UiFonts().FontFileBase == L"segoeui" ? Star : L'*';
}

} // namespace rb
