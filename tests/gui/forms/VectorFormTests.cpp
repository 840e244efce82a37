/*
 * Tests forms that handle moving and sizing themselves, through mouse input, gestures and direct
 * calls. Frames.Step advances the animations by a given number of frames and Frames.Settle runs
 * them to rest, so colours and focus amounts can be compared at known moments. Many tests also
 * require StaleArea to be empty after a change. The later tests cover forms inside forms and glass
 * frames.
 */
#include "FormTest.h"
#include "foundation/NewerApis.h"
#include "gui/controls/WPControl.h"
#include "gui/core/AnimTimer.h"
#include "gui/forms/GlassForm.h"

namespace rb {
namespace {

using VectorForm = TFormTest;

// Returns what the control wrote to its handled flag, which starts out false.
bool Send(TControl& control, const TGestureEventInfo& gesture) {
    bool handled = false;
    control.Gesture(gesture, handled);
    return handled;
}

TEST_F(VectorForm, EachZoneMovesItsOwnEdges) {
    struct TCase {
        TPoint Press;
        TCursor Cursor;
        TRect Bounds;
    };
    // Corners reach 18 pixels along the edges: 17,5 sizes two edges and 18,5 only the top, and on
    // the far sides they start at 300 - 18 = 282 and 200 - 18 = 182. The drag of 30,20 moves just
    // the edges of the pressed zone, and the middle moves the whole form.
    constexpr TCase Cases[] = {
        {{150, 100}, crDefault, {230, 220, 530, 420}},  {{5, 18}, crSizeWE, {230, 200, 500, 400}},
        {{294, 100}, crSizeWE, {200, 200, 530, 400}},   {{18, 5}, crSizeNS, {200, 220, 500, 400}},
        {{17, 5}, crSizeNWSE, {230, 220, 500, 400}},    {{299, 17}, crSizeNESW, {200, 220, 530, 400}},
        {{150, 194}, crSizeNS, {200, 200, 500, 420}},   {{0, 182}, crSizeNESW, {230, 200, 500, 420}},
        {{282, 199}, crSizeNWSE, {200, 200, 530, 420}},
    };
    auto& form = Open();
    for (const TCase& c : Cases) {
        SCOPED_TRACE(testing::PrintToString(c.Press));
        form.SetBoundsRect(Home);
        MoveMouse(Home.TopLeft() + c.Press);
        EXPECT_EQ(form.Cursor(), c.Cursor);
        DragBy(Home.TopLeft() + c.Press, {30, 20});
        EXPECT_EQ(form.BoundsRect(), c.Bounds);
        EXPECT_EQ(GetCapture(), nullptr);
        EXPECT_EQ(StaleArea(form), TRect{});
    }

    form.SetBoundsRect(Home);
    form.FixMinMaxToClient();
    // One pixel inside the left edge, which would size the form if its limits allowed it.
    DragBy({201, 300}, {30, 20});
    EXPECT_EQ(form.BoundsRect(), (TRect{230, 220, 530, 420})) << "the frame of a fixed form moves it";
    // Neither set of options lets the client area move the form, so the bounds stay as the drag by
    // the frame left them.
    for (const TWPControlOptions options : {TWPControlOptions{}, {wpMovable, wpNoMoveFromClient}}) {
        form.Options = options;
        DragBy({350, 300}, {30, 20});
        EXPECT_EQ(form.BoundsRect(), (TRect{230, 220, 530, 420}));
    }
}

TEST_F(VectorForm, AMoveWaitsForTheThresholdSnapsAndEndsWithTheCapture) {
    Open({600, 300, 700, 500}).ScreenSnap = true;
    auto& form = Open();
    form.ScreenSnap = true;
    MoveMouse({350, 300});
    PressButton();
    // Moves of one pixel are below the threshold. The one to 360 passes it, but the form only
    // starts to follow with the next move.
    for (const TPoint point : {TPoint{351, 300}, {350, 301}, {360, 300}}) {
        MoveMouse(point);
        EXPECT_EQ(form.BoundsRect(), Home);
    }
    // The way counts from the press, not from where the threshold was passed: 95 and 104 lead to
    // 295,304, which snaps to the neighbour at 300,300.
    MoveMouse({445, 404});
    EXPECT_EQ(form.BoundsRect().TopLeft(), (TPoint{300, 300}));
    // Losing the capture ends the move even though the button is still down.
    ReleaseCapture();
    MoveMouse({400, 380});
    EXPECT_EQ(form.BoundsRect().TopLeft(), (TPoint{300, 300}));
}

TEST_F(VectorForm, ShiftKeepsItSquareAndTheGripUnfoldsIt) {
    auto& form = Open();
    form.SetMinMax({100, 100, 900, 900});
    form.CaptionSize = {100, 20};
    MoveMouse({498, 398});
    PressButton();
    // Called directly to pass the Shift state. The pointer goes 50 to the right and not down,
    // which makes 350 by 200, and the longer side sets the square.
    form.MouseMove({ssLeft, ssShift}, 348, 198);
    ReleaseButton();
    const TRect square{200, 200, 550, 550};
    EXPECT_EQ(form.BoundsRect(), square);

    form.SetCaptionized(true);
    DragBy({201, 216}, {-40, 0});
    // Folded, the window is 112 by 32. Dragging its left side by 40 widens it to 152.
    EXPECT_EQ(form.BoundsRect(), (TRect{160, 200, 312, 232})) << "a side leaves it folded";
    DragBy({311, 231}, {30, 30});
    // The grip brings back the size from before the fold, whatever the distance dragged. The left
    // edge stays where the folded form had it.
    EXPECT_EQ(form.BoundsRect(), MovedRect(square, {-40, 0}));
}

TEST_F(VectorForm, FingersMoveSizeMaximizeAndCloseIt) {
    auto& form = Open();
    const auto pan = [&](TPoint from) {
        form.SetBoundsRect(Home);
        EXPECT_TRUE(Send(form, {igiPan, from, {gfBegin}}));
        Send(form, {igiPan, from + TPoint{10, 20}, {gfEnd}});
        EXPECT_FALSE(form.IsDraggingFrame());
        return form.BoundsRect();
    };
    // For a finger the corners reach much further than for the mouse: 96 pixels from either side
    // of a form 300 wide, so x 95 and 204 size from a corner while 96 moves the form.
    EXPECT_EQ(pan({95, 10}), (TRect{210, 220, 500, 400}));
    EXPECT_EQ(pan({96, 10}), (TRect{210, 220, 510, 420}));
    EXPECT_EQ(pan({204, 10}), (TRect{200, 220, 510, 400}));

    form.SetBoundsRect(Home);
    // The answer over the frame must differ from the one over the client area.
    EXPECT_EQ(form.Perform(WM_TABLET_QUERYSYSTEMGESTURESTATUS, 0, PointToLParam({201, 300})), 0x198319);
    EXPECT_NE(form.Perform(WM_TABLET_QUERYSYSTEMGESTURESTATUS, 0, PointToLParam({350, 300})), 0x198319);

    // The distance between the fingers decides: up to 124 the tap maximizes the form, from 125 it
    // closes it.
    Send(form, {.GestureID = igiTwoFingerTap, .Distance = 124});
    EXPECT_TRUE(form.Maximized());
    Send(form, {.GestureID = igiTwoFingerTap, .Distance = 125});
    EXPECT_FALSE(form.Visible());
}

TEST_F(VectorForm, TheContentKeepsItsPlaceWhateverTheFrame) {
    auto& form = Create<TVectorForm>();
    auto& bar = AddTo<TNewCaption>(form, {0, 0, 300, 20});
    auto& content = AddTo<TWPControl>(form, {10, 30, 290, 190});
    content.SetAnchors({akLeft, akTop, akRight, akBottom});
    form.Show();
    const std::pair<TFrameKind, TRect> Bars[] = {{TFrameKind::Thin, {3, 3, 299, 23}},
                                                 {TFrameKind::Thick, {2, 3, 312, 23}},
                                                 {TFrameKind::None, {0, 0, 300, 20}},
                                                 {TFrameKind::SizeablePadded, {4, 4, 308, 24}}};
    for (const auto& [kind, barBounds] : Bars) {
        form.ApplyFrameKind(kind);
        EXPECT_EQ(bar.BoundsRect(), barBounds);
        // In screen coordinates the content keeps its first place, 200 + 10 and 200 + 30, while
        // the kinds of frame follow one another. The form's own corner moves to make room, so the
        // content's bounds within the form do change.
        EXPECT_EQ(MovedRect(content.BoundsRect(), form.BoundsRect().TopLeft()), (TRect{210, 230, 490, 390}));
        EXPECT_EQ(form.GetFrameBounds().BottomRight(), Home.BottomRight());
        EXPECT_EQ(form.IsSizeable(), kind == TFrameKind::SizeablePadded);
        EXPECT_EQ(StaleArea(form), TRect{});
    }

    const TRect framed = content.BoundsRect();
    form.SetMaximized(true);
    EXPECT_EQ(form.NCBorder(), (TRect{4, 4, 4, 4}));
    EXPECT_EQ(bar.BoundsRect(), (TRect{2, 1, form.Width() - 2, 21}));
    EXPECT_EQ(content.BoundsRect().TopLeft(), (TPoint{14, 31}));
    form.SetMaximized(false);
    // Maximizing shifts the anchored content, and restoring has to bring back exactly the bounds
    // it had in the frame.
    EXPECT_EQ(content.BoundsRect(), framed);
}

TEST_F(VectorForm, TheBackgroundFollowsTheFocusAndThenNothingTicks) {
    auto& form = Open();
    auto& child = AddTo<TWPControl>(form, {20, 20, 60, 60});
    const int period = AnimFramePeriod();
    // Turns 300 milliseconds into whole frames of the clock.
    Frames.Step(300 / period);
    EXPECT_NEAR(form.FocusAmount(), 0.99, 0.004);
    ASSERT_TRUE(Frames.Settle());
    EXPECT_EQ(ColorAt(*Screenshot(form), 150, 100), FormColor);

    auto& other = Open({600, 200, 700, 300});
    other.Options.Include(wpNoFocusAnim);
    Frames.Step();
    // Without the focus animation a single frame takes it all the way.
    EXPECT_EQ(other.FocusAmount(), 1);
    // Together with the step above this makes 600 milliseconds, twice the time in which the focus
    // faded in to 0.99.
    Frames.Step(600 / period - 1);
    EXPECT_NEAR(form.FocusAmount(), 0.01, 0.002);
    ASSERT_TRUE(Frames.Settle());
    // Each colour channel is 4 brighter without the focus, so 0x604830 becomes 0x644C34, and the
    // child's colour follows.
    EXPECT_EQ(ColorAt(*Screenshot(form), 150, 100), FormColor + 0x040404);
    EXPECT_EQ(child.Color(), FormColor + 0x040404);

    form.SetFocus();
    EXPECT_EQ(Frames->CallbackCount(), 2);
    form.Hide();
    other.Free();
    // Hiding one form and freeing the other must take their callbacks off the clock, or it would
    // go on ticking for them.
    EXPECT_EQ(Frames->CallbackCount(), 0);
}

TEST_F(VectorForm, TheFrameLightsUpWhereItIsDragged) {
    auto& form = Open();
    ASSERT_TRUE(Frames.Settle());
    const TPicturePtr atRest = Screenshot(form);
    const TColor line = ColorAt(*atRest, 0, 100);
    EXPECT_EQ(line, FormColor - 0x141414);
    EXPECT_EQ(ColorAt(*atRest, 297, 198), line) << "the grip";
    EXPECT_GT(ColorAt(*atRest, 150, 1), ColorAt(*atRest, 150, 2)) << "the glow";

    MoveMouse({498, 398});
    PressButton();
    ASSERT_TRUE(Frames.Settle());
    const TPicturePtr lit = Screenshot(form);
    EXPECT_GT(ColorLuminance(ColorAt(*lit, 299, 199)), 140);
    // The light stays near the dragged corner; the opposite one keeps its colour at rest.
    EXPECT_EQ(ColorAt(*lit, 0, 0), line);
    EXPECT_EQ(StaleArea(form), TRect{});
    ReleaseButton();
    ASSERT_TRUE(Frames.Settle());
    // Once the light has faded the form must look exactly as it did before the drag.
    EXPECT_EQ(DifferenceOf(*Screenshot(form), *atRest), TRect{});

    AnimationLevel = 1;
    // The pointer is still on the grip, so this presses the same corner again. At level 1 that
    // starts no animation.
    PressButton();
    EXPECT_EQ(Frames->CallbackCount(), 0);
}

TEST_F(VectorForm, ALightSweepsOverTheFrameAtTheHighestAnimationLevel) {
    // At the fixture's level of 2 a form is fully shown at once.
    EXPECT_EQ(Open().ShowAmount(), 1);
    AnimationLevel = 3;
    auto& form = Open();
    Frames.Step(450 / AnimFramePeriod());
    EXPECT_NEAR(form.ShowAmount(), 0.5, 0.03);
    const TPicturePtr midway = Screenshot(form);
    // Halfway through, the light is on the top edge and has not yet reached the lower right.
    EXPECT_GT(ColorLuminance(ColorAt(*midway, 215, 0)), ColorLuminance(ColorAt(*midway, 299, 195)) + 60);
    ASSERT_TRUE(Frames.Settle());
    EXPECT_EQ(StaleArea(form), TRect{});

    form.Hide();
    form.Options.Include(wpNoBorderAnimOnShow);
    form.Show();
    EXPECT_EQ(form.ShowAmount(), 1);
}

TEST_F(VectorForm, AChildFormIsActivatedAndRaisedByAClick) {
    auto& outer = Open({100, 100, 700, 600});
    auto& first = Open<TChildVectorForm>({20, 20, 220, 170}, &outer);
    auto& second = Open<TChildVectorForm>({120, 100, 320, 250}, &outer);
    EXPECT_TRUE(second.Active() && !first.Active());
    EXPECT_EQ(CurrentToolkitForm(), &first);

    // The press lands in the client area of a form that is not active. One drag has to activate
    // it, raise it and move it, without the outer form losing its own active state.
    DragBy(first.ClientToScreen({30, 30}), {10, 15});
    EXPECT_TRUE(first.Active() && !second.Active() && outer.Active());
    EXPECT_EQ(first.BoundsRect().TopLeft(), (TPoint{30, 35}));
    // The last entry in the list is the topmost window.
    EXPECT_EQ(outer.WinControls().back(), &first);
    EXPECT_EQ(outer.ActiveControl(), &first);
    ASSERT_TRUE(Frames.Settle());
    EXPECT_EQ(first.FocusAmount(), 1);
    EXPECT_EQ(second.FocusAmount(), 0);
    EXPECT_EQ(StaleArea(first), TRect{});
    outer.Invalidate();
    EXPECT_EQ(StaleArea(first), TRect{}) << "the outer form paints round it";

    first.SetMaximized(true);
    outer.SetClientSize(400, 300);
    // A maximized child follows the client area of its parent as that changes size, and still
    // remembers the bounds it had before.
    EXPECT_EQ(first.BoundsRect(), (TRect{0, 0, 400, 300}));
    first.SetMaximized(false);
    EXPECT_EQ(first.BoundsRect(), (TRect{30, 35, 230, 185}));

    first.MakeCurrent();
    first.Hide();
    EXPECT_TRUE(second.Active() && second.Focused());
    EXPECT_EQ(CurrentToolkitForm(), nullptr);

    // With this flag, showing the form again does not take the focus from its sibling.
    first.SetQuickFlag(TQuickFlag::NoAutoFocus, true);
    first.Show();
    EXPECT_TRUE(second.Focused());
}

TEST_F(VectorForm, OnlyATopLevelGlassFormExtendsTheGlass) {
    static TRect extended;
    // Starts from a copy of the current table, so the functions not replaced below stay real, and
    // puts the old table back at the end.
    const TScopedValue real(NewerApis, TNewerApis{NewerApis});
    // The assignment both reports composition as on and yields the value tested, so the result is
    // S_OK.
    NewerApis.DwmIsCompositionEnabled = [](BOOL* on) { return (*on = TRUE) ? S_OK : E_FAIL; };
    NewerApis.DwmExtendFrameIntoClientArea = [](HWND, const MARGINS* m) {
        extended = {m->cxLeftWidth, m->cyTopHeight, m->cxRightWidth, m->cyBottomHeight};
        return S_OK;
    };
    auto& plain = Open();
    EXPECT_FALSE(plain.GlassExtended());
    EXPECT_EQ(plain.GetFocusColors().Alpha, 256);
    // Being a glass form is not enough: as a child of another form it gets no glass.
    EXPECT_FALSE(Open<TBaseGlassForm>({10, 10, 90, 90}, &plain).GlassExtended());

    auto& glass = Open<TBaseGlassForm>();
    EXPECT_EQ(extended, (TRect{6, 6, 6, 6}));
    EXPECT_EQ(glass.GetFocusColors().Alpha, 242);
    ASSERT_TRUE(Frames.Settle());
    EXPECT_EQ(glass.GetFocusColors().Alpha, 250);

    AnimationLevel = 0;
    glass.UpdateGlassFrame(false);
    EXPECT_EQ(extended, TRect{});
    glass.GlassFrame.SheetOfGlass = true;
    glass.UpdateGlassFrame(true);
    // Margins of -1 tell Windows to extend the glass over the whole window.
    EXPECT_EQ(extended, (TRect{-1, -1, -1, -1}));
    glass.Options.Include(wpNoGlass);
    glass.UpdateGlassFrame(true);
    EXPECT_FALSE(glass.GlassExtended());

    // TColor keeps red in its lowest byte and the pixel in its third, so 0x604830 reads as
    // 0x304860, opaque now that the glass is off.
    EXPECT_EQ(Render(glass)->GetPixel(0, 0), 0xFF304860);
    glass.SetOpacity(85);
    const TPixel faded = Render(glass)->GetPixel(0, 0);
    // An opacity of 85 of 255 is one third. The colour channels are multiplied by it too: 0x30,
    // 0x48 and 0x60 become 0x10, 0x18 and 0x20, give or take 1 for rounding.
    for (int channel = 0; channel < 4; ++channel)
        EXPECT_NEAR(ColorByte(faded, channel), ColorByte(0x55101820, channel), 1);
}

} // namespace
} // namespace rb
