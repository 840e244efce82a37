#pragma once

#include "plugin/model/AudioPluginEditor.h"
#include "plugin/modules/ModuleAbi.h"

namespace rb {

/// The editor of a format module's plugin. The module makes the window, so this only passes the owner's wishes on and
/// reads back what became of them. Without the module's editor object it behaves as its base. GUI thread only.
class TGenericPluginEditor final : public TBaseAudioPluginEditor {
public:
    TGenericPluginEditor(TBaseAudioPlugin& plugin, IModuleEditor* object);
    /// Closes an editor that is still open.
    ~TGenericPluginEditor() override;

    void Open(TWinControl* parentControl, HWND parentWindow, int x, int y, bool detached) override;
    void Close() override;
    void SetVisible(bool visible) override;
    void SetPosition(int x, int y) override;
    void SetBounds(int x, int y, int& width, int& height) override;
    void Op5() override;
    void UpdateSize() override;
    HWND GetWindowHandle() override;
    TEditorSizeLimits GetSizeLimits() override;
    void Idle() override;
    void Op10() override;

private:
    void ReadBounds();

    IModuleEditor* const FObject;
};

} // namespace rb
