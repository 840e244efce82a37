/*
 * Drives a module's own editor object through the editor interface of the plugin model. Opening,
 * showing, moving and sizing go to the base class first and then through CallSlot to the module,
 * whose answers finally overwrite the inherited IsOpen, Visible and bounds. Closing runs the other
 * way round, module first. ReadBounds is the shared last step wherever the window may have changed
 * its place or size.
 */
#include "plugin/modules/GenericPluginEditor.h"

#include "plugin/model/AudioPlugin.h"
#include "plugin/modules/ModuleCall.h"

namespace rb {

TGenericPluginEditor::TGenericPluginEditor(TBaseAudioPlugin& plugin, IModuleEditor* object)
    : TBaseAudioPluginEditor(plugin), FObject(object) {
    HasView = object != nullptr;
}

TGenericPluginEditor::~TGenericPluginEditor() {
    // An exception leaving a destructor would end the process, so a failing Close is only traced.
    try {
        if (IsOpen)
            Close();
    } catch (...) {
        Plugin.Trace(L"EXCEPTION (TGenericPluginEditor.Destroy): " + ExceptionMessage());
    }
}

void TGenericPluginEditor::Open(TWinControl* parentControl, HWND parentWindow, int x, int y, bool detached) {
    TBaseAudioPluginEditor::Open(parentControl, parentWindow, x, y, detached);
    CallSlot(FObject, &IModuleEditor::Open, parentWindow, x, y);
    IsOpen = IsTrue(CallSlot(FObject, &IModuleEditor::IsOpen));
    UpdateSize();
}

void TGenericPluginEditor::Close() {
    CallSlot(FObject, &IModuleEditor::Close);
    TBaseAudioPluginEditor::Close();
}

void TGenericPluginEditor::SetVisible(bool visible) {
    TBaseAudioPluginEditor::SetVisible(visible);
    // Without an object there is no module to ask, and the visibility that the base has just set
    // must stand.
    if (!FObject)
        return;
    CallSlot(FObject, &IModuleEditor::SetVisible, visible);
    Visible = IsTrue(CallSlot(FObject, &IModuleEditor::IsVisible));
}

void TGenericPluginEditor::SetPosition(int x, int y) {
    TBaseAudioPluginEditor::SetPosition(x, y);
    CallSlot(FObject, &IModuleEditor::SetPosition, x, y);
    ReadBounds();
}

void TGenericPluginEditor::SetBounds(int x, int y, int& width, int& height) {
    TBaseAudioPluginEditor::SetBounds(x, y, width, height);
    CallSlot(FObject, &IModuleEditor::SetBounds, x, y, width, height);
    ReadBounds();
    // Both arguments carry the request in and the outcome back: if 800 by 600 is asked for and the
    // module settles at 640 by 480, ReadBounds stores the latter and the caller receives 640 and
    // 480.
    width = Width;
    height = Height;
}

void TGenericPluginEditor::Op5() {
    CallSlot(FObject, &IModuleEditor::Op5);
}

void TGenericPluginEditor::UpdateSize() {
    CallSlot(FObject, &IModuleEditor::UpdateSize);
    ReadBounds();
}

HWND TGenericPluginEditor::GetWindowHandle() {
    return CallSlot(FObject, &IModuleEditor::GetWindowHandle);
}

TEditorSizeLimits TGenericPluginEditor::GetSizeLimits() {
    // The record starts as the base's answer. The module is handed Limits alone, so the other
    // members keep the base's values.
    TEditorSizeLimits sizes = TBaseAudioPluginEditor::GetSizeLimits();
    CallSlot(FObject, &IModuleEditor::GetSizeLimits, &sizes.Limits);
    return sizes;
}

void TGenericPluginEditor::Idle() {
    CallSlot(FObject, &IModuleEditor::Idle);
}

void TGenericPluginEditor::Op10() {
    CallSlot(FObject, &IModuleEditor::Op10);
}

void TGenericPluginEditor::ReadBounds() {
    CallSlot(FObject, &IModuleEditor::GetBounds, &Left, &Top, &Width, &Height);
}

} // namespace rb
