/*
 * Draws an arrowhead in any direction as a path of the bitmap's vector engine. The size first
 * becomes a length and a base offset, and a small local frame then turns distances along and
 * across the arrow into bitmap coordinates. The path runs from one base corner over the tip to the
 * other, and is either stroked open or closed and filled.
 */
#include "graphics/frames/Arrows.h"

#include "foundation/Numbers.h"
#include "graphics/bitmap/DIB.h"

#include <numbers>

namespace rb {
namespace {

/// How far an arrowhead reaches along its direction, and where its base lies relative to its centre.
struct TArrowExtent {
    float Length;
    float Base;
};

TArrowExtent ExtentOf(float size, unsigned flags) {
    if (flags & ArrowFractionalSize)
        return {size * 0.5f, size * -0.25f};
    // Size 7 gives a length of 8 >> 1 = 4 and a base at -0.5 - 1 = -1.5, so the tip lies at 2.5.
    // The half pixels make up for the 0.5 that `place` adds, and put both ends on pixel edges when
    // the centre is whole.
    const int length = Round(size + 1) >> 1;
    return {static_cast<float>(length), -0.5f - static_cast<float>((length - 1) >> 1)};
}

} // namespace

void TDIB::DrawArrow(float cx, float cy, float size, float aspect, float width, float angle, TPixel color,
                     unsigned flags) {
    if (!(flags & ArrowFractionalSize) && size < 1)
        return;
    const TArrowExtent extent = ExtentOf(size, flags);
    const float halfBase = extent.Length * aspect;
    // With angle 0 the sine is 1 and the cosine 0, so the arrow points to the right; a quarter
    // turn more points it towards smaller y.
    const TSinCos turn = SinCosF(static_cast<float>(angle - 1.5 * std::numbers::pi));
    const auto place = [&](float along, float across) {
        return TPointF{cx + 0.5f + turn.Sine * along - turn.Cosine * across,
                       cy + 0.5f + turn.Cosine * along + turn.Sine * across};
    };

    IVectorEngine& engine = VectorEngine();
    // Both control points coincide, which pulls each flank towards a point beside the tip and
    // makes it bulge slightly.
    const auto flankTo = [&](TPointF control, TPointF end) {
        engine.CubicTo(control.X, control.Y, control.X, control.Y, end.X, end.Y);
    };
    const float tip = extent.Base + extent.Length;
    const float bluntness = 0.12f * halfBase;
    const TPointF start = place(extent.Base, halfBase);
    engine.NewPath();
    engine.MoveTo(start.X, start.Y);
    flankTo(place(tip, bluntness), place(tip, 0));
    flankTo(place(tip, -bluntness), place(extent.Base, -halfBase));

    const bool setsPaint = !(flags & ArrowKeepPaint);
    if (flags & ArrowOutline) {
        engine.SetLineWidth(width);
        if (setsPaint)
            engine.SetLineColor(SwapRedBlue(color));
        engine.DrawPath(TDrawPath::Stroke);
        return;
    }

    // For a solid head `width` is the notch's depth as a share of the length, not a line width.
    // The notch is only a control point, so the curve reaches half as deep.
    if (width != 0) {
        const TPointF notch = place(extent.Base + extent.Length * width, 0);
        engine.QuadraticTo(notch.X, notch.Y, start.X, start.Y);
    } else {
        engine.LineTo(start.X, start.Y);
    }
    engine.ClosePath();
    engine.SetDrawingMode(TDrawingMode::MiterOrBevel);
    if (setsPaint)
        engine.SetFillColor(SwapRedBlue(color));
    engine.DrawPath(TDrawPath::Fill);
    engine.SetDrawingMode(TDrawingMode::Round);
}

} // namespace rb
