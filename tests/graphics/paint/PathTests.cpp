/*
 * Checks the outlines of round rectangles as the text of the calls they make, with no pixels
 * involved. `PathOf` builds one shape on a fresh bitmap and recorder, so the expected lists hold
 * the path alone. The last test turns to the real factory and what happens without it.
 */
#include "graphics/paint/RoundRectPath.h"

#include "EngineRecorder.h"
#include "graphics/bitmap/DIB.h"
#include "runtime/Exceptions.h"

#include <gtest/gtest.h>

namespace rb {
namespace {

using TCalls = TEngineRecorder::TCalls;

TCalls PathOf(const TRoundRectShape& shape, int decimals = 3) {
    TEngineRecorder engine;
    engine.Decimals = decimals;
    TDIB dib(1, 1, 32, true);
    // Creates the engine ahead of time, so that whatever setting it up records can be thrown away
    // before the path is built.
    dib.VectorEngine();
    engine.Take();
    BuildRoundRectPath(dib, shape);
    return engine.Take();
}

TEST(RoundRectPath, LeavesOutSegmentsThatGoNowhere) {
    EXPECT_EQ(PathOf({{1, 2, 30, 20}}), (TCalls{"New", "Move 1 2", "Line 30 2", "Line 30 20", "Line 1 20", "Close"}));
}

TEST(RoundRectPath, EndsExactlyWhereItBeganWhenTheLeftEdgeIsAlmostEmpty) {
    // In single precision, 20 - 9.999999 lies 2^-20 above 10; a difference of 2^-15 is kept.
    EXPECT_EQ(PathOf({{0, 0, 30, 20}, {}, {10, 0, 0, 9.999999f}}, 7),
              (TCalls{"New", "Move 0 10", "Line 0 0", "Line 30 0", "Line 30 20", "Line 0 20", "Line 0 10", "Close"}));
    EXPECT_EQ(PathOf({{0, 0, 30, 20}, {}, {10, 0, 0, 10 - 1.0f / 32768}}, 7).at(6), "Line 0 10.0000305");
}

TEST(RoundRectPath, EllipsesRunClockwise) {
    // The last four values set how far control points stay from the corner: 1 gives 4.477 of a
    // radius of 10, 0.5 gives 2.239, and 0 puts both points on the corner itself.
    TRoundRectShape shape = {{0, 0, 40, 20}, {10, 10, 10, 10}, {10, 10, 10, 10}, {1, 1, 0, 0.5f}};
    shape.Kind.fill(TCornerKind::Ellipse);
    EXPECT_EQ(PathOf(shape),
              (TCalls{"New", "Move 0 10", "Cubic 0 4.477 4.477 0 10 0", "Line 30 0", "Cubic 35.523 0 40 4.477 40 10",
                      "Cubic 40 20 40 20 30 20", "Line 10 20", "Cubic 2.239 20 0 17.761 0 10", "Close"}));
}

TEST(RoundRectPath, TwinCurvesAreMirroredAndReversed) {
    using enum TCornerKind;
    // The corners run clockwise from the top left. A negative width turns a corner outwards: the
    // last one starts at x = -4, beyond the left side.
    const TRoundRectShape shape = {
        {0, 0, 40, 30}, {8, 8, 5, -4}, {10, 10, 3, 10}, {0.5f, 0.5f, 1, 0.5f}, {ArrowOutH, Pad, Cut, ArrowInH}};
    EXPECT_EQ(PathOf(shape), (TCalls{"New", "Move 0 10", "Cubic 0 8 0 8 2 4", "Cubic 4 0 4 0 8 0", "Line 32 0",
                                     "Cubic 32 0 36 0 38 3", "Cubic 40 6 40 10 40 10", "Line 40 27", "Line 35 30",
                                     "Line -4 30", "Cubic -4 28 -4 28 -2 25", "Cubic 0 22 0 22 0 20", "Close"}));
}

TEST(Rasteriser, AMissingFactoryIsAnError) {
    TDIB dib(1, 1, 32, true);
    UnbindAggLibrary();
    EXPECT_THROW(dib.VectorEngine(), EOutOfResources);
    // The binding is shared by the whole process, so it must be restored for later tests. The same
    // bitmap must then succeed, as an earlier failure may not stick.
    BindAggLibrary();
    EXPECT_NO_THROW(dib.VectorEngine());
}

} // namespace
} // namespace rb
