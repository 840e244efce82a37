/*
 * Turns polygons into a coverage value per pixel. Begin sets the clip, offset and fill rule, Add
 * feeds edges to AGG's cells, and Finish sorts them and fixes the bounds, which ReadRow depends
 * on. ReadRow then sweeps the cells of a row from left to right, carrying the height of the edges
 * passed so far.
 */
#include "sigprim/raster/Coverage.h"

#include "foundation/Rects.h"

#include <algorithm>
#include <cstdlib>

namespace rb::sigprim {
namespace {

/// A cell's area counts twice over, in subpixels squared; its cover is a height in subpixels.
constexpr int AreaPerCover = 2 * agg::poly_subpixel_scale;
constexpr int WholePixel = AreaPerCover * agg::poly_subpixel_scale;

} // namespace

void TCoverage::Begin(const TRect& clip, TVertex offset, TFillRule rule) {
    FCells.reset();
    FClipper.clip_box(clip.Left, clip.Top, clip.Right, clip.Bottom);
    FClip = clip;
    FOffset = offset;
    FRule = rule;
}

void TCoverage::Add(const TPolygon& polygon) {
    if (polygon.empty())
        return;
    // Starting at the last vertex makes the first line the closing edge.
    FClipper.move_to(polygon.back().X + FOffset.X, polygon.back().Y + FOffset.Y);
    for (const TVertex vertex : polygon)
        FClipper.line_to(FCells, vertex.X + FOffset.X, vertex.Y + FOffset.Y);
}

void TCoverage::Add(const std::vector<TPolygon>& polygons) {
    for (const TPolygon& polygon : polygons)
        Add(polygon);
}

TRect TCoverage::Finish() {
    FCells.sort_cells();
    FBounds = {};
    if (FCells.total_cells() > 0) {
        // The maxima are inclusive, hence the + 1. An edge on the clip's right border lands in the
        // column beyond it, so the box is cut again.
        FBounds = {FCells.min_x(), FCells.min_y(), FCells.max_x() + 1, FCells.max_y() + 1};
        ClipRectTo(FBounds, FClip);
    }
    return FBounds;
}

void TCoverage::ReadRow(int y, int left, int right, std::uint8_t* covers) const {
    int x = left;
    // Cells before `left` write nothing, yet their cover still counts for the pixels after them.
    const auto fillUpTo = [&](int end, int area) {
        const int count = std::min(end, right) - x;
        if (count > 0) {
            std::fill_n(covers + (x - left), count, CoverOf(area));
            x += count;
        }
    };

    if (y >= FBounds.Top && y < FBounds.Bottom) {
        const agg::cell_aa* const* cell = FCells.scanline_cells(y);
        const agg::cell_aa* const* const end = cell + FCells.scanline_num_cells(y);
        int cover = 0;
        while (cell != end) {
            const int column = (*cell)->x;
            fillUpTo(column, cover * AreaPerCover);
            int area = 0;
            for (; cell != end && (*cell)->x == column; ++cell) {
                area += (*cell)->area;
                cover += (*cell)->cover;
            }
            // An upward edge at x = 2.5 across the full row has cover -256 and area -65536. Column
            // 2 gets -131072 + 65536 = -65536, a cover of 128, and the columns after it get 255.
            fillUpTo(column + 1, cover * AreaPerCover - area);
        }
    }
    fillUpTo(right, 0);
}

std::uint8_t TCoverage::CoverOf(int area) const {
    // A clockwise polygon is entered through an edge that runs up, and such an edge counts as negative.
    const int inside = std::clamp(FRule == TFillRule::NonZero ? std::abs(area) : -area, 0, WholePixel);
    return static_cast<std::uint8_t>((inside * 255 + WholePixel / 2) / WholePixel);
}

} // namespace rb::sigprim
