#include "windowing/Startup.h"

#include "windowing/Application.h"
#include "windowing/Menu.h"
#include "windowing/Screen.h"
#include "windowing/WindowRegistry.h"
#include "windowing/drawing/Picture.h"

namespace rb {

TModuleList WindowingModules() {
    static constexpr TModule Modules[] = {
        {InitPictureFormats, DonePictureFormats}, {InitGestures, DoneGestures}, {InitScreen, DoneScreen},
        {nullptr, TWindowRegistry::Done},         {nullptr, DoneMenus},         {InitApplication, DoneApplication},
    };
    return Modules;
}

} // namespace rb
