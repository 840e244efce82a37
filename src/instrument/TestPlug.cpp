/*
 * Sets up and takes down one instance of the instrument, answers the host's general messages and
 * name queries, and carries hints to the window thread. Construction goes from editor to engine to
 * parameters, and each step relies on the one before. A message goes to the base class first, then
 * to this class, which stores new settings, and last to the engine, which is given the stored
 * ones.
 */
#include "instrument/TestPlug.h"

#include "catalogue/scanner/PluginScanning.h"
#include "gui/controls/CustomSelector.h"
#include "gui/controls/WPControlForm.h"
#include "instrument/HostCall.h"
#include "instrument/Midi.h"
#include "instrument/SynthForm.h"
#include "instrument/SynthRes.h"
#include "plugin/bridge/BridgeLauncher.h"
#include "runtime/Text.h"
#include "windowing/Application.h"

#include <objbase.h>
#include <optional>

namespace rb {

// S_FALSE, for a thread that already has COM, counts as success and needs its own CoUninitialize;
// a failed call must not be balanced. As the first base, this outlives the members that use COM.
TComUse::TComUse() : FInitialised(SUCCEEDED(CoInitialize(nullptr))) {}

TComUse::~TComUse() {
    if (FInitialised)
        CoUninitialize();
}

TTestPlug::TTestPlug(std::intptr_t tag, TTessaPlugHost& host)
    : TNimbicTessaPlug(tag, host), FPitchBendMessage(PitchBendMessage(0)) {
    Info = &RiffbladeInfo;
    BridgeHostIdentity.Product = L"TL Riffblade GUI";
    SetBridgeFolder(HostPath, L"System\\Tools\\Bridge\\");
    UpdateGains();
    // Must precede LoadEngine, whose callback posts to the form's window, and PushAllParams, which
    // sends the values taken from the controls here.
    CreateEditor();
    InitPluginScanning(HostPath, false);
    LoadEngine(ModuleFolder() + L"Riffblade_Engine.dll");
    PushAllParams();
}

TTestPlug::~TTestPlug() {
    Shielded(L"UnloadEngine", [this] { UnloadEngine(); });
    // Before our members go: a control that is being freed may still report to us.
    EditorForm.reset();
}

TSynthEditorForm& TTestPlug::Editor() const {
    return static_cast<TSynthEditorForm&>(*EditorForm);
}

void TTestPlug::CreateEditor() {
    EditorForm = MakeComponent<TSynthEditorForm>(SynthResModule());
    Editor().Plugin = this;
    FFormWindow = Editor().Handle(); // Now, because other threads post to it and must not create it.
    // The controls' initial values become the parameters' first values. Max is copied so that
    // other threads can scale values without touching a control.
    for (int i = 0; i < ParamCount; ++i) {
        FParams[i].Value = Editor().ParamControls[i]->Value();
        FParams[i].Max = Editor().ParamControls[i]->Max();
    }
}

std::intptr_t TTestPlug::Dispatcher(std::int32_t id, std::intptr_t index, std::intptr_t value) noexcept {
    return ShieldedWithFpuReset(L"Dispatcher", [&]() -> std::intptr_t {
        // A nonzero answer from the base class ends the message; neither the switch nor the engine
        // sees it.
        if (const std::intptr_t result = TNimbicTessaPlug::Dispatcher(id, index, value))
            return result;
        switch (id) {
        case PlugMsgShowEditor:
            ShowEditor(reinterpret_cast<HWND>(value));
            break;
        case PlugMsgReset:
            Reset();
            break;
        case PlugMsgSetBlockSize:
            // Stored even without an engine, because CreateEngine hands the value to one that is
            // loaded later.
            FBlockSize = static_cast<int>(value);
            break;
        case PlugMsgSetSampleRate:
            Renderer.SetSampleRate(static_cast<int>(value));
            break;
        default:
            break;
        }
        ControlEngine(id, index, value);
        return 0;
    });
}

void TTestPlug::ShowEditor(HWND parent) {
    // With a null parent the panel moves back into the editor form instead of being destroyed.
    TWPControlForm& panel = *Editor().SynthPanel;
    panel.ReparentTo(parent, parent ? nullptr : &Editor());
    EditorHandle = panel.Handle();
}

void TTestPlug::EditorTick() {
    TNimbicTessaPlug::EditorTick();
    if (const auto engine = FEngine.Use())
        engine->Idle();
}

void TTestPlug::GetName(std::int32_t section, std::int32_t index, std::intptr_t, char* name) noexcept {
    // Nothing is written for other sections, nor for programs without an engine.
    const std::optional<std::string> text = ShieldedWithFpuReset(L"GetName", [&]() -> std::optional<std::string> {
        if (section == NameSectionParam)
            return index >= 0 && index < ParamCount ? ToUtf8(GetLongHint(Editor().ParamControls[index]->Hint)) : "";
        const auto engine = FEngine.Use();
        if (section != NameSectionProgram || !engine)
            return std::nullopt;
        // An index out of range yields an empty name, written as a single zero byte.
        return index >= 0 && index < engine->ProgramCount ? ToUtf8(engine->GetProgramName(index)) : "";
    });
    if (text)
        std::memcpy(name, text->c_str(), text->size() + 1);
}

void TTestPlug::PostHint(std::wstring_view text) {
    {
        const TLock lock(FLock);
        // Only the latest text is kept: if "A" and "B" are posted before the window thread gets to
        // them, both messages show "B".
        FHintText = text;
    }
    PostToEditor(TSynthEditorForm::WM_ShowHint);
}

void TTestPlug::ShowPostedHint() {
    // The text is copied under the lock, which is released before ShowHint runs.
    ShowHint([this] {
        const TLock lock(FLock);
        return FHintText;
    }());
}

} // namespace rb
