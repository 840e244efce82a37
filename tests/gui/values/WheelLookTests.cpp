/*
 * Checks what a wheel and a slider show: needle, thumb, fill bar and glow, and the display
 * position and effect level that move on with each frame. Tests step Frames by hand to look at a
 * motion on its way, or let Settle run it out before they read the end state. The slider tests
 * work out exact pixels from the bounds, the thumb and the value.
 */
#include "WheelTest.h"
#include "graphics/bitmap/DIBmpList.h"
#include "gui/controls/QuickSlider.h"
#include "gui/core/LookSettings.h"

namespace rb {
namespace {

using WheelLook = TWheelTest;

TEST_F(WheelLook, OnlyAChangeThatAsksForItIsReported) {
    Knob.SetValue(5000);
    EXPECT_EQ(Knob.Value(), 1000);
    // Values are clamped before they are compared: 2000 becomes the 1000 already in place and
    // reports nothing, while -1 becomes 0 and is the single change.
    Knob.SetValueEx(2000, true);
    Knob.SetValueEx(-1, true);
    Knob.ResetToDefault();
    // Raising the minimum does not move the value, which may therefore stand below it: still 0
    // with a minimum of 300.
    Knob.SetMin(300);
    EXPECT_EQ(Knob.Value(), 0);
    EXPECT_EQ(Changes, std::vector{0});
    EXPECT_EQ(Releases, 0);
}

TEST_F(WheelLook, GlidesToAValueFromCodeAndThenRests) {
    Knob.SetOptions({wwSmoothing});
    Knob.SetValue(1000);
    EXPECT_EQ(Knob.DisplayPos(), 0.5);
    Frames.Step();
    // The share of the way still left after one frame. A step of two frames must multiply by it
    // twice more: if 0.8 were left, the rest would be 0.5 * 0.512 = 0.256.
    const double left = (1 - Knob.DisplayPos()) / 0.5;
    ASSERT_TRUE(left > 0 && left < 1) << left;
    Frames->Step(2);
    EXPECT_NEAR(1 - Knob.DisplayPos(), 0.5 * left * left * left, 1e-9) << "it makes up for a missed frame";

    ASSERT_TRUE(Frames.Settle());
    EXPECT_EQ(Knob.DisplayPos(), 1);
    EXPECT_EQ(StaleArea(), TRect{});
    Knob.SetValue(1000);
    EXPECT_EQ(InvalidArea(Knob), TRect{});
    EXPECT_EQ(Frames->CallbackCount(), 0);
}

TEST_F(WheelLook, DoesNotGlideUnderTheMouseOrUnseen) {
    Knob.SetOptions({wwSmoothing});
    Grab();
    Raise(25);
    // Under the mouse, 600 of 1000 is shown at once; with wwTweakSmoothing the next 100 steps
    // start a glide, so the needle is still at 0.6.
    EXPECT_DOUBLE_EQ(Knob.DisplayPos(), 0.6);
    Knob.SetOptions(Knob.Options() + TWheelOptions{wwTweakSmoothing});
    Raise(25);
    EXPECT_DOUBLE_EQ(Knob.DisplayPos(), 0.6);
    ReleaseButton();

    Knob.Hide();
    Knob.SetValue(0);
    EXPECT_EQ(Knob.DisplayPos(), 0);
}

TEST_F(WheelLook, AnEndlessWheelGlidesTheShortWayRound) {
    Knob.SetValue(950);
    Knob.SetOptions({wwEndless, wwSmoothing});
    // Up across the end it is 101 steps, down it is 900, so the needle must not be seen between
    // 0.05 and 0.95. An endless wheel divides by its 1001 values, hence 50 / 1001.
    Knob.SetValue(50);
    for (int frame = 0; frame < 50; ++frame) {
        Frames.Step();
        ASSERT_TRUE(Knob.DisplayPos() >= 0.95 || Knob.DisplayPos() <= 0.05) << Knob.DisplayPos();
    }
    EXPECT_DOUBLE_EQ(Knob.DisplayPos(), 50.0 / 1001);
}

TEST_F(WheelLook, LoadingSwitchesGlidingOnForALargeRange) {
    for (const int max : {32, 33}) {
        Knob.BeginLoading();
        Knob.SetMax(max);
        Knob.EndLoading();
        EXPECT_EQ(Knob.Options().Has(wwSmoothing), max == 33);
    }
}

TEST_F(WheelLook, TheEffectFollowsThePressOrTheMouse) {
    const auto settledLevel = [&] { return Frames.Settle() ? Knob.EffectLevel() : -1; };
    Grab();
    EXPECT_TRUE(Knob.EffectLevel() > 0 && Knob.EffectLevel() < 1);
    EXPECT_EQ(settledLevel(), 1);
    ReleaseButton();
    EXPECT_EQ(settledLevel(), 0);

    const auto hover = [&](bool over) { MoveMouse(over ? CenterOf(Knob) : Panel->ClientToScreen({5, 5})); };
    hover(false);
    Knob.FXWhen = FX_OnOver;
    hover(true);
    EXPECT_EQ(settledLevel(), 1);
    {
        const TScopedValue still(AnimationLevel, 0);
        hover(false);
        EXPECT_EQ(Knob.EffectLevel(), 0);
    }

    Knob.FXBlink = FX_BlinkOnOver;
    hover(true);
    int crossings = 0;
    // An even count waits for the level to rise above 0.5 and an odd one for it to fall back, so
    // four crossings are two whole blinks.
    for (int frame = 0; frame < 400; ++frame, Frames.Step())
        crossings += (Knob.EffectLevel() > 0.5f) == (crossings % 2 == 0);
    EXPECT_GE(crossings, 4);
    hover(false);
    EXPECT_EQ(settledLevel(), 0);

    Knob.SetOptions({wwShowDisabled});
    hover(true);
    EXPECT_EQ(settledLevel(), 0);
}

TEST_F(WheelLook, TheNeedleSweepsFromTheLowerLeftToTheLowerRight) {
    const auto shade = [&](TPoint at) { return ColorAt(*Render(Knob), at.X, at.Y); };
    const TPoint tips[] = {{8, 32}, {20, 3}, {32, 32}};
    for (int position = 0; position < 3; ++position) {
        Knob.SetValue(position * 500);
        for (int tip = 0; tip < 3; ++tip)
            EXPECT_EQ(shade(tips[tip]), tip == position ? clWhite : PanelColor) << position << ' ' << tip;
    }
    // This point lies on the needle near the middle; a StartOffset of 0.5 makes the needle begin
    // farther out and leaves the point bare.
    EXPECT_EQ(shade({23, 23}), clWhite);
    Knob.StartOffset = 0.5f;
    EXPECT_EQ(shade({23, 23}), PanelColor);

    Knob.FXWhen = FX_OnDemand;
    Knob.Invalidate();
    Grab();
    EXPECT_EQ(shade(tips[2]), clRed);
    EXPECT_EQ(StaleArea(), TRect{}) << "also when no effect repaints it";
    const auto invert = [](TObject*, TColor& color) { color ^= clWhite; };
    Knob.OnAdjustColor = TOnAdjustColor::Of(invert);
    EXPECT_EQ(shade(tips[2]), clRed ^ clWhite);
}

TEST_F(WheelLook, ScalingTakesTheHotSidesAlong) {
    Knob.SetHotSideX(11);
    Knob.SetHotSideY(13);
    Knob.ChangeScale(2, 1);
    // The hot sides lie outside the wheel's 41 pixels, so the client area begins at negative
    // coordinates: doubled, it runs from -22 to 82 + 22 = 104. Working it out again must not add
    // them twice.
    EXPECT_EQ(Knob.GetClientRect(), (TRect{-22, -26, 104, 108}));
    Knob.UpdatePaintRect();
    EXPECT_EQ(Knob.GetClientRect(), (TRect{-22, -26, 104, 108}));
}

/// A vertical slider with a track of 100 pixels, one for each step.
class Slider : public TValueTest {
protected:
    // A thumb 10 high in bounds of 110 leaves the track its 100 pixels, and a speed of 16 makes a
    // pixel one step.
    Slider() {
        Thumbs.SetGlyph(Strip({20, 10}, {clBlue, clRed}).get());
        Fader.SetMax(100);
        Fader.MoveSpeed = 16;
        Fader.SetBmpList(&Thumbs);
    }

