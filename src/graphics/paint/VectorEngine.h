#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace rb {

struct IVectorEngine;

/// Which of the rasteriser's two paints a gradient call is meant for.
enum class TPaintTarget : int32_t { Line = 0, Fill = 1 };

/// What DrawPath paints. Both lays the stroke first, so that the fill covers the stroke's inner seam.
enum class TDrawPath : int32_t { Fill = 0, Stroke = 1, Both = 5 };

/// How strokes turn at sharp corners; fills are the same in every mode. An engine starts with Round.
enum class TDrawingMode : int32_t { Miter = 0, MiterOrBevel = 1, Round = 2 };

/// Both modes compose source-over. Translucent announces a paint whose alpha is below 255.
enum class TEngineBlendMode : int32_t { Normal = 28, Translucent = 129 };

/// One step of a gradient: red, green, blue and alpha (not premultiplied) in 1/128 of a level.
/// The rasteriser limits each channel to 0..255 levels when it paints.
using TGradientEntry = std::array<int16_t, 4>;
constexpr int GradientTableSize = 256;

/// As the width of a stroke pair: the band reaches all the way in, so the offset outline is filled.
constexpr double StrokeWholeInterior = -1.0;

/// The rasteriser's table of operations. IVectorEngine describes them; the unused slots are never called.
struct TVectorEngineTable {
    void (*Free)(IVectorEngine*);
    void (*Attach)(IVectorEngine*, uint8_t* pixels, int32_t width, int32_t height, int32_t stride);
    void* Unused2[13];
    void (*SetBlendMode)(IVectorEngine*, TEngineBlendMode mode);
    void* Unused16[10];
    void (*SetFillColor)(IVectorEngine*, uint32_t color);
    void* Unused27[2];
    void (*SetLineColor)(IVectorEngine*, uint32_t color);
    void* Unused30[1];
    void (*Reset)(IVectorEngine*);
    void* Unused32[10];
    void (*SetLineWidth)(IVectorEngine*, double width);
    void* Unused43[3];
    void (*SetDrawingMode)(IVectorEngine*, TDrawingMode mode);
    void* Unused47[5];
    void (*ResetTransform)(IVectorEngine*);
    void* Unused53[5];
    void (*Translate)(IVectorEngine*, double x, double y);
    void* Unused59[4];
    void (*Rectangle)(IVectorEngine*, double x1, double y1, double x2, double y2);
    void* Unused64[18];
    void (*NewPath)(IVectorEngine*);
    void (*MoveTo)(IVectorEngine*, double x, double y);
    void* Unused84[1];
    void (*LineTo)(IVectorEngine*, double x, double y);
    void* Unused86[7];
    void (*QuadraticTo)(IVectorEngine*, double cx, double cy, double x, double y);
    void* Unused94[3];
    void (*CubicTo)(IVectorEngine*, double cx1, double cy1, double cx2, double cy2, double x, double y);
    void* Unused98[4];
    void (*ClosePath)(IVectorEngine*);
    void (*DrawPath)(IVectorEngine*, TDrawPath what);
    void* Unused104[16];
    TGradientEntry* (*GradientTable)(IVectorEngine*, TPaintTarget target);
    void (*LinearGradient)(IVectorEngine*, double x1, double y1, double x2, double y2, TPaintTarget target);
    void* Unused122[1];
    void (*RadialGradient)(IVectorEngine*, double cx, double cy, double radius, double innerRadius, double aspect,
                           TPaintTarget target);
    void (*SetClipBox)(IVectorEngine*, int32_t left, int32_t top, int32_t right, int32_t bottom);
    void* Unused125[1];
    int32_t (*HitTest)(IVectorEngine*, double x, double y, int32_t threshold);
    void (*SetScale)(IVectorEngine*, double scale);
    void* Unused128[1];
    void (*SetStrokePair)(IVectorEngine*, double offset, double width);
};

#define RB_ENGINE_SLOT(operation, slot) static_assert(offsetof(TVectorEngineTable, operation) == (slot) * sizeof(void*))
RB_ENGINE_SLOT(Free, 0);
RB_ENGINE_SLOT(Attach, 1);
RB_ENGINE_SLOT(SetBlendMode, 15);
RB_ENGINE_SLOT(SetFillColor, 26);
RB_ENGINE_SLOT(SetLineColor, 29);
RB_ENGINE_SLOT(Reset, 31);
RB_ENGINE_SLOT(SetLineWidth, 42);
RB_ENGINE_SLOT(SetDrawingMode, 46);
RB_ENGINE_SLOT(ResetTransform, 52);
RB_ENGINE_SLOT(Translate, 58);
RB_ENGINE_SLOT(Rectangle, 63);
RB_ENGINE_SLOT(NewPath, 82);
RB_ENGINE_SLOT(MoveTo, 83);
RB_ENGINE_SLOT(LineTo, 85);
RB_ENGINE_SLOT(QuadraticTo, 93);
RB_ENGINE_SLOT(CubicTo, 97);
RB_ENGINE_SLOT(ClosePath, 102);
RB_ENGINE_SLOT(DrawPath, 103);
RB_ENGINE_SLOT(GradientTable, 120);
RB_ENGINE_SLOT(LinearGradient, 121);
RB_ENGINE_SLOT(RadialGradient, 123);
RB_ENGINE_SLOT(SetClipBox, 124);
RB_ENGINE_SLOT(HitTest, 126);
RB_ENGINE_SLOT(SetScale, 127);
RB_ENGINE_SLOT(SetStrokePair, 129);
#undef RB_ENGINE_SLOT

