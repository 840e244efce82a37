#include "plugin/editors/Startup.h"

namespace rb {

TModuleList EditorModules() {
    static constexpr TModule Modules[] = {
        {},
    };
    return Modules;
}

} // namespace rb
