#include "graphics/paint/RoundRectPath.h"

#include "graphics/bitmap/DIB.h"
#include "graphics/paint/FloatDiffers.h"
#include "graphics/paint/VectorEngine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rb {
namespace {

/// How far from the corner point, as a share of the radius, the control points of a quarter circle lie.
constexpr auto QuarterEllipseControl = static_cast<float>(1 - (std::numbers::sqrt2 - 1) * 4 / 3);

/// The control points of a corner made of two cubics. Each is an offset towards the outside of the shape, in units
/// of the smaller radius times the smoothness.
struct TTwinCurve {
    TPointF Near;   ///< from the corner's inner point: where the curves meet
    TPointF Vertex; ///< from the rectangle's corner point
    TPointF Far;    ///< from the corner's inner point: where the curves leave the edges
};

constexpr TTwinCurve TwinCurves[] = {
    {{1, 0.5f}, {0, 0}, {1, 0.5f}}, // ArrowOutH
    {{0.5f, 1}, {0, 0}, {0.5f, 1}}, // ArrowOutV
    {{0, 1}, {0, -1}, {0, 1}},      // ArrowInH
    {{1, 0}, {-1, 0}, {1, 0}},      // ArrowInV
    {{0, 0}, {1, -1}, {0, 0}},      // FlareH
    {{0, 0}, {-1, 1}, {0, 0}},      // FlareV
    {{1, 0.5f}, {0, 0}, {1, 0.5f}}, // SkewH
    {{0.5f, 1}, {0, 0}, {0.5f, 1}}, // SkewV
    {{1, 0}, {0, 0}, {1, 0}},       // AltSkewH
    {{0, 1}, {0, 0}, {0, 1}},       // AltSkewV
    {{1, 1}, {0, 0}, {1, 1}},       // SoftCut
    {{1, 1}, {0, 0}, {0, 0}},       // Pad
};

struct TCorner {
    TPointF Vertex; ///< the rectangle's corner point
    TPointF Inward; ///< 1 or -1 on each axis
    TPointF Radius;
    TPointF Inner; ///< the vertex moved inwards by the radii
    float Smoothness;
    TCornerKind Kind;

    TPointF OnSide() const { return {Vertex.X, Inner.Y}; }
    TPointF OnTopOrBottom() const { return {Inner.X, Vertex.Y}; }
    /// Going clockwise, the top-left and bottom-right corners begin on a side of the rectangle.
    bool StartsOnSide() const { return Inward.X == Inward.Y; }
    TPointF Start() const { return StartsOnSide() ? OnSide() : OnTopOrBottom(); }
    TPointF End() const { return StartsOnSide() ? OnTopOrBottom() : OnSide(); }
};

TCorner CornerOf(const TRoundRectShape& shape, int index) {
    const bool atLeft = index == CornerTopLeft || index == CornerBottomLeft;
    const bool atTop = index == CornerTopLeft || index == CornerTopRight;
    const TPointF vertex = {atLeft ? shape.Left : shape.Right, atTop ? shape.Top : shape.Bottom};
    const TPointF inward = {atLeft ? 1.0f : -1.0f, atTop ? 1.0f : -1.0f};
    const TPointF radius = {shape.RadiusX[index], shape.RadiusY[index]};
    const TPointF inner = {vertex.X + inward.X * radius.X, vertex.Y + inward.Y * radius.Y};
    return {vertex, inward, radius, inner, shape.Smoothness[index], shape.Kind[index]};
}

/// Hands an outline to the engine, leaving out the segments that would end where they start.
class TOutlineBuilder {
public:
    TOutlineBuilder(IVectorEngine& engine, TPointF start) : FEngine(engine), FCursor(start) {
        FEngine.NewPath();
        FEngine.MoveTo(start.X, start.Y);
    }

    void AddEdgeAndCorner(const TCorner& corner) {
        PathLineTo(corner.Start());
        const size_t twinIndex = static_cast<size_t>(corner.Kind) - static_cast<size_t>(TCornerKind::ArrowOutH);
        if (corner.Kind == TCornerKind::Ellipse)
            AddEllipse(corner);
        else if (twinIndex < std::size(TwinCurves))
            AddTwinCurve(corner, TwinCurves[twinIndex]);
        else
            PathLineTo(corner.End());
    }

private:
    void AddEllipse(const TCorner& corner) {
        const float share = corner.Smoothness * QuarterEllipseControl;
        TPointF first = {corner.Vertex.X, corner.Vertex.Y + corner.Inward.Y * corner.Radius.Y * share};
        TPointF second = {corner.Vertex.X + corner.Inward.X * corner.Radius.X * share, corner.Vertex.Y};
        if (!corner.StartsOnSide())
            std::swap(first, second);
        PathCurveTo(first, second, corner.End());
    }

    void AddTwinCurve(const TCorner& corner, const TTwinCurve& curve) {
        const float unit = std::min(std::abs(corner.Radius.X), std::abs(corner.Radius.Y)) * corner.Smoothness;
        const auto outwards = [&](TPointF from, TPointF offset) {
            return TPointF{from.X - corner.Inward.X * unit * offset.X, from.Y - corner.Inward.Y * unit * offset.Y};
        };
        const TPointF a = outwards(corner.Inner, curve.Near);
        const TPointF b = outwards(corner.Vertex, curve.Vertex);
        const TPointF c = outwards(corner.Inner, curve.Far);

        std::array<TPointF, 4> controls = {{{b.X, c.Y}, {b.X, a.Y}, {a.X, b.Y}, {c.X, b.Y}}};
        if (!corner.StartsOnSide())
            std::ranges::reverse(controls);
        PathCurveTo(controls[0], controls[1], {(a.X + b.X) / 2, (a.Y + b.Y) / 2});
        PathCurveTo(controls[2], controls[3], corner.End());
    }

    void PathLineTo(TPointF end) {
        if (MoveCursor(end))
            FEngine.LineTo(end.X, end.Y);
    }

    void PathCurveTo(TPointF control1, TPointF control2, TPointF end) {
        if (MoveCursor(end))
            FEngine.CubicTo(control1.X, control1.Y, control2.X, control2.Y, end.X, end.Y);
    }

    bool MoveCursor(TPointF to) {
        const bool moves = FloatDiffers(to.X - FCursor.X) || FloatDiffers(to.Y - FCursor.Y);
        if (moves)
            FCursor = to;
        return moves;
    }

    IVectorEngine& FEngine;
    TPointF FCursor;
};

} // namespace

void BuildRoundRectPath(TDIB& dib, const TRoundRectShape& shape) {
    const TCorner first = CornerOf(shape, CornerTopLeft);
    TCorner last = CornerOf(shape, CornerBottomLeft);
    // A closing segment the size of a rounding error has no reliable direction, and would put a spike in the stroke.
    if (!FloatDiffers(last.Inner.Y - first.Inner.Y))
        last.Inner.Y = first.Inner.Y;

    TOutlineBuilder outline(dib.VectorEngine(), first.Start());
    for (const TCorner& corner : {first, CornerOf(shape, CornerTopRight), CornerOf(shape, CornerBottomRight), last})
        outline.AddEdgeAndCorner(corner);
    dib.VectorEngine().ClosePath();
}

} // namespace rb
