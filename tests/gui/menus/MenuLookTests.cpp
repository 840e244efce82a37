/*
 * Checks how the look of a menu is worked out: its sizes from a scale, its colours from a few base
 * colours, and its transparency from global settings and the desktop compositor. The first tests
 * each work on a look of their own. The last one changes global state instead, so it swaps the
 * table of system functions and puts settings back when it ends.
 */
#include "foundation/NewerApis.h"
#include "gui/core/LookSettings.h"
#include "gui/menus/QuickMenuProp.h"
#include "runtime/Scope.h"

#include <gtest/gtest.h>

namespace rb {
namespace {

TQuickMenuProp& Reset(TQuickMenuProp& look, float scale = 1) {
    look.ResetFonts();
    look.SetScale(scale);
    return look;
}

TEST(MenuLook, ScalesItsTextFurtherDownThanItsLengths) {
    struct TCase {
        float Scale;
        std::array<float, MenuFontCount> Heights;
        int Border, Gutter, ShortcutGap, Margin;
    };
    // At 0.5 the first font shrinks by 9/11, from 11 to 9, and the third from 9 to 81/11, while
    // the lengths stay as they are at 1. Above 1 the fourth font grows more slowly than the rest:
    // 17.6 at scale 2, where the first has 22.
    const TCase cases[] = {
        {0.5f, {9, 9, 81.0f / 11, 9, 16, 9}, 2, 16, 22, 2},
        {1, {11, 11, 9, 11, 16, 9}, 2, 16, 22, 2},
        {1.5f, {16.5f, 16.5f, 13.5f, 14, 24, 13.5f}, 2, 24, 33, 3},
        {2, {22, 22, 18, 17.6f, 32, 18}, 3, 32, 44, 4},
    };
    for (const TCase& expected : cases) {
        SCOPED_TRACE(expected.Scale);
        TQuickMenuProp look;
        Reset(look, expected.Scale);
        for (int font = 0; font < MenuFontCount; ++font)
            EXPECT_NEAR(look.MenuFonts[font].Height(), expected.Heights[font], 1e-4) << font;
        EXPECT_EQ(look.BorderWidth, expected.Border);
        EXPECT_EQ(look.GutterWidth, expected.Gutter);
        EXPECT_EQ(look.ShortcutGap, expected.ShortcutGap);
        EXPECT_EQ(look.ContentMargins.Top, expected.Margin);
        EXPECT_EQ(look.LineThickness, 1);
        EXPECT_GT(look.ItemHeight, look.TitleHeight);
    }
}

TEST(MenuLook, StaysLightWithDarkTextWhenTinted) {
    TQuickMenuProp look;
    Reset(look).Tint(MakeColor(110, 130, 178));
    EXPECT_GT(ColorLuminance(look.BackColor), 170);
    // The background must keep some of the blue tint, not just turn pale.
    EXPECT_GT(BlueOf(look.BackColor), RedOf(look.BackColor) + 15);
    EXPECT_EQ(look.TextColor, 0u);
    EXPECT_GT(ColorLuminance(look.HotTextColor), ColorLuminance(look.HotBackColor) + 100);
}

TEST(MenuLook, DerivesPalettes) {
    TQuickMenuProp look;
    Reset(look).SetColorsFromBase(0xFFFFFF, 0x204060);
    EXPECT_EQ(look.BackColor, 0x5B5B5Bu);
    EXPECT_EQ(look.FrameColor, 0x101010u);
    // This is 0x204060 with 0x98 added to each channel, so the differences between the channels
    // survive the brightening.
    EXPECT_EQ(look.HotTextColor, 0xB8D8F8u);
    EXPECT_EQ(look.ContentMargins, TMargins{});

    const TColor separator = look.SeparatorColor;
    look.SetColorsEx(0xC0C0C0, 0x404040, 0, 0xFFFFFF, 2);
    EXPECT_EQ(look.SeparatorColor, separator);
    look.FadeTextColors(128);
    // Half way between the 0 and the 0xC0C0C0 passed above, as 128 is half of 256.
    EXPECT_EQ(look.TextColor, 0x606060u);
}

TEST(MenuLook, FollowsTheLookSettingsAndTheCompositor) {
    const TScopedValue apis(NewerApis, TNewerApis{});
    // The level is copied here, before the test changes it. Being declared after the table swap,
    // this runs before the real table returns.
    const TFinally restore([level = AnimationLevel] {
        SetMenuTransparency(1);
        SetAnimationLevel(level);
    });
    SetAnimationLevel(1);
    EXPECT_EQ(MenuAlphaMode, TMenuAlphaMode::Layered);
    EXPECT_EQ(GlobalMenuProp().ContentMargins, TMargins{});
    SetInputDeviceType(InputDeviceType, true);
    EXPECT_EQ(GlobalMenuProp().BaseAlpha, 251);

    // Static, because a lambda that captures nothing, as a plain function pointer requires, can
    // still reach it.
    static BOOL composing;
    NewerApis.DwmEnableBlurBehindWindow = [](HWND, const DWM_BLURBEHIND*) { return S_OK; };
    NewerApis.DwmExtendFrameIntoClientArea = [](HWND, const MARGINS*) { return S_OK; };
    NewerApis.DwmIsCompositionEnabled = [](BOOL* on) { return *on = composing, S_OK; };
    for (const BOOL on : {FALSE, TRUE}) {
        composing = on;
        // The mode is not worked out on each read; this call makes it follow the new answer of the
        // compositor.
        UpdateQuickMenuAnimLevel();
        EXPECT_EQ(MenuAlphaMode, on ? TMenuAlphaMode::Composed : TMenuAlphaMode::Opaque);
    }

    SetMenuTransparency(0);
    SetInputDeviceType(InputDeviceType, true);
    EXPECT_EQ(MenuAlphaMode, TMenuAlphaMode::Opaque);
    EXPECT_EQ(GlobalMenuProp().BaseAlpha, 255);
}

} // namespace
} // namespace rb
