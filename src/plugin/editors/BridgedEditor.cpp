/*
 * Drives the editor of a plugin that runs in another process by passing each request to the
 * plugin's TWrapperBridge. Open starts the editor embedded or detached. When detached, it also
 * moves the panel of a TBridgedEditorForm into the host's window, and that panel's button comes
 * back through ToggleDetachedWindow as a bridge command. Close undoes this and keeps the last
 * position for the next Open. InitBridgedEditors sets the factory that makes these editors.
 */
#include "plugin/editors/BridgedEditor.h"

#include "plugin/editors/BridgedEditorForm.h"
#include "runtime/Logging.h"

namespace rb {
namespace {

std::unique_ptr<TBaseAudioPluginEditor> MakeBridgedEditor(TBridgedPlugin& plugin) {
    return std::make_unique<TBridgedEditor>(plugin);
}

} // namespace

TBridgedEditor::TBridgedEditor(TBridgedPlugin& plugin) : TBaseAudioPluginEditor(plugin), FBridge(plugin.Bridge()) {
    HasView = true;
}

TBridgedEditor::~TBridgedEditor() {
    try {
        // No exception may leave a destructor, so a failed close is logged and goes no further.
        if (IsOpen)
            Close();
    } catch (...) {
        LogException(L"TBridgedEditor.Destroy");
    }
}

void TBridgedEditor::Open(TWinControl* parentControl, HWND parentWindow, int x, int y, bool detached) {
    // Taken before the base call, which is given the new x and y.
    const TPoint lastPosition{Left, Top};
    TBaseAudioPluginEditor::Open(parentControl, parentWindow, x, y, detached);
    FGivenParent = parentWindow;
    FDetached = detached;
    if (detached && x == 0 && y == 0) {
        Left = lastPosition.X;
        Top = lastPosition.Y;
    }
    if (!IsOpen) {
        FBridge.OpenEditor(parentWindow, detached ? TEditorMode::Detached : TEditorMode::Embedded, {Left, Top});
        // A detached editor counts as open at once, an embedded one only if the bridge has a
        // window for it.
        IsOpen = detached || FBridge.EditorWindow();
    }
    if (detached)
        ShowDetachedEditor(parentWindow, parentControl);
    if (IsOpen)
        UpdateSize();
}

void TBridgedEditor::ShowDetachedEditor(HWND parentWindow, TWinControl* parentControl) {
    // The form is kept when an open editor is opened again; only its panel moves to the new
    // parent.
    if (!FForm) {
        FForm = MakeComponent<TBridgedEditorForm>();
        FForm->OnShowEditor = Bind<&TBridgedEditor::ToggleDetachedWindow>(this);
    }
    FForm->SynthPanel->ReparentTo(parentWindow, parentControl);
}

void TBridgedEditor::Close() {
    const TPluginDescription description = FBridge.Description();
    if (FDetached) {
        // Asked for before CloseEditor, while the editor is still there to have a position.
        const TPoint position = FBridge.EditorPosition();
        Left = position.X;
        Top = position.Y;
    }
    // Cleared before the bridge closes the editor, so the description no longer names the host's
    // window by then.
    description.Set(&TDescriptionHeader::EditorParent, 0);
    FBridge.CloseEditor();
    if (FDetached && FForm) {
        FForm->SynthPanel->ReparentTo(nullptr);
        // The panel goes back to its form before the form is destroyed, so it is no longer in the
        // host's window by then.
        FForm->SynthPanel->SetParent(FForm.get());
        FForm.reset();
    }
    TBaseAudioPluginEditor::Close();
}

void TBridgedEditor::SetVisible(bool visible) {
    TBaseAudioPluginEditor::SetVisible(visible);
    if (!IsOpen)
        return;
    // Embedded, the bridge program's window itself is shown, without being activated, or hidden.
    // Detached, only the panel in the host's window changes and the separate window stays as it
    // is.
    if (!FDetached) {
        if (const HWND window = FBridge.EditorWindow())
            ShowWindow(window, visible ? SW_SHOWNA : SW_HIDE);
    } else if (FForm) {
        FForm->SynthPanel->SetVisible(visible);
    }
}

void TBridgedEditor::UpdateSize() {
    if (FDetached && FForm) {
        Width = FForm->SynthPanel->Width();
        Height = FForm->SynthPanel->Height();
    } else {
        const TPoint size = FBridge.EditorSize();
        Width = size.X;
        Height = size.Y;
    }
    // The position comes from the bridge in both modes, even where the size is the panel's.
    const TPoint position = FBridge.EditorPosition();
    Left = position.X;
    Top = position.Y;
}

HWND TBridgedEditor::GetWindowHandle() {
    return FBridge.EditorWindow();
}

void TBridgedEditor::Idle() {
    FBridge.EditorIdle();
}

void TBridgedEditor::ToggleDetachedWindow(TBridgedEditorForm&) {
    if (FDetached)
        FBridge.EditorCommand(ToggleDetachedEditor);
}

void InitBridgedEditors() {
    BridgedEditorFactory = Bind<&MakeBridgedEditor>();
}

void DoneBridgedEditors() {
    BridgedEditorFactory = nullptr;
}

} // namespace rb
