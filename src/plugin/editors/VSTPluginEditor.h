#pragma once

#include "gui/controls/WPControl.h"
#include "plugin/vst2/VSTPlugin.h"

namespace rb {

class TVSTPluginEditor;

/// The window that a VST 2 plugin gets for its editor. It stands in the host's window, so that the plugin never sees
/// that window itself, and hands the keys that reach it on to the host. GUI thread only.
class TVSTPanel : public TWPControl {
public:
    explicit TVSTPanel(TComponent* owner);

    /// The host's window that the panel stands in.
    HWND PlacedInto = nullptr;
    TVSTPluginEditor* Editor = nullptr;

protected:
    void HandleMessage(TMessage& message) override;
};

/// Puts a VST 2 plugin's own editor on screen, inside a TVSTPanel, and keeps the panel the size that the plugin gives.
///
/// A plugin whose editor reports no size is closed again at once. A change of size that comes from outside the
/// editor is left to the plugin's next Idle, which asks the plugin and then the host. GUI thread only.
class TVSTPluginEditor final : public TVSTEditorBase {
public:
    explicit TVSTPluginEditor(TVSTPlugin& plugin);
    ~TVSTPluginEditor() override;

    /// `parentControl` and `detached` play no part: the panel is always a child of `parentWindow`.
    void Open(TWinControl* parentControl, HWND parentWindow, int x, int y, bool detached) override;
    void Close() override;
    void SetVisible(bool visible) override;
    /// Moves the panel, or without one, tells the plugin where its editor is.
    void SetPosition(int x, int y) override;
    /// Asks the plugin; 0 by 0 when it gives no rectangle.
    void UpdateSize() override;
    HWND GetWindowHandle() override;
    void Idle() override;
    void FitWindow() override;

    /// Null while the editor is closed.
    TVSTPanel* Panel() const { return FPanel.get(); }

private:
    /// Sizes the panel without making the plugin think that its editor was resized from outside.
    void PlacePanel(int left, int top, int width, int height);
    void CreatePanel(HWND parentWindow);
    void DestroyPanel();
    void PanelResized(TObject* sender);
    void ShowOpenedEditor();
    void CloseEmptyEditor();

    TVSTPlugin& FPlugin;
    int FResizeDepth = 0; ///< Above 0 while the editor itself sizes the panel.
    TComponentPtr<TVSTPanel> FPanel;
};

void InitVstEditors();
void DoneVstEditors();

} // namespace rb
