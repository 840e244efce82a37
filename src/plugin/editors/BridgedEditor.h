#pragma once

#include "plugin/bridge/BridgedPlugin.h"
#include "windowing/Component.h"

namespace rb {

class TBridgedEditorForm;

/// The editor of a plugin in a bridge program. Embedded, the bridge program's window round the editor is a child of
/// the host's window. Detached, that window stands on its own, and the host's window shows a TBridgedEditorForm
/// panel in its place, whose button brings the window back into view. GUI thread only.
class TBridgedEditor final : public TBaseAudioPluginEditor {
public:
    explicit TBridgedEditor(TBridgedPlugin& plugin);
    ~TBridgedEditor() override;

    /// A detached editor opened at (0, 0) reappears where it was last.
    void Open(TWinControl* parentControl, HWND parentWindow, int x, int y, bool detached) override;
    void Close() override;
    void SetVisible(bool visible) override;
    /// The size of the bridge program's window or, detached, of the panel in the host's window.
    void UpdateSize() override;
    /// The bridge program's window, which belongs to another process.
    HWND GetWindowHandle() override;
    void Idle() override;

    bool Detached() const { return FDetached; }
    /// Only while detached.
    TBridgedEditorForm* Form() const { return FForm.get(); }

private:
    void ShowDetachedEditor(HWND parentWindow, TWinControl* parentControl);
    void ToggleDetachedWindow(TBridgedEditorForm& form);

    TWrapperBridge& FBridge;
    HWND FGivenParent = nullptr;
    bool FDetached = false;
    TComponentPtr<TBridgedEditorForm> FForm;
};

void InitBridgedEditors();
void DoneBridgedEditors();

} // namespace rb
