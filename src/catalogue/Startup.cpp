#include "catalogue/Startup.h"

namespace rb {

TModuleList CatalogueModules() {
    static constexpr TModule Modules[] = {
        {},
    };
    return Modules;
}

} // namespace rb
