#pragma once

#include "instrument/Parameters.h"
#include "windowing/Form.h"

#include <array>

namespace rb {

class TCustomSelector;
class TCustomWheel;
class TQuickBtn;
class TSynthResModule;
class TTestPlug;
class TWPControl;
class TWPControlForm;

/// The instrument's editor. The form itself is never shown: it keeps SynthPanel while the host does not, and its window
/// is where other threads post to. GUI thread only.
class TSynthEditorForm : public TForm {
public:
    /// What other threads may post.
    enum : UINT { WM_EngineLost = WM_USER + 1, WM_ShowHint, WM_MoveControls };

    TSynthEditorForm(TComponent* owner, TSynthResModule& resources);

    TWPControlForm* SynthPanel = nullptr;
    TWPControl* AboutPanel = nullptr;
    TQuickBtn* AboutBtn = nullptr;
    /// By parameter number, which is also the Tag of each.
    std::array<TCustomSelector*, ParamCount> ParamControls{};
    /// The plugin sets this right after it has created the form.
    TTestPlug* Plugin = nullptr;

private:
    struct TParamControl;

    void Build() override;
    void HandleMessage(TMessage& message) override;

    // SynthFormLayout.cpp
    void BuildPanels();
    void BuildWheels();
    void BuildSlider();
    void BuildSelectors();
    void BuildCombos();
    void BuildButtons();
    template <typename Control>
    Control& AddParamControl(const TParamControl& row);

    void FormCreate(TObject* sender);
    /// Every parameter control reports here.
    void TimingWheelChange(TObject* sender);
    /// Also when the about panel itself is clicked.
    void AboutBtnClick(TObject* sender);
    void SetControlsActive(bool active);

    TSynthResModule& FResources;
};

} // namespace rb
