/*
 * Checks the frame styles drawn through the vector engine, and the arrows. ChooseFrameLook is
 * tested for the colours it picks, a recording engine for the exact order and numbers of the
 * drawing calls, and a real surface for the pixels that result. GreyFrame supplies a frame of 40 x
 * 20 that fills the usual surface. PaintVector changes the frame it is called on, so tests that
 * need the original rectangle copy the frame first.
 */
#include "graphics/frames/Arrows.h"
#include "graphics/frames/FrameLook.h"
#include "graphics/paint/EngineRecorder.h"
#include "graphics/paint/TestSurface.h"

#include <algorithm>
#include <iterator>
#include <numbers>

namespace rb {
namespace {

using TCalls = TEngineRecorder::TCalls;

constexpr TColor MidGrey = 0x808080;
// The same grey as the BackColor of GreyFrame, so a translucent border blends with the colour its
// contrast was chosen for.
constexpr TPixel Backdrop = 0xFFC0C0C0;

/// Its shade factor is 1.925.
TBtnFrameParams GreyFrame(TBtnFrameStyle style, TQuickBorderStyleEx border, float mix = 0) {
    return {.Color = MidGrey,
            .BackColor = 0xC0C0C0,
            .Mix = mix,
            .Right = 40,
            .Bottom = 20,
            .Style = style,
            .BorderEx = border};
}

template <typename Draw>
TCalls CallsOf(Draw draw) {
    TEngineRecorder engine;
    TDIB dib(40, 20, 32, true);
    dib.VectorEngine();
    // Creating the engine's state makes calls of its own; taking them here leaves only those of
    // the drawing in the result.
    engine.Take();
    draw(dib);
    return engine.Take();
}

/// The calls that paint the frame, without those that build its outline.
TCalls PaintCalls(TBtnFrameParams frame) {
    // This value makes PaintVector use the path that is already there. The frame is a copy, so the
    // caller's corners stay as they were.
    frame.Corners = CurrentPathCorners;
    return CallsOf([&](TDIB& dib) { frame.PaintVector(dib); });
}

// The translucent and the opaque edge look alike: black at alpha 0x89 (137) over level 192 leaves
// 192 * 118 / 255, about 89, which is the 0x59 of the opaque one. On a black background nothing
// darker is possible and the alpha drops to 0, which still differs from nullopt, the case without
// an edge.
TEST(FrameLook, BorderContrastsWithBackgroundAndRim) {
    // The rim's bottom is at level 116, and 116 * 196 / 256 is 88.8.
    const struct {
        TQuickBorderStyleEx Border;
        TColor Color;
        TColor Back;
        std::optional<TColor> Edge;
    } cases[] = {
        {{bsxSingle}, MidGrey, 0xC0C0C0, 0x89000000},
        {{bsxSingle, bsxOpaque}, MidGrey, 0xC0C0C0, 0xFF595959},
        {{bsxSingle, bsxColor}, 0x2040F0, 0xFFFFFF, 0xFF001ECE},
        {{bsxSingle}, 0, 0xC0C0C0, 0xFF000000},
        {{bsxSingle}, MidGrey, 0, 0},
        {{bsxSingle, bsxRoom}, MidGrey, 0xC0C0C0, std::nullopt},
        {{}, MidGrey, 0xC0C0C0, std::nullopt},
    };
    for (const auto& border : cases) {
        TBtnFrameParams frame = GreyFrame(FS_Sober, border.Border);
        frame.Color = border.Color;
        frame.BackColor = border.Back;
        EXPECT_EQ(ChooseFrameLook(frame).Edge, border.Edge) << "flags " << border.Border.ToBits();
    }
    EXPECT_EQ(ChooseFrameLook(GreyFrame(FS_Sober, {bsxSingle, bsxOpaque, bsxGradient})).TopEdge, 0xFF7D7D7D);
}

// Mix is the share of Color when there is an ExtraColor: a quarter of 0x80 and three quarters of
// 0xC0 make 0xB0. In the outline switch it becomes alpha instead, and 0.2 * 255 gives 0x33.
TEST(FrameLook, FaceFollowsStyleAndState) {
    const struct {
        TBtnFrameStyle Style;
        float Mix;
        TColor Extra;
        float Flash;
        TColor Face;
    } cases[] = {
        {FS_Pad, 0, 0, 1, 0xFF808080},
        {FS_Pad, 0.25f, 0x0040C0, 0, 0xFF2050B0},
        {FS_Pad, 0.25f, 0x0040C0, 0.5f, 0xFF3070F0},
        {FS_Pad2Color, 1, 0x0040C0, 0, 0xFF47423A},
        {FS_SoberFlat, 1, 0, 0, 0xFF767676},
        {FS_SoberLight, 1, 0, 0, 0xFF939393},
        {FS_SoberLightFill, 1, 0, 0, 0xFFC0C0C0},
        {FS_SoberOutline, 1, 0, 0, 0x5F808080},
        {FS_SoberOutlineSwitch, 0.2f, 0, 0, 0x33808080},
    };
    for (const auto& look : cases) {
        TBtnFrameParams frame = GreyFrame(look.Style, {bsxSingle}, look.Mix);
        frame.ExtraColor = look.Extra;
        frame.Flash = look.Flash;
        EXPECT_EQ(ChooseFrameLook(frame).Face, look.Face) << "style " << int{look.Style};
    }
    EXPECT_FLOAT_EQ(ShadeFactorOf(0xFF47423A), 0.96517694f);
}

// The order of the calls matters, because each later stroke covers the inner part of the one
// before. In the second case the first number of Pair falls from 3 to 2 to 1 on the way in. In the
// first case the shadow's shift of 0.25 has to be taken back before the border is drawn.
TEST(VectorFrames, LayersAreStrokedFromTheOutsideIn) {
    EXPECT_EQ(PaintCalls(GreyFrame(FS_Sober, {bsxDouble, bsxMiter})),
              (TCalls{"LineColor 33000000", "Translate 0 0.25", "Pair 2.75 2.707", "Draw 1", "Translate 0 0", "Mode 0",
                      "LineColor 66000000", "Pair 2 1.707", "Draw 1", "Pair 1 1.707", "Linear 3 2.5 3 17.5 0",
                      "Linear 3 2.5 3 17.5 1", "Mode 0", "Draw 5", "Mode 2"}));
    EXPECT_EQ(PaintCalls(GreyFrame(FS_ColorBtn, {bsxDoubleOutline, bsxOpaque})),
              (TCalls{"LineColor FFFFFFFF", "Pair 3 6.707", "Draw 1", "LineColor FF787878", "Pair 2 1.707", "Draw 1",
                      "Pair 1 1.707", "FillColor FF808080", "LineColor FF9C9C9C", "Mode 0", "Draw 5", "Mode 2"}));
    EXPECT_EQ(PaintCalls(GreyFrame(FS_SoberOutlineFill, {bsxSingle}, 1)),
              (TCalls{"Pair 0.593 1.3", "Mode 0", "LineColor FFC0C0C0", "Pair -1 -1", "Draw 1", "LineColor FF808080",
                      "Pair -0.407 1.3", "Draw 1", "Mode 2"}));
    // A title bar ignores the border flags: it gets a single radial fill around its centre (20,
    // 10), and 14.142 is 10 times the root of 2.
    EXPECT_EQ(PaintCalls(GreyFrame(FS_TitleBar, {bsxDouble})),
              (TCalls{"Radial 20 10 14.142 0 2 1", "Draw 0", "Mode 2"}));
}

// Alone, the translucent border has alpha 0x89; with a shadow under it, it drops to 0x66. An
// opaque border must stay at FF, and there the shadow alone is translucent.
TEST(VectorFrames, OnlyATranslucentBorderGivesUpAlphaToItsShadow) {
    const auto lineColours = [](TBtnFrameParams frame) {
        TCalls colours;
        std::ranges::copy_if(PaintCalls(frame), std::back_inserter(colours),
                             [](const std::string& call) { return call.starts_with("LineColor"); });
        return colours;
    };
    // The shadow comes first, then the border itself.
    EXPECT_EQ(lineColours(GreyFrame(FS_Sober, {bsxDouble})), (TCalls{"LineColor 33000000", "LineColor 66000000"}));
    EXPECT_EQ(lineColours(GreyFrame(FS_Sober, {bsxDouble, bsxOpaque})),
              (TCalls{"LineColor 5F595959", "LineColor FF595959"}));
}

TEST(VectorFrames, BorderRimAndFillLandOnWholePixels) {
    TDispMetrics metrics;
    for (const int line : {1, 2}) {
        // 96 and 192 give line widths of 1 and 2, so the edges fall on whole pixels.
        metrics.SetPPI(96 * line);
        TTestSurface dib(40, 20, Backdrop);
        TBtnFrameParams frame = GreyFrame(FS_ColorBtn, {bsxSingle, bsxOpaque});
        frame.Color = 0x8080A0;
        frame.Metrics = &metrics;
        frame.PaintVector(dib);
        // The samples are the last column of the border, the first of the rim and the first of the
        // fill. A blurred edge would mix two of these colours.
        EXPECT_EQ((std::array{dib.GetPixel(line - 1, 10), dib.GetPixel(line, 10), dib.GetPixel(2 * line, 10)}),
                  (std::array<TPixel, 3>{0xFF818181, 0xFFBE9E9E, 0xFFA08080}));
        // Painting leaves the frame reduced by its border, here by one line at the right.
        EXPECT_NEAR(frame.Right, 40 - line, 0.001);
    }
}

TEST(VectorFrames, InvisibleStatesDrawNothing) {
    TTestSurface dib(40, 20, Backdrop);
    TBtnFrameParams absent = GreyFrame(FS_SoberOutline, {});
    TBtnFrameParams faded = GreyFrame(FS_SoberPlainFadeIn, {bsxSingle, bsxBlackFill});
    SetCornerStyles(absent.Corners, BC_Rounded_Full);
    SetCornerStyles(faded.Corners, BC_Rounded_Full);
    absent.PaintVector(dib);
    faded.PaintVector(dib);
    EXPECT_EQ(dib.Pixels(dib.Area()), std::vector(800, Backdrop));
    // Without a border the rectangle stays whole, but the faded frame below keeps its inset
    // although nothing was painted.
    EXPECT_EQ(absent.Rect(), (TRectF{0, 0, 40, 20}));
    EXPECT_NEAR(faded.Left, 2.25, 0.001);
}

TEST(VectorFrames, TwoColourPadShowsTheHalvesOfItsStateWhereverItLies) {
    constexpr int Drop = 13;
    for (const float mix : {0.f, 0.5f, 1.f}) {
        SCOPED_TRACE(mix);
        TTestSurface dib(40, 40, Backdrop);
        TBtnFrameParams frame = GreyFrame(FS_Pad2Color, {bsxSingle}, mix);
        frame.Bottom = 40;
        frame.Color = 0x0000E0;
        frame.ExtraColor = 0x00E000;
        // Copied before painting, since PaintVector moves the edges and the second run needs the
        // original ones.
        TBtnFrameParams lower = frame;
        frame.PaintVector(dib);
        // The upper half lights up in Color once Mix is above 0, the lower half in ExtraColor
        // while it is below 1, so at 0.5 both are lit. Pixels hold red where a TColor holds blue,
        // hence the swap; green is the middle byte in both.
        EXPECT_EQ(RedOf(SwapRedBlue(dib.GetPixel(20, 10))) > 200, mix > 0);
        EXPECT_EQ(GreenOf(dib.GetPixel(20, 30)) > 200, mix < 1);

        TTestSurface lowerDib(40, 40 + Drop, Backdrop);
        lower.Top += Drop;
        lower.Bottom += Drop;
        lower.PaintVector(lowerDib);
        // Moved down by 13 rows, the pad must give identical pixels, so its gradients have to
        // follow the frame's top and not the surface's.
        EXPECT_EQ(lowerDib.Pixels({0, Drop, 40, 40 + Drop}), dib.Pixels(dib.Area()));
        EXPECT_NEAR(lower.Top - frame.Top, Drop, 0.001);
        EXPECT_NEAR(lower.Bottom - frame.Bottom, Drop, 0.001);
    }
}

TEST(VectorFrames, EveryStyleAndBorderStaysInItsRectangle) {
    for (int style = FS_Sober; style <= FS_Pad2Color; ++style) {
        for (int border = bsRaised; border < BorderStyleCount; ++border) {
            SCOPED_TRACE(testing::Message() << "style " << style << ", border " << border);
            const TQuickBorderStyleEx flags = BorderStyleToEx(static_cast<TQuickBorderStyle>(border));
            TBtnFrameParams frame = GreyFrame(static_cast<TBtnFrameStyle>(style), flags, 1);
            frame.Color = 0x9A8468;
            SetCornerStyles(frame.Corners, BC_Rounded_Medium);
            TTestSurface dib(40, 20, Backdrop);
            dib.ResetClip();
            frame.PaintVector(dib);
            // Guards against a combination that passes merely because it paints nothing.
            EXPECT_NE(dib.Pixels(dib.Area()), std::vector(800, Backdrop));
        }
    }
}

TEST(VectorFrames, RimDoesNotSpikeOutOfACusp) {
    TBtnFrameParams frame = GreyFrame(FS_Sober, {bsxSingle});
    SetCornerStyles(frame.Corners, BC_Drop_In_H);
    TTestSurface dib(40, 20, Backdrop);
    dib.ResetClip();
    frame.PaintVector(dib);
    // In a frame 20 high these corners meet in a point a third of the height, 6.667, from the left
    // edge. Column 3 lies outside it, where a pointed line join would reach.
    EXPECT_EQ(dib.GetPixel(3, 10), Backdrop);
}

TEST(VectorFrames, FramesTooSmallForTheirCornersAreHarmless) {
    TTestSurface dib(6, 6, Backdrop);
    for (int style = FS_Sober; style <= FS_Pad2Color; ++style) {
        for (int corner = 0; corner < CornerStyleCount; ++corner) {
            TBtnFrameParams frame = GreyFrame(static_cast<TBtnFrameStyle>(style), {bsxDouble}, 0.5f);
            SetCornerStyles(frame.Corners, static_cast<TBtnCornerStyle>(corner));
            // Sides run from 0 to 6, so empty rectangles are included, and the border and corners
            // often need more room than there is.
            frame.SetRect(TRect{0, 0, corner % 7, style % 7});
            frame.PaintVector(dib);
        }
    }
}

TEST(Arrows, PointAlongTheirAngle) {
    // Angles are in radians and turn anticlockwise from the right, so three quarters of a turn
    // points down.
    constexpr float Down = 1.5f * std::numbers::pi_v<float>;
    // The tip at y 22.5 lies below the base at 18.5, and the base is 8 wide, the size asked for.
    // The fill colour comes out with red and blue exchanged.
    EXPECT_EQ(CallsOf([](TDIB& dib) { dib.DrawArrow(10, 20, 8, 1, 0, Down, 0x80112233, ArrowFractionalSize); }),
              (TCalls{"New", "Move 6.5 18.5", "Cubic 10.02 22.5 10.02 22.5 10.5 22.5",
                      "Cubic 10.98 22.5 10.98 22.5 14.5 18.5", "Line 6.5 18.5", "Close", "Mode 1", "FillColor 80332211",
                      "Draw 0", "Mode 2"}));
    // At angle 0 the tip is on the right, at x 13. With these flags the path is stroked, not
    // closed, and no colour or mode is set.
    EXPECT_EQ(CallsOf([](TDIB& dib) { dib.DrawArrow(10, 20, 9, 2, 1.5f, 0, 0, ArrowOutline | ArrowKeepPaint); }),
              (TCalls{"New", "Move 8 30.5", "Cubic 13 21.7 13 21.7 13 20.5", "Cubic 13 19.3 13 19.3 8 10.5",
                      "Width 1.5", "Draw 1"}));
    EXPECT_EQ(CallsOf([](TDIB& dib) { dib.DrawArrow(10, 20, 9, 2, 0.4f, 0, 0, 0); })[4], "Quadratic 10 20.5 8 30.5");
    // An arrow of half a pixel must not reach the engine at all, not even with an empty path.
    EXPECT_EQ(CallsOf([](TDIB& dib) { dib.DrawArrow(10, 20, 0.5f, 1, 0, 0, White, 0); }), TCalls{});
}

} // namespace
} // namespace rb
