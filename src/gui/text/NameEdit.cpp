// The name dialog's controls, their look and its keys.

#include "gui/text/NameEdit.h"

#include "graphics/text/Glyphs.h"
#include "graphics/text/QuickFont.h"
#include "gui/controls/QuickCombo.h"
#include "gui/controls/QuickLabel.h"
#include "gui/core/LookSettings.h"
#include "gui/menus/QuickPopupMenu.h"
#include "gui/text/QuickMemo.h"
#include "windowing/Application.h"

#include <commdlg.h>
#include <random>

namespace rb {
namespace {

// Builds the rename form, answers its keys and holds its colours and icon code. Build makes the
// menus first and then the buttons that open them; FormCreate, bound there, later derives the
// caption bar's colours from the form's own. The buttons themselves are the store: SetColor and
// SetIcon write to them, and Color1, Color2 and Icon read back from them. Keys, menu previews and
// the system colour dialog all go through those two setters, which keeps the edit's selection and
// the icon's glyph in step with the values.
constexpr TSize DialogSize{233, 75};
constexpr TColor DialogColor = 0x2B2721;
constexpr TColor NameColor = 0xF5F0E7;
constexpr TColor ColorButtonColor = 0x666057;
constexpr TColor ColorButtonTextColor = 0xC6C0B7;
constexpr TColor IconButtonColor = 0x3796FF;
constexpr TColor IconButtonGlyphColor = 0xD3CFC9;
constexpr TColor AcceptColor = 0x00A5FF;

/// The edit leaves this much below it for the caption bar.
constexpr int BarRoom = 22;
constexpr TSize ColorButtonSize{42, 43};
constexpr int IconButtonSide = 29;
constexpr int OkButtonSide = 21;
/// How much lighter than the form the caption's text is.
constexpr int CaptionTextLift = 64;

/// The glyph heights of the icon button, at 96 PPI: with an icon, and with only the drop arrow.
constexpr float IconGlyphHeight = 16;
constexpr float EmptyIconHeight = 26;

/// The lightness of the edit's selection, which takes its hue and saturation from colour 1. Being fixed, it keeps the
/// light text readable on the selection whatever the colour.
constexpr float SelectionLightness = 0.38F;
// The edit's selection colour carries an alpha byte on top and has red and blue swapped against a
// TColor. This supplies the full alpha.
constexpr TAlphaColor OpaqueSelection = 0xFF000000;

// ChooseColorW reads and writes 16 entries through a bare pointer, so the array it gets must not
// be shorter. The same number sets the hue step between the entries.
constexpr int CustomColorCount = 16;

// Seeded on the first call and kept for the process. Drawing from it is not synchronised, so it
// belongs to the GUI thread.
std::minstd_rand& Random() {
    static std::minstd_rand generator(GetTickCount());
    return generator;
}

// Gives 0 to count - 1, as both bounds of the distribution are inclusive: a count of 525 yields 0
// to 524. The test comes first because a count of 0 would ask for the range 0 to -1, which the
// distribution does not allow.
int RandomBelow(int count) {
    return count <= 0 ? 0 : std::uniform_int_distribution<int>(0, count - 1)(Random());
}

TQuickPopupMenu* NewMenu(TComponent* owner, bool pickerLook) {
    auto* menu = CreateComponent<TQuickPopupMenu>(owner);
    menu->AutoPopup = false;
    // Captions must stay as they were given: PresetClick copies one into the edit as the name, and
    // DrawIconItem draws one as a glyph.
    menu->AutoHotkeys = maManual;
    if (pickerLook)
        menu->SetOptions(menu->Options() +
                         TQuickPopupOptions{poHideGutter, poHideSubArrows, poMultiAlphaBlend, poScrollOnMouseWheel});
    return menu;
}

// Adapts ShowNameEdit to the combo boxes' hook, leaving the font size and flags at their defaults,
// so the dialog comes without colour, icon or presets.
bool NameEditForCombo(TPoint screenPoint, std::wstring_view title, std::wstring& name) {
    return ShowNameEdit(screenPoint.X, screenPoint.Y, title, name);
}

} // namespace

void TNameEditForm::Build() {
    // The base comes first, since BuildCaptionButtons uses a caption bar, a menu button and a
    // close button that nothing here creates.
    TTLBaseVectorForm::Build();
    SetClientSize(DialogSize.Width, DialogSize.Height);
    SetColor(DialogColor);
    Font().SetName(L"Arial");
    // The form has to see keys before the focused edit does, or Enter and the function keys would
    // not reach NameEditKeyDown.
    KeyPreview = true;
    OnActivate = Bind<&TNameEditForm::FormActivate>(this);
    OnCreate = Bind<&TNameEditForm::FormCreate>(this);
    OnKeyDown = Bind<&TNameEditForm::NameEditKeyDown>(this);
    // The menus precede the buttons because SetPopupMenu is handed the pointers in ColMenu,
    // IconMenu and PresetsMenu, which are null until this has run.
    BuildMenus();
    BuildColorButtons();
    BuildSearchLabel();
    BuildIconButton();
    BuildCaptionButtons();
    BuildNameEdit();
}

void TNameEditForm::BuildMenus() {
    // One menu serves both colour buttons. Its Tag, set in ColorBtnBeforePopup, tells which of
    // them it is open for.
    ColMenu = NewMenu(this, true);
    ColMenu->OnPopup = Bind<&TNameEditForm::ColMenuPopup>(this);
    ColMenu->OnSelectItem = Bind<&TNameEditForm::ColMenuSelectItem>(this);
    ColMenu->OnOpenWindow = Bind<&TNameEditForm::ColMenuOpenWindow>(this);
    IconMenu = NewMenu(this, true);
    IconMenu->OnPopup = Bind<&TNameEditForm::IconMenuPopup>(this);
    IconMenu->OnSelectItem = Bind<&TNameEditForm::IconMenuSelectItem>(this);
    IconMenu->OnOpenWindow = Bind<&TNameEditForm::IconMenuOpenWindow>(this);
    PresetsMenu = NewMenu(this, false);
    PresetsMenu->OnOpenWindow = Bind<&TNameEditForm::PresetsMenuOpenWindow>(this);
}

void TNameEditForm::BuildColorButtons() {
    constexpr std::wstring_view Hints[] = {L"|^^F2 / F3^Select color",
                                           L"|^d^^F2 / F3^Select color 2 (Shift + right click to copy color 1)"};
    for (const int which : {1, 2}) {
        TQuickBtn& button = *CreateComponent<TQuickBtn>(this);
        (which == 1 ? Color1Btn : Color2Btn) = &button;
        // ColorBtnMouseDown and ColorBtnBeforePopup learn from the Tag which button they were
        // called for.
        button.Tag = which;
        // Counted from the right edge: button 1 starts at 233 - 42 = 191 and button 2 at 233 - 84
        // = 149, so button 2 ends where button 1 begins. The shaped corners below are the ones
        // along that shared edge.
        button.SetBounds(DialogSize.Width - ColorButtonSize.Width * which, 0, ColorButtonSize.Width,
                         ColorButtonSize.Height);
        button.SetMargins({0, 2, 2, 2});
        button.SetCursor(crHandPoint);
        button.Hint = Hints[which - 1];
        button.SetColor(ColorButtonColor);
        button.SetPopupMenu(ColMenu);
        button.SetStyle(FS_ColorBtn);
        (which == 1 ? button.TopLeftCorner : button.TopRightCorner) = BC_Arrow_Out_H;
        (which == 1 ? button.BottomLeftCorner : button.BottomRightCorner) = BC_Arrow_Out_H;
        button.UseFontPreset(L"Tessa fonts", ColorButtonTextColor);
        // Only the left button opens the menu. The right and middle buttons are left to
        // ColorBtnMouseDown.
        button.PopupButton = mbLeft;
        button.BeforePopup = Bind<&TNameEditForm::ColorBtnBeforePopup>(this);
        button.OnMouseDown = Bind<&TNameEditForm::ColorBtnMouseDown>(this);
        button.SetVisible(false);
        button.SetParent(this);
    }
}

void TNameEditForm::BuildSearchLabel() {
    SearchLabel = CreateComponent<TQuickLabel>(this);
    TQuickLabel& label = *SearchLabel;
    label.Tag = -1;
    label.SetMargins({2, 2, 0, BarRoom});
    label.SetCaption(std::wstring(1, Glyph::Search));
    label.UseFontPreset(L"P_KVGlyphs", NameColor);
    label.SetOptions({loAutoWidth, loVCenterUpper, loTransparent, loNoClicks});
    label.SetVisible(false);
    label.SetAlign(alLeft);
    label.SetParent(this);
}

void TNameEditForm::BuildIconButton() {
    IconBtn = CreateComponent<TSysBtn>(this);
    TSysBtn& button = *IconBtn;
    button.SetSysCommand(scNone);
    button.SetBounds(0, 0, IconButtonSide, IconButtonSide);
    // The bottom margin is 20, two less than the edit's, so the button reaches slightly lower than
    // the text.
    button.SetMargins({0, 0, 0, BarRoom - 2});
    button.SetCaption(std::wstring(1, Glyph::PickIcon));
    button.Hint = L"|^^F5^Icon";
    button.SetPopupMenu(IconMenu);
    button.SetOptions(button.Options() + TTransBtnOptions{tbDirectClick, tbTransparent});
    button.SetStyle(FS_SoberOutlineTransparent);
    button.SetAllCorners(BC_Bean);
    button.UseFontPreset(L"P_KVGlyphs", IconButtonGlyphColor);
    button.SetColor(IconButtonColor);
    button.PopupAlign = Popup_Bottom;
    button.PopupButton = mbLeft;
    button.BeforePopup = Bind<&TNameEditForm::IconBtnBeforePopup>(this);
    button.SetCursor(crHandPoint);
    button.SetVisible(false);
    button.SetAlign(alLeft);
    button.SetParent(this);
}

void TNameEditForm::BuildCaptionButtons() {
    NewCaption->SetWidth(DialogSize.Width);
    NewCaption->SetTextLeft(45);
    NewCaption->QuickFont().SetName(L"P_TitleBar");

    MenuBtn->Hint = L"|Presets";
    MenuBtn->SetPopupMenu(PresetsMenu);
    // Shares the icon button's handler, which works out its offsets from MenuBtn.
    MenuBtn->BeforePopup = Bind<&TNameEditForm::IconBtnBeforePopup>(this);

    OkBtn = AddCaptionButton(scModalOk, std::wstring(1, Glyph::Check), L"|Accept", AcceptColor);
    OkBtn->SetBounds(0, 0, OkButtonSide, OkButtonSide);
    OkBtn->SetAlign(alLeft);
    OkBtn->AccelKey = VK_RETURN;
    OkBtn->QuickFont().SetFile(GlyphFontFile);

    // Accept, presets and close stand in that order at the left end of the bar, and the caption follows.
    CloseBtn->SetAlign(alLeft);
    CloseBtn->SetMargins({0, 1, 3, 1});
    int left = 0;
    // The lefts become 21, 42 and 63. With controls aligned to the left, the rising positions
    // decide their order, not the distances.
    for (TSysBtn* button : {OkBtn, MenuBtn, CloseBtn})
        button->SetLeft(left += OkButtonSide);
}

void TNameEditForm::BuildNameEdit() {
    NameEdit = CreateComponent<TQuickEdit>(this);
    TQuickEdit& edit = *NameEdit;
    edit.SetMargins({2, 2, 2, BarRoom});
    edit.SetScrollerSize(0);
    edit.SetScrollerColor(DialogColor);
    edit.SetHMax(43);
    edit.SetBorderStyle(bsNone);
    edit.SetAlpha(0);
    edit.UseFontPreset(L"P_Large", NameColor);
    edit.SetOptions({qmSingleLine, qmNoUnfocus});
    edit.SetTransparent(true);
    edit.SetText(L"Name");
    // Takes what the left-aligned label and icon button leave free.
    edit.SetAlign(alClient);
    edit.SetParent(this);
    // A tab position counts among the parent's controls, so it is set once the edit has its
    // parent.
    edit.SetTabOrder(0);
}

// Handlers

void TNameEditForm::FormCreate(TObject*) {
    ApplyFrameKind(TFrameKind::Thin);
    Style = fsFlat;
    Options.Include(wpNoFocusAnim);

    TNewCaption& bar = *NewCaption;
    // The order matters from here on: the close button takes the bar's active text colour before
    // that is overwritten further down, and the other buttons then copy from the close button.
    bar.SetTextInactiveColor(ShiftColorLevel(Color(), CaptionTextLift));
    CloseBtn->SetColor(bar.TextActiveColor());
    CloseBtn->QuickFont().SetColor(bar.TextInactiveColor());
    for (TSysBtn* button : {MenuBtn, OkBtn}) {
        button->SetColor(CloseBtn->Color());
        button->QuickFont().SetColor(CloseBtn->QuickFont().Color());
    }
    IconBtn->SetColor(CloseBtn->Color());
    IconBtn->QuickFont().SetColor(CloseBtn->Color());
    // The caption now looks the same whether the form is active or not. BuildColorMenu also starts
    // from this colour for its first item.
    bar.SetTextActiveColor(bar.TextInactiveColor());
    NameEdit->LeftMargin = 1;
    NameEdit->TopMargin = 0;
    // The dialog puts the bar under the edit itself.
    bar.SetAlign(alNone);
}

// On a touch device the presets open as soon as the form is activated, provided their button is
// shown.
void TNameEditForm::FormActivate(TObject*) {
    if (MenuBtn->Visible() && InputDeviceType == TouchDevice)
        MenuBtn->OpenPopup(false);
}

// Shift directs F2 and F3 to button 2, but only while that button is visible. Otherwise Shift+F2
// picks a random colour for button 1, just as F2 does.
void TNameEditForm::NameEditKeyDown(TObject*, WORD& key, TShiftState shift) {
    const bool toSecond = shift.Has(ssShift) && Color2Btn->Visible();
    switch (key) {
    case VK_RETURN:
        ModalResult = mrOk;
        break;
    case VK_F2:
        if (toSecond)
            SetColor(Color1(), 2);
        else
            SetColor(RandomPaletteColor(), 1);
        break;
    case VK_F3:
        SetColor(MostRecentColor(), toSecond ? 2 : 1);
        break;
    case VK_F5:
        ShowIconName();
        break;
    default:
        return;
    }
    // Zero marks the key as handled, so the edit does not act on it too. Other keys have returned
    // above and pass through unchanged.
    key = 0;
}

// Replaces the typed name with the icon's and selects it, so that further typing overwrites it.
// Without a real icon the name stays as it is.
void TNameEditForm::ShowIconName() {
    if (!IsIconCode(Icon()))
        return;
    NameEdit->SetText(MixerIconName(Icon()));
    NameEdit->SelectAll();
}

int TNameEditForm::RandomPaletteColor() const {
    return static_cast<int>(PaletteColor(RandomBelow(PaletteSize)));
}

// An empty first entry has colour 0, in which case button 1's present colour stands in.
int TNameEditForm::MostRecentColor() const {
    const int recent = RecentColors().front().Color;
    return recent != 0 ? recent : Color1();
}

// Colour and icon

void TNameEditForm::SetColor(int color, int which) {
    ColorButton(which).SetColor(static_cast<TColor>(color));
    const THsl hsl = ColorToHsl(static_cast<TColor>(color));
    const TColor selection = HslToColor(hsl.Hue, SelectionLightness, hsl.Saturation);
    NameEdit->SetSelColor(OpaqueSelection | SwapRedBlue(selection));
    NameEdit->Invalidate();
}

int TNameEditForm::Color1() const {
    return static_cast<int>(Color1Btn->Color());
}

int TNameEditForm::Color2() const {
    return static_cast<int>(Color2Btn->Color());
}

int TNameEditForm::Icon() const {
    return IconBtn->Tag;
}

void TNameEditForm::SetIcon(int code) {
    // The Tag is the only place that holds the code, and Icon reads it from there.
    IconBtn->Tag = code;
    const bool hasGlyph = code > NoIcon;
    // Code 5, for example, shows character 0xF405. Code 0 and the negative ones leave the caption
    // empty and bring up the arrow.
    IconBtn->SetCaption(hasGlyph ? std::wstring(1, IconGlyph(code)) : std::wstring());
    TTransBtnOptions options = IconBtn->Options();
    options.Put(tbDownArrow, !hasGlyph);
    IconBtn->SetOptions(options);
    IconBtn->QuickFont().SetHeight(Metrics().ScaledF(hasGlyph ? IconGlyphHeight : EmptyIconHeight));
}

void TNameEditForm::OpenColorDialog(int which) {
    const TColor start = Color1Btn->Color();
    std::array<COLORREF, CustomColorCount> custom{};
    THsl hsl = ColorToHsl(start);
    // Offers 16 variants of the starting colour with equal lightness and saturation, each a
    // sixteenth of the hue circle further on. Taking off the floor wraps the hue into 0 to 1: 0.95
    // becomes 1.0125 and then 0.0125. The last entry is back at the starting hue.
    for (COLORREF& color : custom) {
        hsl.Hue += 1.0F / CustomColorCount;
        hsl.Hue -= std::floor(hsl.Hue);
        color = HslToColor(hsl.Hue, hsl.Lightness, hsl.Saturation);
    }
    CHOOSECOLORW dialog{};
    dialog.lStructSize = sizeof(dialog);
    // Asks for the handle only if there is one, so that opening the dialog does not create the
    // form's window.
    dialog.hwndOwner = HandleAllocated() ? ExistingHandle() : nullptr;
    dialog.rgbResult = start & 0xFFFFFF;
    dialog.lpCustColors = custom.data();
    dialog.Flags = CC_FULLOPEN | CC_RGBINIT;
    // The call returns false on cancelling or failure, and the button then keeps its colour.
    if (ChooseColorW(&dialog))
        SetColor(static_cast<int>(dialog.rgbResult), which);
}

void InitNameEdit() {
    OnComboNameEdit = Bind<&NameEditForCombo>();
}

} // namespace rb
