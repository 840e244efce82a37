#include "catalogue/Startup.h"

#include "catalogue/formats/FormatModules.h"
#include "catalogue/formats/PluginFormatTL.h"
#include "catalogue/formats/PluginFormatVST2.h"
#include "catalogue/formats/PluginFormatVST3.h"
#include "catalogue/scanner/PluginScanning.h"

namespace rb {

TModuleList CatalogueModules() {
    static constexpr TModule Modules[] = {
        // The built-in formats come first, so that no format module can take their classes.
        {InitPluginFormatVST3},       {InitPluginFormatTL},          {InitPluginFormatVST2},
        {nullptr, DoneFormatModules}, {nullptr, DonePluginScanning},
    };
    return Modules;
}

} // namespace rb
