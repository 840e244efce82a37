// The editor's controls: where they are at 96 PPI, what they are called and where they start.

#include "graphics/text/QuickFont.h"
#include "gui/controls/LineWheel.h"
#include "gui/controls/QuickBtn.h"
#include "gui/controls/QuickCombo.h"
#include "gui/controls/QuickSlider.h"
#include "gui/controls/Selector.h"
#include "gui/controls/WPControlForm.h"
#include "gui/menus/QuickPopupMenu.h"
#include "instrument/SynthForm.h"
#include "instrument/SynthRes.h"
#include "windowing/drawing/Colors.h"
#include "windowing/drawing/Font.h"

namespace rb {
namespace {

constexpr int WheelMax = 65535;
/// In sixteenths of a step for each pixel of a drag: a full wheel crosses its range in 256 pixels, and a wheel of
/// whole numbers moves one step for every eight pixels.
constexpr int FullWheelSpeed = 4096;
constexpr int NumberWheelSpeed = 2;
constexpr int WheelSlowMotionDiv = 4;
/// How far beyond a wheel it keeps the mouse, to the sides and above and below.
constexpr TSize WheelHotSides{11, 13};
constexpr int ButtonFontHeight = 16;
constexpr int ButtonFontMaxXSpacing = 8;

constexpr TSize EditorSize{396, 405};
constexpr TRect SynthPanelBounds = TRect::FromBounds(0, 0, 396, 404);
constexpr TRect AboutPanelBounds = TRect::FromBounds(15, 52, 364, 227);
constexpr TRect AboutButtonBounds = TRect::FromBounds(0, 0, 151, 46);
constexpr TColor FormColor = 5064767;
constexpr TColor GuitarNeedle = clMaroon;
constexpr TColor AmpNeedle = 15328218;
constexpr TColor PressedNeedle = 33023;

constexpr const wchar_t* ModeNames[] = {L"None",      L"AutoChords", L"PowerChords",
                                        L"Strumming", L"Solo fixed", L"Solo dynamic"};
constexpr const wchar_t* FXNames[] = {
    L"Dry",          L"AMP:Phaser",     L"AMP:Tremolo",   L"AMP:WahWah",   L"AMP:WahWah LFO", L"AMP:RingMod",
    L"AMP:Fuzz Box", L"AMP:Harmonizer", L"AMP:Talkbox",   L"MST:Chorus",   L"MST:Flanger",    L"MST:Phaser",
    L"MST:Leslie",   L"MST:Tremolo",    L"MST:Dub Delay", L"MST:Multi tap"};

void SetUpWheel(TCustomWheel& wheel, int max) {
    wheel.SetMax(max);
    wheel.MoveSpeed = max == WheelMax ? FullWheelSpeed : NumberWheelSpeed;
    wheel.SetSlowMotionDiv(WheelSlowMotionDiv);
    wheel.Touch.InteractiveGestures = {igZoom, igRotate, igTwoFingerTap};
}

void SetUpButton(TQuickBtn& button, TTransBtnOptions options) {
    button.SetOptions(options);
    button.SetParentColor(true);
    button.SetCursor(crHandPoint);
    TQuickFont& font = button.QuickFont();
    font.SetHeight(ButtonFontHeight);
    font.SetAspect(1);
    font.SetSharpness(1);
    font.YSpacing = 1;
    font.MaxXSpacing = ButtonFontMaxXSpacing;
}

} // namespace

struct TSynthEditorForm::TParamControl {
    TParam Param;
    TPoint Place;
    TSize Size;
    int Default;
    const wchar_t* Name; ///< Null for a hidden control, which only stores its parameter.

