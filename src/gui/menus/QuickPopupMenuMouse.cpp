// The mouse, while a menu is open.

#include "foundation/Desktop.h"
#include "graphics/bitmap/DIB.h"
#include "gui/controls/NumBar.h"
#include "gui/menus/QuickPopupMenuWindow.h"
#include "runtime/WinGeometry.h"

#include <cstdlib>

namespace rb {
namespace {

/// How far the mouse must move for the release of the opening press to count as a click.
constexpr int HeldPressReach = 16;
// In pixels, on either axis; a smaller movement still ends as a click on the item.
constexpr int DragThreshold = 8;

bool IsFartherThan(TPoint a, TPoint b, int distance) {
    // Each axis is measured by itself: with a distance of 16, a move from (100, 100) to (116, 116)
    // is not farther, but one to (117, 100) is.
    return std::abs(a.X - b.X) > distance || std::abs(a.Y - b.Y) > distance;
}

// A press on a draggable item leaves its point behind, until the drag starts or the button comes up.

bool IsDragPending() {
    // An X of MaxInt stands for no point, whatever Y is.
    return LastPopupClickPoint().X != MaxInt;
}

TMenuItem* ItemAtScreenPoint(const TQuickPopupMenuWindow& window, TPoint screenPoint) {
    const TPoint point = window.ScreenToClient(screenPoint);
    return window.ItemAt(point.X, point.Y);
}

bool HasFlag(const TMenuItem* item, TQuickMenuItemFlag flag) {
    return item && MenuItemFlagsOf(*item).Has(flag);
}

bool IsForMenuBar(const MSG& message) {
    TControl* bar = QuickPopupMenuBar();
    // A bar that is not a window control has no handle of its own, so its parent's is compared.
    // Moves elsewhere over that parent match as well.
    const TWinControl* window = bar && !bar->AsWinControl() ? bar->Parent() : bar ? bar->AsWinControl() : nullptr;
    return window && window->ExistingHandle() == message.hwnd;
}

} // namespace

void TQuickPopupMenu::HandleMouse(const MSG& message) {
    const TKeepAlive alive(*this);
    const TShiftState origin = MouseOriginToShiftState();
    // The scroll bars look after themselves.
    if (IsOpen(dynamic_cast<TQuickPopupMenuWindow*>(FindControl(GetAncestor(message.hwnd, GA_PARENT))))) {
        DispatchMessageW(&message);
        return;
    }
    switch (message.message) {
    case WM_MOUSEMOVE:
        return MouseMoved(message);
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN:
        return ButtonPressed(message, origin);
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
        SetCaptureControl(nullptr);
        // Swallows one release: the button that opened the window comes up over whatever lies
        // beneath the cursor, and must not run it. MouseMoved clears the flag once the mouse has
        // gone far enough, so pressing, dragging to an item and letting go does choose it.
        if (!std::exchange(FHeldSinceOpen, false))
            ButtonReleased(message, origin);
        return;
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
        // Windows sends this message in place of the second press, so a double click acts before
        // the button comes up. ssDouble lets ClickItem run a default child.
        return ButtonReleased(message, origin + TShiftState{ssDouble});
    case WM_MOUSEWHEEL:
        return WheelTurned(message);
    default:
        return;
    }
}

void TQuickPopupMenu::MouseMoved(const MSG& message) {
    const TPoint point = FromWin(message.pt);
    if (IsFartherThan(point, FOpenPoint, HeldPressReach))
        FHeldSinceOpen = false;
    // Windows also sends WM_MOUSEMOVE when the cursor has stayed put, for instance as a window
    // appears under it. Such a message must not take the highlight from the keyboard. The first
    // move after FLastMousePoint was empty counts as movement.
    const bool moved = std::exchange(FLastMousePoint, point) != point;
    if (TQuickPopupMenuWindow* window = WindowAt(point); window && moved) {
        // Hovering runs handlers that may close this window while HoverAt or DragFrom still uses
        // it.
        const TKeepAlive windowAlive(*window);
        if (IsDragPending())
            DragFrom(*window, point);
        else
            HoverAt(*window, point);
    } else if (IsForMenuBar(message)) {
        DispatchMessageW(&message);
    }
}

void TQuickPopupMenu::HoverAt(TQuickPopupMenuWindow& window, TPoint screenPoint) {
    SetHoverWindow(&window);
    const TComponentRef<TMenuItem> item = ItemAtScreenPoint(window, screenPoint);
    // Brings Selectable up to date, as the item may have been enabled or disabled since the window
    // was laid out.
    if (item && !item->Caption.empty())
        window.InfoOf(item)->Selectable = item->Enabled && !item->IsLine();
    // Movement within one item leaves a running submenu timer alone.
    if (item == window.HotItem())
        return;
    window.SetHotItem(item, false, true);

    const bool opensSubmenu = item && item->Count() > 0 && item->Enabled;
    // Another item's submenu is still open beside this window, and is due to close unless the
    // mouse gets back in time.
    const bool leavesSubmenu = window.OpenItem && window.OpenItem != item;
    if (!opensSubmenu && FScheduledItem && FScheduledItem->Count() == 0) {
        // The time until the submenu closes runs on from one plain item to the next.
        ScheduleSubmenu(item);
    } else if (opensSubmenu || leavesSubmenu || (FScheduledItem && FScheduledItem != item)) {
        // Cancelling first makes the wait start afresh, so an item with children gets its full 300
        // ms even if a closing delay was running. When nothing is open or pending, moving between
        // plain items starts no timer.
        CancelSubmenu();
        ScheduleSubmenu(item);
    }
}

void TQuickPopupMenu::DragFrom(TQuickPopupMenuWindow& window, TPoint screenPoint) {
    if (!IsFartherThan(screenPoint, LastPopupClickPoint(), DragThreshold))
        return;
    // Cleared before the item is checked, so that later moves highlight items again even when no
    // drag comes of this one.
    SetLastPopupClickPoint(MaxInt, 0);
    TMenuItem* item = window.HotItem();
    if (!HasFlag(item, qmfDraggable) || !IsClickable(*item))
        return;
    TPoint corner;
    // The picture has to be taken now, because ClickItem closes the window that shows the item.
    DragImage = window.SnapshotItem(*item, corner);
    // With the mouse at (130, 215) and the picture's corner at (100, 200), the offset is (31, 16).
    DragOffset = screenPoint - corner + TPoint{1, 1};
    // The window of an earlier drag is let go here, unless it is one of the windows now open.
    if (DragWindow && !IsOpen(DragWindow))
        DragWindow->Release();
    DragWindow = &window;
    // Set before the click, so that code run by ClickItem can already ask DragStarted. The click
    // carries no shift state, so the menu closes even for a qmfNoClose item.
    FDragStarted = true;
    ClickItem(*item);
}

void TQuickPopupMenu::ButtonPressed(const MSG& message, TShiftState origin) {
    const TPoint point = FromWin(message.pt);
    const TQuickPopupMenuWindow* window = WindowAt(point);
    if (!window) {
        // The windows must go first: PassPressOn does nothing while the loop is still tracking.
        CloseWindow(nullptr);
        return PassPressOn(message, origin);
    }
    // The middle and extra buttons close the menu from outside, but do nothing inside it.
    if (message.message != WM_LBUTTONDOWN && message.message != WM_RBUTTONDOWN)
        return;
    // Lets ButtonReleased tell a press that began in the menu from a stray release outside.
    FPressedInside = true;
    if (message.message == WM_LBUTTONDOWN && HasFlag(ItemAtScreenPoint(*window, point), qmfDraggable))
        SetLastPopupClickPoint(point.X, point.Y);
    window->ScrollBar().StopInertia();
}

void TQuickPopupMenu::ButtonReleased(const MSG& message, TShiftState origin) {
    SetLastPopupClickPoint(MaxInt, 0);
    const TPoint point = FromWin(message.pt);
    if (const TQuickPopupMenuWindow* window = WindowAt(point)) {
        const bool right = message.message == WM_RBUTTONUP || message.message == WM_RBUTTONDBLCLK;
        // The button matters to RunItem: a right click on a qmfNoClose item leaves the menu open,
        // a left one closes it. A release where there is no item does nothing.
        if (TMenuItem* item = ItemAtScreenPoint(*window, point); item && !HasFlag(item, qmfNoClick))
            ClickItem(*item, origin + TShiftState{right ? ssRight : ssLeft});
    } else if (FPressedInside || origin.Has(ssDouble)) {
        // Dragging out of the menu and letting go cancels it. A release whose press was never seen
        // inside is ignored.
        CloseWindow(nullptr);
    }
}

void TQuickPopupMenu::WheelTurned(const MSG& message) {
    TQuickPopupMenuWindow* window = TopWindow();
    const int delta = GET_WHEEL_DELTA_WPARAM(message.wParam);
    if (!window || delta == 0 || !FOptions.Has(poScrollOnMouseWheel))
        return;
    if (window->ScrollBar().Visible())
        window->ScrollBar().DoMouseWheel({}, delta, {});
    else
        window->WheelStep(delta < 0 ? 1 : -1);
}

/// Lets the press that closed the menu reach what it was aimed at. The control that opened the menu does not get it,
/// as it would only open the menu again.
void TQuickPopupMenu::PassPressOn(const MSG& message, TShiftState origin) const {
    // Still tracking here means that the menu did not stay closed, for example because a close
    // handler opened it again.
    if (FTracking || FOptions.Has(poEatClicks))
        return;
    if (PopupComponent && !FOptions.Has(poClickAnyOutside) &&
        FindDragTarget(FromWin(message.pt), true) == PopupComponent.get())
        return;
    // The message is posted anew, so touch or pen origin is carried along as extra bits in wParam.
    WPARAM keys = message.wParam;
    if (origin.Has(ssTouch))
        keys |= MouseKeyTouch;
    if (origin.Has(ssPen))
        keys |= MouseKeyPen | (origin.Has(ssCommand) ? MouseKeyPenCommand : 0);
    // The move goes ahead of the press, so the target learns where the cursor is before it handles
    // the button.
    PostMessageW(message.hwnd, WM_MOUSEMOVE, keys, message.lParam);
    PostMessageW(message.hwnd, message.message, keys, message.lParam);
}

} // namespace rb
