/*
 * Wraps a TRasterizer in an object that callers drive through a table of plain functions.
 * AggCreateInstance builds the object and links it to the shared table, Slot forwards calls to the
 * rasteriser, and Free ends its life.
 */
#include "sigprim/raster/Rasterizer.h"

#include <exception>
#include <memory>

// Offers the rasteriser through the table of operations by which the product knows it.

namespace rb::sigprim {
namespace {

struct TInstance : IVectorEngine {
    TRasterizer Rasterizer;
};

// Makes a plain function out of a member function. Result and Args are deduced from the type of
// the table's field, so that field sets the signature. Exceptions derived from std::exception stop
// here and do not reach the caller.
template <auto Operation, typename Result, typename... Args>
Result Slot(IVectorEngine* engine, Args... args) {
    try {
        return (static_cast<TInstance*>(engine)->Rasterizer.*Operation)(args...);
    } catch (const std::exception&) {
        return Result(); // Out of memory: the shape is not drawn.
    }
}

void Free(IVectorEngine* engine) {
    // The cast back to TInstance comes first, so that the rasteriser inside is destroyed too. A
    // null engine is harmless.
    const std::unique_ptr<TInstance> instance(static_cast<TInstance*>(engine));
}

constexpr TVectorEngineTable Operations = {
    .Free = Free,
    .Attach = Slot<&TRasterizer::Attach>,
    .SetBlendMode = Slot<&TRasterizer::SetBlendMode>,
    .SetFillColor = Slot<&TRasterizer::SetFillColor>,
    .SetLineColor = Slot<&TRasterizer::SetLineColor>,
    .Reset = Slot<&TRasterizer::Reset>,
    .SetLineWidth = Slot<&TRasterizer::SetLineWidth>,
    .SetDrawingMode = Slot<&TRasterizer::SetDrawingMode>,
    .ResetTransform = Slot<&TRasterizer::ResetTransform>,
    .Translate = Slot<&TRasterizer::Translate>,
    .Rectangle = Slot<&TRasterizer::Rectangle>,
    .NewPath = Slot<&TRasterizer::NewPath>,
    .MoveTo = Slot<&TRasterizer::MoveTo>,
    .LineTo = Slot<&TRasterizer::LineTo>,
    .QuadraticTo = Slot<&TRasterizer::QuadraticTo>,
    .CubicTo = Slot<&TRasterizer::CubicTo>,
    .ClosePath = Slot<&TRasterizer::ClosePath>,
    .DrawPath = Slot<&TRasterizer::DrawPath>,
    .GradientTable = Slot<&TRasterizer::GradientTable>,
    .LinearGradient = Slot<&TRasterizer::LinearGradient>,
    .RadialGradient = Slot<&TRasterizer::RadialGradient>,
    .SetClipBox = Slot<&TRasterizer::SetClipBox>,
    .HitTest = Slot<&TRasterizer::HitTest>,
    .SetScale = Slot<&TRasterizer::SetScale>,
    .SetStrokePair = Slot<&TRasterizer::SetStrokePair>,
};

} // namespace

/// Null only when memory has run out.
extern "C" IVectorEngine* AggCreateInstance(void* /*bitmap*/) try {
    auto instance = std::make_unique<TInstance>();
    // The table has static storage and holds no state, so instances can share it. It must be set
    // before the caller gets the object, since calls go through it.
    instance->Table = &Operations;
    // Ownership passes to the caller, who gives the object back through Free.
    return instance.release();
} catch (const std::exception&) {
    return nullptr;
}

} // namespace rb::sigprim
