/*
 * Moves a wheel in steps instead of by dragging: with notches of the mouse wheel, a held X button
 * or a press on a hot side, the last two repeated by a timer. Tests of the intervals call the
 * handlers and Tick directly, so they wait for no real time, while those with real buttons pump
 * messages until enough steps have come.
 */
#include "WheelTest.h"
#include "gui/core/GlyphCursors.h"
#include "gui/core/QuickTimer.h"

namespace rb {
namespace {

class WheelSteps : public TWheelTest {
protected:
    /// Widens the wheel to 64 pixels from top to bottom, so that its hot sides are 8 deep.
    void GiveHotSides() {
        Knob.SetHeight(40);
        Knob.SetHotSideY(12);
        Knob.SetOptions({wwIncMode});
    }

    // Counts from the top of the upper hot side, which begins 12 pixels above client row 0.
    TPoint BelowTop(int pixels) const { return Knob.ClientToScreen({20, pixels - 12}); }

    /// Presses without the message loop, in which the timer would tick.
    void Press(TMouseButton button, TShiftState shift = {}) { Knob.MouseDown(button, shift, 20, 20); }
    static void Tick() { RepeatTimer()->OnTimer(RepeatTimer()); }
};

TEST_F(WheelSteps, ANotchOfTheMouseWheelFollowsTheSpeedAndTheKeys) {
    // A notch gives half the speed in steps, 32 for 64; Ctrl halves that, Shift doubles it, and
    // less than one step becomes one. Alt without pauses goes straight to the end of the range.
    const struct {
        int Speed, Notches;
        WORD Key;
        int Expected;
    } cases[] = {
        {64, 1, 0, 532},         {64, -1, 0, 468},   {64, 1, VK_CONTROL, 516},
        {64, -1, VK_SHIFT, 436}, {2, 1, 0, 501},     {2, 1, VK_CONTROL, 501},
        {2, 1, VK_SHIFT, 502},   {4096, 1, 0, 1000}, {2, -1, VK_MENU, 0},
    };
    for (const auto& row : cases) {
        Knob.SetValue(500);
        Knob.MoveSpeed = row.Speed;
        TurnWheelOver(Knob, row.Notches, row.Key);
        EXPECT_EQ(Knob.Value(), row.Expected) << row.Speed << ' ' << row.Key;
    }
    EXPECT_EQ(Releases, std::ssize(cases));

    Grab();
    TurnWheel(1);
    EXPECT_EQ(Knob.Value(), 0) << "not during a drag";
}

TEST_F(WheelSteps, NotchesStopAtPausesAndAltGoesFromPauseToPause) {
    const auto turn = [&](std::initializer_list<int> directions, TShiftState shift) {
        for (const int direction : directions)
            Knob.DoMouseWheel(shift, direction * WHEEL_DELTA, {});
        return std::exchange(Changes, {});
    };
    Knob.SetPauses(std::array{510, 520, 700});
    // 532 would pass the pause at 510, so the notch ends there; only from 520 is the way free for
    // the full 32, to 552.
    EXPECT_EQ(turn({1, 1, 1, -1, -1, -1}, {}), (std::vector{510, 520, 552, 520, 510, 478}));
    EXPECT_EQ(turn({-1, 1, 1, 1, 1, -1}, {ssAlt}), (std::vector{0, 510, 520, 700, 1000, 700}));

    Knob.SetOptions({wwEndless});
    EXPECT_EQ(turn({1, -1}, {ssAlt}), (std::vector{510, 700}));
    Knob.SetPauses({});
    EXPECT_EQ(turn({1}, {ssAlt}), std::vector{1000});
    EXPECT_EQ(turn({1, -1}, {}), (std::vector{31, 1000}));
}

TEST_F(WheelSteps, AHotSideShowsItsCursorAndRepeatsWhileItIsHeld) {
    GiveHotSides();
    Knob.SetCursor(crHandPoint);
    const std::pair<int, TCursor> zones[] = {{7, crStepUp}, {8, crHandPoint}, {55, crHandPoint}, {56, crStepDown}};
    for (const auto& [y, cursor] : zones) {
        MoveMouse(BelowTop(y));
        EXPECT_EQ(Knob.Cursor(), cursor) << y;
    }

    PressButton();
    ASSERT_TRUE(PumpUntil([&] { return Changes.size() >= 3; }));
    EXPECT_TRUE(CursorShows());
    ReleaseButton();
    // Further repeats may have come before the release.
    Changes.resize(3);
    EXPECT_EQ(Changes, (std::vector{496, 492, 488}));
    EXPECT_EQ(Releases, 1);
    EXPECT_FALSE(RepeatTimer()->Enabled());

    Knob.SetValue(500);
    MoveMouse(BelowTop(0));
    const THeldKey shift(VK_SHIFT);
    DragMouse(BelowTop(0), BelowTop(10));
    EXPECT_EQ(Knob.Value(), 460) << "with Shift it is a drag";
}

TEST_F(WheelSteps, FartherOutTheRepeatGetsFasterAndThenCoarser) {
    GiveHotSides();
    // Press passes the middle of the wheel, so this move must first put the mouse over the upper
    // hot side.
    Knob.MouseMove({}, 20, -5);
    Press(mbLeft);
    // While held, the upper zone reaches down to 20, though only the top 8 pixels start it. At 25
    // pixels outside the interval is halved; at 89 the step doubles too. Row 88 mirrors -25 past
    // the bottom.
    const struct {
        int BelowTop, Interval, Step;
    } cases[] = {{7, 30, 4}, {20, 30, 4}, {21, 30, 0}, {-25, 15, 4}, {-89, 8, 8}, {-5000, 8, 32}, {88, 15, -4}};
    for (const auto& row : cases) {
        const int before = Knob.Value();
        Knob.MouseMove({ssLeft}, 20, row.BelowTop - 12);
        Tick();
        EXPECT_EQ(RepeatTimer()->Interval(), row.Interval) << row.BelowTop;
        EXPECT_EQ(Knob.Value() - before, row.Step) << row.BelowTop;
    }
}

TEST_F(WheelSteps, ASmallRangeWaitsBeforeItRepeats) {
    Knob.SetMin(480);
    Knob.SetMax(512);
    // The press steps to 504 at once, and the first wait is four times the later ones; Shift
    // halves that first wait.
    Press(mbX2);
    EXPECT_EQ(RepeatTimer()->Interval(), 240);
    Tick();
    EXPECT_EQ(RepeatTimer()->Interval(), 60);
    Knob.MouseUp(mbX2, {}, 0, 0);

    Press(mbX1, {ssShift});
    EXPECT_EQ(RepeatTimer()->Interval(), 120);
    EXPECT_EQ(Changes, (std::vector{504, 508, 504}));
}

TEST_F(WheelSteps, TheXButtonsStepWithTheCursorHidden) {
    Grab(mbX1);
    ASSERT_TRUE(PumpUntil([&] { return Knob.Value() <= 492; }));
    EXPECT_FALSE(CursorShows());
    ReleaseButton(mbX1);
    EXPECT_TRUE(CursorShows());
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(Releases, 1);
}

TEST_F(WheelSteps, ARepeatStopsOnceWhereTheLastDragBegan) {
    Press(mbLeft);
    Knob.MouseUp(mbLeft, {}, 0, 0);
    Knob.SetValue(494);
    Press(mbX2);
    Tick();
    Tick();
    // 498 + 4 would pass 500, where the earlier press began, so one step ends there and the next
    // goes on to 504.
    EXPECT_EQ(Changes, (std::vector{498, 500, 504}));

    Knob.Free();
    EXPECT_FALSE(RepeatTimer()->Enabled());
    EXPECT_TRUE(CursorShows());
}

} // namespace
} // namespace rb
