#pragma once

#include "runtime/Geometry.h"

#include <array>
#include <cstdint>

namespace rb {

class TDIB;

/// The corners of a shape in the order of its outline, as indices into the corner arrays.
enum TCornerIndex : int { CornerTopLeft, CornerTopRight, CornerBottomRight, CornerBottomLeft };
constexpr int CornerCount = 4;

/// The curve that joins two edges. From ArrowOutH on, each is a pair of cubics.
enum class TCornerKind : uint8_t {
    Cut,     ///< a straight line; a square corner when both radii are 0
    Ellipse, ///< a quarter ellipse at smoothness 1, squarer below
    ArrowOutH,
    ArrowOutV,
    ArrowInH,
    ArrowInV,
    FlareH,
    FlareV,
    SkewH,
    SkewV,
    AltSkewH,
    AltSkewV,
    SoftCut,
    Pad,
};

/// A rectangle with four independent corners. A negative radius carries the corner beyond the rectangle's edge.
struct TRoundRectShape : TRectF {
    std::array<float, CornerCount> RadiusX{};
    std::array<float, CornerCount> RadiusY{};
    std::array<float, CornerCount> Smoothness{};
    std::array<TCornerKind, CornerCount> Kind{};
};

/// Replaces the path of the bitmap's vector engine by the shape's closed outline, clockwise on screen.
/// The shape is not checked: radii beyond half the rectangle make edges run backwards.
void BuildRoundRectPath(TDIB& dib, const TRoundRectShape& shape);

} // namespace rb
