#pragma once

#include "gui/controls/ControlEnums.h"
#include "runtime/Handles.h"
#include "windowing/Input.h"
#include "windowing/Menu.h"

#include <memory>
#include <optional>

namespace rb {

class TControl;
class TDIB;
class TQuickPopupMenuWindow;
class TQuickTimer;

enum TQuickPopupOption : std::uint8_t {
    poHideGutter,         ///< A level has the column of check marks and glyphs only when an item needs it.
    poHideSubArrows,      ///< Likewise for the column of submenu arrows.
    poMultiAlphaBlend,    ///< The levels below the hovered one grow more translucent.
    poSingleColumn,       ///< A window is one column wide, and scrolls through the others.
    poScrollOnMouseWheel, ///< The wheel scrolls the top window, or moves its highlight.
    poClickAnyOutside,    ///< A click on the control that opened the menu reaches it too; a gesture outside closes.
    poEatClicks,          ///< The click that closes the menu from outside reaches nothing.
};
using TQuickPopupOptions = TSet<TQuickPopupOption, std::uint8_t>;

using TOnOpenWindow = TMethod<void(TObject* sender, TQuickPopupMenuWindow& window)>;
using TOnCloseMenu = TNotifyEvent;
using TOnSelectItem = TMethod<void(TObject* sender, TMenuItem* item)>;

/// How long the mouse rests on an item before its submenu opens, in milliseconds.
constexpr int SubmenuDelay = 300;

/// The toolkit's popup menu. It draws a window of its own for each level, and runs its own message loop while they are
/// open, in which it takes all keys and mouse input of the thread. The chosen item is clicked by a posted command,
/// after the windows have gone.
///
/// Only one menu of the process is open at a time. It closes when it, or its PopupComponent, is freed. GUI thread only.
class TQuickPopupMenu : public TPopupMenu {
public:
    explicit TQuickPopupMenu(TComponent* owner);
    ~TQuickPopupMenu() override;

    TMenuItem* CreateMenuItem() override;
    void DoPopup(TObject* sender) override;
    void Popup(int x, int y) override { PopupEx(x, y, nullptr, nullptr); }
    /// Shows the children of `parentItem`, or Items for null, and returns when the menu has closed.
    /// `menuBar`, unless null, becomes the PopupComponent.
    void PopupEx(int x, int y, TControl* menuBar, TMenuItem* parentItem);

    TQuickPopupOptions Options() const { return FOptions; }
    void SetOptions(TQuickPopupOptions options);

    // The windows

    /// By level.
    const std::vector<TQuickPopupMenuWindow*>& Windows() const { return FWindows; }
    TQuickPopupMenuWindow* TopWindow() const { return FWindows.empty() ? nullptr : FWindows.back(); }
    /// The item whose children the first level shows; null while the menu is closed.
    TMenuItem* RootItem() const { return FRootItem; }
    /// Shows the children of `item` at a screen point. Null when none of them is visible.
    TQuickPopupMenuWindow* OpenWindow(TMenuItem& item, int x, int y, int level);
    /// Closes that window and those above it; null closes all.
    void CloseWindow(TQuickPopupMenuWindow* window);
    void CloseAbove(const TQuickPopupMenuWindow* window);
    /// The window that shows the item itself (`byParent`), or the one that shows its children.
    TQuickPopupMenuWindow* FindWindow(const TMenuItem& item, bool byParent) const;
    TQuickPopupMenuWindow* WindowAt(TPoint screenPoint) const;
    TQuickPopupMenuWindow* HoverWindow() const;
    void SetHoverWindow(TQuickPopupMenuWindow* window);
    void UpdateAlphaLevels();

    // The items

    static bool IsClickable(const TMenuItem& item);
    /// Runs an item or opens its submenu. `shift` says which button or device did it, and is empty for a key.
    void ClickItem(TMenuItem& item, TShiftState shift = {});
    /// Lets the item fade out, and posts its command.
    void ExecuteItem(TMenuItem& item);
    static void PostItemCommand(const TMenuItem& item);
    /// After a delay, opens the item's submenu or, when it has none, closes the submenus beside it.
    void ScheduleSubmenu(TMenuItem* item);
    void CancelSubmenu();
    /// The item that is being run was dragged out of the menu.
    bool DragStarted() const { return FDragStarted; }

