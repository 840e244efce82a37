/*
 * Checks the geometry of button frames without comparing painted pixels: border styles as flags,
 * corner radii, insets, content ranges and hit tests. The FrameWith helpers build a frame of 60 x
 * 20, and the expected numbers follow from that size. Corners are listed clockwise from the top
 * left, and that order matters, because a corner can narrow the shape for the ones after it.
 */
#include "graphics/frames/BtnFrameParams.h"

#include "graphics/paint/TestSurface.h"

namespace rb {
namespace {

TBtnFrameParams FrameWith(TBtnCorners corners) {
    return {.Right = 60, .Bottom = 20, .Corners = corners};
}

TBtnFrameParams FrameWith(TBtnCornerStyle style) {
    return FrameWith({style, style, style, style});
}

TEST(BorderStyles, NamesAndFlagsConvertBothWays) {
    constexpr uint16_t Bits[BorderStyleCount] = {0,    0,    0x400, 0x1001, 0x101, 1,    0x801, 0x21, 0x81, 0xA1,
                                                 0x41, 0xC1, 0x11,  2,      0x802, 0x22, 0x82,  0x42, 0x28, 0x24};
    for (int value = 0; value < BorderStyleCount; ++value) {
        const auto style = static_cast<TQuickBorderStyle>(value);
        EXPECT_EQ(BorderStyleToEx(style).ToBits(), Bits[value]);
        // bsUnknown has no flags of its own, so it comes back as bsNone.
        EXPECT_EQ(BorderStyleFromEx(BorderStyleToEx(style)), style == bsUnknown ? bsNone : style);
        // The thickness test relies on the order of the enumeration: up to bsRaised 0, then 1, and
        // 2 from bsDouble on.
        EXPECT_EQ(BorderThicknessOf(style), style <= bsRaised ? 0 : style < bsDouble ? 1 : 2);
    }
    // No named style has both flags, yet a thickness is still found, and the single line decides
    // it.
    EXPECT_EQ(BorderStyleFromEx({bsxSingle, bsxDouble}), bsUnknown);
    EXPECT_EQ(BorderThicknessOfEx({bsxSingle, bsxDouble}), 1);
}

// Full corners take half a side, 10 of 20 or 30 of 60, whatever the scale. A negative radius means
// a corner that cuts inwards, such as -6.667, a third of the height.
TEST(Corners, RadiiAndInsetsFollowTheRectangleAndTheScale) {
    const struct {
        TBtnCornerStyle Style;
        TPointF Radius;
        TPointF Inset;
    } cases[] = {
        {BC_Square, {0, 0}, {0, 0}},
        {TBtnCornerStyle{38}, {0, 0}, {0, 0}},
        {BC_Rounded_Light, {0.5f, 0.5f}, {0, 0}},
        {BC_Rounded_Medium, {5.25f, 5.25f}, {0, 0}},
        {BC_Rounded_Full, {10, 10}, {2.5f, 2.5f}},
        {BC_Rounded_Full_V, {30, 30}, {0, 10}},
        {BC_Pad_Light, {9, 9}, {0, 0}},
        {BC_Bulge_H, {6, 10}, {0, 0}},
        {BC_Drop_V, {30, 10}, {0, 1.667f}},
        {BC_Drop_In_H, {-6.667f, 10}, {6.667f, 0}},
        {BC_Arrow_In_H, {-3.85f, 10}, {4, 0}},
        {BC_Arrow_Out_V, {30, 25}, {0, 10}},
        {BC_Skew_H, {13.182f, 20}, {6, 0}},
    };
    TDispMetrics metrics;
    metrics.SetPPI(144);
    for (const auto& corner : cases) {
        SCOPED_TRACE(int{corner.Style});
        TBtnFrameParams frame = FrameWith({BC_Square, BC_Square, corner.Style, BC_Square});
        frame.Metrics = &metrics;
        EXPECT_NEAR(frame.GetCorners().RadiusX[CornerBottomRight], corner.Radius.X, 0.001);
        EXPECT_NEAR(frame.GetCorners().RadiusY[CornerBottomRight], corner.Radius.Y, 0.001);

        // This moves the frame's own edges, so the radii have to be read before it.
        frame.InsetByCorners();
        // The left edge ends a tiny step above 0 although both left corners are square.
        EXPECT_EQ(frame.Left, 1.0f / 65536);
        EXPECT_NEAR(60 - frame.Right, corner.Inset.X, 0.001);
        EXPECT_NEAR(20 - frame.Bottom, corner.Inset.Y, 0.001);
    }
}

TEST(Corners, InwardOnesNarrowTheShapeForThoseAfterThem) {
    // The top right corner takes 3.85 off the width. The top left one came earlier and still spans
    // 60, while the bottom right one gets only 56.15.
    const TRoundRectShape shape = FrameWith({BC_SharpSkew_V, BC_Arrow_In_H, BC_SharpSkew_V, BC_Drop_In_H}).GetCorners();
    EXPECT_FLOAT_EQ(shape.Right, 56.15f);
    EXPECT_FLOAT_EQ(shape.Left, 20.0f / 3);
    EXPECT_FLOAT_EQ(shape.RadiusX[CornerTopLeft], 60);
    EXPECT_FLOAT_EQ(shape.RadiusX[CornerBottomRight], 56.15f);

    const TRoundRectShape notched = FrameWith({BC_Arrow_In_V, BC_Square, BC_Square, BC_Square}).GetCorners();
    EXPECT_FLOAT_EQ(notched.Top, 10.85f);
    EXPECT_FLOAT_EQ(notched.Bottom, 20);
}

TEST(Corners, ContentRangeRunsAlongTheRightAndTheBottom) {
    const TBtnFrameParams frame = FrameWith({BC_CRT, BC_Rounded_Medium, BC_Arrow_Out_H, BC_Bean});
    // The vertical range starts below the top right corner, whose radius is 3.5, and ends above
    // the bottom right one.
    EXPECT_FLOAT_EQ(GetFrameContentRange(frame, TFrameAxis::Vertical).Lo, 3.5f);
    EXPECT_FLOAT_EQ(GetFrameContentRange(frame, TFrameAxis::Vertical).Hi, 11.5f);
    EXPECT_FLOAT_EQ(GetFrameContentRange(frame, TFrameAxis::Horizontal).Lo, 0);
    EXPECT_FLOAT_EQ(GetFrameContentRange(frame, TFrameAxis::Horizontal).Hi, 53.2f);
}

TEST(Corners, HitTestFollowsTheOutlineWhateverTheOrigin) {
    TTestSurface dib(60, 20);
    EXPECT_TRUE(FrameWith(BC_Square).HitTest(dib, 0, 0));
    // The right edge is exclusive: column 59 is the last one inside.
    EXPECT_FALSE(FrameWith(BC_Square).HitTest(dib, 60, 10));
    EXPECT_FALSE(FrameWith(BC_Rounded_Full).HitTest(dib, 1, 1));
    // With radius 10 the arc's centre is at x 50, so 58 is still inside at mid-height, while (1,
    // 1) lies beyond the arc.
    EXPECT_TRUE(FrameWith(BC_Rounded_Full).HitTest(dib, 58, 10));
}

} // namespace
} // namespace rb
