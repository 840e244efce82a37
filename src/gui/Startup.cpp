#include "gui/Startup.h"

namespace rb {

TModuleList GuiModules() {
    static constexpr TModule Modules[] = {
        {},
    };
    return Modules;
}

} // namespace rb
