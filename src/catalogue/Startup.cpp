#include "catalogue/Startup.h"

#include "catalogue/formats/PluginFormatVST2.h"
#include "catalogue/formats/PluginFormatVST3.h"

namespace rb {

TModuleList CatalogueModules() {
    static constexpr TModule Modules[] = {
        // The built-in formats come first, so that no format module can take their classes.
        {InitPluginFormatVST2},
        {InitPluginFormatVST3},
    };
    return Modules;
}

} // namespace rb
