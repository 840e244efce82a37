#include "instrument/SynthForm.h"

#include "gui/controls/QuickBtn.h"
#include "gui/controls/WPControlForm.h"
#include "gui/core/ControlMetrics.h"
#include "instrument/TestPlug.h"

namespace rb {

TSynthEditorForm::TSynthEditorForm(TComponent* owner, TSynthResModule& resources)
    : TForm(owner), FResources(resources) {
    OnCreate = Bind<&TSynthEditorForm::FormCreate>(this);
}

void TSynthEditorForm::FormCreate(TObject*) {
    ApplyRoundedMetrics(*SynthPanel);
    ApplyRoundedMetrics(*AboutPanel);
    // Scaling leaves a panel's own place alone, but this one is shown on the scaled SynthPanel.
    const TDispMetrics& metrics = GetControlMetrics(*AboutPanel);
    AboutPanel->SetLeft(metrics.Scaled(AboutPanel->Left()));
    AboutPanel->SetTop(metrics.Scaled(AboutPanel->Top()));
}

void TSynthEditorForm::HandleMessage(TMessage& message) {
    switch (Plugin ? message.Msg : WM_NULL) {
    case WM_EngineLost:
        Plugin->FreeLostEngine();
        break;
    case WM_ShowHint:
        Plugin->ShowPostedHint();
        break;
    case WM_MoveControls:
        Plugin->MovePendingControls();
        break;
    default:
        TForm::HandleMessage(message);
    }
}

void TSynthEditorForm::TimingWheelChange(TObject* sender) {
    if (!Plugin)
        return;
    const auto& control = static_cast<TCustomSelector&>(*sender);
    Plugin->Host.OnParamChanged(Plugin->Tag, control.Tag, control.Value());
    Plugin->ProcessParam(control.Tag, control.Value(), ParamFlagSet | ParamFlagFromEditor);
}

void TSynthEditorForm::AboutBtnClick(TObject*) {
    const bool show = !AboutPanel->Visible();
    AboutPanel->SetVisible(show);
    if (show) {
        AboutPanel->SetParent(SynthPanel);
        AboutPanel->BringToFront();
    } else {
        AboutPanel->SetParent(this);
    }
    AboutBtn->Hint = show ? L"|Hide info" : L"|Show info";
    SetControlsActive(!show);
}

void TSynthEditorForm::SetControlsActive(bool active) {
    for (TCustomSelector* control : ParamControls) {
        if (dynamic_cast<TQuickBtn*>(control))
            control->SetVisible(active);
        else
            control->SetEnabled(active);
    }
}

} // namespace rb
