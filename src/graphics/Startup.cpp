#include "graphics/Startup.h"

namespace rb {

TModuleList GraphicsModules() {
    static constexpr TModule Modules[] = {
        {},
    };
    return Modules;
}

} // namespace rb
