#include "windowing/Menu.h"

#include "runtime/Handles.h"
#include "runtime/MessageWindow.h"
#include "runtime/System.h"
#include "windowing/Application.h"

namespace rb {
namespace {

constexpr const wchar_t* PopupListClass = L"TPopupList";

/// By TPopupAlignment.
constexpr UINT AlignFlags[] = {TPM_LEFTALIGN, TPM_RIGHTALIGN, TPM_CENTERALIGN};
/// By TMenuBreak.
constexpr UINT BreakFlags[] = {0, MFT_MENUBREAK, MFT_MENUBARBREAK};

TWindowHandle PopupList;

LRESULT CALLBACK PopupListProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg != WM_COMMAND)
        return DefWindowProcW(window, msg, wParam, lParam);
    if (TMenuItem* item = FindMenuCommand(LOWORD(wParam)))
        ReportingExceptions([&] { item->Click(); });
    return 0;
}

TShortCut ShortCutOf(const TMessage& message) {
    return MakeShortCut(LOWORD(message.WParam), KeyDataToShiftState(message.LParam));
}

/// The first item below `parent` that has the shortcut and, if asked for, can be used now.
TMenuItem* FindShortCut(const TMenuItem& parent, TShortCut shortCut, bool usableOnly) {
    for (TMenuItem* item : parent.Items()) {
        if (shortCut != 0 && item->ShortCut == shortCut && (!usableOnly || (item->Enabled && item->IsReachable())))
            return item;
        if (TMenuItem* inner = FindShortCut(*item, shortCut, usableOnly))
            return inner;
    }
    return nullptr;
}

/// Clicks the submenu items on the way to an item, from the outermost on, as opening them would.
void OpenPathTo(const TMenuItem& item) {
    const TComponentRef<TMenuItem> parent = item.Parent();
    if (!parent || !parent->Parent())
        return;
    OpenPathTo(*parent);
    if (parent)
        parent->Click();
}

TMenuHandle BuildWindowsMenu(TMenuItem& parent) {
    TMenuHandle menu(CreatePopupMenu());
    parent.RethinkLines();
    for (TMenuItem* item : parent.Items()) {
        if (!item->Visible)
            continue;
        std::wstring text = item->ShortCut ? item->Caption + L'\t' + ShortCutToText(item->ShortCut) : item->Caption;
        MENUITEMINFOW info{sizeof(info), MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING};
        info.fType =
            BreakFlags[item->Break] | (item->IsLine() ? MFT_SEPARATOR : 0) | (item->RadioItem ? MFT_RADIOCHECK : 0);
        info.fState = (item->Checked() ? MFS_CHECKED : 0) | (item->Default() ? MFS_DEFAULT : 0) |
                      (item->Enabled ? 0 : MFS_DISABLED);
        info.wID = item->Command();
        info.hSubMenu = item->Count() > 0 ? BuildWindowsMenu(*item).release() : nullptr;
        info.dwTypeData = text.data();
        InsertMenuItemW(menu.get(), GetMenuItemCount(menu.get()), TRUE, &info);
    }
    return menu;
}

} // namespace

HWND PopupListWindow() {
    if (!PopupList) {
        const WNDCLASSW windowClass{
            .lpfnWndProc = &PopupListProc, .hInstance = ThisModule(), .lpszClassName = PopupListClass};
        RegisterClassW(&windowClass);
        // Not a message-only window: Windows does not let those own a menu.
        PopupList.reset(CreateWindowExW(WS_EX_TOOLWINDOW, PopupListClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                        ThisModule(), nullptr));
    }
    return PopupList.get();
}

void DoneMenus() {
    if (PopupList)
        DestroyOrAbandonWindow(PopupList.release());
    UnregisterClassW(PopupListClass, ThisModule());
}

TMenuItem& TMenu::Items() {
    if (!FItems) {
        FItems = CreateMenuItem();
        FItems->FMenu = this;
    }
    return *FItems;
}

TMenuItem* TMenu::CreateMenuItem() {
    return CreateComponent<TMenuItem>(this);
}

bool TMenu::HasShortCut(const TMessage& message) {
    return FindShortCut(Items(), ShortCutOf(message), false) != nullptr;
}

bool TMenu::IsShortCut(const TMessage& message) {
    if (!HasShortCut(message))
        return false;
    const TKeepAlive alive(*this);
    const TShortCut shortCut = ShortCutOf(message);
    PrepareForShortCut();
    if (const TMenuItem* candidate = FindShortCut(Items(), shortCut, false))
        OpenPathTo(*candidate);
    TMenuItem* item = FindShortCut(Items(), shortCut, true);
    if (item)
        item->Click();
    return item != nullptr;
}

void TPopupMenu::DoPopup(TObject* sender) {
    OnPopup(sender);
}

void TPopupMenu::Popup(int x, int y) {
    const TKeepAlive alive(*this);
    PopupPoint = {x, y};
    DoPopup(this);
    const TMenuHandle menu = BuildWindowsMenu(Items());
    const UINT buttons = TrackButton == tbRightButton ? TPM_RIGHTBUTTON : TPM_LEFTBUTTON;
    if (GetMenuItemCount(menu.get()) > 0)
        TrackPopupMenu(menu.get(), AlignFlags[Alignment] | buttons, x, y, 0, PopupListWindow(), nullptr);
}

} // namespace rb
