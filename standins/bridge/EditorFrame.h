#pragma once

#include "plugin/bridge/WrapperBridge.h"
#include "plugin/model/AudioPluginEditor.h"

namespace rb {

/// The window round an open editor: a child of the host's window, or one with a caption when the editor is detached.
/// The description names it for as long as it exists. Main thread only.
class TEditorFrame {
public:
    /// Opens the editor at the position that the description gives; check IsOpen.
    TEditorFrame(TWrapperBridge& bridge, TBaseAudioPluginEditor& editor, HWND parent, TEditorMode mode);
    TEditorFrame(const TEditorFrame&) = delete;
    TEditorFrame& operator=(const TEditorFrame&) = delete;
    ~TEditorFrame();

    bool IsOpen() const { return FWindow && FEditor.IsOpen; }
    void FitToEditor();
    /// Shows a detached window that is hidden, and hides one that is shown.
    void Toggle();

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void PublishPosition(HWND window);
    void WindowDestroyed();

    DWORD Style() const;
    DWORD ExStyle() const;

    TWrapperBridge& FBridge;
    TBaseAudioPluginEditor& FEditor;
    const bool FDetached;
    HWND FWindow = nullptr; // Not a unique handle: it also dies with the host's window.
};

} // namespace rb
