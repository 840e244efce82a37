// Running items, and opening their submenus.

#include "foundation/Desktop.h"
#include "gui/core/LookSettings.h"
#include "gui/core/QuickTimer.h"
#include "gui/menus/QuickPopupMenuWindow.h"

#include <algorithm>

namespace rb {
namespace {

constexpr TShiftState FingerOrPen{ssTouch, ssPen};
/// Longer than for opening, so that the mouse may cross other items on its way into a submenu.
constexpr int SubmenuCloseDelay = SubmenuDelay * 3 / 2;

// The first child whose Default is set, whether or not it is visible or enabled, so the caller
// must still test it with IsClickable.
TMenuItem* DefaultChild(const TMenuItem& item) {
    const auto found = std::ranges::find_if(item.Items(), &TMenuItem::Default);
    return found != item.Items().end() ? *found : nullptr;
}

} // namespace

// Gates each run and each opening that goes through ClickItem, so a hidden item, a disabled one or
// a separator is ignored there.
bool TQuickPopupMenu::IsClickable(const TMenuItem& item) {
    return item.Visible && item.Enabled && !item.IsLine();
}

void TQuickPopupMenu::ClickItem(TMenuItem& item, TShiftState shift) {
    if (!IsClickable(item))
        return;
    // Closing windows runs event handlers, and one of these could free the menu while this method
    // still reads its fields.
    const TKeepAlive alive(*this);
    if (item.Count() == 0)
        return RunItem(item, shift);

    // A double click on an item with a default child runs that child. If the child isn't
    // clickable, nothing happens at all; if there is no default child, the double click goes on
    // like a single one.
    if (TMenuItem* preferred = shift.Has(ssDouble) ? DefaultChild(item) : nullptr) {
        if (IsClickable(*preferred)) {
            ExecuteItem(*preferred);
            CloseWindow(nullptr);
        }
        return;
    }
    // The hover timer may have opened the submenu already, and a click must not open a second
    // window for it.
    if (!FindWindow(item, false))
        OpenSubmenu(item);
    if (FSavedActiveWindow)
        SetActiveWindow(FSavedActiveWindow);
}

void TQuickPopupMenu::RunItem(TMenuItem& item, TShiftState shift) {
    // A left click or a key closes the menu even for a qmfNoClose item: Enter arrives with an
    // empty `shift`, so neither test on it holds.
    const bool keepOpen = MenuItemFlagsOf(item).Has(qmfNoClose) && (shift.Has(ssRight) || shift.HasAny(FingerOrPen));
    if (shift.Has(ssDouble)) {
        // The first click of the pair has run the item.
        if (keepOpen)
            CloseWindow(nullptr);
        return;
    }
    if (!keepOpen) {
        // Runs before the windows close, as the blink needs the window that shows the item.
        ExecuteItem(item);
        return CloseWindow(nullptr);
    }
    PostItemCommand(item);
    if (TQuickPopupMenuWindow* window = FindWindow(item, true)) {
        // Windows delivers WM_PAINT after posted messages, so the repaint can already show what
        // the command changed.
        window->InvalidateRect(window->ContentRect());
        if (!shift.HasAny(FingerOrPen) && window->StartItemAnimation(&item))
            window->InfoOf(&item)->HoverOffset = 0;
    }
}

void TQuickPopupMenu::ExecuteItem(TMenuItem& item) {
    // A default child whose submenu was never opened has no window, so its command is posted
    // without a blink.
    if (TQuickPopupMenuWindow* window = FindWindow(item, true); window && AnimationLevel > 0)
        window->BlinkItem(item);
    PostItemCommand(item);
}

void TQuickPopupMenu::PostItemCommand(const TMenuItem& item) {
    // Items of a main menu owned by a window control report to that control; the rest go to the
    // popup list window.
    const auto* mainMenu = dynamic_cast<const TMainMenu*>(item.GetParentMenu());
    auto* form = mainMenu ? dynamic_cast<TWinControl*>(mainMenu->Owner()) : nullptr;
    PostMessageW(form ? form->Handle() : PopupListWindow(), WM_COMMAND, item.Command(), 0);
}

void TQuickPopupMenu::OpenSubmenu(TMenuItem& item) {
    TQuickPopupMenuWindow* window = FindWindow(item, true);
    // CloseAbove runs handlers that may free the item or close its window as well, hence this
    // guard and the IsOpen test before the window is used.
    const TKeepAlive itemAlive(item);
    CloseAbove(window);
    if (!IsOpen(window))
        return;
    if (window->StartItemAnimation(&item))
        window->InfoOf(&item)->ArrowBounce = 1;

    // The submenu's first row lines up with the item.
    const TQuickMenuProp& look = window->MenuProp;
    // With the item's top at 200, a border of 1 and a top margin of 2, the submenu opens at 197
    // and its first row starts at 200.
    const TRect rect = window->ItemScreenRect(&item);
    OpenWindow(item, rect.Right + look.ContentMargins.Right, rect.Top - look.BorderWidth - look.ContentMargins.Top,
               window->Level() + 1);
    DropMouseMoveMessage(nullptr);
}

void TQuickPopupMenu::ScheduleSubmenu(TMenuItem* item) {
    if (!FSubmenuTimer)
        return;
    FScheduledItem = item;
    // 300 ms for an item with children, 450 ms for a plain item or null. A timer that is already
    // running is not stopped here; HoverAt cancels first when the wait has to start over.
    FSubmenuTimer->SetInterval(item && item->Count() > 0 ? SubmenuDelay : SubmenuCloseDelay);
    FSubmenuTimer->SetEnabled(true);
}

void TQuickPopupMenu::CancelSubmenu() {
    if (FSubmenuTimer)
        FSubmenuTimer->SetEnabled(false);
    // HoverAt takes a set item as the sign of a pending timer, so both are cleared together.
    FScheduledItem = nullptr;
}

void TQuickPopupMenu::SubmenuTimerFired(TObject*) {
    // Copied first, because CancelSubmenu clears the field.
    TMenuItem* item = FScheduledItem;
    CancelSubmenu();
    if (item && item->Count() > 0)
        ClickItem(*item);
    else if (item)
        CloseAbove(FindWindow(*item, true));
}

} // namespace rb
