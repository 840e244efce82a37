#include "plugin/editors/Startup.h"

#include "plugin/editors/GuiLinks.h"

namespace rb {

TModuleList EditorModules() {
    static constexpr TModule Modules[] = {
        {InitGuiLinks, DoneGuiLinks},
    };
    return Modules;
}

} // namespace rb
