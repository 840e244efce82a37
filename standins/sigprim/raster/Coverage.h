#pragma once

#include "runtime/Geometry.h"
#include "sigprim/raster/Path.h"

#include <agg_rasterizer_cells_aa.h>
#include <agg_rasterizer_scanline_aa_nogamma.h>
#include <agg_rasterizer_sl_clip.h>

#include <cstdint>

namespace rb::sigprim {

enum class TFillRule { NonZero, Clockwise };

/// How much of each pixel a set of polygons covers, from 0 to 255.
/// AGG collects the edges into cells. The sweep over them is ours, because AGG's forgets the direction of winding.
class TCoverage {
public:
    /// Starts a new shape, which is moved by `offset` and then cut to `clip`.
    void Begin(const TRect& clip, TVertex offset, TFillRule rule);
    void Add(const TPolygon& polygon);
    void Add(const std::vector<TPolygon>& polygons);
    /// Ends the shape, and returns a box within the clip that holds all of it.
    TRect Finish();

    /// After Finish: covers[0] is for pixel `left`, and so on up to `right`.
    void ReadRow(int y, int left, int right, std::uint8_t* covers) const;

private:
    std::uint8_t CoverOf(int area) const;

    agg::rasterizer_cells_aa<agg::cell_aa> FCells;
    agg::rasterizer_sl_clip_dbl FClipper;
    TRect FClip;
    TRect FBounds;
    TVertex FOffset;
    TFillRule FRule = TFillRule::NonZero;
};

} // namespace rb::sigprim
