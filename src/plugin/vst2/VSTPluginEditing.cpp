/*
 * Keeps the plugin's editor window in step with the host and passes keys and wheel turns on to the
 * plugin. Idle is the driving call: it first settles an open question about the editor's size,
 * then may hand back the focus, and last gives the plugin its own idle time. FEditorSizeState and
 * FPendingEditorSize carry a refused size from ApplyEditorSize to the next idle, where
 * SettleEditorSize tries it again. Key presses and releases share SendEditorKey, which needs an
 * open editor.
 */
#include "plugin/vst2/VSTPlugin.h"

#include "foundation/Desktop.h"
#include "plugin/state/FourCC.h"

#include <utility>

namespace rb {

namespace {

/// Windows keys whose VST codes count up alongside them.
struct TKeyRun {
    int First;
    int Last;
    int FirstCode;
};

// A key's code is FirstCode plus its distance from First: VK_LEFT, 0x25, lies in the run that
// starts at VK_END, 0x23, so it gets 9 + 2 = 11.
constexpr TKeyRun KeyRuns[] = {
    {VK_BACK, VK_TAB, 1},     {VK_CLEAR, VK_RETURN, 3},    {VK_PAUSE, VK_PAUSE, 5}, {VK_ESCAPE, VK_ESCAPE, 6},
    {VK_SPACE, VK_SPACE, 7},  {VK_END, VK_DOWN, 9},        {VK_PRIOR, VK_NEXT, 15}, {VK_SELECT, VK_HELP, 17},
    {VK_NUMPAD0, VK_F12, 24}, {VK_NUMLOCK, VK_SCROLL, 52}, {VK_SHIFT, VK_MENU, 54},
};

struct TVstKey {
    int Character;
    int Code;
    int Modifiers;
};

TVstKey VirtualKeyToVstKey(int key) {
    constexpr int Shift = 1;
    constexpr int Alt = 2;
    constexpr int Control = 8;
    const auto run = std::ranges::find_if(KeyRuns, [=](TKeyRun keys) { return key >= keys.First && key <= keys.Last; });
    // Letters go out in lower case, 'A' (65) as 97. They lie in no run, so their code is 0.
    return {key >= 'A' && key <= 'Z' ? key - 'A' + 'a' : key,
            run == std::end(KeyRuns) ? 0 : run->FirstCode + key - run->First,
            (IsKeyDown(VK_SHIFT) ? Shift : 0) | (IsKeyDown(VK_MENU) ? Alt : 0) | (IsKeyDown(VK_CONTROL) ? Control : 0)};
}

void ReturnFocus(TBaseAudioPluginEditor& editor) {
    // IsChild is false for the editor window itself, so the focus moves only when a window inside
    // it holds the focus.
    if (const HWND window = editor.GetWindowHandle(); window && IsChild(window, GetFocus()))
        SetFocus(editor.ParentWindow);
}

} // namespace

TBaseAudioPluginEditor* TVSTPlugin::OpenEditor() const {
    TBaseAudioPluginEditor* editor = GetEditor(0);
    return editor && editor->IsOpen ? editor : nullptr;
}

void TVSTPlugin::Idle() {
    constexpr int IdlesPerFocusReturn = 10;
    SettleEditorSize();
    if (FIdleCount % IdlesPerFocusReturn == 0 && GetOption(poReturnFocus) && OpenEditor())
        ReturnFocus(*OpenEditor());
    if (FWantsIdle)
        FWantsIdle = FEffect.Dispatch(effIdle) == 1;
    if (OpenEditor())
        FEffect.Dispatch(effEditIdle);
    ++FIdleCount;
}

void TVSTPlugin::SettleEditorSize() {
    // The state is cleared before the retry, because ApplyEditorSize may set it to Refused again,
    // and that must last until the next idle.
    const TEditorSizeState state = std::exchange(FEditorSizeState, TEditorSizeState::Settled);
    TBaseAudioPluginEditor* editor = GetEditor(0);
    if (state == TEditorSizeState::Refused) {
        ApplyEditorSize(FPendingEditorSize.Width, FPendingEditorSize.Height);
    } else if (state == TEditorSizeState::Suspect && editor) {
        const TSize known{editor->Width, editor->Height};
        editor->UpdateSize();
        if (TSize{editor->Width, editor->Height} != known)
            ApplyEditorSize(editor->Width, editor->Height);
    }
}

void TVSTPlugin::ApplyEditorSize(int width, int height) {
    if (!Host.RequestEditorSize(width, height)) {
        FPendingEditorSize = {width, height};
        FEditorSizeState = TEditorSizeState::Refused;
        return;
    }
    // An earlier request that is still waiting is out of date now.
    if (FEditorSizeState == TEditorSizeState::Refused)
        FEditorSizeState = TEditorSizeState::Settled;

    for (int i = 0; i < EditorCount(); ++i) {
        if (TBaseAudioPluginEditor* editor = GetEditor(i)) {
            editor->Width = width;
            editor->Height = height;
            if (auto* ownEditor = dynamic_cast<TVSTEditorBase*>(editor))
                ownEditor->FitWindow();
        }
    }
    NotifyEditorResized(false);
}

bool TVSTPlugin::EditorKeyDown(int virtualKey, std::int32_t) {
    return SendEditorKey(effEditKeyDown, virtualKey);
}

bool TVSTPlugin::EditorKeyUp(int virtualKey, std::int32_t) {
    return SendEditorKey(effEditKeyUp, virtualKey);
}

bool TVSTPlugin::SendEditorKey(std::int32_t opcode, int virtualKey) {
    if (!OpenEditor())
        return false;
    const TVstKey key = VirtualKeyToVstKey(virtualKey);
    return FEffect.Dispatch(opcode, key.Character, key.Code, nullptr, static_cast<float>(key.Modifiers)) == 1;
}

bool TVSTPlugin::EditorMouseWheel(int delta) {
    // The cast comes before the division to keep parts of a notch: with WHEEL_DELTA at 120, a
    // delta of -60 gives -0.5.
    const float notches = static_cast<float>(delta) / WHEEL_DELTA;
    return FEffect.Dispatch(effVendorSpecific, MakeFourCC("stCA"), MakeFourCC("Whee"), nullptr, notches) != 0;
}

} // namespace rb
