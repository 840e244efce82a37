#pragma once

#include "graphics/text/FontRenderer.h"
#include "graphics/text/TextFlags.h"
#include "gui/controls/ControlEnums.h"
#include "gui/controls/VectorPanel.h"
#include "gui/menus/QuickPopupMenu.h"

#include <climits>
#include <string>
#include <string_view>
#include <vector>

namespace rb {

class TDIB;

struct TTextBox;

/// As a selection end: none.
constexpr int NoSelection = -1;
/// As a maximum length: none.
constexpr int NoLengthLimit = INT_MAX;

/// A text with its caret and selection. Indices count characters from 0; the caret stands before the character of its
/// index. The selection runs between its two ends, in either order; it is none when an end is negative, and also when
/// both ends are the same.
struct TQuickMemoStrings {
    std::wstring Text;
    int Caret = 0;
    int SelStart = NoSelection;
    int SelEnd = NoSelection;

    bool HasSelection() const { return SelStart >= 0 && SelEnd >= 0 && SelStart != SelEnd; }
    int SelLow() const { return std::min(SelStart, SelEnd); }
    int SelHigh() const { return std::max(SelStart, SelEnd); }
    void ClearSelection() { SelStart = SelEnd = NoSelection; }

    friend bool operator==(const TQuickMemoStrings&, const TQuickMemoStrings&) = default;
};

/// The most that the user may do with the text; also the mode that is in force.
enum TQuickMemoAccessMode : std::uint8_t {
    qmFull,     ///< Editing, with a caret.
    qmReadOnly, ///< Selecting and copying.
    qmViewOnly, ///< Looking: no selection, no copying, no context menu, no tab stop.
};

enum TQuickMemoOption : std::uint8_t {
    qmSingleLine, ///< Line breaks become blanks, and the text is centred vertically.
    qmWordBreak,
    qmCharBreak,
    qmFillWidth, ///< With a break option, wrapped lines fill the width while the text is not being edited.
    qmAutoYOffset,
    qmPassword,  ///< Shows a mask for each character, and keeps the text off the clipboard.
    qmNumerical, ///< Takes only digits, signs, commas and full stops; a number shows a gap before its fraction.
    qmNoZoom,
    qmUseTab,            ///< Tab types a tab instead of moving the focus.
    qmNoUnfocus,         ///< Esc and Return keep the focus.
    qmNoUnfocusOnAccept, ///< Return only calls OnExit.
    qmVFadeOut,          ///< The text fades out into the top and the bottom margins.
    qmHFadeOut,          ///< No effect.
};
using TQuickMemoOptions = TSet<TQuickMemoOption, std::uint16_t>;

/// A pixel value with the selection's opacity in its top byte.
using TAlphaColor = std::uint32_t;

/// May change the text that is painted; it does not change the layout.
using TOnQuickMemoGetDisplayText = TMethod<void(TObject* sender, std::wstring& text)>;

/// The toolkit's vector-drawn text editor: a single-line field or a memo that wraps, scrolls with the panel's scrollers
/// and zooms. It keeps one undo step, which Undo swaps with the text, so that a second Undo redoes.
///
/// The text is laid out once per change into a table of character positions, which caret, selection and mouse use. A
/// long text paints through a block cache: it remembers, for every few lines, where they start in the text, so that
/// painting lays out only the lines that show. GUI thread only.
///
/// Lines are separated by CR alone; CR LF becomes CR whenever text comes in.
class TQuickCustomMemo : public TVectorPanel {
public:
    explicit TQuickCustomMemo(TComponent* owner);

    // The text

    const std::wstring& Text() const { return FCurrent.Text; }
    /// Clears the selection and the undo step; a single-line field puts the caret at the end.
    void SetText(std::wstring_view text);
    /// The text with its caret and selection.
    const TQuickMemoStrings& Current() const { return FCurrent; }
    int MaxLength() const { return FMaxLength; }
    /// Shortens the text when it is longer. NoLengthLimit for none; below 1 still keeps one character.
    void SetMaxLength(int length);
    int CaretIndex() const { return FCurrent.Caret; }
    /// Clamped to the text.
    void SetCaretIndex(int index);
    bool HasSelection() const { return FCurrent.HasSelection(); }
    /// Either end may be NoSelection; the others are clamped to the text.
    void SetSelection(int start, int end);
    std::wstring SelectedText() const;
    bool CanUndo() const { return FUndo.Caret != NoUndo; }

