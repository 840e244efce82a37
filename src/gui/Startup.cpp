/*
 * Gathers the start and stop routines of the GUI modules into one table of pairs, which GuiModules
 * hands over without calling any of them.
 */
#include "gui/Startup.h"

#include "gui/core/AnimTimer.h"
#include "gui/core/EndlessDrag.h"
#include "gui/core/GlyphCursors.h"
#include "gui/core/LookSettings.h"
#include "gui/core/QuickTimer.h"
#include "gui/core/TouchEngine.h"
#include "gui/forms/CustomWPForm.h"
#include "gui/menus/QuickMenuProp.h"
#include "gui/menus/QuickPopupMenu.h"
#include "gui/text/NameEdit.h"
#include "gui/text/QuickMemo.h"

namespace rb {

TModuleList GuiModules() {
    // Either half of a pair may be null, as for the quick timers and the WP forms, so whoever
    // walks the list has to test each pointer before calling it. Static storage keeps the array
    // alive after the function returns.
    static constexpr TModule Modules[] = {
        {nullptr, DoneQuickTimers},
        {InitAnimTimer, ReleaseAnimTimer},
        {InitTouchEngine, DoneTouchEngine},
        {nullptr, ReleaseGlyphCursors},
        {InitLookSettings, DoneLookSettings},
        {InitEndlessDrag, DoneEndlessDrag},
        {InitWPForms, nullptr},
        {InitMenuLook, DoneMenuLook},
        {InitQuickPopupMenus, DoneQuickPopupMenus},
        {InitQuickMemo, DoneQuickMemo},
        {InitNameEdit, DoneNameEdit},
    };
    return Modules;
}

} // namespace rb
