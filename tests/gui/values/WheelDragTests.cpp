/*
 * Drags a wheel with mouse, pen, fingers and gestures and checks the value, the reports and what
 * the drag leaves behind: capture, hidden cursor, timer and frame callbacks. The wheel starts at
 * 500 in a range of 0 to 1000, and a pixel of plain dragging is worth four steps, so ten pixels
 * upwards give 540. Counts of Releases are running totals over a whole test.
 */
#include "WheelTest.h"
#include "gui/core/ControlTools.h"
#include "gui/core/EndlessDrag.h"
#include "gui/core/QuickTimer.h"
#include "support/Allocations.h"
#include "support/TouchDevice.h"
#include "windowing/Menu.h"
#include "windowing/Screen.h"

namespace rb {
namespace {

using WheelDrag = TWheelTest;

TEST_F(WheelDrag, GoesOnPastTheEdgeOfTheScreenAndBringsTheCursorBack) {
    // The range is widened so that two screen heights of travel, at 100 steps for each 25 pixels,
    // do not run into the maximum.
    Knob.SetMax(65535);
    Grab();
    EXPECT_FALSE(CursorShows());
    int expected = 500;
    for (int travelled = 0; travelled < 2 * Screen().Height(); travelled += 25)
        ASSERT_EQ(Raise(25), expected += 100) << travelled;
    EXPECT_TRUE(Knob.Pressed());
    EXPECT_EQ(Releases, 0);

    ReleaseButton();
    EXPECT_EQ(MouseCursorPos(), CenterOf(Knob));
    EXPECT_TRUE(CursorShows());
    EXPECT_FALSE(Knob.Pressed());
    EXPECT_EQ(Changes.back(), expected);
    EXPECT_EQ(Releases, 1);
}

TEST_F(WheelDrag, ItsRateFollowsTheKeysTheButtonAndTheAxis) {
    // Ten pixels up give 40 steps at the plain rate; Ctrl and the right button quarter that to 10.
    // The flipped wheel ignores the rise and takes the three pixels to the left: 500 - 3 * 4 =
    // 488.
    const struct {
        const char* Name;
        WORD Key;
        TMouseButton Button;
        TWheelOptions Options;
        int Expected;
    } cases[] = {
        {"plain", 0, mbLeft, {}, 540},
        {"Shift", VK_SHIFT, mbLeft, {}, 540},
        {"Ctrl", VK_CONTROL, mbLeft, {}, 510},
        {"Alt without a default", VK_MENU, mbLeft, {}, 540},
        {"the other button", 0, mbRight, {}, 510},
        {"flipped", 0, mbLeft, {wwFlipOrientation}, 488},
    };
    for (const auto& row : cases) {
        Knob.SetValue(500);
        Knob.SetOptions(row.Options);
        MoveMouse(CenterOf(Knob));
        const THeldKey held(row.Key);
        DragMouse(CenterOf(Knob), CenterOf(Knob) + TPoint{-3, -10}, row.Button);
        EXPECT_EQ(Knob.Value(), row.Expected) << row.Name;
        EXPECT_EQ(GetCapture(), nullptr) << row.Name;
    }
}

TEST_F(WheelDrag, AddsUpFractionsOfAStepAndServesHugeRanges) {
    // A speed of 64 gives four steps a pixel, so 2 gives an eighth of a step: 16 single pixels
    // must add up to two steps, with a report for each whole step only.
    Knob.MoveSpeed = 2;
    Grab();
    for (int pixel = 0; pixel < 16; ++pixel)
        Raise(1);
    ReleaseButton();
    EXPECT_EQ(Changes, (std::vector{501, 502}));

    Knob.SetMin(-MaxInt);
    Knob.SetMax(MaxInt);
    Grab();
    EXPECT_EQ(Raise(8), 503);
}

TEST_F(WheelDrag, APauseHoldsForTwentyPixelsUnlessTheDragBeginsOnItOrSkipsIt) {
    Knob.SetDefaultValue(520);
    Knob.SetOptions({wwPause});
    Grab();
    EXPECT_EQ(Raise(5), 520);
    EXPECT_EQ(Raise(20), 520);
    EXPECT_EQ(Raise(1), 524);
    // One pixel brings 524 back to the pause, the next 20 are swallowed and the last one gives
    // 516.
    EXPECT_EQ(Raise(-22), 516);
    ReleaseButton();

    for (const int pixel : {1, -1}) {
        Knob.SetValue(520);
        Grab();
        EXPECT_EQ(Raise(pixel), 520 + 4 * pixel);
        ReleaseButton();
    }

    const THeldKey shift(VK_SHIFT);
    Grab();
    EXPECT_EQ(Raise(10), 556);
}

TEST_F(WheelDrag, AnEndlessWheelWrapsUnlessItsRangeIsCrossed) {
    Knob.SetOptions({wwEndless});
    Knob.SetValue(990);
    Grab();
    // The range holds 1001 values, so 990 + 20 = 1010 wraps to 9, and from there 9 - 12 = -3 wraps
    // to 998.
    EXPECT_EQ(Raise(5), 9);
    EXPECT_EQ(Raise(-3), 998);
    ReleaseButton();

    // With the minimum above the maximum there is no range to wrap in: max - min + 1 is 0 for 1001
    // and negative for 2000. The drag then ends at the maximum.
    for (const int min : {1001, 2000}) {
        Knob.SetMin(min);
        Grab();
        EXPECT_EQ(Raise(5), 1000);
        ReleaseButton();
    }
}

TEST_F(WheelDrag, TheCrossAxisMovesALinkedWheelForAsLongAsThatLives) {
    auto& linked = Add<TLineWheel>({0, 0, 20, 20});
    Knob.LinkedWheel = &linked;
    Grab();
    MoveMouseBy(7, -10);
    EXPECT_EQ(Knob.Value(), 540);
    EXPECT_EQ(linked.Value(), 14);
    linked.Free();
    EXPECT_EQ(Raise(1), 544);
}

TEST_F(WheelDrag, IsReleasedOnlyAfterAChangeOrWhenAskedTo) {
    Grab();
    // The drag ends on the value it began with, so the changes on the way do not lead to a
    // release.
    Raise(5);
    Raise(-5);
    ReleaseButton();
    EXPECT_EQ(Releases, 0);

    Knob.SetOptions({wwNeedRelease});
    ClickAt(CenterOf(Knob));
    EXPECT_EQ(Releases, 1);

    Knob.SetOptions({wwDelayedChange});
    Grab();
    Raise(5);
    ASSERT_TRUE(PumpUntil([&] { return Releases == 2; })) << "at rest, with the button still down";
    queued::MoveMouse(MouseCursorPos() + TPoint{0, -5});
    ReleaseButton();
    EXPECT_GE(Releases, 3);
    EXPECT_FALSE(RepeatTimer()->Enabled());
}

TEST_F(WheelDrag, SomePressesResetAndOthersDoNothing) {
    Grab(mbMiddle);
    EXPECT_EQ(Raise(5), 500) << "without a default";
    ReleaseButton(mbMiddle);
    EXPECT_EQ(Releases, 0);

    Knob.SetDefaultValue(100);
    ClickAt(CenterOf(Knob), mbMiddle);
    Knob.SetValue(500);
    {
        const THeldKey alt(VK_MENU);
        Grab();
        EXPECT_EQ(GetCapture(), nullptr);
        EXPECT_EQ(Raise(5), 100);
        ReleaseButton();
    }
    Knob.SetValue(500);
    Knob.MouseDown(mbLeft, {ssDouble, ssTouch}, 0, 0);
    Knob.ResetToDefault();
    EXPECT_EQ(Changes, (std::vector{100, 100, 100}));
    EXPECT_EQ(Releases, 4) << "also when the value is the default already";

    Knob.SetPopupMenu(CreateComponent<TPopupMenu>(Panel.get()));
    Knob.MouseDown(mbRight, {ssRight}, 0, 0);
    EXPECT_FALSE(Knob.Pressed());
}

TEST_F(WheelDrag, APressDuringAnotherDragLeavesNothingBehind) {
    ASSERT_TRUE(StartEndlessDrag(Panel.get(), {300, 300}, {}));
    for (const TMouseButton button : {mbLeft, mbRight}) {
        Grab(button);
        EXPECT_FALSE(Knob.Pressed());
        EXPECT_EQ(GetCapture(), nullptr);
        EXPECT_EQ(QuickCapture(), nullptr);
        EXPECT_EQ(Raise(5), 500);
        ReleaseButton(button);
    }
    EXPECT_TRUE(EndEndlessDrag()) << "the other drag went on";
}

TEST_F(WheelDrag, AWheelThatIsFreedWhileItChangesEndsItsDrag) {
    const auto free = [&](TObject*) { Knob.Free(); };
    Knob.OnChange = TNotifyEvent::Of(free);
    Knob.SetOptions({wwDelayedChange});
    Grab();
    // Raise would read the value of a wheel that its own handler has just freed, so the cursor is
    // moved directly.
    MoveMouseBy(0, -5);
    EXPECT_EQ(Releases, 1);
    EXPECT_TRUE(CursorShows());
    EXPECT_FALSE(RepeatTimer() && RepeatTimer()->Enabled());
    EXPECT_EQ(Frames->CallbackCount(), 0);
}

TEST_F(WheelDrag, ASubclassMayPickTheValueUnderARightPress) {
    class TPickingWheel : public TCustomWheel {
    public:
        using TCustomWheel::TCustomWheel;
        // The first value is what the press sets; the second tells whether it goes on as a drag.
        // So x = 10 stops at 100, while x = 30 sets 300 and ten pixels at two steps each bring
        // 320.
        std::optional<TPickedValue> PickValueAt(int x, int) override { return TPickedValue{x * 10, x > 20}; }
    };
    auto& wheel = AddWatched<TPickingWheel>({0, 100, 40, 140});
    for (const int x : {10, 30})
        DragMouse(wheel.ClientToScreen({x, 20}), wheel.ClientToScreen({x, 10}), mbRight);
    EXPECT_EQ(Changes, (std::vector{100, 300, 320})) << "the second press goes on, and not in slow motion";
    EXPECT_EQ(Releases, 3);
}

TEST_F(WheelDrag, APenIsFasterAndSlowsDownAsItStraysSideways) {
    // The handlers are called directly to pass ssPen. The queued move places the cursor, and the
    // drag goes by that rather than by the 0, 0 passed to MouseMove.
    const auto penDrag = [&](int sideways) {
        Knob.SetValue(500);
        MoveMouse(CenterOf(Knob));
        Knob.MouseDown(mbLeft, {ssLeft, ssPen}, 20, 20);
        queued::MoveMouse(MouseCursorPos() + TPoint{sideways, -10});
        Knob.MouseMove({ssLeft, ssPen}, 0, 0);
        Knob.MouseUp(mbLeft, {ssPen}, 0, 0);
        return Knob.Value();
    };
    // A pen gets 12 steps a pixel, three times the mouse rate, and still does at 12 pixels
    // sideways; 100 pixels farther out the rate is halved, 10 * 6 = 60.
    EXPECT_EQ(penDrag(12), 620);
    EXPECT_EQ(penDrag(-112), 560);
    Knob.SetOptions({wwFixedMoveSpeed});
    EXPECT_EQ(penDrag(0), 540);
}

TEST_F(WheelDrag, TheFirstFingerDragsAWheelThatTakesTouch) {
    const TTouchDevice screen;
    const auto touch = [&](DWORD finger, DWORD flags, double x, double y) {
        screen.Send(*Panel, {TTouchDevice::Finger(finger, flags, Knob, x, y)});
        return Knob.Value();
    };
    Knob.ControlStyle.Include(csTouch);
    Knob.SetOptions({wwSmoothing});
    Knob.MouseDown(mbLeft, {ssLeft, ssTouch}, 20, 20);
    EXPECT_FALSE(Knob.Pressed()) << "the mouse input that Windows makes from the same touch";

    touch(1, TOUCHEVENTF_DOWN, 20, 20);
    EXPECT_TRUE(Knob.Pressed());
    // A finger gets eight steps a pixel: 10.5 * 8 = 84. At 212 pixels to the side the rate halves,
    // and ten more pixels add 40.
    EXPECT_EQ(touch(1, TOUCHEVENTF_MOVE, 20, 9.5), 584);
    EXPECT_EQ(Knob.DisplayPos(), 0.5) << "it glides";
    touch(2, TOUCHEVENTF_DOWN, 30, 30);
    EXPECT_EQ(touch(2, TOUCHEVENTF_MOVE, 30, 0), 584);
    EXPECT_EQ(touch(1, TOUCHEVENTF_MOVE, 232, -0.5), 624) << "half as fast, far to the side";
    touch(1, TOUCHEVENTF_UP, 232, -0.5);
    EXPECT_FALSE(Knob.Pressed());
    EXPECT_EQ(Releases, 1);
}

TEST_F(WheelDrag, GesturesZoomRotateAndReset) {
    // The message below carries a pointer to the test's own GESTUREINFO where a handle would be,
    // and this function copies it out.
    const auto readInfo = [](HGESTUREINFO handle, GESTUREINFO* info) -> BOOL {
        *info = *reinterpret_cast<GESTUREINFO*>(handle);
        return TRUE;
    };
    const TScopedValue device(GestureApis, TGestureApis{.GetGestureInfo = readInfo});
    const auto gesture = [&](DWORD id, DWORD flags, ULONGLONG argument) {
        const POINTS at{static_cast<SHORT>(CenterOf(Knob).X), static_cast<SHORT>(CenterOf(Knob).Y)};
        GESTUREINFO info{.dwFlags = flags, .dwID = id, .ptsLocation = at, .ullArguments = argument};
        Panel->Perform(WM_GESTURE, id, reinterpret_cast<LPARAM>(&info));
        return Knob.Value();
    };
    EXPECT_EQ(gesture(GID_ZOOM, GF_BEGIN, 100), 500);
    EXPECT_TRUE(Knob.Pressed());
    // Zoom counts from the distance at GF_BEGIN, two steps a unit: 120 is 20 more than 100 and
    // gives 540, and 110 gives 520.
    EXPECT_EQ(gesture(GID_ZOOM, 0, 120), 540);
    EXPECT_EQ(gesture(GID_ZOOM, GF_END, 110), 520);
    EXPECT_FALSE(Knob.Pressed());

    gesture(GID_ROTATE, GF_BEGIN, GID_ROTATE_ANGLE_TO_ARGUMENT(2.0));
    EXPECT_EQ(gesture(GID_ROTATE, GF_END, GID_ROTATE_ANGLE_TO_ARGUMENT(-1.0)), 520 + 64 * 4);

    Knob.SetDefaultValue(7);
    EXPECT_EQ(gesture(GID_TWOFINGERTAP, GF_BEGIN | GF_END, 0), 7);
    EXPECT_EQ(Releases, 3);
}

TEST_F(WheelDrag, AllocatesNothing) {
    // The fixture's handler grows a vector, which would be counted as an allocation.
    Knob.OnChange = nullptr;
    Knob.SetPauses(std::array{100, 900});
    Grab();
    Raise(1);
    queued::MoveMouse(MouseCursorPos() + TPoint{0, -9});
    const TAllocationWatch allocations;
    Knob.MouseMove({ssLeft}, 0, 0);
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_EQ(Knob.Value(), 540);
}

} // namespace
} // namespace rb