    /// Changes nest; the outermost EndChange lays the text out again and fires OnChange.
    void BeginChange();
    void EndChange();

    // Modes and look

    TQuickMemoAccessMode AccessMode() const { return FAccessMode; }
    /// Also makes it the mode in force.
    void SetAccessMode(TQuickMemoAccessMode mode);
    /// The mode in force, which ToggleEdit may take below AccessMode.
    TQuickMemoAccessMode EditMode() const { return FEditMode; }
    void SetEditMode(TQuickMemoAccessMode mode);
    TQuickMemoOptions Options() const { return FOptions; }
    void SetOptions(TQuickMemoOptions options);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment);
    TAlphaColor SelColor() const { return FSelColor; }
    /// The focus ring takes a mix of it and Color.
    void SetSelColor(TAlphaColor color);
    /// For the font service's text routines.
    TTextFlags TextFlags() const { return FTextFlags; }

    // Commands. Each does nothing in a mode that does not allow it.

    /// Swaps the text with the undo step.
    void Undo();
    /// With qmPassword this and CopySelection do nothing.
    void Cut();
    void CopySelection();
    /// Inserts the clipboard's text; without text there, nothing changes.
    void Paste();
    void ClearSelection();
    void SelectAll();
    /// Between editing and read-only, as far as AccessMode allows. Editing takes the focus.
    void ToggleEdit();
    /// Starts the system's Character Map.
    void ShowCharacterMap();
    /// Changes the font size by `amount`, or sets it to amount - ZoomAbsolute when above it. The character under
    /// `anchor`, a client point, stays where it is.
    void Zoom(int amount, TPoint anchor);
    static constexpr int ZoomAbsolute = 10000;
    /// By one step, holding the caret.
    void ZoomIn();
    void ZoomOut();

    // Changes, each one undo step

    /// Replaces the selection. Refused at the length limit without a selection.
    void InsertChar(wchar_t character);
    /// Replaces the selection, and shortens the inserted text to what the length limit leaves room for.
    void InsertText(std::wstring_view text);
    void DeleteSelection();

    // Layout

    /// Lays the text out again and repaints.
    virtual void Reformat();
    /// The text as laid out, with qmPassword masked; `forPainting` adds the numeric gap and OnGetDisplayText.
    /// It ends with a CR.
    std::wstring DisplayText(bool forPainting) const;
    /// The top left of the character of that index, in content coordinates.
    TPointF CharPos(int index) const;
    /// The index of the character boundary nearest to a client point.
    int CharIndexAt(int x, int y) const;
    int LineHeight() const { return FLineHeight; }
    /// Where the caret is drawn, in content coordinates; X is NoCaret without one.
    TPointF CaretXY() const { return FCaretXY; }
    static constexpr float NoCaret = -1048576.0F;
    /// The caret's opacity in its blink, 0..256.
    int CaretAlpha() const { return FCaretAlpha; }
    void ScrollCaretIntoView();

    // Words and paragraphs

    /// The index at which a move by word (or by paragraph) from `index` ends, by `direction` +1 or -1.
    static int MoveToWordBoundary(std::wstring_view text, int index, int direction, bool paragraph);
    /// Capitals of Latin-1 letters without their accents; other characters stay.
    static wchar_t FoldLetter(wchar_t character);
    static bool IsWordChar(wchar_t character);

    /// The built-in menu, created on first use. GetPopupMenu offers it unless the editor has a PopupMenu of its own,
    /// or is view-only.
    TQuickPopupMenu* GetContextMenu();
    TPopupMenu* GetPopupMenu() override;

    void Paint() override;
    void ChangeScale(int m, int d) override;
    void KeyDown(WORD& key, TShiftState shift) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    bool DoMouseWheel(TShiftState shift, int wheelDelta, TPoint screenPos) override;
    void DoGesture(const TGestureEventInfo& info, bool& handled) override;

    /// The inset of the text; other controls may change them.
    int LeftMargin = 4;
    int TopMargin = 1;

    /// After every completed change.
    TNotifyEvent OnChange;
    TOnQuickMemoGetDisplayText OnGetDisplayText;

protected:
    void BeforeDestruction() override;
    void Loaded() override;
    void CreateWnd() override;
    void Resize() override;
    void HandleMessage(TMessage& message) override;
    void UpdateScrollers() override;
    void ScrollerChanged(TObject* scroller) override;

