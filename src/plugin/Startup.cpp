#include "plugin/Startup.h"

namespace rb {

TModuleList PluginModules() {
    static constexpr TModule Modules[] = {
        {},
    };
    return Modules;
}

} // namespace rb
