#include "plugin/Startup.h"

#include "plugin/model/PluginFormat.h"

namespace rb {

TModuleList PluginModules() {
    static constexpr TModule Modules[] = {
        {nullptr, DonePluginFormats},
    };
    return Modules;
}

} // namespace rb