    /// Painting lays out only the visible blocks of a long text while this is on. Off, it lays out all of it.
    bool FUseBlockCache = true;

private:
    static constexpr int NoUndo = INT_MAX;

    /// A few lines of the laid-out text, to start painting from.
    struct TBlockCache {
        int Top = 0;         ///< Relative to the layout's top.
        int FirstChar = 0;   ///< 1-based.
        std::wstring Prefix; ///< The last glyph-range codes before it, which the font service needs to carry on.
    };

    enum TMouseSelection : std::uint8_t { msNone, msChars, msWords, msParagraphs };

    // QuickMemo.cpp
    void Normalize(std::wstring& text) const;
    void CutToMaxLength(std::wstring& text) const;
    void ClampIndices(TQuickMemoStrings& state) const;
    void ChangeSelection(int start, int end);
    void RemoveSelection();
    void ApplySelColor();
    void ConfigureTouch();

    // QuickMemoLayout.cpp
    void UpdateTextFlags();
    void UpdateLineMetrics();
    void UpdateFontOffset();
    bool IsWrapping() const;
    TRect LayoutRect() const;
    void LayoutText();
    TTextBox LayOut(const std::wstring& text, const TRect& rect);
    int ContentHeight(const TTextBox& extent) const;
    void BuildBlockCache(const std::wstring& text);
    std::wstring VisibleText(const std::wstring& text, int y0, int y1, int& offset) const;
    void UpdateCaret();
    void SetCaretXY(TPointF position);
    TRect CaretRect() const;

    // QuickMemoPaint.cpp
    int SelectionWeight() const;
    void PaintSelection(TDIB& dib) const;
    void PaintText(TDIB& dib) const;
    void PaintCaret(TDIB& dib) const;
    void PaintFadeOut(TDIB& dib, const TRect& view) const;
    void ResetBlink();
    void AnimateBlink();
    void CreateSystemCaret();
    void PlaceSystemCaret();
    void DestroySystemCaret();

    // QuickMemoInput.cpp
    bool HandleEditKey(WORD key, TShiftState shift);
    void DeleteByKey(WORD key, TShiftState shift);
    int LineStart(int index) const;
    int LineEnd(int index) const;
    int VerticalMove(WORD key) const;
    void FinishCaretMove(const TQuickMemoStrings& before, TShiftState shift, bool vertical);
    void TypeCharacter(wchar_t character);
    void SelectByMouse(TShiftState shift, int index, bool doubleClick);
    bool DialogKey(const TMessage& message);
    void FocusGained();
    void FocusLost();

    // QuickMemoCommands.cpp
    bool HandleCommandMessage(TMessage& message);
    void ZoomBy(int amount);
    void BuildContextMenu();
    void UpdateMenuItems(TObject* sender);
    void MenuCommand(TObject* sender);

    TQuickMemoStrings FCurrent;
    TQuickMemoStrings FUndo{.Caret = NoUndo};
    TAlignment FAlignment = taLeftJustify;
    int FMaxLength = NoLengthLimit;
    int FLineHeight = 1;
    TQuickMemoAccessMode FAccessMode = qmFull;
    TQuickMemoAccessMode FEditMode = qmFull;
    TQuickMemoOptions FOptions{qmSingleLine};
    TPointF FCaretXY{NoCaret, 0};
    float FDesiredX = 0;
    DWORD FBlinkStart = 0;
    float FCaretWidth = 1;
    int FCaretAlpha = 0;
    bool FSystemCaretShown = false;
    TAlphaColor FSelColor = 0xFF0080FF;
    TTextFlags FTextFlags = 0;
    TComponentPtr<TQuickPopupMenu> FContextMenu;
    TMouseSelection FMouseSelection = msNone;
    int FChangeDepth = 0;
    bool FLayingOut = false;
    int FAnchorStart = 0;
    int FAnchorEnd = 0;
    int FPanOrigin = 0;
    float FZoomRatio = 1;
    TRect FLayoutRect;
    std::vector<TQFCharPos> FCharPositions;
    int FBlockHeight = 0;
    std::vector<TBlockCache> FBlockCache;
};

/// A single-line field: the editor without scrollers.
class TQuickEdit : public TQuickCustomMemo {
public:
    explicit TQuickEdit(TComponent* owner);
};

/// What a password shows in place of each character.
wchar_t PasswordChar();

void InitQuickMemo();
void DoneQuickMemo();

} // namespace rb
