// The geometry of a frame: what its corner styles mean for its outline and for its content.

#include "graphics/frames/BtnFrameParams.h"

#include "graphics/bitmap/DIB.h"
#include "graphics/paint/FloatDiffers.h"
#include "graphics/paint/VectorEngine.h"
#include "runtime/Numbers.h"

#include <algorithm>

namespace rb {
namespace {

using enum TCornerKind;

constexpr double OneThird = 1.0 / 3;
constexpr double TwoThirds = 2.0 / 3;

// How deep a slanted corner is, for each unit of the side that it spans.
constexpr double ArrowInDepth = 0.37091717720031736;
constexpr double ArrowOutDepth = 0.824260393778483;
constexpr double SkewDepth = 0.6590990320875273;
constexpr double AltSkewDepth = 0.7121320427833697;

// Multiplies in double precision and narrows only the result.
float Times(float length, double factor) {
    return static_cast<float>(length * factor);
}

// Like Times, but rounded to whole pixels, which the arrow corners use for their depth.
float WholeTimes(float length, double factor) {
    return static_cast<float>(Round(length * factor));
}

/// Half the width, half the height, and the smaller of them.
struct THalves {
    explicit THalves(const TRectF& rect) : W(rect.Width() * 0.5f), H(rect.Height() * 0.5f), Min(std::min(W, H)) {}

