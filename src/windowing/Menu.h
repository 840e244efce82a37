#pragma once

#include "windowing/MenuItem.h"
#include "windowing/Messages.h"

namespace rb {

enum TMenuAutoFlag : std::uint8_t { maAutomatic, maManual };
enum TPopupAlignment : std::uint8_t { paLeft, paRight, paCenter };
enum TTrackButton : std::uint8_t { tbRightButton, tbLeftButton };

/// A tree of menu items.
class TMenu : public TComponent {
public:
    using TComponent::TComponent;

    /// The root of the tree; its children are the menu's entries.
    TMenuItem& Items();
    /// A new item of the menu's own kind, which the menu owns.
    virtual TMenuItem* CreateMenuItem();

    /// Clicks the item whose shortcut a key-down message is, and says whether there was one. Before that, OnPopup and
    /// the OnClick of the item's parents get the chance to enable or disable it.
    bool IsShortCut(const TMessage& message);
    /// Whether any item has that shortcut, usable or not.
    bool HasShortCut(const TMessage& message);

    TMenuAutoFlag AutoLineReduction = maAutomatic;
    /// Kept for the menu's user: captions are never given hotkeys that they do not mark themselves.
    TMenuAutoFlag AutoHotkeys = maAutomatic;

protected:
    /// Brings the items up to date before a shortcut is looked up.
    virtual void PrepareForShortCut() {}

private:
    TMenuItem* FItems = nullptr;
};

/// The menu of a form. A WM_COMMAND to the form's window clicks an item.
class TMainMenu : public TMenu {
public:
    using TMenu::TMenu;
};

/// A context menu.
class TPopupMenu : public TMenu {
public:
    using TMenu::TMenu;

    /// Shows the menu at a screen point, and returns when it has closed; the chosen item is clicked after that, by a
    /// posted command. This one uses a Windows menu, which exists only meanwhile.
    virtual void Popup(int x, int y);
    /// Raises OnPopup.
    virtual void DoPopup(TObject* sender);

    /// The control that the menu was last opened for.
    TComponentRef<TComponent> PopupComponent;
    TPoint PopupPoint;
    TPopupAlignment Alignment = paLeft;
    /// Whether the right button chooses items of a Windows menu too, or only the left.
    TTrackButton TrackButton = tbRightButton;
    /// A right click on a control that has this menu opens it.
    bool AutoPopup = true;
    int HelpContext = 0;

    TNotifyEvent OnPopup;

protected:
    void PrepareForShortCut() override { DoPopup(this); }
};

/// A hidden window that answers WM_COMMAND by clicking the menu item whose Command is in WParam.
HWND PopupListWindow();

void DoneMenus();

} // namespace rb
