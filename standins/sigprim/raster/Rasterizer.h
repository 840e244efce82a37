#pragma once

#include "graphics/paint/VectorEngine.h"
#include "sigprim/raster/Coverage.h"
#include "sigprim/raster/Outlines.h"
#include "sigprim/raster/Paint.h"

#include <limits>
#include <optional>

namespace rb::sigprim {

/// The state and the work behind one IVectorEngine, whose header says what each operation does.
/// For one thread at a time.
class TRasterizer {
public:
    void Attach(std::uint8_t* pixels, int width, int height, int stride);
    void SetClipBox(int left, int top, int right, int bottom) { FClipBox = {left, top, right, bottom}; }
    void SetScale(double scale);
    /// Source-over is right for opaque and translucent paints alike, so the announcement needs no action.
    void SetBlendMode(TEngineBlendMode /*mode*/) {}
    void Reset();

    void ResetTransform() { FOffset = {}; }
    void Translate(double x, double y) { FOffset = {FOffset.X + x, FOffset.Y + y}; }

    void SetFillColor(std::uint32_t color) { FFill.SetColor(color); }
    void SetLineColor(std::uint32_t color) { FLine.SetColor(color); }
    TGradientEntry* GradientTable(TPaintTarget target) { return PaintOf(target).GradientTable(); }
    void LinearGradient(double x1, double y1, double x2, double y2, TPaintTarget target);
    void RadialGradient(double cx, double cy, double radius, double innerRadius, double aspect, TPaintTarget target);

    void SetLineWidth(double width);
    void SetStrokePair(double offset, double width) { FBand = {offset, width}; }
    void SetDrawingMode(TDrawingMode mode) { FMode = mode; }

    void NewPath() { FPath.Clear(); }
    void MoveTo(double x, double y) { FPath.MoveTo({x, y}); }
    void LineTo(double x, double y) { FPath.LineTo({x, y}); }
    void QuadraticTo(double cx, double cy, double x, double y) { FPath.QuadraticTo({cx, cy}, {x, y}); }
    void CubicTo(double cx1, double cy1, double cx2, double cy2, double x, double y);
    void ClosePath() { FPath.Close(); }
    void DrawPath(TDrawPath what);
    void Rectangle(double x1, double y1, double x2, double y2);
    /// Whether the pixel's coverage, from 0 to 255, is above the threshold.
    std::int32_t HitTest(double x, double y, std::int32_t threshold);

private:
    struct TBand {
        double Offset;
        double Width;
    };

    TPaint& PaintOf(TPaintTarget target) { return target == TPaintTarget::Fill ? FFill : FLine; }
    TJoinStyle JoinStyle() const { return {FMode, FPath.Scale}; }
    TRect VisibleBox() const;

    void CoverPath(const TRect& clip, TVertex offset);
    void Fill(const TRect& clip);
    void StrokeLines(const TRect& clip);
    void StrokeBand(const TRect& clip);
    void PaintShape(TPaint& paint, const TCoverage* hole = nullptr);

    static constexpr int Unlimited = std::numeric_limits<int>::max();

    std::uint8_t* FPixels = nullptr;
    TSize FSize;
    int FStride = 0;
    TRect FClipBox{0, 0, Unlimited, Unlimited};
    TVertex FOffset;

    TPath FPath;
    TPaint FFill;
    TPaint FLine;
    double FLineWidth = 1;
    std::optional<TBand> FBand;
    TDrawingMode FMode = TDrawingMode::Round;

    // Kept between shapes for the sake of their memory.
    TCoverage FShape;
    TCoverage FHole;
    std::vector<std::uint8_t> FShapeRow;
    std::vector<std::uint8_t> FHoleRow;
};

} // namespace rb::sigprim
