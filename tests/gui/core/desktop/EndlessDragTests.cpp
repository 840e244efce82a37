/*
 * Drives the endless drag with the real cursor: start a drag, move, read the distance since the
 * last reading, and end it. The position, visibility and clipping of the cursor are shared by the
 * whole desktop or thread, so the tests check that a drag gives back what it changed.
 */
#include "foundation/NewerApis.h"
#include "gui/core/EndlessDrag.h"
#include "runtime/WinGeometry.h"
#include "support/ShownPanel.h"
#include "windowing/Screen.h"

namespace rb {
namespace {

class EndlessDrag : public TShownPanelTest {
protected:
    static constexpr TPoint Start{300, 300};

    EndlessDrag() { SetCursorPos(Start.X, Start.Y); }

    static bool CursorShows() {
        ShowCursor(TRUE);
        // ShowCursor returns the new display count, and the cursor shows from 0 upwards. Raising
        // and then lowering leaves the count as it was: -1 goes to 0 and back to -1, which means
        // hidden.
        return ShowCursor(FALSE) >= 0;
    }

    static TPoint MoveBy(TPoint way) {
        // Starts from where the cursor really is, because a drag may have moved it since the last
        // step.
        const TPoint target = MouseCursorPos() + way;
        SetCursorPos(target.X, target.Y);
        return EndlessDragDelta();
    }
};

TEST_F(EndlessDrag, NeverRunsOutOfScreenAndEndsWhereItBegan) {
    ASSERT_TRUE(StartEndlessDrag(Panel.get(), Start, {ssLeft}));
    EXPECT_FALSE(CursorShows());
    EXPECT_FALSE(StartEndlessDrag(Panel.get(), {1, 1}, {ssRight})) << "one at a time";
    // The reported distance has the opposite sign of the movement, and must stay exact even in
    // steps where the cursor is put back.
    for (const TPoint step : {TPoint{-20, 30}, TPoint{20, -30}})
        for (int travelled = 0; travelled < 2 * Screen().Width(); travelled += 20)
            ASSERT_EQ(MoveBy(step), (TPoint{-step.X, -step.Y})) << travelled;
    // The two runs cancel each other out, so this odd step keeps the cursor from being at Start by
    // chance.
    MoveBy({7, 7});

    EXPECT_TRUE(EndEndlessDrag());
    EXPECT_FALSE(EndEndlessDrag());
    EXPECT_EQ(MouseCursorPos(), Start);
    EXPECT_TRUE(CursorShows());
}

TEST_F(EndlessDrag, StaysInsideTheAreaToWhichTheCursorIsConfined) {
    ClipCursor(AsWin(TRect{200, 200, 400, 400}));
    StartEndlessDrag(nullptr, Start, {ssLeft});
    MoveBy({0, 73});
    // The move leads to y = 373, still inside the confined area, but the cursor is set back by 136
    // to 237.
    EXPECT_EQ(MouseCursorPos(), (TPoint{300, 237}));
    EndEndlessDrag();
    ClipCursor(nullptr);
}

TEST_F(EndlessDrag, ByTouchGoesThreeTimesAsFarAndLeavesTheCursorAlone) {
    StartEndlessDrag(Panel.get(), Start, {ssLeft, ssTouch});
    // -290 times -3 is 870, and 10 times -3 is -30. The cursor stays at (10, 310) even after the
    // drag.
    EXPECT_EQ(MoveBy({-290, 10}), (TPoint{870, -30}));
    DoneEndlessDrag();
    EXPECT_EQ(MouseCursorPos(), (TPoint{10, 310}));
    EXPECT_TRUE(CursorShows());
}

TEST_F(EndlessDrag, AFailureLeavesTheCursorShowingOrMeasuresNothing) {
    {
        const TScopedValue failing(
            NewerApis.LogicalToPhysicalPoint, +[](HWND, POINT*) -> BOOL { throw Exception(L"no"); });
        // The exception becomes a plain false, and the cursor must not stay hidden. The start
        // after this block also proves that no half-begun drag remains.
        EXPECT_FALSE(StartEndlessDrag(Panel.get(), Start, {ssLeft}));
        EXPECT_TRUE(CursorShows());
    }
    ASSERT_TRUE(StartEndlessDrag(Panel.get(), Start, {ssLeft}));
    MoveBy({5, 5});
    const TScopedValue failing(
        NewerApis.GetPhysicalCursorPos, +[](POINT*) -> BOOL { return FALSE; });
    // A position that cannot be read counts as no movement, rather than as a jump.
    EXPECT_EQ(MoveBy({5, 5}), TPoint{});
    EndEndlessDrag();
}

} // namespace
} // namespace rb
