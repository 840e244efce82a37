#pragma once

#include "Box.h"

#include <cstdint>
#include <vector>

namespace glyphvault {

struct TVertex {
    double X = 0;
    double Y = 0;
};

/// A closed polygon.
using TContour = std::vector<TVertex>;
/// A glyph's shape, with its curves flattened.
using TOutline = std::vector<TContour>;

/// How much of each pixel a shape covers, 0 to 255. Left and Top place it against the glyph's origin.
struct TMask {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Coverage;
};

TBox BoundsOf(const TOutline& outline);

/// Moves every edge away from the ink, by `dx` sideways and `dy` up or down. Negative amounts thin the shape.
void Embolden(TOutline& outline, double dx, double dy);

/// The exact area coverage of `outline` moved by `shift`, with `margin` empty pixels all round.
TMask Rasterize(const TOutline& outline, TVertex shift, int margin);

} // namespace glyphvault
