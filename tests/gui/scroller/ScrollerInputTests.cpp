/*
 * Drives a scroller with mouse, wheel and keys, and checks its position, its events and the state
 * left behind. The fixture adds to Shown at each OnChange and counts each OnRelease, so a test
 * sees the steps and not just the last position. A drag holds the capture and a held arrow keeps
 * the repeat timer running. Both must be gone afterwards, even if another window takes the capture
 * or a handler frees the scroller.
 */
#include "ScrollerTest.h"
#include "gui/core/EndlessDrag.h"
#include "gui/core/GlyphCursors.h"
#include "gui/core/QuickTimer.h"
#include "support/HeldKey.h"
#include "windowing/Menu.h"

namespace rb {
namespace {

using ScrollerInput = TScrollerTest;

TEST_F(ScrollerInput, TheKnobFollowsADragAndStopsAtTheEnds) {
    Include({nbEndless});
    MoveMouse(At(3));
    PressButton();
    EXPECT_EQ(Bar.Position(), 0);
    EXPECT_TRUE(Bar.Knob().Down());
    MoveMouse(At(43, 60));
    MoveMouse(At(180));
    ReleaseButton();
    MoveMouse(At(50));
    EXPECT_EQ(Shown, (std::vector<double>{40, 100}));
    EXPECT_EQ(Releases, 1);
    EXPECT_FALSE(Bar.Knob().Down());
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ScrollerInput, TheOptionsDecideWhatAPressOnTheTrackDoes) {
    // Without options the knob centres on the pointer, so the move to 90 ends half a knob before
    // it: 90 - 11 = 79. With nbSlideKnobOnly the ten pixels of the drag are added to the 20 it
    // started from.
    const std::pair<TNumBarOptions, double> cases[] = {
        {{}, 79}, {{nbSlideKnobOnly}, 30}, {{nbSlideKnobOnly, nbReversed}, 10}};
    for (const auto& [options, position] : cases) {
        Bar.SetOptions(options + TNumBarOptions{nbHideArrows});
        Bar.SetPosition(20);
        MoveMouse(At(80));
        PressButton();
        const double pressed = Bar.Position();
        MoveMouse(At(90));
        ReleaseButton();
        // The reversed row counts only what the drag itself changed, here -10, and not where the
        // press left the position.
        EXPECT_EQ(options.Has(nbReversed) ? 20 + Bar.Position() - pressed : Bar.Position(), position);
    }
}

TEST_F(ScrollerInput, LosingTheCaptureEndsADrag) {
    MoveMouse(At(50));
    PressButton(mbMiddle);
    // Windows tells the old owner at once that its capture is gone. The scroller must then end its
    // drag without releasing the capture that now belongs to Host.
    SetCapture(Host.Handle());
    EXPECT_FALSE(Bar.IsDragging());
    EXPECT_FALSE(IsEndlessDragRunning());
    EXPECT_EQ(GetCapture(), Host.Handle());
    EXPECT_EQ(Releases, 1);
    ReleaseCapture();
}

TEST_F(ScrollerInput, AHeldArrowRepeatsUntilItIsLetGo) {
    ShowArrows();
    // The long range keeps the repeats from reaching the end, where the position would stop
    // growing with the count of changes.
    Bar.SetMax(10000);
    Bar.SetLineSize(-2);
    MoveMouse(CenterOf(*Bar.Arrow2()));
    queued::PressButton();
    ASSERT_TRUE(PumpUntil([&] { return Shown.size() >= 3; }));
    EXPECT_EQ(RepeatTimer()->Interval(), 30);
    ReleaseButton();
    EXPECT_EQ(Bar.Position(), 2.0 * Shown.size());
    EXPECT_FALSE(RepeatTimer()->Enabled());
    EXPECT_EQ(Releases, 1);
}

TEST_F(ScrollerInput, SideButtonsAndAStepPressHoldAnArrow) {
    ShowArrows();
    Include({nbIncrementalScroll});
    // At position 50 the knob covers about 73 to 95, so left presses at 30 and 130 fall before and
    // behind it. The side buttons ignore the pointer: mbX1 steps back from 130, and mbX2 steps
    // forward although 5 is on the first arrow.
    const struct {
        TMouseButton Button;
        int X;
        TQuickScrollerBtn* Arrow;
    } cases[] = {
        {mbX1, 130, Bar.Arrow1()}, {mbX2, 5, Bar.Arrow2()}, {mbLeft, 30, Bar.Arrow1()}, {mbLeft, 130, Bar.Arrow2()}};
    for (const auto& row : cases) {
        Bar.SetPosition(50);
        Shown.clear();
        MoveMouse(At(row.X));
        PressButton(row.Button);
        EXPECT_TRUE(row.Arrow->Down());
        ReleaseButton(row.Button);
        EXPECT_EQ(Shown.at(0), row.Arrow == Bar.Arrow1() ? 49 : 51);
        EXPECT_FALSE(row.Arrow->Down() || Bar.IsDragging() || RepeatTimer()->Enabled() || GetCapture());
    }
}

TEST_F(ScrollerInput, TheWheelStepsWithoutArrowsToo) {
    Bar.SetFocus();
    MoveMouse(At(50));
    TurnWheel(-2);
    EXPECT_EQ(Bar.Position(), 2 * WheelScrollLines());
    Bar.SetPosition(50);
    Bar.SetLineSize(7);
    TurnWheel(1);
    EXPECT_EQ(Bar.Position(), 43);
    EXPECT_GE(Releases, 2);
}

TEST_F(ScrollerInput, KeysMoveItOnceAClickHasFocusedIt) {
    Bar.TabStop = true;
    ClickAt(At(5));
    Releases = 0;
    for (const WORD key : {VK_NEXT, VK_RIGHT, VK_DOWN, VK_END, VK_PRIOR, VK_LEFT, VK_INSERT})
        TypeKey(key);
    // Seven keys give six changes because VK_DOWN does nothing on a horizontal scroller. VK_INSERT
    // goes to the middle, 50.
    EXPECT_EQ(Shown, (std::vector<double>{10, 11, 100, 90, 89, 50}));
    EXPECT_EQ(Releases, 6);

    PressKey(VK_HOME);
    // Losing the focus counts as letting go of the key that is still held.
    Panel->SetFocus();
    EXPECT_EQ(Bar.Position(), 0);
    EXPECT_EQ(Releases, 7);
    ReleaseKey(VK_HOME);
}

TEST_F(ScrollerInput, AnEndlessDragMovesTheLinkedScrollerAcross) {
    auto& linked = Add<TQuickScroller>({0, 0, 17, 90});
    linked.MoveSpeed = 2;
    Bar.LinkedScroller = &linked;
    Bar.MoveSpeed = 0.5;
    // The mouse goes 40 across and 15 down: 40 * 0.5 = 20 for Bar and 15 * 2 = 30 for the linked
    // one.
    DragMouse(At(50), At(90, 23), mbMiddle);
    EXPECT_EQ(Bar.Position(), 20);
    EXPECT_EQ(linked.Position(), 30);
    EXPECT_EQ(MouseCursorPos(), At(50));
}

TEST_F(ScrollerInput, ARightPressIsLeftToAMenu) {
    auto& menu = *CreateComponent<TPopupMenu>(Panel.get());
    menu.AutoPopup = false;
    Bar.SetPopupMenu(&menu);
    DragMouse(At(50), At(90), mbRight);
    EXPECT_TRUE(Shown.empty());
}

class TSelectionTest : public TScrollerTest {
protected:
    /// Value v is at pixel v + 1.
    TSelectionTest() {
        Bar.SetWidth(102);
        Include({nbCanSelect});
        Bar.SetSelMin(10);
        Bar.SetSelection(30, 70, false, {});
    }
    TPoint Selection() const { return {Round(Bar.Position()), Round(Bar.Position() + Bar.SelLength())}; }
};
using ScrollerSelection = TSelectionTest;

TEST_F(ScrollerSelection, IsDraggedByItsMiddleAndItsEdges) {
    // The selection 30 to 70 starts at pixel 31. Its middle moves both ends, while an edge moves
    // one and stops at the least length of 10: the left edge at 60 and the right one at 40.
    const struct {
        int From, To;
        TCursor Cursor;
        TPoint Result;
    } cases[] = {{50, 60, crDefault, {40, 80}},
                 {33, 13, crStepLeft, {10, 70}},
                 {29, 99, crStepLeft, {60, 70}},
                 {70, 90, crStepRight, {30, 90}},
                 {70, 2, crStepRight, {30, 40}}};
    for (const auto& row : cases) {
        Bar.SetSelection(30, 70, false, {});
        MoveMouse(At(row.From));
        EXPECT_EQ(Bar.Knob().Cursor(), row.Cursor);
        DragMouse(At(row.From), At(row.To));
        EXPECT_EQ(Selection(), row.Result);
    }
}

TEST_F(ScrollerSelection, CtrlStartsANewOne) {
    MoveMouse(At(91));
    {
        // Ctrl matters only at the press, so it is let go before the move. Value 90 stays fixed,
        // and dragging back to 60 makes it the upper end.
        const THeldKey held(VK_CONTROL);
        PressButton();
    }
    MoveMouse(At(61));
    ReleaseButton();
    EXPECT_EQ(Selection(), (TPoint{60, 90}));
}

TEST_F(ScrollerSelection, AnEndlessDragZoomsAndPansIt) {
    Bar.MoveSpeed = 0.1F;
    MoveMouse(At(50));
    PressButton(mbMiddle);
    // Ten pixels up halve the length of 40 around its middle, 50. Moving across then shifts both
    // ends without changing the length.
    MoveMouse(At(50, -2));
    EXPECT_EQ(Selection(), (TPoint{40, 60}));
    MoveMouse(At(70, -2));
    EXPECT_EQ(Selection(), (TPoint{60, 80}));
    Bar.MoveSpeed = 32;
    MoveMouse(At(70, 90));
    EXPECT_EQ(Selection(), (TPoint{0, 100}));
    ReleaseButton(mbMiddle);
}

struct TFreer {
    void FreeSender(TObject* sender) { static_cast<TComponent*>(sender)->Free(); }
};

TEST_F(ScrollerInput, OnChangeMayFreeTheScroller) {
    TFreer freer;
    // A click at 90 hits the track and starts a smoothed move, while one at 160 hits the second
    // arrow.
    for (const int x : {90, 160}) {
        const TComponentRef<TQuickScroller> doomed = &Add<TQuickScroller>({0, 0, 166, 17});
        doomed->SetOptions({});
        doomed->SetSmoothingTime(x == 90 ? 350 : 0);
        doomed->OnChange = Bind<&TFreer::FreeSender>(&freer);
        ClickAt(doomed->ClientToScreen({x, 8}));
        EXPECT_EQ(doomed.get(), nullptr);
        EXPECT_TRUE(Frames.Settle());
        EXPECT_EQ(GetCapture(), nullptr);
    }
    EXPECT_FALSE(RepeatTimer()->Enabled());
}

} // namespace
} // namespace rb
