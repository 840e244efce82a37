#include "gui/forms/BaseVectorForm.h"

#include "graphics/text/QuickFont.h"
#include "windowing/drawing/Font.h"

namespace rb {
namespace {

constexpr TSize DialogSize{322, 253};
constexpr int BarHeight = 26;
constexpr int ButtonSide = 21;

constexpr TColor DialogColor = 0x3B3731;
constexpr TColor TextColor = 0xD3CFC9;
constexpr TColor InactiveTextColor = 0x938F89;
constexpr TColor SizeButtonColor = 0xFEB438;
constexpr TColor ActionButtonColor = 0x3796FF;

/// The Tags of the custom-aligned controls of the top row.
constexpr int LeftRowTag = 100;
constexpr int LastRowTag = 130;

} // namespace

void TTLBaseVectorForm::Build() {
    TVectorForm::Build();
    SetBorderIcons({});
    SetClientSize(DialogSize.Width, DialogSize.Height);
    SetColor(DialogColor);
    Position = poDesigned;
    GlassFrame.SheetOfGlass = true;
    Touch.SetTabletOptions({toFlickFallbackKeys});
    OnAlignInsertBefore = Bind<&TTLBaseVectorForm::FormAlignInsertBefore>(this);
    OnAlignPosition = Bind<&TTLBaseVectorForm::FormAlignPosition>(this);
    BuildCaptionBar();
    BuildButtons();
}

void TTLBaseVectorForm::Loaded() {
    TVectorForm::Loaded();
    FixMinMaxToClient();
}

void TTLBaseVectorForm::BuildCaptionBar() {
    NewCaption = CreateComponent<TNewCaption>(this);
    TNewCaption& bar = *NewCaption;
    bar.SetBounds(0, 0, DialogSize.Width, BarHeight);
    bar.SetPadding({1, 1, 1, 2});
    bar.SetStyle(CS_Sober);
    bar.SetTextActiveColor(TextColor);
    bar.SetTextInactiveColor(InactiveTextColor);
    bar.SetTextLeft(4);
    bar.TextRightGap = 18;
    bar.Font().SetName(L"Arial");
    bar.Font().SetStyle({fsBold});
    bar.UseFontPreset(L"P_LargeTitleBar", TextColor);
    bar.SetParent(this);
}

TSysBtn* TTLBaseVectorForm::AddCaptionButton(TSysCommand command, std::wstring_view glyph, std::wstring_view hint,
                                             TColor color) {
    TSysBtn& button = *CreateComponent<TSysBtn>(this);
    button.SetSysCommand(command);
    button.SetOptions({tbTransparent});
    button.SetStyle(FS_SoberOutlineTransparent);
    button.SetAllCorners(BC_Bean);
    button.SetColor(color);
    button.SetCaption(glyph);
    button.Hint = hint;
    button.SetSpacing(1);
    button.SetCursor(crHandPoint);
    button.SetFXType(FX_Blend);
    button.FXWhen = FX_OnOver;
    button.SetQuickFlag(TQuickFlag::HotMargins, true);
    button.UseFontPreset(L"P_KVGlyphs", TextColor);
    // Alignment keeps the order of the places, and this one is left of the bar whatever width that gets.
    button.SetBounds(-ButtonSide * (NewCaption->ControlCount() + 1), 0, ButtonSide, ButtonSide);
    button.SetMargins({0, 1, 0, 1});
    button.SetAlign(alRight);
    button.SetParent(NewCaption);
    return &button;
}

void TTLBaseVectorForm::BuildButtons() {
    CloseBtn = AddCaptionButton(scClose, L"m", L"|^^Escape^Close", ActionButtonColor);
    CloseBtn->AccelKey = VK_ESCAPE;
    MaxBtn = AddCaptionButton(scMaximize, L"o", L"|Maximize / restore", SizeButtonColor);
    MinBtn = AddCaptionButton(scMinimize, L"n", L"|Minimize", SizeButtonColor);
    CaptionizeBtn = AddCaptionButton(scCaptionize, L"q", L"|Captionize", SizeButtonColor);

    MenuBtn = AddCaptionButton(scNone, L"", L"|Options", ActionButtonColor);
    MenuBtn->SetAlign(alLeft);
    MenuBtn->SetMargins({0, 1, 1, 1});
    MenuBtn->SetOptions(MenuBtn->Options() + TTransBtnOptions{tbDirectClick, tbDownArrow});
    MenuBtn->SetSpacing(5);
    MenuBtn->PopupAlign = Popup_Bottom;
    MenuBtn->PopupButton = mbLeft;
    MenuBtn->UseFontPreset(L"P_LargeTitleBar", TextColor);

    for (TSysBtn* button : {MaxBtn, MinBtn, CaptionizeBtn, MenuBtn})
        button->Hide();
}

bool TTLBaseVectorForm::FormAlignInsertBefore(TWinControl*, TControl* first, TControl* second) {
    return first->Tag < second->Tag;
}

void TTLBaseVectorForm::FormAlignPosition(TWinControl*, TControl* control, TRect& bounds, TRect& alignRect) {
    if (control->Tag < LeftRowTag || control->Tag > LastRowTag)
        return;
    const int left = control->Tag == LeftRowTag ? alignRect.Left : alignRect.Right - bounds.Width();
    bounds = TRect::FromBounds(left, alignRect.Top - Metrics().LineWidth, bounds.Width(), bounds.Height());
}

} // namespace rb