    // Input

    void HandleMouse(const MSG& message);
    void HandleKey(const MSG& message);
    /// As HandleKey for a WM_KEYDOWN.
    void PressKey(WORD virtualKey);
    /// Highlights the next item that answers to the character, and runs it when it is the only one.
    void HandleAccelerator(TQuickPopupMenuWindow& window, wchar_t character);

    /// Which side of the popup point the first level opens on: only Popup_Left and Popup_Top move it.
    TPopupAlign PopupAlign = Popup_Right;

    /// The window that an item was dragged out of. It stays, hidden, until the next drag or until the menu is freed.
    TComponentRef<TQuickPopupMenuWindow> DragWindow;
    /// The picture of that item, and where in it the mouse holds it.
    std::unique_ptr<TDIB> DragImage;
    TPoint DragOffset;

    /// The window has its MenuProp and is not laid out yet: the place to change its look.
    TOnOpenWindow OnOpenWindow;
    /// Before the levels above the window close.
    TOnOpenWindow OnCloseWindow;
    TOnCloseMenu OnCloseMenu;
    /// The highlight has moved; null also when the last window has closed.
    TOnSelectItem OnSelectItem;

protected:
    void BeforeDestruction() override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    bool PreparePopup(TMenuItem* parentItem);
    void BeginPopup();
    void EndPopup();
    void PlaceWindow(TQuickPopupMenuWindow& window, int x, int y);
    void NoteHeldButtons(const TQuickPopupMenuWindow& window);
    bool IsOpen(const TQuickPopupMenuWindow* window) const;

    void Track();
    void EndTracking();
    void StopLoop();
    void WaitIdle();
    void RouteMessage(MSG& message);
    void ShowHelp();

    void RunItem(TMenuItem& item, TShiftState shift);
    void OpenSubmenu(TMenuItem& item);
    void SubmenuTimerFired(TObject* timer);

    void MouseMoved(const MSG& message);
    void HoverAt(TQuickPopupMenuWindow& window, TPoint screenPoint);
    void DragFrom(TQuickPopupMenuWindow& window, TPoint screenPoint);
    void ButtonPressed(const MSG& message, TShiftState origin);
    void ButtonReleased(const MSG& message, TShiftState origin);
    void WheelTurned(const MSG& message);
    void PassPressOn(const MSG& message, TShiftState origin) const;

    void KeyDown(TQuickPopupMenuWindow& window, const MSG& message);
    void MoveSideways(TQuickPopupMenuWindow& window, const MSG& message);

    std::vector<TQuickPopupMenuWindow*> FWindows;
    TComponentRef<TQuickPopupMenuWindow> FHoverWindow;
    TComponentRef<TMenuItem> FRootItem;
    TComponentPtr<TQuickTimer> FSubmenuTimer;
    TComponentRef<TMenuItem> FScheduledItem;
    const TComponent* FOpener = nullptr; ///< The PopupComponent of the popup that is running.
    TQuickPopupOptions FOptions{poMultiAlphaBlend, poScrollOnMouseWheel};
    THookHandle FWindowHook;
    THookHandle FMouseHook;
    HWND FSavedActiveWindow = nullptr;
    std::optional<TPoint> FLastMousePoint;
    TPoint FOpenPoint; ///< Where the cursor was when the last window opened.
    bool FTracking = false;
    bool FPressedInside = false;
    bool FHeldSinceOpen = false; ///< The next release belongs to the press that opened a window.
    bool FDragStarted = false;
};

/// The menu that is open, or null.
TQuickPopupMenu* OpenQuickPopupMenu();
bool IsQuickPopupOpen();
/// True when there was a menu to close.
bool CloseQuickPopup();
/// The same, but only for a menu with poClickAnyOutside.
bool CloseQuickPopupOnClickOutside();

/// The menu bar whose menu is open: it gets the mouse moves over it, and Left and Right at the menu's edges.
TControl* QuickPopupMenuBar();
void SetQuickPopupMenuBar(TControl* menuBar);

void InitQuickPopupMenus();
/// Closes the open menu, and frees the windows that are still fading out or waiting for their release.
void DoneQuickPopupMenus();

} // namespace rb
