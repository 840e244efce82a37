#pragma once

#include "gui/controls/WPControlForm.h"
#include "gui/forms/CustomWPForm.h"

namespace rb {

class TQuickLabel;
class TSysBtn;

/// The panel of TBridgedEditorForm. Whoever sets OnBaseClip may replace the region that limits its painting.
class TWrapperSynthPanel : public TWPControlForm {
public:
    using TBaseClipEvent = TMethod<void(TWrapperSynthPanel& panel, TRegionHandle& region)>;

    explicit TWrapperSynthPanel(TComponent* owner);

    TRegionHandle GetRgn_BaseClip() override;

    TBaseClipEvent OnBaseClip;
};

/// What stands in the host's window while a bridged plugin's editor has a window of its own: a note saying so, and a
/// button that shows that window again, or hides it. The form itself is never shown: its SynthPanel is moved into the
/// host's window. GUI thread only.
class TBridgedEditorForm : public TCustomWPForm {
public:
    using TShowEditorEvent = TMethod<void(TBridgedEditorForm& form)>;

    explicit TBridgedEditorForm(TComponent* owner);

    TWrapperSynthPanel* SynthPanel = nullptr;
    TQuickLabel* DetachedLabel = nullptr;
    TQuickLabel* AdviceLabel = nullptr;
    TSysBtn* ShowEditorBtn = nullptr;
    /// Raised by ShowEditorBtn.
    TShowEditorEvent OnShowEditor;

protected:
    void Build() override;

private:
    TQuickLabel& AddLabel(std::wstring_view caption, int top);
    void ShowEditorBtnClick(TObject* sender);
};

} // namespace rb
