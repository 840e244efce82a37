#include "foundation/Startup.h"

namespace rb {

TModuleList FoundationModules() {
    static constexpr TModule Modules[] = {
        {},
    };
    return Modules;
}

} // namespace rb
