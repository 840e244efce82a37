/*
 * Links the host's editor windows to the plugin's view: it creates the view, passes keys to the
 * first editor and wheel turns to the first that takes them, and reports resizes from Idle.
 */
#include "plugin/vst3/VST3Plugin.h"

namespace rb {

TVST3EditorBase* TVST3Plugin::Vst3Editor(int index) const {
    return dynamic_cast<TVST3EditorBase*>(GetEditor(index));
}

TInterfacePtr<IPlugView> TVST3Plugin::CreateEditorView() const {
    return FController ? FModule.CreateView(*FController, "editor") : nullptr;
}

void TVST3Plugin::Idle() {
    // The flag is cleared before the notification, so a resize flagged during it is kept for the
    // next Idle.
    if (std::exchange(FEditorResized, false))
        NotifyEditorResized(false);
}

bool TVST3Plugin::EditorKeyDown(int virtualKey, std::int32_t shiftFlags) {
    return Vst3Editor(0) && Vst3Editor(0)->KeyToView(true, virtualKey, shiftFlags);
}

bool TVST3Plugin::EditorKeyUp(int virtualKey, std::int32_t shiftFlags) {
    return Vst3Editor(0) && Vst3Editor(0)->KeyToView(false, virtualKey, shiftFlags);
}

bool TVST3Plugin::EditorMouseWheel(int delta) {
    for (int index = 0; index < EditorCount(); ++index) {
        // A full notch of 120 becomes 1.0, and -60 becomes -0.5.
        if (Vst3Editor(index) && Vst3Editor(index)->WheelToView(static_cast<float>(delta) / WHEEL_DELTA))
            return true;
    }
    return false;
}

void TVST3Plugin::MenuItemClicked(TMenuItemList& items, int index) {
    if (auto* const menu = dynamic_cast<TVst3ParamItemList*>(&items))
        menu->Click(index);
}

} // namespace rb