    void SetDefault(TCustomSelector& control) const {
        control.SetValueEx(Default, false);
        control.SetDefaultValue(Default);
    }
};

void TSynthEditorForm::Build() {
    TForm::Build();
    SetBorderStyle(TFormBorderStyle::None);
    SetBorderIcons({});
    SetClientSize(EditorSize.Width, EditorSize.Height);
    SetColor(FormColor);
    SetCaption(L"SynthEditorForm");
    Font().SetName(L"MS Sans Serif");
    Font().SetHeight(-11);
    KeyPreview = true;

    BuildPanels();
    BuildWheels();
    BuildSelectors();
    BuildCombos();
    BuildButtons();
    BuildSlider();
}

template <typename Control>
Control& TSynthEditorForm::AddParamControl(const TParamControl& row) {
    auto* control = CreateComponent<Control>(this);
    control->SetParent(SynthPanel);
    control->SetBounds(row.Place.X, row.Place.Y, row.Size.Width, row.Size.Height);
    control->Tag = row.Param;
    control->SetVisible(row.Name != nullptr);
    if (row.Name) {
        control->Hint = std::wstring(L"|^b^a") + row.Name;
        control->SetPopupMenu(FResources.ParamMenu);
    }
    (std::is_same_v<Control, TQuickBtn> ? control->OnClick : control->OnChange) =
        Bind<&TSynthEditorForm::TimingWheelChange>(this);
    ParamControls[row.Param] = control;
    return *control;
}

void TSynthEditorForm::BuildPanels() {
    const auto setUp = [&](TWPControl& panel, TRect bounds, TColor color, TArtwork wallpaper) {
        panel.SetParent(this);
        panel.SetBoundsRect(bounds);
        panel.SetColor(color);
        panel.SetShowHint(false);
        panel.SetNoFlicker(false);
        panel.SetTransparent(false);
        panel.SetWallPaper(FResources.Artwork[wallpaper]);
    };

    AboutPanel = CreateComponent<TWPControl>(this);
    AboutPanel->Hide();
    setUp(*AboutPanel, AboutPanelBounds, clOlive, awAbout);
    AboutPanel->SetCursor(crHandPoint);
    AboutPanel->Hint = L"|Click to hide";
    AboutPanel->OnClick = Bind<&TSynthEditorForm::AboutBtnClick>(this);

    SynthPanel = CreateComponent<TWPControlForm>(this);
    setUp(*SynthPanel, SynthPanelBounds, clGreen, awBack);
}

void TSynthEditorForm::BuildWheels() {
    static constexpr struct {
        TParamControl Control;
        TColor Needle;
        int Max = WheelMax;
    } Wheels[] = {
        {{prTone, {138, 256}, {17, 17}, 30147, L"Tone"}, GuitarNeedle},
        {{prSlap, {176, 229}, {17, 17}, 0, L"Slap Level"}, GuitarNeedle},
        {{prFret, {217, 207}, {17, 17}, 65535, L"Fret Level"}, GuitarNeedle},
        {{prHarmonic, {262, 204}, {17, 17}, 9175, L"Harmonic"}, GuitarNeedle},
        {{prDamp, {321, 217}, {17, 17}, 0, L"Damp"}, GuitarNeedle},
        {{prVelVScale, {295, 194}, {12, 12}, 655, L"Velocity VScale"}, GuitarNeedle},
        {{prVelDScale, {351, 204}, {12, 12}, 0, L"Velocity DScale"}, GuitarNeedle},
        {{prUnknown1, {204, 53}, {15, 15}, 0, nullptr}, GuitarNeedle},
        {{prUnknown2, {234, 53}, {15, 15}, 0, nullptr}, GuitarNeedle},
        {{prUnknown3, {264, 53}, {15, 15}, 0, nullptr}, GuitarNeedle},
        {{prTiming, {318, 12}, {17, 17}, 0, L"Timing"}, GuitarNeedle},
        {{prModCoarse, {52, 257}, {17, 17}, 0, L"Pitchbend 2"}, GuitarNeedle, 127},
        {{prDrive, {133, 332}, {13, 13}, 32768, L"Drive"}, AmpNeedle},
        {{prPresence, {176, 332}, {13, 13}, 32768, L"Presence"}, AmpNeedle},
        {{prFeedback, {225, 332}, {13, 13}, 0, L"Feedback"}, AmpNeedle},
        {{prEQLow, {276, 332}, {13, 13}, 36700, L"EQ Low"}, AmpNeedle},
        {{prEQMid, {318, 332}, {13, 13}, 30147, L"EQ Mid"}, AmpNeedle},
        {{prEQHigh, {360, 332}, {13, 13}, 26870, L"EQ High"}, AmpNeedle},
        {{prFXPar1, {329, 378}, {13, 13}, 7864, L"FX Parameter 1"}, AmpNeedle},
        {{prFXPar2, {367, 378}, {13, 13}, 27525, L"FX Parameter 2"}, AmpNeedle},
    };
    for (const auto& row : Wheels) {
        auto& wheel = AddParamControl<TLineWheel>(row.Control);
        SetUpWheel(wheel, row.Max);
        wheel.SetOptions({wwSmoothing, wwBigLine});
        wheel.SetHotSideX(WheelHotSides.Width);
        wheel.SetHotSideY(WheelHotSides.Height);
        wheel.SetLineColor(row.Needle);
        wheel.SetLinePressedColor(PressedNeedle);
        wheel.LineThickness = 1;
        row.Control.SetDefault(wheel);
    }
}

void TSynthEditorForm::BuildSlider() {
    constexpr TParamControl Pickup{prPickup, {167, 80}, {209, 108}, 17695, L"Pickup position"};
    auto& slider = AddParamControl<TQuickSlider>(Pickup);
    SetUpWheel(slider, WheelMax);
    slider.SetOptions({wwAutoSize, wwSmoothing, wwNoVisSmoothing});
    slider.SetOrientation(trHorizontal);
    slider.SetBmpList(FResources.PickupIL);
    slider.SetCursor(crHandPoint);
    Pickup.SetDefault(slider);
}

void TSynthEditorForm::BuildSelectors() {
    static constexpr struct {
        TParamControl Control;
        int Rows;
        TArtwork Glyph;
    } Selectors[] = {
        {{prString, {1, 86}, {57, 88}, 3, L"String"}, 7, awStrings},
        {{prCoils, {58, 86}, {48, 38}, 1, L"Coils"}, 3, awCoils},
        {{prAmpType, {6, 335}, {57, 62}, 1, L"Amp Type"}, 4, awAmp},
        {{prCabType, {66, 335}, {44, 60}, 2, L"Cabinet Type"}, 4, awCabinet},
    };
    for (const auto& row : Selectors) {
        auto& selector = AddParamControl<TSelector>(row.Control);
        selector.SetNumCols(1);
        selector.SetNumRows(row.Rows);
        selector.SetCursor(crHandPoint);
        selector.SetNoFlicker(false);
        selector.SetGlyph(FResources.Artwork[row.Glyph]);
        row.Control.SetDefault(selector);
    }
}

void TSynthEditorForm::BuildCombos() {
    static constexpr struct {
        TParamControl Control;
        std::span<const wchar_t* const> Items;
    } Combos[] = {
        {{prMode, {175, 16}, {111, 16}, 2, L"Aid"}, ModeNames},
        {{prFX, {205, 376}, {111, 16}, 14, L"FX"}, FXNames},
    };
    for (const auto& row : Combos) {
        auto& combo = AddParamControl<TQuickCombo>(row.Control);
        combo.SetOptions({tbShowPressed, tbHasDownGlyph, tbAutoSize, tbTransparent, tbDownArrow});
        combo.SetStyle(FS_Transparent);
        combo.SetSpacing(3);
        combo.SetTextAlign(ttaLeft);
        combo.SetFXType(FX_Color);
        combo.FXWhen = FX_OnOver;
        combo.QuickFont().SetName(L"P_Small");
        combo.QuickFont().SetColor(clSilver);
        combo.SetColor(clGray);
        combo.SetParentFont(false);
        combo.PopupAlign = Popup_Normal;
        combo.SetCursor(crHandPoint);
        for (const wchar_t* item : row.Items)
            combo.Items().Add(item);
        row.Control.SetDefault(combo);
    }
}

void TSynthEditorForm::BuildButtons() {
    static constexpr struct {
        TParamControl Control;
        const wchar_t* Caption;
        TArtwork Glyph;
    } Buttons[] = {
        {{prLatch, {349, 3}, {36, 43}, 0, L"Latch"}, L"LatchBtn", awLatch},
        {{prGlissando, {8, 204}, {41, 43}, 0, L"Glissando source"}, L"GlissandoBtn", awGlissando},
    };
    for (const auto& row : Buttons) {
        auto& button = AddParamControl<TQuickBtn>(row.Control);
        SetUpButton(button, {tbHasDownGlyph, tbAutoSize});
        button.SetCaption(row.Caption);
        button.PopupAlign = Popup_Normal;
        button.Glyph().LoadFromFileFrames(ArtworkPath(row.Glyph), 2);
        row.Control.SetDefault(button);
    }

    AboutBtn = CreateComponent<TQuickBtn>(this);
    AboutBtn->SetParent(SynthPanel);
    AboutBtn->SetBoundsRect(AboutButtonBounds);
    SetUpButton(*AboutBtn, {tbHasDownGlyph, tbAutoSize, tbTransparent});
    AboutBtn->SetStyle(FS_Transparent);
    AboutBtn->Tag = -1;
    AboutBtn->Hint = L"|Show info";
    AboutBtn->OnClick = Bind<&TSynthEditorForm::AboutBtnClick>(this);
}

} // namespace rb
