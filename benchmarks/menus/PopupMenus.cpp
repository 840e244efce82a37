/*
 * Times opening and closing a popup menu of 1,000 items against one of 100. Each opening pumps the
 * message queue, and the idle handler, which has to be set before the first opening, closes the
 * menu.
 */
#include "gui/menus/QuickMenuItem.h"
#include "gui/menus/QuickPopupMenu.h"
#include "support/Benchmark.h"
#include "windowing/Application.h"

namespace rb {
namespace {

TComponentPtr<TQuickPopupMenu> MenuOf(int itemCount) {
    auto menu = MakeComponent<TQuickPopupMenu>();
    for (int i = 0; i < itemCount; ++i)
        AddQuickMenuItem(menu->Items(), -1, L"Preset number " + std::to_wstring(i), {});
    return menu;
}

/// The queue runs empty once the menu has been painted.
void CloseWhenShown(TObject*, bool&) {
    CloseQuickPopup();
}

void OpenAndClose(TQuickPopupMenu& menu) {
    menu.Popup(100, 100);
    Application().ProcessMessages();
}

} // namespace

void RunBenchmarks() {
    Application().OnIdle = Bind<&CloseWhenShown>();
    const auto longMenu = MenuOf(1000);
    const auto shortMenu = MenuOf(100);
    // Ten times the items may cost 12 times as much, a fifth more than linear growth.
    Compare(
        "opening a menu of 1,000 items / one of 100", 12, [&] { OpenAndClose(*longMenu); },
        [&] { OpenAndClose(*shortMenu); });
}

} // namespace rb
