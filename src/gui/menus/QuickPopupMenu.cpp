// The life of a popup, and the opening and closing of its windows.

#include "gui/menus/QuickPopupMenu.h"

#include "foundation/Desktop.h"
#include "foundation/Rects.h"
#include "graphics/bitmap/DIB.h"
#include "gui/controls/NumBar.h"
#include "gui/core/LookSettings.h"
#include "gui/core/MenuEvents.h"
#include "gui/core/QuickTimer.h"
#include "gui/menus/QuickPopupMenuWindow.h"
#include "runtime/Scope.h"
#include "runtime/Text.h"
#include "windowing/Application.h"
#include "windowing/ControlRoutines.h"
#include "windowing/Screen.h"

#include <algorithm>

namespace rb {
namespace {

constexpr int OpaqueWindow = 255;

TQuickPopupMenu* OpenMenu = nullptr;
TComponentRef<TControl> MenuBar;

/// High visibility shows every caption once more, as a hint.
void UseCaptionsAsHints(TMenuItem& item) {
    if (item.Enabled && item.Visible && item.Hint.empty() && item.Caption.size() > 1 && !item.Caption.starts_with(L'-'))
        item.Hint = ReplaceAll(item.Caption, L"&", L"");
    for (TMenuItem* child : item.Items())
        UseCaptionsAsHints(*child);
}

bool HasVisibleChild(const TMenuItem& item, int level) {
    return std::ranges::any_of(item.Items(), [=](const TMenuItem* child) {
        return MenuItemFlagsOf(*child).Has(qmfHideIfChild) ? level < 1 : child->Visible;
    });
}

TRect BoundsInsideFrame(const TQuickPopupMenuWindow& window) {
    TRect bounds = window.BoundsRect();
    InflateRectAll(bounds, -window.MenuProp.BorderWidth);
    return bounds;
}

void ApplyLook(TQuickPopupMenuWindow& window) {
    const TQuickMenuProp& look = window.MenuProp;
    window.SetColor(look.BackColor);
    window.ScrollBar().SetColor(MixColors(look.SeparatorColor, look.BackColor, 128));
    window.ScrollBar().QuickFont().SetColor(look.HotBackColor);
}

bool MenuBlocksGestures(TWinControl& window) {
    return IsQuickPopupOpen() && !dynamic_cast<TQuickPopupMenuWindow*>(&TopControl(window)) &&
           !CloseQuickPopupOnClickOutside();
}

} // namespace

TQuickPopupMenu::TQuickPopupMenu(TComponent* owner) : TPopupMenu(owner) {}

TQuickPopupMenu::~TQuickPopupMenu() = default;

void TQuickPopupMenu::BeforeDestruction() {
    ReportingExceptions([&] { CloseWindow(nullptr); });
    StopLoop();
    EndPopup();
    TPopupMenu::BeforeDestruction();
}

void TQuickPopupMenu::Notification(TComponent* component, TOperation operation) {
    TPopupMenu::Notification(component, operation);
    if (operation == opRemove && component == FOpener) {
        FOpener = nullptr;
        ReportingExceptions([&] { CloseWindow(nullptr); });
    }
}

TMenuItem* TQuickPopupMenu::CreateMenuItem() {
    return CreateComponent<TQuickMenuItem>(this);
}

void TQuickPopupMenu::SetOptions(TQuickPopupOptions options) {
    FOptions = options;
    UpdateAlphaLevels();
}

void TQuickPopupMenu::DoPopup(TObject* sender) {
    FDragStarted = false;
    TPopupMenu::DoPopup(sender);
}

void TQuickPopupMenu::PopupEx(int x, int y, TControl* menuBar, TMenuItem* parentItem) {
    const TKeepAlive alive(*this);
    CloseQuickPopup();
    FHeldSinceOpen = false;
    if (!FWindows.empty() || IsDestroying())
        return;
    if (menuBar)
        PopupComponent = menuBar;
    PopupPoint = {x, y};

    const TFinally end([&] {
        ReportingExceptions([&] { CloseWindow(nullptr); });
        EndPopup();
    });
    if (!PreparePopup(parentItem))
        return;
    BeginPopup();
    TQuickPopupMenuWindow* first = OpenWindow(*FRootItem, x, y, 0);
    if (!first)
        return;
    if (!QuickPopupMenuBar() && GetCapture())
        first->SetMouseCapture(true);
    Track();
}

/// Chooses the root item, and lets the handlers fill it. False when there is nothing to show.
bool TQuickPopupMenu::PreparePopup(TMenuItem* parentItem) {
    FRootItem = parentItem ? parentItem : &Items();
    if (!parentItem) {
        DoPopup(this);
    } else {
        if (auto* itemsMenu = dynamic_cast<TQuickPopupMenu*>(parentItem->GetParentMenu())) {
            itemsMenu->PopupComponent = PopupComponent;
            itemsMenu->DoPopup(itemsMenu);
        }
        if (!FRootItem || !FRootItem->Enabled)
            return false;
        OnSelectItem(this, FRootItem);
    }
    return FRootItem && !IsDestroying();
}

void TQuickPopupMenu::BeginPopup() {
    if (GlobalHighVisibility)
        UseCaptionsAsHints(*FRootItem);
    FSubmenuTimer.reset(CreateComponent<TQuickTimer>(this));
    FSubmenuTimer->OnTimer = Bind<&TQuickPopupMenu::SubmenuTimerFired>(this);
    FOpener = PopupComponent;
    FreeNotification(PopupComponent);
    FSavedActiveWindow = GetActiveWindow();
    FLastMousePoint.reset();
    Screen().SetCursor(crArrow);
    OpenMenu = this;
}

void TQuickPopupMenu::EndPopup() {
    CancelSubmenu();
    FSubmenuTimer.reset();
    FRootItem = nullptr;
    FOpener = nullptr;
    if (OpenMenu == this) {
        OpenMenu = nullptr;
        Screen().SetCursor(crDefault);
    }
}

TQuickPopupMenuWindow* TQuickPopupMenu::OpenWindow(TMenuItem& item, int x, int y, int level) {
    const TKeepAlive alive(*this);
    const TKeepAlive itemAlive(item);
    if (&item != &Items())
        item.Click();
    item.RethinkLines();
    // The click may have closed the levels below.
    if (IsDestroying() || level > std::ssize(FWindows) || !HasVisibleChild(item, level))
        return nullptr;

    auto* window = CreateComponent<TQuickPopupMenuWindow>(this, *this, item, level);
    const TKeepAlive windowAlive(*window);
    CopyQuickMenuProp(window->MenuProp, level > 0 ? FWindows[level - 1]->MenuProp : GlobalMenuProp());
    FWindows.push_back(window);
    window->HandleNeeded();
    OnOpenWindow(this, *window);
    if (IsOpen(window)) {
        ApplyLook(*window);
        PlaceWindow(*window, x, y);
    }
    if (!IsOpen(window))
        return nullptr;

    UpdateAlphaLevels();
    window->OpenLevel();
    NoteHeldButtons(*window);
    if (TQuickPopupMenuWindow* parent = FindWindow(item, true))
        parent->OpenItem = &item;
    // Only now, because the submenu must know where this window has ended up.
    if (TMenuItem* hot = window->HotItem(); hot && hot->Count() > 0)
        ClickItem(*hot);
    return IsOpen(window) ? window : nullptr;
}

/// A submenu that would cover its own item goes to the item's other side, and its submenus stay on that side.
void TQuickPopupMenu::PlaceWindow(TQuickPopupMenuWindow& window, int x, int y) {
    const TMenuItem& item = *window.ShownItem();
    TPopupAlignment alignment = &item == &Items() ? Alignment : paLeft;
    const TQuickPopupMenuWindow* parent = window.Level() > 0 ? FindWindow(item, true) : nullptr;
    if (!parent)
        return window.Arrange(x, y, alignment);

    const TRect itemRect = parent->ItemScreenRect(&item);
    const auto changeSides = [&] {
        x = alignment == paLeft ? itemRect.Left : itemRect.Right;
        alignment = alignment == paLeft ? paRight : paLeft;
    };
    bool& flipSide = window.MenuProp.FlipSide;
    if (flipSide)
        changeSides();
    window.Arrange(x, y, alignment);
    if (IsOpen(&window) && RectsIntersect(BoundsInsideFrame(window), itemRect)) {
        changeSides();
        flipSide = !flipSide;
        window.Arrange(x, y, alignment);
    }
}

void TQuickPopupMenu::NoteHeldButtons(const TQuickPopupMenuWindow& window) {
    FOpenPoint = MouseCursorPos();
    FHeldSinceOpen = FHeldSinceOpen || IsKeyDown(VK_RBUTTON) ||
                     (IsKeyDown(VK_LBUTTON) && RectContainsPoint(BoundsInsideFrame(window), FOpenPoint));
}

void TQuickPopupMenu::CloseWindow(TQuickPopupMenuWindow* window) {
    const TKeepAlive alive(*this);
    if (!window && !FWindows.empty())
        window = FWindows.front();
    if (IsOpen(window)) {
        const TKeepAlive windowAlive(*window);
        // A handler can neither keep the window open by failing, nor hear of it twice by closing the menu itself.
        if (!std::exchange(window->FClosing, true))
            ReportingExceptions([&] { OnCloseWindow(this, *window); });
        while (IsOpen(window) && TopWindow() != window)
            CloseWindow(TopWindow());
        if (std::erase(FWindows, window) > 0)
            window->CloseLevel();
    }
    if (FWindows.empty() && FTracking)
        EndTracking();
}

void TQuickPopupMenu::CloseAbove(const TQuickPopupMenuWindow* window) {
    if (IsOpen(window) && window != TopWindow())
        CloseWindow(*std::next(std::ranges::find(FWindows, window)));
}

bool TQuickPopupMenu::IsOpen(const TQuickPopupMenuWindow* window) const {
    return std::ranges::find(FWindows, window) != FWindows.end();
}

TQuickPopupMenuWindow* TQuickPopupMenu::FindWindow(const TMenuItem& item, bool byParent) const {
    const TMenuItem* shown = byParent ? item.Parent() : &item;
    const auto found = std::find_if(FWindows.rbegin(), FWindows.rend(),
                                    [&](const TQuickPopupMenuWindow* window) { return window->ShownItem() == shown; });
    return shown && found != FWindows.rend() ? *found : nullptr;
}

TQuickPopupMenuWindow* TQuickPopupMenu::WindowAt(TPoint screenPoint) const {
    const auto found = std::find_if(FWindows.rbegin(), FWindows.rend(), [&](const TQuickPopupMenuWindow* window) {
        return RectContainsPoint(window->BoundsRect(), screenPoint);
    });
    return found != FWindows.rend() ? *found : nullptr;
}

TQuickPopupMenuWindow* TQuickPopupMenu::HoverWindow() const {
    return FHoverWindow;
}

void TQuickPopupMenu::SetHoverWindow(TQuickPopupMenuWindow* window) {
    if (window == FHoverWindow)
        return;
    FHoverWindow = window;
    if (FScheduledItem && FindWindow(*FScheduledItem, true) != window)
        CancelSubmenu();
    // By index, because a handler of OnSelectItem may close windows.
    for (std::size_t level = 0; IsOpen(window) && FWindows[level] != window; ++level) {
        TQuickPopupMenuWindow& below = *FWindows[level];
        if (below.HotItem() != below.OpenItem)
            below.SetHotItem(below.OpenItem, false, false);
    }
    UpdateAlphaLevels();
}

void TQuickPopupMenu::UpdateAlphaLevels() {
    if (IsDestroying())
        return;
    const bool translucent = MenuAlphaMode != TMenuAlphaMode::Opaque;
    int alpha = OpaqueWindow;
    bool dimming = false;
    for (auto level = FWindows.rbegin(); level != FWindows.rend(); ++level) {
        TQuickPopupMenuWindow& window = **level;
        if (translucent && !dimming)
            alpha = window.MenuProp.BaseAlpha;
        window.SetTargetAlpha(alpha);
        dimming = dimming || (translucent && &window == FHoverWindow && FOptions.Has(poMultiAlphaBlend));
        if (dimming)
            alpha = std::max(alpha - window.MenuProp.AlphaStep, window.MenuProp.AlphaStep);
    }
}

TQuickPopupMenu* OpenQuickPopupMenu() {
    return OpenMenu;
}

bool IsQuickPopupOpen() {
    return OpenMenu != nullptr;
}

bool CloseQuickPopup() {
    if (!OpenMenu)
        return false;
    OpenMenu->CloseWindow(nullptr);
    return true;
}

bool CloseQuickPopupOnClickOutside() {
    return OpenMenu && OpenMenu->Options().Has(poClickAnyOutside) && CloseQuickPopup();
}

TControl* QuickPopupMenuBar() {
    return MenuBar;
}

void SetQuickPopupMenuBar(TControl* menuBar) {
    MenuBar = menuBar;
}

void InitQuickPopupMenus() {
    MenuEvents.OnMenuBlocksGestures = Bind<&MenuBlocksGestures>();
}

void DoneQuickPopupMenus() {
    MenuEvents.OnMenuBlocksGestures = nullptr;
    ReportingExceptions([] { CloseQuickPopup(); });
    FreeMenuWindows();
    MenuBar = nullptr;
}

} // namespace rb
