#include "sigprim/raster/Rasterizer.h"

#include "foundation/Rects.h"

#include <algorithm>
#include <cmath>

namespace rb::sigprim {
namespace {

bool IsUsableOffset(TVertex offset) {
    return std::abs(offset.X) <= LargestCoordinate && std::abs(offset.Y) <= LargestCoordinate;
}

} // namespace

void TRasterizer::Attach(std::uint8_t* pixels, int width, int height, int stride) {
    constexpr int BytesPerPixel = sizeof(std::uint32_t);
    FPixels = pixels;
    FSize = pixels ? TSize{std::min(width, std::abs(stride / BytesPerPixel)), height} : TSize{};
    FStride = stride;
    FClipBox = {0, 0, Unlimited, Unlimited};
}

void TRasterizer::SetScale(double scale) {
    if (std::isfinite(scale) && scale > 0)
        FPath.Scale = scale;
}

void TRasterizer::Reset() {
    NewPath();
    SetLineWidth(1);
}

void TRasterizer::LinearGradient(double x1, double y1, double x2, double y2, TPaintTarget target) {
    PaintOf(target).SetLinear({x1, y1}, {x2, y2});
}

void TRasterizer::RadialGradient(double cx, double cy, double radius, double innerRadius, double aspect,
                                 TPaintTarget target) {
    PaintOf(target).SetRadial({cx, cy}, radius, innerRadius, aspect);
}

void TRasterizer::SetLineWidth(double width) {
    FLineWidth = width;
    FBand.reset();
}

void TRasterizer::CubicTo(double cx1, double cy1, double cx2, double cy2, double x, double y) {
    FPath.CubicTo({cx1, cy1}, {cx2, cy2}, {x, y});
}

void TRasterizer::DrawPath(TDrawPath what) {
    const TRect clip = VisibleBox();
    if (RectIsEmpty(clip) || !FPath.IsFinite() || !IsUsableOffset(FOffset))
        return;
    if (what == TDrawPath::Stroke || what == TDrawPath::Both) {
        StrokeBand(clip);
        StrokeLines(clip);
    }
    if (what == TDrawPath::Fill || what == TDrawPath::Both)
        Fill(clip);
}

void TRasterizer::Rectangle(double x1, double y1, double x2, double y2) {
    NewPath();
    MoveTo(x1, y1);
    LineTo(x2, y1);
    LineTo(x2, y2);
    LineTo(x1, y2);
    ClosePath();
    DrawPath(TDrawPath::Fill);
}

std::int32_t TRasterizer::HitTest(double x, double y, std::int32_t threshold) {
    const TVertex toOrigin{-std::floor(x), -std::floor(y)};
    if (!FPath.IsFinite() || !IsUsableOffset(toOrigin))
        return false;
    CoverPath({0, 0, 1, 1}, toOrigin);
    FShape.Finish();
    std::uint8_t cover = 0;
    FShape.ReadRow(0, 0, 1, &cover);
    return cover > threshold;
}

TRect TRasterizer::VisibleBox() const {
    TRect box = FClipBox;
    ClipRectTo(box, {0, 0, FSize.Width, FSize.Height});
    return box;
}

void TRasterizer::CoverPath(const TRect& clip, TVertex offset) {
    FShape.Begin(clip, offset, TFillRule::NonZero);
    for (const TContour& contour : FPath.Contours())
        FShape.Add(contour.Vertices);
}

void TRasterizer::Fill(const TRect& clip) {
    CoverPath(clip, FOffset);
    PaintShape(FFill);
}

void TRasterizer::StrokeLines(const TRect& clip) {
    if (!std::isfinite(FLineWidth))
        return;
    FShape.Begin(clip, FOffset, TFillRule::NonZero);
    for (const TContour& contour : FPath.Contours()) {
        if (!FBand || !contour.Closed)
            FShape.Add(StrokeOutline(contour, FLineWidth, JoinStyle()));
    }
    PaintShape(FLine);
}

void TRasterizer::StrokeBand(const TRect& clip) {
    if (!FBand || !std::isfinite(FBand->Offset + FBand->Width))
        return;
    FShape.Begin(clip, FOffset, TFillRule::Clockwise);
    FShape.Add(OffsetOutline(FPath.Contours(), FBand->Offset, JoinStyle()));
    if (FBand->Width < 0)
        return PaintShape(FLine);

    FHole.Begin(clip, FOffset, TFillRule::Clockwise);
    FHole.Add(OffsetOutline(FPath.Contours(), FBand->Offset - FBand->Width, JoinStyle()));
    FHole.Finish();
    PaintShape(FLine, &FHole);
}

void TRasterizer::PaintShape(TPaint& paint, const TCoverage* hole) {
    const TRect box = FShape.Finish();
    if (RectIsEmpty(box) || !paint.Prepare())
        return;
    FShapeRow.resize(box.Width());
    FHoleRow.resize(box.Width());
    for (int y = box.Top; y < box.Bottom; ++y) {
        FShape.ReadRow(y, box.Left, box.Right, FShapeRow.data());
        if (hole) {
            hole->ReadRow(y, box.Left, box.Right, FHoleRow.data());
            std::ranges::transform(FShapeRow, FHoleRow, FShapeRow.begin(), [](std::uint8_t outer, std::uint8_t inner) {
                return outer - std::min(outer, inner);
            });
        }
        auto* const row = reinterpret_cast<std::uint32_t*>(FPixels + std::ptrdiff_t{y} * FStride);
        paint.BlendRow(row + box.Left, FShapeRow, {box.Left + 0.5 - FOffset.X, y + 0.5 - FOffset.Y});
    }
}

} // namespace rb::sigprim
