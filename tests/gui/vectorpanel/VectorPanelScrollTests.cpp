/*
 * Drives the scrolling of a panel 200 pixels wide and 150 high through its setters and through
 * mouse input, and checks positions, scroller rectangles and screen pixels. A new position is
 * reached over several frames, so a test either steps Frames by hand to look at the movement or
 * calls Settled() for the resting position. Include() adds to the options in force, while
 * SetScrollOptions() replaces them. The expected numbers follow from the box size, a scroller
 * thickness of 17 and the content size.
 */
#include "VectorPanelTest.h"
#include "support/HeldKey.h"
#include "support/ManualFlickClock.h"

namespace rb {
namespace {

using VectorPanelScroll = TVectorPanelTest;

TEST_F(VectorPanelScroll, ScrollersComeAndGoWithTheContentAndMakeRoomForEachOther) {
    // Content of 190 pixels fits the width of 200, so the scroller exists but stays hidden.
    Box.SetHMax(190);
    ASSERT_NE(Box.HScroller(), nullptr);
    EXPECT_FALSE(Box.HScroller()->Visible());

    // The vertical scroller takes 17 pixels of the width, so 190 no longer fits into 183 and 7
    // remain to scroll. The horizontal one in turn takes 17 of the height, which leaves 400 - 133
    // = 267.
    Box.SetVMax(400);
    EXPECT_EQ(Box.HScroller()->Max(), 7);
    EXPECT_EQ(Box.VScroller()->Max(), 267);
    EXPECT_EQ(Box.HScroller()->BoundsRect(), (TRect{0, 133, 200, 150}));
    EXPECT_EQ(Box.VScroller()->BoundsRect(), (TRect{183, 0, 200, 133}));
    EXPECT_EQ(Box.VScroller()->LinkedNumBar(), Box.HScroller());
    EXPECT_EQ(Box.GetViewRect(), (TRect{0, 0, 200, 150}));
    Box.SetScrollerStyle(ssSimpleOpaque);
    EXPECT_EQ(Box.GetViewRect(), (TRect{0, 0, 183, 133}));

    Box.SetHeight(42);
    EXPECT_FALSE(Box.VScroller()->Visible());

    const TWPControl& tile = AddTile({10, 10, 20, 20});
    Box.SetVPos(100);
    Frames.Step(3);
    // Taking the scroller away must also undo the scrolling, or the tile would stay displaced with
    // nothing left to bring it back.
    Box.SetVMax(NoScroller);
    EXPECT_EQ(Box.VScroller(), nullptr);
    EXPECT_EQ(Box.VPos(), 0);
    EXPECT_EQ(tile.Top(), 10);
}

TEST_F(VectorPanelScroll, PansToTheLastPixelInBothLayouts) {
    Include({sbPan, sbAutoHMax, sbAutoVMax});
    Box.SetScrollerStyle(ssSimpleOpaque);
    // The tile ends at 260 and 210 and the opaque scrollers leave a view of 183 by 133, so both
    // positions end at 77.
    const TWPControl& corner = AddTile({250, 200, 260, 210});
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        if (reversed)
            Include({sbReversedPosition});
        Box.SetHPos(0);
        Box.SetVPos(0);
        Settled();
        ASSERT_TRUE(Box.HScroller()->Visible() && Box.VScroller()->Visible());

        MoveMouse(At(150, 120));
        PressButton(mbMiddle);
        EXPECT_EQ(Box.Cursor(), crSizeAll);
        MoveMouse(At(120, 100));
        EXPECT_EQ(Settled(), (TPoint{30, 20}));
        // The whole drag is now 130 by 100 pixels, more than the 77 there are, so it stops at the
        // end.
        MoveMouse(At(20, 20));
        ReleaseButton(mbMiddle);
        EXPECT_EQ(Settled(), (TPoint{77, 77}));
        EXPECT_EQ(ShownAt(corner.Left() + 9, corner.Top() + 9), TileColor);
        EXPECT_EQ(Box.Cursor(), crDefault);
        EXPECT_EQ(GetCapture(), nullptr);
    }
    EXPECT_EQ(Box.HScroller()->BoundsRect(), (TRect{0, 0, 200, 17}));
    EXPECT_EQ(Box.VScroller()->BoundsRect(), (TRect{0, 17, 17, 150}));
    EXPECT_EQ(Box.GetViewRect(), (TRect{17, 17, 200, 150}));
}

TEST_F(VectorPanelScroll, ScrollingLeavesNoStalePixels) {
    Include({sbAutoHMax, sbAutoVMax});
    Box.SetStyle(psSober);
    Box.SetCaption(L"Tiles");
    for (int step = 0; step < 8; ++step)
        AddTile(TRect::FromBounds(step * 45, step * 40, 60, 30));
    const TQuickScrollBoxOptions options = Box.ScrollOptions();
    for (const TQuickScrollBoxOptions extra : {TQuickScrollBoxOptions{}, {sbInvalidate}, {sbReversedPosition}}) {
        for (const TQuickScrollerStyle style : {ssSimple, ssSimpleOpaque}) {
            Box.SetScrollOptions(options + extra);
            Box.SetScrollerStyle(style);
            PumpMessages();
            // The two styles alternate between a far position and 0, so that content is moved in
            // both directions under each set of options.
            Box.SetHPos(style == ssSimple ? 120 : 0);
            Box.SetVPos(style == ssSimple ? 90 : 0);
            for (const int frames : {1, 3, 100}) {
                Frames.Step(frames);
                EXPECT_EQ(StaleArea(), TRect{}) << extra.ToBits() << ", style " << int{style};
            }
        }
    }
    // The last tile starts at 7 * 45 = 315 and is 60 wide.
    EXPECT_EQ(Box.HMax(), 375);
}

TEST_F(VectorPanelScroll, AFlickOvershootsAndReturnsToTheEnd) {
    const TManualFlickClock clock;
    Include({sbPan, sbElastic, sbInertia});
    Box.SetVMax(400);
    MoveMouse(At(50, 140));
    PressButton(mbMiddle);
    MoveMouse(At(50, 135));
    clock.Advance(30);
    MoveMouse(At(50, 60));
    ReleaseButton(mbMiddle);
    int farthest = 0;
    for (int frame = 0; frame < 100; ++frame) {
        Frames.Step();
        farthest = std::max(farthest, Box.VPos());
    }
    // The end is 400 - 150 = 250. The overshoot passes quickly, so the loop keeps the largest
    // position of all frames.
    EXPECT_GT(farthest, 260);
    EXPECT_EQ(Settled(), (TPoint{0, 250}));
}

TEST_F(VectorPanelScroll, TheWheelAndTheSideButtonsChooseAScroller) {
    Include({sbPan});
    Box.SetHMax(400);
    Box.SetVMax(400);
    Box.SetFocus();
    MoveMouse(At(50, 50));
    TurnWheel(-1);
    {
        const THeldKey held(VK_MENU);
        TurnWheel(-1);
    }
    // One turn went to each scroller. Had the held key made no difference, both would have moved
    // the same one and the other would still be at 0.
    EXPECT_EQ(Settled(), (TPoint{32, 32}));

    ClickAt(At(50, 50), mbX1);
    EXPECT_EQ(Settled().X, 32);
    EXPECT_GE(Box.VPos(), 64);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(VectorPanelScroll, PagesAreAsLongAsTheViewAndMayWrap) {
    Include({sbPages, sbEndless});
    Box.SetVMax(450);
    EXPECT_EQ(Box.VScroller()->PageCount(), 3);
    // 450 pixels make three pages of 150, and the third notch wraps from the last page to the
    // first.
    for (const int top : {150, 300, 0}) {
        Box.DoMouseWheel({}, -WHEEL_DELTA, {});
        EXPECT_EQ(Settled().Y, top);
    }
}

TEST_F(VectorPanelScroll, ARectangleIsBroughtIntoViewByTheShortestWay) {
    Box.SetCaptionHeight(19);
    Box.SetVMax(1000);
    // Each row starts where the one before it ended. From 0, the bottom 420 is brought to the
    // lower edge: 420 - 150 = 270. From there, 200 goes to the upper edge, below 20 pixels for the
    // caption: 180. A rectangle taller than the view shows its top, and 990 - 20 = 970 is cut to
    // the end, 1000 - 150 = 850.
    const struct {
        int Top, Bottom, Pos;
    } cases[] = {{50, 70, 0}, {400, 420, 270}, {200, 220, 180}, {500, 900, 480}, {990, 2000, 850}};
    for (const auto& row : cases) {
        Box.ScrollRectIntoView({0, row.Top, 10, row.Bottom});
        EXPECT_EQ(Settled().Y, row.Pos);
    }
}

TEST_F(VectorPanelScroll, PaddingKeepsAlignedChildrenClear) {
    Include({sbAutoPadding});
    Box.SetCaptionHeight(19);
    TWPControl& tile = AddTile({});
    tile.SetAlign(alClient);
    Box.SetVMax(400);
    EXPECT_EQ(tile.BoundsRect(), (TRect{0, 20, 183, 150}));
    Box.SetVMax(NoScroller);
    Include({sbReversedPosition});
    Box.SetVMax(400);
    // With the scrollers at the left and the top, the tile starts at 17 across and at 17 + 20 = 37
    // down.
    Box.SetHMax(400);
    EXPECT_EQ(tile.BoundsRect(), (TRect{17, 37, 200, 150}));
}

TEST_F(VectorPanelScroll, ScalingTakesTheScrollersAndThePositionAlong) {
    Box.SetScrollOptions({});
    Box.SetVMax(400);
    Box.SetVPos(250);
    Settled();
    Box.ChangeScale(2, 1);
    EXPECT_EQ(Settled().Y, 500);
    EXPECT_EQ(Box.VScroller()->BoundsRect(), (TRect{366, 0, 400, 300}));
    Box.ChangeScale(1, 2);
    EXPECT_EQ(Settled().Y, 250);
}

} // namespace
} // namespace rb
