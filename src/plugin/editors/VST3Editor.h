#pragma once

#include "gui/controls/WPControl.h"
#include "plugin/vst3/VST3Plugin.h"
#include "windowing/Component.h"

namespace rb {

class TVST3Editor;

/// What the plugin's view calls to ask for a new size. The view may keep it for longer than the editor lives, after
/// which it refuses.
class TVST3EditorFrame final : public TVst3Object<IPlugFrame> {
public:
    explicit TVST3EditorFrame(TVST3Editor& editor) : FEditor(&editor) {}

    void Detach() { FEditor = nullptr; }
    /// Grants any size, without asking the owner.
    tresult ResizeView(IPlugView* view, ViewRect* newSize) override;

private:
    TVST3Editor* FEditor;
};

/// The window that the plugin's view lives in, inside a window of the owner's.
class TVST3Panel final : public TWPControl {
public:
    TVST3Panel(TComponent* owner, HWND parentWindow, TVST3Editor& editor);

    TVST3Editor& Editor;
};

/// Puts a VST 3 plugin's own view on screen, and hands it keys and the wheel. GUI thread only.
///
/// The view is made with the editor and given back at each Close, so that an editor that is not showing holds nothing
/// of the plugin's; Open makes it again. A size change that the plugin asks for is granted at once and reported to the
/// owner at the plugin's next Idle. A crash in the view is raised as EExternalFault.
class TVST3Editor final : public TVST3EditorBase {
public:
    explicit TVST3Editor(TVST3Plugin& plugin);
    ~TVST3Editor() override;

    /// An open editor is closed first. Without a view HasView becomes false, and nothing opens.
    void Open(TWinControl* parentControl, HWND parentWindow, int x, int y, bool detached) override;
    void Close() override;
    void SetVisible(bool visible) override;
    void SetPosition(int x, int y) override;
    /// The view may change the size to one that it accepts. The panel keeps its bounds: the owner sizes its window.
    void SetBounds(int x, int y, int& width, int& height) override;
    void UpdateSize() override;
    /// The panel's, or null without one.
    HWND GetWindowHandle() override;

    void CloseAndReleaseView() override;
    bool KeyToView(bool down, int virtualKey, std::int32_t shiftFlags) override;
    bool WheelToView(float notches) override;

    /// The plugin has resized its view.
    void ViewResized(const ViewRect& size);

private:
    void CreateAndInitView();
    void ApplyContentScale();
    void ReleaseView();
    void CreatePanel(HWND parentWindow);
    /// Places the panel at the editor's size, without telling the owner.
    void PlacePanel(int x, int y);
    void PanelResized(TObject* sender);

    TVST3Plugin& FPlugin;
    TInterfacePtr<IPlugView> FView;
    TInterfacePtr<TVST3EditorFrame> FFrame = MakeVst3Object<TVST3EditorFrame>(*this);
    int FOwnResizeCount = 0; ///< Above 0 while the editor itself sizes the panel.
    TComponentPtr<TVST3Panel> FPanel;
};

/// Gives the VST 3 back end its editors.
void InitVst3Editors();
void DoneVst3Editors();

} // namespace rb
