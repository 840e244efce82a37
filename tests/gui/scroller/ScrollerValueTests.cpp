/*
 * Drives a scroll bar and a number bar through moves, range changes, glides and flicks, and
 * compares what they store, show and report. Position takes the target of a move at once, while
 * ShownPosition may still glide or spring towards it; Shown gathers the reported positions. The
 * tests step or settle Frames to run an animation and advance Clock to give a drag its speed.
 * Shown and the options carry over from step to step within a test, so the order of the calls
 * matters.
 */
#include "ScrollerTest.h"

#include <algorithm>

namespace rb {
namespace {

using ScrollerValue = TScrollerTest;
using TRange = std::pair<double, double>;

TRange SelectionOf(const TQuickScroller& bar) {
    return {bar.Position(), bar.Position() + bar.SelLength()};
}

TEST_F(ScrollerValue, ClampsWrapsAndReportsOnlyMoves) {
    Bar.SetPosition(250);
    EXPECT_EQ(Bar.Position(), 100);
    // 120 clamps to 100, where the bar already stands, so nothing is reported. The next call does
    // move the bar, but its false argument keeps it silent.
    Bar.MoveTo(120, true, {});
    Bar.MoveTo(40, false, {});
    EXPECT_TRUE(Shown.empty());

    Include({nbEndless});
    // With wrapping, a value below the range lands on its upper end and one above it on its lower
    // end: -1 gives 100 and 170 gives 0.
    Bar.MoveTo(-1, true, {});
    Bar.MoveTo(170, true, {TMoveFlag::Release});
    EXPECT_EQ(Shown, (std::vector<double>{100, 0}));
    EXPECT_EQ(Releases, 1);
}

TEST_F(ScrollerValue, TheRangeResetsTheMoveRangeAndDisablesWhenEmpty) {
    Bar.SetMoveMin(10);
    Bar.SetMoveMax(90);
    EXPECT_EQ(TRange(Bar.MoveMin(), Bar.MoveMax()), TRange(0, 90));
    Bar.MoveTo(95, true, {TMoveFlag::InMoveRange});
    // The new maximum replaces the move limit of 90 and pulls the bar from 90 down to 50, which
    // counts as a reported move.
    Bar.SetMax(50);
    EXPECT_EQ(Bar.MoveMax(), 50);
    EXPECT_EQ(Shown, (std::vector<double>{90, 50}));

    // A maximum below the minimum is raised to it, which leaves an empty range with nothing to
    // scroll.
    Bar.SetMax(-5);
    EXPECT_EQ(Bar.Max(), 0);
    EXPECT_FALSE(Bar.Enabled());
    EXPECT_FALSE(Bar.Knob().Visible());
}

TEST_F(ScrollerValue, AutomaticElasticRoomIsAddedOnce) {
    Include({nbElastic, nbAutoElastic});
    // The range ends up 300 wider on both sides of 10 to 80. Room that was added again at each
    // change would have piled up over these calls.
    for (const double max : {200, 500, 80})
        Bar.SetMax(max);
    Bar.SetMin(10);
    EXPECT_EQ(TRange(Bar.MoveMin(), Bar.MoveMax()), TRange(10, 80));
    EXPECT_EQ(TRange(Bar.Min(), Bar.Max()), TRange(-290, 380));

    // Without animation there is no elastic room, so the full range equals the move range.
    const TScopedValue plain(AnimationLevel, 0);
    Bar.SetMax(100);
    EXPECT_EQ(TRange(Bar.Min(), Bar.Max()), TRange(10, 100));
}

TEST_F(ScrollerValue, ASelectionIsOrderedAndKeepsItsShortestLength) {
    Bar.SetSelLength(20);
    Bar.SetSelMin(5);
    EXPECT_EQ(Bar.SelLength() + Bar.SelMin() + Bar.SelMax(), 0);

    Include({nbCanSelect});
    Bar.SetSelMin(10);
    // 50 to 52 is shorter than 10 and grows about its centre 51 to 46 and 56. At an end of the
    // range the growth goes inwards: 100 to 140 becomes 90 to 100.
    const std::pair<TRange, TRange> cases[] = {
        {{70, 30}, {30, 70}}, {{50, 52}, {46, 56}}, {{-40, 1}, {0, 10}}, {{100, 140}, {90, 100}}};
    for (const auto& [asked, got] : cases) {
        Bar.SetSelection(asked.first, asked.second, true, {});
        EXPECT_EQ(SelectionOf(Bar), got);
    }
    Bar.SetOptions({});
    EXPECT_EQ(Bar.SelLength(), 0);
}

TEST_F(ScrollerValue, AnOvershootIsCompressedAndSpringsBack) {
    Include({nbElastic});
    Bar.SetMoveRange(10, 80);
    Bar.SetPosition(0);
    // The expected values fit room / 8 * atan(4 * overshoot / room). Below there is a room of 10,
    // overshot by 10; above there is a room of 20, overshot by 5.
    EXPECT_NEAR(Bar.ShownPosition(), 10 - std::atan(4) * 1.25, 1e-9);
    Bar.SetPosition(85);
    EXPECT_NEAR(Bar.ShownPosition(), 80 + std::atan(1) * 2.5, 1e-9);
    Bar.Release();
    EXPECT_EQ(Shown, std::vector<double>{80});
}

TEST_F(ScrollerValue, TheShownPositionGlides) {
    Bar.SetSmoothingTime(350);
    Bar.MoveTo(80, true, AnimatedMove);
    EXPECT_EQ(Bar.Position(), 80);
    EXPECT_LT(Bar.ShownPosition(), 40);
    // At the standard setting the time counts half, and leaves about 1 % of the way.
    Frames.Step(175 / Frames->FramePeriod());
    EXPECT_NEAR(Bar.ShownPosition(), 79, 1);
    ASSERT_TRUE(Frames.Settle());
    EXPECT_TRUE(std::ranges::is_sorted(Shown));
    EXPECT_EQ(Shown.back(), 80);

    Bar.MoveTo(10, true, AnimatedMove);
    // The glide from 80 is still under way here, so the shown position must be brought inside the
    // new range at once.
    Bar.SetMax(30);
    EXPECT_LE(Bar.ShownPosition(), 30);
    Bar.StopSmoothing(true);
    EXPECT_EQ(Shown.back(), 10);

    const TScopedValue off(AnimationSmoothing, 0);
    Bar.MoveTo(20, true, AnimatedMove);
    EXPECT_EQ(Shown.back(), 20);
}

TEST_F(ScrollerValue, ALengthGlidesOnlyWithANegativeTime) {
    Include({nbCanSelect});
    Bar.SetSmoothingTime(350);
    Bar.SetSelLength(30);
    EXPECT_FALSE(Bar.IsSmoothing());
    Bar.SetSmoothingTime(-350);
    Bar.SetSelLength(60);
    EXPECT_NEAR(Bar.ShownSelLength(), 35, 5);
    ASSERT_TRUE(Frames.Settle());
    EXPECT_EQ(Bar.ShownSelLength(), 60);
}

TEST(FlickMeter, SlowsDownWithTheTimeSinceTheOlderSample) {
    const TManualFlickClock clock;
    // The distance is 68 in all rows. After 20 ms there is no speed yet, after 30 ms it is the
    // plain quotient, and after 120 ms the divisor is 680, so a slow drag hardly flicks.
    for (const auto& [interval, speed] : {std::pair{20U, 0.0}, {30U, 68.0 / 30}, {120U, 68.0 / 680}}) {
        TFlickMeter meter;
        EXPECT_EQ(meter.Speed(5), 0);
        meter.Sample(0);
        clock.Advance(interval);
        meter.Sample(60);
        EXPECT_DOUBLE_EQ(meter.Speed(68), speed);
    }
}

TEST_F(ScrollerValue, AFlickRunsOnAndComesToRestOnAPageOrAtTheEnd) {
    // Starts each flick from 1, wherever the last one ended, and covers the distance in 40 ms: 20
    // units make a speed of 0.5 per ms.
    const auto flick = [this](double distance) {
        Bar.MoveTo(1, true, DraggedMove);
        Clock.Advance(40);
        Bar.MoveTo(1 + distance, true, DraggedMove + TMoveFlags{TMoveFlag::Release});
    };
    Include({nbElastic, nbAutoElastic});
    Bar.SetMax(1000);
    Bar.SetInertiaTime(1500);
    flick(20);
    ASSERT_TRUE(Frames.Settle());
    // Half a unit in each millisecond, times the 1500 / ln 100 ms that the decay is worth.
    EXPECT_NEAR(Bar.Position(), 21 + 163, 8);

    // 10 units per ms would carry the bar some 3250 units, so it runs into the elastic room beyond
    // 1000 and springs back.
    flick(400);
    ASSERT_TRUE(Frames.Settle());
    EXPECT_GT(std::ranges::max(Shown), 1020);
    EXPECT_EQ(Bar.Position(), 1000);

    Include({nbSnapToPage});
    flick(20);
    ASSERT_TRUE(Frames.Settle());
    // The same flick as the first one, which came to rest near 184, now ends on a page.
    EXPECT_EQ(Bar.Position(), 180);

    flick(20);
    // A plain move during the run must end it, or the flick would carry the bar away from 500
    // again.
    Bar.MoveTo(500, true, {});
    EXPECT_EQ(Frames->CallbackCount(), 0);
}

TEST_F(ScrollerValue, ANumberBarRoundsAndNeverSelects) {
    auto& numbers = Add<TNumBar>({0, 0, 100, 17});
    // The bar drops the option to select and keeps nbInteger, although the caller left that out.
    numbers.SetOptions({nbCanSelect});
    EXPECT_EQ(numbers.Options(), TNumBarOptions{nbInteger});
    numbers.MoveTo(3.4, true, {});
    EXPECT_EQ(numbers.ShownPosition(), 3);
    numbers.SetLineSize(2.5);
    EXPECT_EQ(numbers.LineSize(), 2);

    numbers.SetSmoothingTime(350);
    numbers.MoveTo(90, true, AnimatedMove);
    EXPECT_LT(numbers.ShownPositionInt(), numbers.Position());
    ASSERT_TRUE(Frames.Settle());
    EXPECT_EQ(numbers.ShownPositionInt(), 90);
}

} // namespace
} // namespace rb