    TColor ShadeAt(int x, int y) { return ColorAt(*Render(Fader), x, y); }

    TDIBmpList& Thumbs = *CreateComponent<TDIBmpList>(Panel.get());
    TQuickSlider& Fader = AddWatched<TQuickSlider>(TRect::FromBounds(100, 100, 30, 110));
};

TEST_F(Slider, TheThumbFollowsTheValueTheSizeAndTheOrientation) {
    const auto painted = [&] { return InkOn(*Render(Fader), PanelColor); };
    EXPECT_EQ(painted(), (TRect{5, 100, 25, 110}));
    Fader.SetValue(75);
    EXPECT_EQ(painted(), (TRect{5, 25, 25, 35}));
    Fader.SetHeight(50);
    // The track is now 50 - 10 = 40 pixels, so 75 puts the thumb's top at 40 - 30 = 10.
    EXPECT_EQ(painted(), (TRect{5, 10, 25, 20}));

    Fader.SetOrientation(trHorizontal);
    EXPECT_EQ(painted(), TRect{});
    Fader.SetWidth(120);
    Fader.SetBmpList(&Thumbs);
    EXPECT_EQ(painted(), (TRect{75, 20, 95, 30}));
    EXPECT_EQ(StaleArea(), TRect{});
    TurnWheelOver(Fader, 1);
    EXPECT_EQ(Fader.Value(), 67);

    Thumbs.Free();
    EXPECT_EQ(painted(), TRect{});
}

TEST_F(Slider, AtTwiceTheDensityItIsTwiceAsLargeAndDragsHalfAsFast) {
    MainMetrics.SetPPI(192);
    ApplyMainMetrics(*Panel);
    EXPECT_EQ(Fader.FillMargins, (TRect{0, 2, 2, 4}));
    DragMouse(CenterOf(Fader), CenterOf(Fader) + TPoint{0, -40});
    EXPECT_EQ(Fader.Value(), 20);
    EXPECT_EQ(InkOn(*Render(Fader), PanelColor), (TRect{10, 160, 50, 180}));
}

TEST_F(Slider, ADragRepaintsOnlyTheThumbAndLeavesTheCursorOnIt) {
    PumpMessages();
    Fader.SetValue(20);
    // In panel coordinates, the old thumb at 200 to 210 and the new one at 180 to 190 share one
    // rectangle.
    EXPECT_EQ(InvalidArea(Fader), (TRect{105, 180, 125, 210}));

    MoveMouse(Fader.ClientToScreen({3, 50}));
    PressButton();
    EXPECT_EQ(ColorAt(*Screenshot(*Panel), 115, 185), clRed);
    MoveMouseBy(0, -40);
    ReleaseButton();
    // At 60 the thumb spans 40 to 50, so the cursor comes back at the height of its middle and
    // keeps its own x.
    EXPECT_EQ(MouseCursorPos(), Fader.ClientToScreen({3, 45}));
    EXPECT_EQ(ShadeAt(15, 45), clBlue);
    EXPECT_EQ(StaleArea(), TRect{});

    Fader.SetOptions({wwNoMouseRelocation});
    DragMouse(Fader.ClientToScreen({3, 50}), Fader.ClientToScreen({3, 30}));
    EXPECT_EQ(MouseCursorPos(), Fader.ClientToScreen({3, 50}));
}

TEST_F(Slider, TheFillBarReachesFromTheThumbToTheEndOrTheMiddle) {
    TRect bar;
    const auto noteBar = [&](TObject*, TColor&, TColor&, const TRect& rect) { bar = rect; };
    Fader.OnAdjustFilling = TOnAdjustFilling::Of(noteBar);
    Fader.FillColor = clLime;
    // The bar starts at the middle of the thumb, at 95 for the value 10 and at 25 for 80. With
    // wwCentered its other end is 55, half of the height.
    const std::tuple<TWheelOptions, int, TRect> cases[] = {
        {{wwCentered}, 10, {15, 55, 16, 95}},
        {{wwCentered}, 80, {15, 25, 16, 55}},
        {{}, 80, {15, 25, 16, 107}},
    };
    for (const auto& [options, value, expected] : cases) {
        Fader.SetOptions(options);
        Fader.SetValue(value);
        EXPECT_EQ(StaleArea(), TRect{});
        EXPECT_EQ(bar, expected);
    }
    EXPECT_EQ(ShadeAt(15, 70), clLime);
    EXPECT_EQ(ShadeAt(17, 70), PanelColor);

    Fader.FillPressedColor = clRed;
    Fader.EffectTo(true);
    Frames.Settle();
    EXPECT_EQ(ShadeAt(15, 70), clRed);
    Fader.SetAlpha(0.5f);
    EXPECT_NEAR(RedOf(ShadeAt(15, 70)), (0xFF + 0x40) / 2, 1);
}

TEST_F(Slider, TheGlowFadesEvenlyToBothSides) {
    Fader.FillColor = clRed;
    Fader.BlurAlpha = 256;
    Fader.SetValue(100);
    const auto red = [&](int fromBar) { return RedOf(ShadeAt(15 + fromBar, 60)); };
    // The glow reaches four pixels to each side of the bar at x = 15; at the fifth the plain panel
    // shows.
    for (int distance = 1; distance <= 4; ++distance) {
        EXPECT_EQ(red(distance), red(-distance));
        EXPECT_LT(red(distance), red(distance - 1));
    }
    EXPECT_GE(red(0), 254);
    EXPECT_GT(red(4), red(5));
    EXPECT_EQ(ShadeAt(20, 60), PanelColor);
}

} // namespace
} // namespace rb
