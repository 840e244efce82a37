// The keyboard, while a menu is open.

#include "gui/menus/MenuNavigation.h"
#include "gui/menus/QuickPopupMenuWindow.h"
#include "runtime/Text.h"

#include <algorithm>

namespace rb {
namespace {

/// A key that moves the highlight up or down.
struct TRowKey {
    WPARAM Key;
    int Direction;
    // Counts selectable items only; the others are passed over without using up a step.
    int Steps;
    // Starts from outside the list instead of from the highlight.
    bool FromEdge;
};

constexpr int RowsPerPage = 8;
constexpr TRowKey RowKeys[] = {
    {VK_DOWN, 1, 1, false}, {VK_UP, -1, 1, false}, {VK_NEXT, 1, RowsPerPage, false}, {VK_PRIOR, -1, RowsPerPage, false},
    {VK_HOME, 1, 1, true},  {VK_END, -1, 1, true},
};

bool IsSelectable(const TMenuInfo& info) {
    return info.Selectable && info.Item;
}

void MoveHighlight(TQuickPopupMenuWindow& window, const TRowKey& key) {
    const std::vector<TMenuInfo>& infos = window.Infos();
    // Without a selectable entry the inner loop below would never end. This also turns away an
    // empty list, for which `% count` would divide by zero.
    if (std::ranges::none_of(infos, IsSelectable))
        return;
    const int count = static_cast<int>(infos.size());
    int index = key.FromEdge ? -1 : window.IndexOf(window.HotItem());
    // An upward move from no highlight must land on the last entry. With 5 entries, 0 gives (0 - 1
    // + 5) % 5 = 4, whereas -1 would give 3 and miss it.
    if (index < 0 && key.Direction < 0)
        index = 0;
    // The walk wraps instead of stopping at the end: with 10 selectable entries, Page Down from
    // index 7 takes 8 steps and lands on 5.
    for (int step = 0; step < key.Steps; ++step) {
        do
            index = (index + key.Direction + count) % count;
        while (!IsSelectable(infos[index]));
    }
    window.SetHotItem(infos[index].Item, true, true);
}

/// The item at the same height in the next or the previous column, or else the nearest below or above that.
TMenuItem* NeighbourOf(const TQuickPopupMenuWindow& window, const TMenuInfo& from, int direction) {
    const int columns = static_cast<int>(window.Columns().size());
    const int middle = (from.ItemRect.Top + from.ItemRect.Bottom) / 2;
    TMenuItem* neighbour = nullptr;
    // Columns wrap too: of 3 columns, going left from column 0 gives (0 - 1 + 3) % 3 = 2. With a
    // single column the search covers the item's own column.
    for (const TMenuInfo& info : window.InfosOfColumn((from.ColumnIndex + direction + columns) % columns)) {
        if (!IsSelectable(info))
            continue;
        // Stored before the height test, so that a column that ends higher up still yields its
        // last selectable item. For a middle of 50 and bottoms at 20 and 40, the second is taken.
        // Null means that the column has none.
        neighbour = info.Item;
        if (info.ItemRect.Bottom >= middle)
            break;
    }
    return neighbour;
}

bool MarksCharacter(const TMenuInfo& info, wchar_t character) {
    // A qmfNormalCaption item has no marked character to answer to; BeginsWithCharacter is its
    // only way to match.
    return !info.ItemFlags.Has(qmfNormalCaption) && IsAccel(character, info.Item->Caption);
}

bool BeginsWithCharacter(const TMenuInfo& info, wchar_t character) {
    const std::wstring& caption = info.Item->Caption;
    // A caption with a marked character answers to that one alone: "E&xit" is found by X, not by
    // E.
    return StartsWithText(caption, {&character, 1}) && (info.ItemFlags.Has(qmfNormalCaption) || !GetHotkey(caption));
}

/// The usable items that answer to the character, from the one after the highlight round to the highlight.
std::vector<TMenuItem*> MatchingItems(const TQuickPopupMenuWindow& window, wchar_t character,
                                      bool (*matches)(const TMenuInfo&, wchar_t)) {
    const std::vector<TMenuInfo>& infos = window.Infos();
    // IndexOf gives -1 for no highlight, so the search then starts at the top. With entry 2 of 5
    // highlighted the order is 3, 4, 0, 1, 2: the highlighted item comes last, and pressing the
    // same key again moves on to the next match.
    const std::size_t first = window.IndexOf(window.HotItem()) + 1;
    std::vector<TMenuItem*> items;
    for (std::size_t i = 0; i < infos.size(); ++i) {
        const TMenuInfo& info = infos[(first + i) % infos.size()];
        if (info.Item && info.Item->Enabled && info.Item->Visible && matches(info, character))
            items.push_back(info.Item);
    }
    return items;
}

} // namespace

void TQuickPopupMenu::HandleKey(const MSG& message) {
    const TKeepAlive alive(*this);
    // Any key stops the pending hover action, which would otherwise open or close a submenu after
    // the keyboard has taken over.
    CancelSubmenu();
    // Letting go of Alt closes the whole menu. Apart from that only WM_KEYDOWN has an effect, and
    // it goes to the topmost level.
    if (message.message == WM_SYSKEYUP && message.wParam == VK_MENU)
        CloseWindow(nullptr);
    else if (message.message == WM_KEYDOWN && TopWindow())
        KeyDown(*TopWindow(), message);
}

void TQuickPopupMenu::PressKey(WORD virtualKey) {
    // The message has no window and a zero lParam, and MoveSideways may pass it to the menu bar
    // like that.
    HandleKey({.message = WM_KEYDOWN, .wParam = virtualKey});
}

void TQuickPopupMenu::KeyDown(TQuickPopupMenuWindow& window, const MSG& message) {
    TMenuItem* hot = window.HotItem();
    switch (message.wParam) {
    case VK_RETURN:
        if (hot && !MenuItemFlagsOf(*hot).Has(qmfNoClick))
            ClickItem(*hot);
        return;
    case VK_ESCAPE:
    case VK_F3:
        // Only the top window gets keys, so this goes back one level, and on the first level it
        // ends the menu.
        return CloseWindow(&window);
    case VK_LEFT:
        // In a submenu, Left goes back to the parent level, unless there is a highlight and more
        // than one column for it to move across.
        if (window.Level() > 0 && (!hot || window.Columns().size() == 1))
            return CloseWindow(&window);
        return MoveSideways(window, message);
    case VK_RIGHT:
        // An item without children, or one that can't be selected, leaves Right to move between
        // columns or menus.
        if (const TMenuInfo* info = window.InfoOf(hot); info && info->Selectable && hot->Count() > 0)
            return ClickItem(*hot);
        return MoveSideways(window, message);
    default:
        if (const auto key = std::ranges::find(RowKeys, message.wParam, &TRowKey::Key); key != std::end(RowKeys))
            MoveHighlight(window, *key);
        else if (const wchar_t character = MenuKeyToChar(static_cast<int>(message.wParam)))
            HandleAccelerator(window, character);
    }
}

/// To the neighbouring column or, where there is none, to the menu bar's neighbouring menu.
void TQuickPopupMenu::MoveSideways(TQuickPopupMenuWindow& window, const MSG& message) {
    const TMenuInfo* hot = window.InfoOf(window.HotItem());
    TMenuItem* neighbour = hot ? NeighbourOf(window, *hot, message.wParam == VK_LEFT ? -1 : 1) : nullptr;
    // A neighbour equal to the highlight means that there is no other column to go to, as in a
    // window of one column, so the key goes to the menu bar if there is one.
    if (neighbour && neighbour != window.HotItem())
        window.SetHotItem(neighbour, true, true);
    else if (TControl* bar = QuickPopupMenuBar())
        bar->Perform(message.message, message.wParam, message.lParam);
}

void TQuickPopupMenu::HandleAccelerator(TQuickPopupMenuWindow& window, wchar_t character) {
    std::vector<TMenuItem*> items = MatchingItems(window, character, MarksCharacter);
    // First letters count only when no item in the window has the character marked.
    if (items.empty())
        items = MatchingItems(window, character, BeginsWithCharacter);
    if (items.empty())
        return;
    // Held by reference because SetHotItem can run a selection handler that frees the item; the
    // test below then finds null.
    const TComponentRef<TMenuItem> item = items.front();
    window.SetHotItem(item, true, true);
    // With several matches the key only moves the highlight, and Enter or a click has to choose.
    if (item && items.size() == 1)
        ClickItem(*item);
}

} // namespace rb
