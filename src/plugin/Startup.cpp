/*
 * Lists the plugin modules' start and stop functions in a static table, which outlives the call.
 */
#include "plugin/Startup.h"

#include "plugin/bridge/BridgeLauncher.h"
#include "plugin/model/PluginFormat.h"

namespace rb {

TModuleList PluginModules() {
    static constexpr TModule Modules[] = {
        {nullptr, DonePluginFormats},
        {InitBridgeLauncher, DoneBridgeLauncher},
    };
    return Modules;
}

} // namespace rb
