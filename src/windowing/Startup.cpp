#include "windowing/Startup.h"

namespace rb {

TModuleList WindowingModules() {
    static constexpr TModule Modules[] = {
        {},
    };
    return Modules;
}

} // namespace rb
