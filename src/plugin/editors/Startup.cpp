#include "plugin/editors/Startup.h"

#include "plugin/editors/GuiLinks.h"
#include "plugin/editors/VST3Editor.h"

namespace rb {

TModuleList EditorModules() {
    static constexpr TModule Modules[] = {
        {InitGuiLinks, DoneGuiLinks},
        {InitVst3Editors, DoneVst3Editors},
    };
    return Modules;
}

} // namespace rb
