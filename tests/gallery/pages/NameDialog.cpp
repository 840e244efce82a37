/*
 * Drives a modal dialog through scripted steps and takes pictures on the way. RunDialog queues the
 * steps and then shows the dialog, which blocks; the idle handler runs one step each time a
 * message loop has nothing left to do. A step may open a menu with a loop of its own, in which
 * case the next step runs inside that loop. Each script has to end with Close, or the dialog would
 * stay open.
 */
#include "gallery/GalleryPage.h"
#include "gui/core/LookSettings.h"
#include "gui/menus/QuickPopupMenu.h"
#include "gui/menus/QuickPopupMenuWindow.h"
#include "gui/text/NameEdit.h"
#include "runtime/Scope.h"
#include "support/Pictures.h"
#include "windowing/Application.h"
#include "windowing/Screen.h"

#include <deque>

namespace rb {
namespace {

constexpr TPoint Place{300, 300};
constexpr int Violin = 3;

// While a menu is open the dialog is found as that menu's owner, otherwise as the active form. The
// cast is to a reference, so it throws if the form found is of another type.
TNameEditForm& Dialog() {
    TQuickPopupMenu* menu = OpenQuickPopupMenu();
    return dynamic_cast<TNameEditForm&>(menu ? *menu->Owner() : *Screen().ActiveCustomForm());
}

/// Shows the dialog, and takes its steps one by one whenever its loop, or that of one of its menus, has run empty.
void RunDialog(int flags, std::deque<std::function<void()>> steps, int icon = Violin) {
    const auto next = [&](TObject*, bool& done) {
        if (steps.empty())
            return;
        // The step leaves the queue before it runs, because it can re-enter this handler: the step
        // that opens the Colours menu is still running when the menu's loop goes idle and takes
        // the picture step. Moving it out also keeps the running function alive.
        const std::function<void()> step = std::move(steps.front());
        steps.pop_front();
        // Asks for another idle call, so that the next step does not wait for a message.
        done = false;
        step();
    };
    const TScopedValue onIdle(Application().OnIdle, decltype(TApplication::OnIdle)::Of(next));
    std::wstring name = L"Rhythm guitar";
    int color1 = 0x2F7FD0;
    int color2 = 0x3CA05A;
    ShowNameEditEx(Place.X, Place.Y, L"Rename", name, color1, color2, icon, 0, flags);
}

std::function<void()> TakePicture(TGalleryPage& page, std::wstring_view caption) {
    return [&page, caption] { page.AddPicture(caption, *Screenshot(Dialog())); };
}

std::function<void()> TakeMenuPicture(TGalleryPage& page, std::wstring_view caption) {
    return [&page, caption] {
        page.AddPicture(caption, *Render(*OpenQuickPopupMenu()->TopWindow()));
        CloseQuickPopup();
    };
}

void Close() {
    // Setting a result is what ends the modal loop, and with it the call in RunDialog.
    Dialog().ModalResult = mrCancel;
}

void AddDialogs(TGalleryPage& page) {
    page.Heading(L"The name dialog");
    RunDialog(0, {TakePicture(page, L"Name and icon"), Close});
    RunDialog(0, {TakePicture(page, L"Without an icon"), Close}, NoIcon);
    RunDialog(neSearchLabel | nePresets | neSecondColor, {TakePicture(page, L"Search, presets, two colours"), Close});
    RunDialog(neNoName | neSecondColor, {TakePicture(page, L"Colours only"), Close}, NoNameValue);
}

void AddMenus(TGalleryPage& page) {
    page.Heading(L"Its menus");
    // Noted before the dialog opens, so that its menus have recent entries to show.
    NoteRecentName({L"Lead guitar", 0x2F7FD0, Violin});
    NoteRecentName({L"Bass", 0x3CA05A, 14});
    RunDialog(nePresets, {[] { Dialog().Color1Btn->OpenPopup(false); }, TakeMenuPicture(page, L"Colours"),
                          [] { Dialog().IconBtn->OpenPopup(false); }, TakeMenuPicture(page, L"Icons"),
                          [] { Dialog().MenuBtn->OpenPopup(false); }, TakeMenuPicture(page, L"Presets"), Close});
    // These lists outlive the dialog, so they are emptied again to keep the entries out of later
    // pages.
    RecentNames() = {};
    RecentColors() = {};
}

} // namespace

void BuildNameDialogPage(TGalleryPage& page) {
    // Pictures of the dialog as it stands, without the sweep with which it appears.
    const TScopedValue noAnimations(AnimationLevel, 0);
    AddDialogs(page);
    AddMenus(page);
}

} // namespace rb