/// An instance of the anti-aliased vector rasteriser that lives in the primitive library. Painting thread only.
///
/// Pixel (x, y) is the square from (x, y) to (x + 1, y + 1). Colours are 0xAABBGGRR, not premultiplied: red is in
/// the low byte, unlike in the pixel routines. Paths are filled by the non-zero winding rule, and a shape with an
/// infinite or NaN coordinate draws nothing. The path, both paints and the stroke stay until they are set again.
struct IVectorEngine {
    const TVectorEngineTable* Table;

    void Free() { Table->Free(this); }
    /// Draws from now on into premultiplied 32-bit pixels (blue in the low byte), and into no more than
    /// |stride| / 4 of them in a row. The stride may be negative. The transform is kept.
    void Attach(uint8_t* pixels, int width, int height, int stride) {
        Table->Attach(this, pixels, width, height, stride);
    }
    /// In storage pixels, right and bottom exclusive; the transform does not move it.
    void SetClipBox(int left, int top, int right, int bottom) { Table->SetClipBox(this, left, top, right, bottom); }
    /// Tunes the flattening of curves to the density of the display. It does not scale any geometry.
    void SetScale(double scale) { Table->SetScale(this, scale); }
    void SetBlendMode(TEngineBlendMode mode) { Table->SetBlendMode(this, mode); }
    /// Empties the path and goes back to a centred line of width 1. Paints, transform and clip box are kept.
    void Reset() { Table->Reset(this); }

    void ResetTransform() { Table->ResetTransform(this); }
    /// Adds to the offset that paths and gradients get at the moment they are drawn.
    void Translate(double x, double y) { Table->Translate(this, x, y); }

    /// Makes the paint a solid colour, in place of any gradient.
    void SetFillColor(uint32_t color) { Table->SetFillColor(this, color); }
    void SetLineColor(uint32_t color) { Table->SetLineColor(this, color); }
    /// The target's GradientTableSize entries. They are read when something is drawn, so they may be written
    /// before or after the geometry is chosen.
    TGradientEntry* GradientTable(TPaintTarget target) { return Table->GradientTable(this, target); }
    /// Makes the paint a gradient with its first entry at (x1, y1) and its last at (x2, y2); both go on beyond.
    void LinearGradient(double x1, double y1, double x2, double y2, TPaintTarget target) {
        Table->LinearGradient(this, x1, y1, x2, y2, target);
    }
    /// Makes the paint a gradient with its first entry at the centre and its last on the ellipse that reaches
    /// `radius` up and down and `radius * aspect` sideways.
    void RadialGradient(double cx, double cy, double radius, double aspect, TPaintTarget target) {
        Table->RadialGradient(this, cx, cy, radius, 0.0, aspect, target);
    }

    /// Strokes are centred on the path from now on, in place of any stroke pair.
    void SetLineWidth(double width) { Table->SetLineWidth(this, width); }
    /// Strokes of closed paths are bands from now on: the outer edge lies `offset` outside the path (inside when
    /// negative), and the band reaches `width` inwards from there. See also StrokeWholeInterior.
    void SetStrokePair(double offset, double width) { Table->SetStrokePair(this, offset, width); }
    void SetDrawingMode(TDrawingMode mode) { Table->SetDrawingMode(this, mode); }

    void NewPath() { Table->NewPath(this); }
    void MoveTo(double x, double y) { Table->MoveTo(this, x, y); }
    void LineTo(double x, double y) { Table->LineTo(this, x, y); }
    void QuadraticTo(double cx, double cy, double x, double y) { Table->QuadraticTo(this, cx, cy, x, y); }
    void CubicTo(double cx1, double cy1, double cx2, double cy2, double x, double y) {
        Table->CubicTo(this, cx1, cy1, cx2, cy2, x, y);
    }
    void ClosePath() { Table->ClosePath(this); }
    /// The path is kept and can be drawn again.
    void DrawPath(TDrawPath what) { Table->DrawPath(this, what); }
    /// Replaces the path by the rectangle and fills it at once.
    void Rectangle(double x1, double y1, double x2, double y2) { Table->Rectangle(this, x1, y1, x2, y2); }
    /// True when filling the path would give pixel (x, y) any coverage. The point is in the path's own
    /// coordinates, and the clip box plays no part.
    bool HitTest(double x, double y) { return Table->HitTest(this, x, y, 0) != 0; }
};

/// The primitive library's export "AggCreateInstance". The bitmap is opaque to the rasteriser.
using TAggCreateInstance = IVectorEngine* (*)(void* bitmap);

} // namespace rb
