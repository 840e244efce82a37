#include "gui/menus/QuickMenuProp.h"

#include "foundation/NewerApis.h"
#include "graphics/DispMetrics.h"
#include "gui/core/LookSettings.h"
#include "gui/core/MenuEvents.h"
#include "windowing/drawing/Colors.h"

#include <algorithm>

namespace rb {
namespace {

constexpr TColor StandardBackColor = 0x00C7C2B9;
constexpr TColor StandardHotBackColor = 0x00756C5E;
constexpr int OpaqueBaseAlpha = 255;
constexpr int StandardBaseAlpha = 251;
constexpr int DarkBaseAlpha = 236;
constexpr int StandardAlphaStep = 40;

constexpr float SmallestMenuScale = 9.0f / 11;
constexpr float LightFontScale = 2; ///< From here on the strokes of the normal font look heavy.
constexpr float ItemFontHeight = 11;
constexpr float TitleFontHeight = 9;
constexpr float LargeGlyphHeight = 16;
constexpr float SmallGlyphHeight = 9;
constexpr float FullShortcutHeight = 14; ///< Shortcuts are as high as captions up to this, and then fall behind.
constexpr float ShortcutShare = 0.8f;
constexpr double RowScale = 1.25;

/// A length of the look at scale 1.
struct TScaledLength {
    int TQuickMenuValues::*Field;
    double Length;
    int Least;
};

constexpr TScaledLength ScaledLengths[] = {
    {&TQuickMenuValues::BorderWidth, 1.4, 2}, {&TQuickMenuValues::ColumnGap, 0.6, 0},
    {&TQuickMenuValues::TitleIndent, 3, 0},   {&TQuickMenuValues::LineThickness, 0.45, 1},
    {&TQuickMenuValues::LineMargin, 3, 0},    {&TQuickMenuValues::ShortcutGap, 22, 0},
    {&TQuickMenuValues::NoGutterWidth, 3, 0}, {&TQuickMenuValues::NoArrowWidth, 8, 0},
    {&TQuickMenuValues::GlyphInset, 8, 0},
};

std::unique_ptr<TQuickMenuProp> StandardLook;

constexpr TMargins AllSides(int margin) {
    return {margin, margin, margin, margin};
}

void ResetStandardLook() {
    StandardLook->ResetFonts();
}

void SetStandardMargin(int margin) {
    StandardLook->ContentMargins = AllSides(margin);
}

} // namespace

TMenuAlphaMode MenuAlphaMode = TMenuAlphaMode::Opaque;

void TQuickMenuProp::ResetFonts() {
    MenuFonts[mfItem].SetName(PopupsMetrics.Scale >= LightFontScale ? L"P_NormalLight" : L"P_Normal");
    for (const TMenuFont variant : {mfDefaultItem, mfTitle, mfShortcut})
        MenuFonts[variant].AssignParams(MenuFonts[mfItem]);
    MenuFonts[mfDefaultItem].SetWeight(0.5f);
    MenuFonts[mfTitle].SetWeight(0.2f);
    MenuFonts[mfTitle].XSpacing = 0.5;
    MenuFonts[mfShortcut].SetItalic(0.75f);
    MenuFonts[mfShortcut].SetAspect(0.97f);
    MenuFonts[mfShortcut].SetWeight(0.25f);
    for (const TMenuFont glyphs : {mfLargeGlyph, mfSmallGlyph})
        MenuFonts[glyphs].SetName(L"P_KVGlyphs");

    SetColors(StandardBackColor, StandardHotBackColor, MenuColorsShaded);
    BaseAlpha = MenuAlphaMode == TMenuAlphaMode::Opaque ? OpaqueBaseAlpha : StandardBaseAlpha;
    AlphaStep = StandardAlphaStep;
    MinWidth = 0;
    TextInset = 0;
    SetScale(PopupsMetrics.Scale);
}

void TQuickMenuProp::SetScale(float scale) {
    MenuScale = std::max(scale, SmallestMenuScale);
    const float wholeScale = std::max(MenuScale, 1.0f);

    const float textHeight = MenuScale * ItemFontHeight;
    MenuFonts[mfItem].SetHeight(textHeight);
    MenuFonts[mfDefaultItem].SetHeight(textHeight);
    MenuFonts[mfShortcut].SetHeight(
        std::max(std::min(MenuFonts[mfItem].Height(), FullShortcutHeight), textHeight * ShortcutShare));
    MenuFonts[mfTitle].SetHeight(MenuScale * TitleFontHeight);
    MenuFonts[mfLargeGlyph].SetHeight(wholeScale * LargeGlyphHeight);
    MenuFonts[mfSmallGlyph].SetHeight(wholeScale * SmallGlyphHeight);

    GutterWidth = ArrowWidth = Round(MenuFonts[mfLargeGlyph].Height());
    ItemHeight = MenuFonts[mfItem].RowHeight(RowScale);
    TitleHeight = MenuFonts[mfTitle].RowHeight(RowScale);
    ContentMargins = AllSides(Round(MenuScale * 2));
    CaptionGlyphWidth = 0;
    for (const TScaledLength& length : ScaledLengths)
        this->*length.Field = std::max(length.Least, Round(wholeScale * length.Length));
}

void TQuickMenuProp::SetColors(TColor back, TColor hotBack, int style) {
    SetColorsEx(back, hotBack, clBlack, ShiftColorLevel(hotBack, 136), style);
}

void TQuickMenuProp::SetColorsEx(TColor back, TColor hotBack, TColor text, TColor hotText, int style) {
    FrameColor = ShiftColorLevel(back, -168);
    BackColor = back;
    HotBackColor = hotBack;
    TextColor = text;
    HotTextColor = hotText;
    if (style == MenuColorsPlain) {
        DisabledTextColor = MixColors(text, back, 58);
        SeparatorColor = clBlack;
        TitleTextColor = MixColors(back, clBlack, 192);
    } else if (style == MenuColorsShaded) {
        DisabledTextColor = MixColors(hotBack, back, 110);
        SeparatorColor = DisabledTextColor;
        TitleTextColor = ShiftColorLevel(SeparatorColor, 68);
    }
}

void TQuickMenuProp::Tint(TColor color) {
    constexpr float MostSaturation = 0.3f;
    SetColors(ColorWithHueOf(BackColor, color, MostSaturation), ColorWithHueOf(HotBackColor, color, MostSaturation),
              MenuColorsShaded);
}

void TQuickMenuProp::SetColorsFromBase(TColor base, TColor hotBack) {
    const int luminance = ColorLuminance(base);
    const int toBack = std::max(32 - luminance, -164);
    SetColors(ShiftColorLevel(base, toBack), hotBack, MenuColorsShaded);
    FrameColor = ShiftColorLevel(base, 16 - luminance);
    SeparatorColor = ShiftColorLevel(base, toBack + 20);
    TitleTextColor = ShiftColorLevel(base, toBack + 112);
    TextColor = ShiftColorLevel(base, 16);
    HotTextColor = ShiftColorLevel(HotBackColor, 152);
    DisabledTextColor = ShiftColorLevel(base, toBack + 24);
    ContentMargins = {};
    BaseAlpha = DarkBaseAlpha;
}

void TQuickMenuProp::FadeTextColors(int weight) {
    TextColor = MixColors(TextColor, BackColor, weight);
    DisabledTextColor = MixColors(DisabledTextColor, BackColor, weight);
    TitleTextColor = MixColors(TitleTextColor, SeparatorColor, weight);
    HotTextColor = MixColors(HotTextColor, HotBackColor, weight);
}

void CopyQuickMenuProp(TQuickMenuProp& target, const TQuickMenuProp& source) {
    for (std::size_t i = 0; i < target.MenuFonts.size(); ++i)
        target.MenuFonts[i].AssignParams(source.MenuFonts[i]);
    static_cast<TQuickMenuValues&>(target) = source;
}

TQuickMenuProp& GlobalMenuProp() {
    return *StandardLook;
}

void UpdateQuickMenuAnimLevel() {
    if (MenuTransparency == 0 || AnimationLevel <= 0)
        MenuAlphaMode = TMenuAlphaMode::Opaque;
    else if (IsDwmAvailable())
        MenuAlphaMode = IsCompositionEnabled() ? TMenuAlphaMode::Composed : TMenuAlphaMode::Opaque;
    else
        MenuAlphaMode = TMenuAlphaMode::Layered;
}

void InitMenuLook() {
    UpdateQuickMenuAnimLevel();
    StandardLook = std::make_unique<TQuickMenuProp>();
    ResetStandardLook();
    MenuEvents.OnResetFonts = Bind<&ResetStandardLook>();
    MenuEvents.OnAnimationModeChanged = Bind<&UpdateQuickMenuAnimLevel>();
    MenuEvents.OnContentMarginChanged = Bind<&SetStandardMargin>();
}

void DoneMenuLook() {
    MenuEvents.OnResetFonts = nullptr;
    MenuEvents.OnAnimationModeChanged = nullptr;
    MenuEvents.OnContentMarginChanged = nullptr;
    StandardLook.reset();
}

} // namespace rb
