/*
 * Shows the button frame styles up and down, then glyph placements, then combo boxes. Dress gives
 * buttons and combos the same colours, corners and font, so that exhibits differ in the style,
 * options and state under test. The Add helpers return the new control, which the page owns, and
 * the page builder uses that reference to put it into a state such as down, hovered or disabled.
 */
#include "gallery/GalleryPage.h"
#include "graphics/bitmap/DIBmp.h"
#include "graphics/paint/Discs.h"
#include "graphics/paint/Fills.h"
#include "graphics/text/QuickFont.h"
#include "gui/controls/QuickCombo.h"
#include "windowing/drawing/Colors.h"

namespace rb {
namespace {

constexpr TColor Face = 0x80766A;
constexpr TColor Ink = 0xF5F0E7;
constexpr int LampSide = 20;

// Indexed by the numeric value of TBtnFrameStyle, so the order has to follow that enumeration. A
// surplus name fails to compile, but a lacking one just leaves an empty caption at the end.
constexpr std::wstring_view StyleNames[FrameStyleCount] = {
    L"Bitmap",         L"Transparent", L"Orb3D",           L"Orb3D2",       L"OrbFlat",
    L"OrbFlat2",       L"OrbGradient", L"Raised",          L"Engraved",     L"Plain",
    L"FlatBorder",     L"Glass",       L"Glass2",          L"OrbFlatOld",   L"VectorTransparent",
    L"Sober",          L"SoberCombo",  L"SoberDarkBottom", L"SoberFlat",    L"SoberLight",
    L"SoberLightFill", L"SoberGlass",  L"SoberPlain",      L"Pad",          L"TitleBar",
    L"DigiWheel",      L"SoberSunken", L"SoberOutline",    L"OutlineColor", L"OutlineTransparent",
    L"OutlineSwitch",  L"OutlineFill", L"PlainFadeIn",     L"Channel",      L"PanelTab",
    L"DistinctArrow",  L"ColorBtn",    L"Pad2Color"};

void Dress(TCustomQuickBtn& button, TBtnFrameStyle style, TTransBtnOptions options) {
    button.SetStyle(style);
    // The three options are added to those of the caller, so a caller can only extend this set.
    button.SetOptions(options + TTransBtnOptions{tbBorder, tbTransparent, tbShowPressed});
    button.SetAllCorners(BC_Rounded_Light);
    button.SetColor(Face);
    button.ExtraColor = Orange;
    button.QuickFont().SetName(L"P_Normal");
    button.QuickFont().SetColor(Ink);
}

void AddUpAndDown(TGalleryPage& page, TBtnFrameStyle style) {
    auto& pair = page.Add<TWPControl>(StyleNames[style], 104, 26);
    pair.SetColor(TGalleryPage::Background);
    for (const int down : {0, 1}) {
        // The halves start at 0 and 52 and are 50 wide, which leaves a gap of 2 between them
        // inside the 104 of the pair.
        auto& button = page.AddTo<TQuickBtn>(pair, TRect::FromBounds(down * 52, 0, 50, 26));
        Dress(button, style, {});
        button.SetCaption(down ? L"Down" : L"Up");
        button.SetValue(down);
    }
}

TQuickBtn& AddLamp(TGalleryPage& page, std::wstring_view caption, TTextAlign align) {
    // One bitmap holds both lamp images side by side, 40 by 20 in all. The dark disc is centred on
    // 9.5, the middle of columns 0 to 19, and the lit one on 29.5, the middle of columns 20 to 39.
    // SetILCount(2) then declares the two frames, which tbHasDownGlyph lets the button use.
    TDIBmp strip(2 * LampSide, LampSide, 32, false);
    // Both frames start from colour 0, whose alpha is zero, so that blending shows just the discs.
    FillRectAlpha(strip, strip.BoundsRect(), 0, FullAlpha);
    DrawAADisc(strip, 9.5f, 9.5f, 0, 7, 0xFF203020, 1);
    DrawAADisc(strip, LampSide + 9.5f, 9.5f, 0, 7, 0xFF60F040, 1);
    strip.SetILCount(2);
    strip.DrawMode = dmAlphaBlend;

    auto& button = page.Add<TQuickBtn>(caption, 84, 44);
    Dress(button, FS_Glass, {tbHasDownGlyph});
    button.SetCaption(L"Lamp");
    button.SetTextAlign(align);
    button.Glyph().Assign(&strip);
    return button;
}

TQuickCombo& AddCombo(TGalleryPage& page, std::wstring_view caption, TBtnFrameStyle style, TTextAlign align) {
    auto& combo = page.Add<TQuickCombo>(caption, 104, 24);
    Dress(combo, style, {});
    combo.SetTextAlign(align);
    combo.PopupAlign = Popup_Normal;
    combo.Items().SetText(L"-Clean\nJazz\nR&B\n-Driven\nA rather long name for a sound\nMetal");
    return combo;
}

} // namespace

void BuildButtonsPage(TGalleryPage& page) {
    page.Heading(L"Frame styles");
    // Starts at FS_Transparent, so a style numbered below it gets no exhibit. The counter is an
    // int because the enumeration has to be cast back for each call.
    for (int style = FS_Transparent; style < FrameStyleCount; ++style)
        AddUpAndDown(page, static_cast<TBtnFrameStyle>(style));

    page.Heading(L"Glyphs");
    AddLamp(page, L"Top", ttaTop);
    AddLamp(page, L"Bottom", ttaBottom).SetDown(true);
    AddLamp(page, L"Left", ttaLeft);
    AddLamp(page, L"Beside", ttaBitmapRight).SetDown(true);
    AddLamp(page, L"Disabled", ttaBitmapLeft).SetEnabled(false);

    page.Heading(L"Combo boxes");
    AddCombo(page, L"Glass", FS_Glass, ttaCenter).SetValue(1);
    AddCombo(page, L"Transparent", FS_Transparent, ttaLeft);
    AddCombo(page, L"Sober", FS_SoberCombo, ttaLeft);
    AddCombo(page, L"Hovered", FS_SoberCombo, ttaRight).SetHover(true);
    AddCombo(page, L"Long", FS_SoberCombo, ttaLeft).SetValue(2);
    TQuickCombo& hovered = AddCombo(page, L"Long, hovered", FS_SoberCombo, ttaLeft);
    hovered.SetValue(2);
    hovered.SetHover(true);
    AddCombo(page, L"Disabled", FS_Raised, ttaLeft).SetEnabled(false);
}

} // namespace rb
