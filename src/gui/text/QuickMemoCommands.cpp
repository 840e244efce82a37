// The text editor's commands, the changes that they make, the clipboard and the built-in context menu.

#include "gui/menus/QuickPopupMenu.h"
#include "gui/text/QuickMemo.h"
#include "windowing/MenuItem.h"
#include "windowing/drawing/Clipboard.h"

#include <algorithm>
#include <shellapi.h>
#include <span>

namespace rb {
namespace {

/// The system's Character Map, by its full path, so that no program of that name in the current folder runs instead.
std::wstring CharacterMapPath() {
    // GetSystemDirectoryW returns the length without the terminator when the path fits, 0 when it
    // fails, and the size that it would need when the buffer is too small. Both of the last two
    // give an empty path, on which ShowCharacterMap starts nothing.
    wchar_t folder[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return {};
    return std::wstring(folder, length) + L"\\charmap.exe";
}

// The application commands that the editor answers, from the WM_APPCOMMAND list.
constexpr short AppCommandUndo = 34;
constexpr short AppCommandRedo = 35;
constexpr short AppCommandCopy = 36;
constexpr short AppCommandCut = 37;
constexpr short AppCommandPaste = 38;

/// A row of the context menu. Zoom in and out keep their tags, 1 and 0.
struct TMemoMenuRow {
    const wchar_t* Caption;
    const wchar_t* ShortCut;
    void (TQuickCustomMemo::*Action)();
    int Tag = 0;
};

/// A message, or an application command, and what the editor does for it.
struct TMemoCommand {
    int Code;
    void (TQuickCustomMemo::*Action)();
};

// HandleCommandMessage searches this table by message number and AppCommands by command number. A
// row has to stand in the right one, as a number such as 34 may mean one thing as a message and
// another as an application command.
constexpr TMemoCommand MessageCommands[] = {
    {WM_UNDO, &TQuickCustomMemo::Undo},
    {WM_CUT, &TQuickCustomMemo::Cut},
    {WM_COPY, &TQuickCustomMemo::CopySelection},
    {WM_PASTE, &TQuickCustomMemo::Paste},
    {WM_CLEAR, &TQuickCustomMemo::ClearSelection},
};

// Undo and redo share one method, because the single undo step is swapped with the text: the first
// call goes back and the next one comes forward again.
constexpr TMemoCommand AppCommands[] = {
    {AppCommandUndo, &TQuickCustomMemo::Undo},          {AppCommandRedo, &TQuickCustomMemo::Undo},
    {AppCommandCopy, &TQuickCustomMemo::CopySelection}, {AppCommandCut, &TQuickCustomMemo::Cut},
    {AppCommandPaste, &TQuickCustomMemo::Paste},
};

} // namespace

/// The rows of the context menu, whose indices UpdateMenuItems knows.
enum TMemoMenuIndex : int {
    // The gaps in the numbering are the separators, which are rows too: 1, 6, 8, 10 and 12.
    miUndo = 0,
    miCut = 2,
    miCopy,
    miPaste,
    miClear,
    miSelectAll = 7,
    miCharacterMap = 9,
    miEdit = 11,
    miZoomIn = 13,
    miZoomOut,
};

namespace {

// The order is that of TMemoMenuIndex, and MenuCommand also finds the action by row number. A row
// that is added or moved needs its enumerator changed with it.
constexpr TMemoMenuRow MemoMenuRows[] = {
    {L"Undo", L"Ctrl+Z", &TQuickCustomMemo::Undo},
    {L"-", nullptr, nullptr},
    {L"Cut", L"Ctrl+X", &TQuickCustomMemo::Cut},
    {L"Copy", L"Ctrl+C", &TQuickCustomMemo::CopySelection},
    {L"Paste", L"Ctrl+V", &TQuickCustomMemo::Paste},
    {L"Clear", L"Ctrl+Del", &TQuickCustomMemo::ClearSelection},
    {L"-", nullptr, nullptr},
    {L"Select all", L"Ctrl+A", &TQuickCustomMemo::SelectAll},
    {L"-", nullptr, nullptr},
    {L"Character map", L"Ctrl+M", &TQuickCustomMemo::ShowCharacterMap},
    {L"-", nullptr, nullptr},
    {L"Edit", L"Ctrl+E", &TQuickCustomMemo::ToggleEdit},
    {L"-View", nullptr, nullptr},
    {L"Zoom in", L"Ctrl+Up", &TQuickCustomMemo::ZoomIn, 1},
    {L"Zoom out", L"Ctrl+Down", &TQuickCustomMemo::ZoomOut, 0},
};
// Catches a row added or removed without its index, but not two rows that changed places.
static_assert(std::size(MemoMenuRows) == miZoomOut + 1);

} // namespace

// Commands

void TQuickCustomMemo::Undo() {
    if (FEditMode != qmFull || !CanUndo())
        return;
    BeginChange();
    // FUndo now holds the state that was just left, with its caret and selection. The other
    // changes copy FCurrent into FUndo first; doing so here would lose the step to go back to.
    std::swap(FCurrent, FUndo);
    ClampIndices(FCurrent);
    EndChange();
    ScrollCaretIntoView();
}

void TQuickCustomMemo::Cut() {
    // CopySelection would refuse a password while DeleteSelection still went ahead, so the text
    // would vanish without a copy on the clipboard.
    if (FOptions.Has(qmPassword))
        return;
    CopySelection();
    DeleteSelection();
}

void TQuickCustomMemo::CopySelection() {
    if (FEditMode == qmViewOnly || FOptions.Has(qmPassword) || !FCurrent.HasSelection())
        return;
    Clipboard().SetAsText(SelectedText());
}

void TQuickCustomMemo::Paste() {
    if (FEditMode != qmFull)
        return;
    const std::wstring text = Clipboard().AsText();
    // InsertText with an empty string would still remove the selection, so a clipboard without
    // text has to stop here.
    if (!text.empty())
        InsertText(text);
}

void TQuickCustomMemo::ClearSelection() {
    DeleteSelection();
}

void TQuickCustomMemo::SelectAll() {
    if (FEditMode == qmViewOnly)
        return;
    const int length = static_cast<int>(FCurrent.Text.size());
    // The caret goes to the moving end of the selection, so that Shift with an arrow key carries
    // on from there. In an empty text both ends are 0, which counts as no selection.
    FCurrent.Caret = length;
    FCurrent.SelStart = 0;
    FCurrent.SelEnd = length;
    Invalidate();
    ScrollCaretIntoView();
}

void TQuickCustomMemo::ToggleEdit() {
    const TQuickMemoAccessMode mode = FEditMode == qmFull ? qmReadOnly : qmFull;
    // The modes are ordered from the most allowed to the least, so a smaller value asks for more
    // than AccessMode grants. With qmReadOnly as access mode, the step to qmFull compares 0 < 1
    // and is refused.
    if (mode < FAccessMode)
        return;
    SetEditMode(mode);
    // Comes after SetEditMode, which takes the focus away when the mode changes.
    if (mode == qmFull)
        SetFocus();
}

void TQuickCustomMemo::ShowCharacterMap() {
    const std::wstring path = CharacterMapPath();
    if (!path.empty())
        ShellExecuteW(nullptr, L"open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

// The caret, at the left edge at least, stays where it is.
void TQuickCustomMemo::ZoomBy(int amount) {
    const TPointF caret = CharPos(FCurrent.Caret);
    // CharPos gives content coordinates and Zoom wants a client point, so the scroll position
    // comes off. A caret at X 30 in a view scrolled by 50 would give -20, and becomes 0.
    Zoom(amount, {std::max(0, static_cast<int>(caret.X) - HPos()), static_cast<int>(caret.Y) - VPos()});
}

void TQuickCustomMemo::ZoomIn() {
    ZoomBy(+1);
}

void TQuickCustomMemo::ZoomOut() {
    ZoomBy(-1);
}

// Changes

void TQuickCustomMemo::InsertChar(wchar_t character) {
    if (FEditMode != qmFull)
        return;
    // A selection makes room for the character, so it is accepted even at the limit. The limit
    // counts as at least 1: with FMaxLength 0, an empty text still takes one character.
    if (!FCurrent.HasSelection() && FCurrent.Text.size() >= static_cast<std::size_t>(std::max(FMaxLength, 1)))
        return;
    // Copied before RemoveSelection touches the text, so that one Undo brings back both the
    // replaced text and its selection.
    FUndo = FCurrent;
    BeginChange();
    RemoveSelection();
    FCurrent.Text.insert(FCurrent.Caret, 1, character);
    ++FCurrent.Caret;
    EndChange();
    ResetBlink();
    ScrollCaretIntoView();
}

// What the length limit leaves no room for is not inserted; the text that is there stays whole.
void TQuickCustomMemo::InsertText(std::wstring_view text) {
    if (FEditMode != qmFull)
        return;
    std::wstring inserted(text);
    // Done before the length is measured, so that the limit counts the characters that will really
    // be stored.
    Normalize(inserted);
    const std::size_t limit = std::max(FMaxLength, 1);
    // The part that stays once the selection is gone. The product with HasSelection drops the
    // difference when an end is NoSelection. With 10 characters and a selection from 7 to 4, 7 are
    // kept, and a limit of 8 leaves room for 1.
    const std::size_t kept = FCurrent.Text.size() - (FCurrent.SelHigh() - FCurrent.SelLow()) * FCurrent.HasSelection();
    // Both sizes are unsigned, so the comparison has to come before the subtraction, which would
    // otherwise wrap to a huge number when the text already exceeds the limit.
    inserted.resize(std::min(inserted.size(), limit > kept ? limit - kept : 0));
    // Nothing would change, so the undo step must survive. With a selection the method goes on,
    // and removes it even if no character is left to insert.
    if (inserted.empty() && !FCurrent.HasSelection())
        return;
    FUndo = FCurrent;
    BeginChange();
    RemoveSelection();
    FCurrent.Text.insert(FCurrent.Caret, inserted);
    FCurrent.Caret += static_cast<int>(inserted.size());
    ClampIndices(FCurrent);
    EndChange();
    ScrollCaretIntoView();
}

void TQuickCustomMemo::DeleteSelection() {
    if (FEditMode != qmFull || !FCurrent.HasSelection())
        return;
    FUndo = FCurrent;
    BeginChange();
    RemoveSelection();
    EndChange();
}

// Within a change: the caret goes to where the selection was, and there is none.
void TQuickCustomMemo::RemoveSelection() {
    if (FCurrent.HasSelection()) {
        const int low = FCurrent.SelLow();
        FCurrent.Text.erase(low, FCurrent.SelHigh() - low);
        FCurrent.Caret = low;
    }
    // Also clears a lone end without a selection, such as the start that HandleEditKey sets when
    // Shift is held.
    FCurrent.ClearSelection();
    ClampIndices(FCurrent);
}

// Messages

bool TQuickCustomMemo::HandleCommandMessage(TMessage& message) {
    const bool isAppCommand = message.Msg == WM_APPCOMMAND;
    // The macro strips the device bits from the high word, which leaves the bare command number
    // that the table holds.
    const int code = isAppCommand ? GET_APPCOMMAND_LPARAM(message.LParam) : static_cast<int>(message.Msg);
    using TCommands = std::span<const TMemoCommand>;
    const TCommands commands = isAppCommand ? TCommands(AppCommands) : TCommands(MessageCommands);
    const auto command = std::ranges::find(commands, code, &TMemoCommand::Code);
    if (command == commands.end())
        return false;
    (this->*command->Action)();
    // Set for a known command even when the mode made its method return at once, so the message
    // counts as answered either way.
    message.Result = 1;
    return true;
}

// The context menu

TPopupMenu* TQuickCustomMemo::GetPopupMenu() {
    // The editor's own PopupMenu comes first in all modes; view-only suppresses just the built-in
    // menu.
    if (TPopupMenu* own = PopupMenu())
        return own;
    return FEditMode == qmViewOnly ? nullptr : GetContextMenu();
}

TQuickPopupMenu* TQuickCustomMemo::GetContextMenu() {
    if (!FContextMenu)
        BuildContextMenu();
    return FContextMenu.get();
}

void TQuickCustomMemo::BuildContextMenu() {
    FContextMenu.reset(CreateComponent<TQuickPopupMenu>(nullptr));
    TQuickPopupMenu& menu = *FContextMenu;
    menu.AutoPopup = true;
    // The states of the items are worked out each time the menu opens, so changes of mode, options
    // or selection need not touch the menu.
    menu.OnPopup = Bind<&TQuickCustomMemo::UpdateMenuItems>(this);
    for (const TMemoMenuRow& row : MemoMenuRows) {
        TMenuItem* item = menu.CreateMenuItem();
        item->Caption = row.Caption;
        item->Tag = row.Tag;
        if (row.ShortCut)
            item->ShortCut = TextToShortCut(row.ShortCut);
        // The rows with an action share one handler, which finds the row again by the item's
        // position. Separators have neither action nor shortcut.
        if (row.Action)
            item->OnClick = Bind<&TQuickCustomMemo::MenuCommand>(this);
        menu.Items().Add(item);
    }
    menu.Items().Item(miEdit).AutoCheck = true;
}

void TQuickCustomMemo::UpdateMenuItems(TObject* /*sender*/) {
    TMenuItem& items = FContextMenu->Items();
    const bool editing = FEditMode == qmFull;
    const bool selection = FCurrent.HasSelection();
    const bool password = FOptions.Has(qmPassword);
    const bool zooms = !FOptions.HasAny({qmSingleLine, qmNoZoom});
    items.Item(miUndo).Enabled = editing && CanUndo();
    items.Item(miCut).Enabled = editing && selection && !password;
    items.Item(miCopy).Enabled = selection && !password;
    // Windows converts between its text formats, so Unicode text on the clipboard is found under
    // CF_TEXT as well.
    items.Item(miPaste).Enabled = editing && Clipboard().HasFormat(CF_TEXT);
    items.Item(miClear).Enabled = items.Item(miCut).Enabled;
    items.Item(miCharacterMap).Visible = editing;
    // With a stricter access mode ToggleEdit would refuse to start editing, so the item is not
    // shown.
    items.Item(miEdit).Visible = FAccessMode == qmFull && !FOptions.Has(qmSingleLine);
    items.Item(miEdit).SetChecked(editing);
    items.Item(miZoomIn).Visible = zooms;
    items.Item(miZoomOut).Visible = zooms;
}

void TQuickCustomMemo::MenuCommand(TObject* sender) {
    // A sender that is null or no menu item leaves -1, which the range test below turns away.
    const auto* item = dynamic_cast<const TMenuItem*>(sender);
    const int index = item ? item->MenuIndex() : -1;
    if (index < 0 || index >= static_cast<int>(std::size(MemoMenuRows)) || !MemoMenuRows[index].Action)
        return;
    (this->*MemoMenuRows[index].Action)();
}

} // namespace rb
