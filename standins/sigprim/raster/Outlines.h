#pragma once

#include "graphics/paint/VectorEngine.h"
#include "sigprim/raster/Path.h"

#include <span>

// Turns the figures of a path into the polygons that a stroke covers.

namespace rb::sigprim {

struct TJoinStyle {
    TDrawingMode Mode;
    double Scale; ///< As TPath::Scale.
};

/// A line of that width centred on the figure, to be filled by the non-zero rule.
/// Its ends are round in the Round mode, and cut off square in the others.
std::vector<TPolygon> StrokeOutline(const TContour& contour, double width, TJoinStyle style);

/// The closed figures, grown by `distance`, or shrunk when it is negative. The result runs clockwise round what it
/// encloses. Where shrinking makes it fold over it runs the other way, so fill only what is wound clockwise.
std::vector<TPolygon> OffsetOutline(std::span<const TContour> contours, double distance, TJoinStyle style);

} // namespace rb::sigprim
