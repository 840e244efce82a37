/*
 * Builds the note that fills the host's window while a bridged editor is detached: a panel with
 * two lines of text and a button. Build creates the panel first, as the labels and the button are
 * parented to it, and it is this panel that the editor moves elsewhere. A click travels from the
 * button through ShowEditorBtnClick to OnShowEditor, which the form's user must bind.
 */
#include "plugin/editors/BridgedEditorForm.h"

#include "graphics/text/QuickFont.h"
#include "gui/controls/QuickLabel.h"
#include "gui/core/ControlMetrics.h"
#include "gui/forms/SysBtn.h"

namespace rb {
namespace {

// At 96 PPI.
constexpr TSize FormSize{353, 186};
constexpr int TextLeft = 16;
constexpr int FirstLineTop = 44;
constexpr int SecondLineTop = 72;
// Centred in the form: 136 on the left, 81 wide, and 353 - 136 - 81 = 136 on the right.
constexpr TRect ButtonBounds = TRect::FromBounds(136, 116, 81, 28);

constexpr TColor PanelColor = 0x383432;
constexpr TColor TextColor = 0xE8E4E0;
constexpr TColor ButtonColor = 0x5A5450;

} // namespace

TWrapperSynthPanel::TWrapperSynthPanel(TComponent* owner) : TWPControlForm(owner) {}

// The handler gets the region by reference after the base class has made it, and what it leaves
// there is returned.
TRegionHandle TWrapperSynthPanel::GetRgn_BaseClip() {
    TRegionHandle region = TWPControlForm::GetRgn_BaseClip();
    OnBaseClip(*this, region);
    return region;
}

TBridgedEditorForm::TBridgedEditorForm(TComponent* owner) : TCustomWPForm(owner) {}

void TBridgedEditorForm::Build() {
    TCustomWPForm::Build();
    SetClientSize(FormSize.Width, FormSize.Height);
    SetCaption(L"BridgedEditorForm");

    SynthPanel = CreateComponent<TWrapperSynthPanel>(this);
    SynthPanel->SetBounds(0, 0, FormSize.Width, FormSize.Height);
    SynthPanel->SetColor(PanelColor);
    // The panel fills the form's client area for as long as the form is its parent.
    SynthPanel->SetAlign(alClient);
    SynthPanel->SetParent(this);

    // AddLabel puts its label on SynthPanel, so the panel must exist by now.
    DetachedLabel = &AddLabel(L"This plugin's editor window is detached.", FirstLineTop);
    AdviceLabel = &AddLabel(L"If you don't see it, click the button below to show it.", SecondLineTop);

    // A button without a system command, which only raises OnClick.
    ShowEditorBtn = CreateComponent<TSysBtn>(this);
    ShowEditorBtn->SetSysCommand(scNone);
    ShowEditorBtn->SetBoundsRect(ButtonBounds);
    ShowEditorBtn->SetStyle(FS_Sober);
    ShowEditorBtn->SetOptions({tbBorder, tbShowPressed});
    ShowEditorBtn->SetAllCorners(BC_Rounded_Light);
    ShowEditorBtn->SetColor(ButtonColor);
    ShowEditorBtn->QuickFont().SetName(L"P_Normal");
    ShowEditorBtn->QuickFont().SetColor(TextColor);
    ShowEditorBtn->SetCaption(L"Toggle");
    ShowEditorBtn->Hint = L"|Show plugin editor";
    ShowEditorBtn->SetCursor(crHandPoint);
    ShowEditorBtn->OnClick = Bind<&TBridgedEditorForm::ShowEditorBtnClick>(this);
    ShowEditorBtn->SetParent(SynthPanel);

    // Comes last, when all controls exist and have their parents, because the bounds set above are
    // meant for 96 PPI.
    ApplyMainMetrics(*this);
}

TQuickLabel& TBridgedEditorForm::AddLabel(std::wstring_view caption, int top) {
    TQuickLabel& label = *CreateComponent<TQuickLabel>(this);
    label.SetOptions({loHCenter, loTransparent});
    // Equal margins on both sides: 353 - 2 * 16 leaves a width of 321, in which the text is
    // centred.
    label.SetBounds(TextLeft, top, FormSize.Width - 2 * TextLeft, 20);
    label.QuickFont().SetName(L"P_Normal");
    label.QuickFont().SetColor(TextColor);
    label.SetCaption(caption);
    label.SetParent(SynthPanel);
    return label;
}

void TBridgedEditorForm::ShowEditorBtnClick(TObject*) {
    OnShowEditor(*this);
}

} // namespace rb