    float W;
    float H;
    float Min;
};

// One corner's share of a TRoundRectShape. The defaults, a cut without any radius, describe a
// square corner. A negative radius marks a corner whose curve turns inwards.
struct TCornerCurve {
    float RadiusX = 0;
    float RadiusY = 0;
    TCornerKind Kind = Cut;
    float Smoothness = 1;
};

/// `half` is taken from the frame, while `narrowed` is what earlier inward corners have left of it.
TCornerCurve CurveOf(TBtnCornerStyle style, THalves half, const TRectF& narrowed, const TDispMetrics& metrics) {
    const auto even = [](float radius, TCornerKind kind = Ellipse, float smoothness = 1) {
        return TCornerCurve{radius, radius, kind, smoothness};
    };
    // Negative, because the corner points into the frame. A side of 20 gives -7.42, rounded to -7,
    // and then -6.85 with the small offset.
    const auto arrowIn = [](float side) { return WholeTimes(side, -ArrowInDepth) + 0.15f; };
    // One scaled pixel short of half the smaller side, so opposite pad corners do not quite meet.
    const float pad = half.Min - static_cast<float>(metrics.Scaled(1));
    const auto bulge = static_cast<float>(metrics.Scaled(4));
    const float bean = metrics.ScaledF(11);
    // A drop is two thirds as deep as the half side it spans, but never passes the middle. A 60 by
    // 30 frame gives min(30, 10) = 10, and a 30 by 60 frame min(15, 20) = 15.
    const float dropX = std::min(half.W, Times(half.H, TwoThirds));
    const float dropY = std::min(half.H, Times(half.W, TwoThirds));
    // The skewed styles span a whole side rather than half of it, so they measure the outline as
    // already narrowed.
    const float width = narrowed.Width();
    const float height = narrowed.Height();

    // clang-format off
    switch (style) {
    case BC_Rounded_Light:         return even(Times(metrics.Scale, OneThird));
    case BC_Rounded_Medium:        return even(metrics.Scale * 3.5f);
    case BC_Rounded_Full:
    case BC_Rounded_Full_MoreRoom: return even(half.Min);
    case BC_Rounded_Full_H:        return even(half.H);
    case BC_Rounded_Full_V:        return even(half.W);
    case BC_Rounded_Rel_Light:     return even(Times(half.Min, 0.0625));
    case BC_Balloon_Light:         return even(Times(half.Min, OneThird), Ellipse, 0);
    case BC_Balloon_Medium:        return even(Times(half.Min, TwoThirds), Ellipse, 0);
    case BC_Balloon_Full:          return {half.W, half.H, Ellipse, 0.5f};
    case BC_CRT:                   return {half.W, half.H, Ellipse, 0};
    case BC_Pad_Soft:              return even(pad, SoftCut, 0.92f);
    case BC_Pad_Light:             return even(pad, Pad, 0.92f);
    case BC_Pad_Medium:            return even(pad, Pad, 0.84f);
    case BC_Pad_Full:              return even(pad, Pad, 0.76f);
    case BC_Pad_Cut:               return even(Times(half.Min, 0.4), SoftCut, 1.0f / 3);
    case BC_Bulge_H:               return {bulge, half.Min, Ellipse, 2.0f / 3};
    case BC_Bulge_V:               return {half.Min, bulge, Ellipse, 2.0f / 3};
    case BC_Drop_H:                return {dropX, half.H, Ellipse, 1};
    case BC_Drop_V:                return {half.W, dropY, Ellipse, 1};
    case BC_Bean:                  return {half.W, half.H, Ellipse, 0.15f};
    case BC_Bean_H:                return {dropX, half.H, Ellipse, 0.15f};
    case BC_Bean_V:                return {half.W, dropY, Ellipse, 0.15f};
    case BC_Bean_Alt_H:            return {std::min(bean, half.Min), std::min(bean, half.H), Ellipse, 0.15f};
    case BC_Cushion_Light_H:       return {std::min(half.W, Times(half.H, 0.4)), half.H, Ellipse, 0};
    case BC_Cushion_Medium_H:      return {std::min(half.W, Times(half.H, 0.5)), half.H, Ellipse, 0.1f};
    case BC_Drop_In_H:             return {-dropX, half.H, Ellipse, 1};
    case BC_Arrow_In_H:            return {arrowIn(half.H), half.H, ArrowInH, 0.45f};
    case BC_Arrow_In_V:            return {half.W, arrowIn(half.W), ArrowInV, 0.45f};
    case BC_Arrow_Out_H:           return {WholeTimes(half.H, ArrowOutDepth), half.H, ArrowOutH, 0.225f};
    case BC_Arrow_Out_V:           return {half.W, WholeTimes(half.W, ArrowOutDepth), ArrowOutV, 0.225f};
    // The vertical radius is the full height, so one slanted corner takes up the whole side. At a
    // height of 20 it reaches about 13.2 pixels inwards.
    case BC_Skew_H:                return {Times(height, SkewDepth), height, SkewH, 0.3f};
    case BC_Skew_V:                return {width, Times(width, SkewDepth), SkewV, 0.3f};
    case BC_AltSkew_H:             return {Times(height, AltSkewDepth), height, AltSkewH, 0.3f};
    case BC_AltSkew_V:             return {width, Times(width, AltSkewDepth), AltSkewV, 0.3f};
    case BC_SharpSkew_H:           return {Times(height, 0.5), height, Cut, 1};
    case BC_SharpSkew_V:           return {width, Times(width, 0.5), Cut, 1};
    // A style without a case of its own gets a square corner.
    default:                       return {};
    }
    // clang-format on
}

/// The tip of an inward corner lies beyond the shape's edge, so that edge makes room for it inside the frame.
void NarrowForInwardCorner(TRoundRectShape& shape, const TBtnFrameParams& frame, int corner) {
    // Relies on the radii of this corner being set already. Each new edge is measured from the
    // frame and not from the narrowed shape, so two inward corners on one side don't add up: the
    // deeper one decides.
    const TBtnCornerStyle style = frame.Corners[corner];
    if (style == BC_Drop_In_H || style == BC_Arrow_In_H) {
        // The radius is negative here, so subtracting it moves the left edge inwards: with Left 0
        // and a radius of -6.85 the edge goes to 6.85. The right edge adds it for the same reason.
        if (corner == CornerTopLeft || corner == CornerBottomLeft)
            shape.Left = std::max(shape.Left, frame.Left - shape.RadiusX[corner]);
        else
            shape.Right = std::min(shape.Right, frame.Right + shape.RadiusX[corner]);
    } else if (style == BC_Arrow_In_V) {
        // Same as for the left and right edges, with the vertical radius.
        if (corner == CornerTopLeft || corner == CornerTopRight)
            shape.Top = std::max(shape.Top, frame.Top - shape.RadiusY[corner]);
        else
            shape.Bottom = std::min(shape.Bottom, frame.Bottom + shape.RadiusY[corner]);
    }
}

/// How far a corner pushes the content away from its side and from its top or bottom.
TPointF ContentInsetOf(TBtnCornerStyle style, const TRectF& rect) {
    // The insets are mostly smaller than the radii in CurveOf, so content may reach into the
    // curved part. On a frame 20 high, BC_Rounded_Full_H has a radius of 10 but an inset of only
    // 2.5.
    const THalves half(rect);
    const float drop = Times(half.Min, TwoThirds);
    // clang-format off
    switch (style) {
    case BC_Rounded_Full:          return {half.Min * 0.25f, half.Min * 0.25f};
    case BC_Rounded_Full_MoreRoom: return {Times(half.Min, 0.1), Times(half.Min, 0.1)};
    case BC_Rounded_Full_H:
    case BC_Arrow_Out_H:           return {half.H * 0.25f, 0};
    case BC_Rounded_Full_V:
    case BC_Arrow_Out_V:           return {0, half.W * (1.0f / 3)};
    case BC_Drop_H:                return {drop * 0.25f, 0};
    case BC_Drop_V:                return {0, drop * 0.25f};
    case BC_Drop_In_H:             return {drop, 0};
    // The same rounded depth as in CurveOf, but positive, as it is a distance to move the content.
    case BC_Arrow_In_H:            return {WholeTimes(half.H, ArrowInDepth), 0};
    case BC_Arrow_In_V:            return {0, WholeTimes(half.W, ArrowInDepth)};
    case BC_Skew_H:
    case BC_AltSkew_H:
    // Less than half the depth of the slant of BC_Skew_H: at a height of 20 the content moves by 6
    // pixels, while the slant is about 13.2 deep.
    case BC_SharpSkew_H:           return {Times(rect.Height(), 0.3), 0};
    case BC_Skew_V:
    case BC_AltSkew_V:
    case BC_SharpSkew_V:           return {0, Times(rect.Width(), 0.3)};
    // The other styles leave the content where it is, even those with a radius.
    default:                       return {};
    }
    // clang-format on
}

/// The share of its radius that a corner takes from the straight stretch beside it.
float RadiusShareOf(TBtnCornerStyle style) {
    // Bean corners give up nothing, so the stretch beside them runs to the edge of the frame in
    // spite of their large radii.
    switch (style) {
    case BC_Bean:
    case BC_Bean_H:
    case BC_Bean_V:
    case BC_Bean_Alt_H:
        return 0;
    case BC_Arrow_Out_H:
        return 0.85f;
    default:
        return 1;
    }
}

} // namespace

void TBtnFrameParams::SetRect(const TRectF& rect) {
    Left = rect.Left;
    Top = rect.Top;
    Right = rect.Right;
    Bottom = rect.Bottom;
}

void TBtnFrameParams::Deflate(float amount) {
    SetRect(TRectF{Left + amount, Top + amount, Right - amount, Bottom - amount});
}

// Works the corners out in their index order, and the order matters: an inward corner narrows the
// shape, and a skewed corner after it spans only what is left. Corners already done are not
// revisited.
TRoundRectShape TBtnFrameParams::GetCorners() const {
    TRoundRectShape shape{Rect()};
    for (int corner = 0; corner < CornerCount; ++corner) {
        // The halves come from the untouched frame, so an inward corner does not change the radii
        // that are derived from them.
        const TCornerCurve curve = CurveOf(Corners[corner], THalves(Rect()), shape, *Metrics);
        shape.RadiusX[corner] = curve.RadiusX;
        shape.RadiusY[corner] = curve.RadiusY;
        shape.Kind[corner] = curve.Kind;
        shape.Smoothness[corner] = curve.Smoothness;
        // Must follow the assignments above, since it reads the radii of this corner from the
        // shape.
        NarrowForInwardCorner(shape, *this, corner);
    }
    return shape;
}

// Finds all four insets before it moves an edge, because each depends on the current rectangle. A
// second call would shrink the rectangle again.
void TBtnFrameParams::InsetByCorners() {
    const TPointF topLeft = ContentInsetOf(Corners[CornerTopLeft], Rect());
    const TPointF topRight = ContentInsetOf(Corners[CornerTopRight], Rect());
    const TPointF bottomRight = ContentInsetOf(Corners[CornerBottomRight], Rect());
    const TPointF bottomLeft = ContentInsetOf(Corners[CornerBottomLeft], Rect());
    // The tolerance makes an edge that lies on a half pixel round inwards.
    Left += std::max(topLeft.X, bottomLeft.X) + CoordinateTolerance;
    // Of the two corners on a side, the one that needs more room decides. With BC_Rounded_Full all
    // round, a 40 by 20 frame loses 10 * 0.25 = 2.5 on each side, plus the tolerance.
    Right -= std::max(topRight.X, bottomRight.X) + CoordinateTolerance;
    Top += std::max(topLeft.Y, topRight.Y) + CoordinateTolerance;
    Bottom -= std::max(bottomRight.Y, bottomLeft.Y) + CoordinateTolerance;
}

// The outline is derived anew on each call, so a path built before SetRect or Deflate does not
// follow the change.
void TBtnFrameParams::BuildPath(TDIB& dib) const {
    BuildRoundRectPath(dib, GetCorners());
}

// Tests against the true outline and not the rectangle, so a point in the cut-off part of a round
// corner is outside.
bool TBtnFrameParams::HitTest(TDIB& dib, int x, int y) const {
    BuildPath(dib);
    return dib.VectorEngine().HitTest(x, y);
}

// Looks at three corners at most: the two on the right when vertical, the two at the bottom
// otherwise. On a frame from 0 to 40 that is 20 high, BC_Rounded_Full_H corners leave 10 to 30.
// BC_Arrow_Out_H corners are 8 deep, take 0.85 * 8 = 6.8 and leave 6.8 to 33.2.
TContentRange GetFrameContentRange(const TBtnFrameParams& params, TFrameAxis axis) {
    const TRoundRectShape shape = params.GetCorners();
    const auto& radii = axis == TFrameAxis::Vertical ? shape.RadiusY : shape.RadiusX;
    const auto taken = [&](int corner) { return radii[corner] * RadiusShareOf(params.Corners[corner]); };
    if (axis == TFrameAxis::Vertical)
        return {params.Top + taken(CornerTopRight), params.Bottom - taken(CornerBottomRight)};
    return {params.Left + taken(CornerBottomLeft), params.Right - taken(CornerBottomRight)};
}

} // namespace rb
