/*
 * Lists the editor modules as pairs of start and stop functions; the table is static, so it
 * outlives the call that returns it.
 */
#include "plugin/editors/Startup.h"

#include "plugin/editors/BridgedEditor.h"
#include "plugin/editors/GuiLinks.h"
#include "plugin/editors/VST3Editor.h"
#include "plugin/editors/VSTPluginEditor.h"

namespace rb {

TModuleList EditorModules() {
    static constexpr TModule Modules[] = {
        {InitGuiLinks, DoneGuiLinks},
        {InitVstEditors, DoneVstEditors},
        {InitBridgedEditors, DoneBridgedEditors},
        {InitVst3Editors, DoneVst3Editors},
    };
    return Modules;
}

} // namespace rb
