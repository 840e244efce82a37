#include "sigprim/raster/Outlines.h"

#include <agg_math_stroke.h>

#include <algorithm>
#include <cmath>

namespace rb::sigprim {
namespace {

/// Walks along one side of a line, at a fixed distance. A positive distance is on the left, as the screen shows it.
class TSideWalker {
public:
    TSideWalker(double distance, TJoinStyle style) {
        // AGG's own tolerance for arcs is an eighth of a pixel, which shows on small round joins.
        constexpr double ArcRefinement = 8;
        constexpr double FinestArcs = 64;
        // Enough for a right angle. A longer spike at a cusp would pierce the border that lies round a frame's rim.
        constexpr double LongestMiter = 1.5;
        const bool round = style.Mode == TDrawingMode::Round;
        FMath.width(2 * std::clamp(distance, -LargestCoordinate, LargestCoordinate));
        FMath.approximation_scale(std::min(style.Scale * ArcRefinement, FinestArcs));
        FMath.line_cap(round ? agg::round_cap : agg::butt_cap);
        FMath.line_join(round                               ? agg::round_join
                        : style.Mode == TDrawingMode::Miter ? agg::miter_join
                                                            : agg::miter_join_revert);
        FMath.miter_limit(LongestMiter);
        FMath.inner_join(agg::inner_jag);
    }

    TPolygon WalkRing(const TPolygon& ring) {
        TPolygon side;
        const std::size_t count = ring.size();
        for (std::size_t i = 0; i < count; ++i)
            AddJoin(side, ring[(i + count - 1) % count], ring[i], ring[(i + 1) % count]);
        return side;
    }

    /// Round the start of the line, and along it up to the last corner.
    void WalkLine(TPolygon& side, const TPolygon& line) {
        FMath.calc_cap(FPoints, ToAgg(line[0]), ToAgg(line[1]), Distance(line[0], line[1]));
        TakePoints(side);
        for (std::size_t i = 1; i + 1 < line.size(); ++i)
            AddJoin(side, line[i - 1], line[i], line[i + 1]);
    }

private:
    using TPoints = agg::pod_bvector<agg::point_d>;

    static agg::vertex_dist ToAgg(TVertex vertex) { return {vertex.X, vertex.Y}; }

    void AddJoin(TPolygon& side, TVertex before, TVertex corner, TVertex after) {
        FMath.calc_join(FPoints, ToAgg(before), ToAgg(corner), ToAgg(after), Distance(before, corner),
                        Distance(corner, after));
        TakePoints(side);
    }

    void TakePoints(TPolygon& side) const {
        for (unsigned i = 0; i < FPoints.size(); ++i)
            side.push_back({FPoints[i].x, FPoints[i].y});
    }

    agg::math_stroke<TPoints> FMath;
    TPoints FPoints;
};

TPolygon Reversed(const TPolygon& polygon) {
    return {polygon.rbegin(), polygon.rend()};
}

/// The vertices of a closed figure, without a last one that repeats the first. Empty when it encloses nothing.
TPolygon RingOf(const TContour& contour) {
    TPolygon ring = contour.Vertices;
    while (ring.size() > 1 && Coincide(ring.back(), ring.front()))
        ring.pop_back();
    return contour.Closed && ring.size() >= 3 ? ring : TPolygon();
}

/// Positive for a ring that runs clockwise on the screen.
double TwiceArea(const TPolygon& ring) {
    double sum = 0;
    TVertex previous = ring.back();
    for (const TVertex vertex : ring) {
        sum += previous.X * vertex.Y - vertex.X * previous.Y;
        previous = vertex;
    }
    return sum;
}

double NarrowerSide(const TPolygon& ring) {
    const auto extent = [&](double TVertex::*axis) {
        const auto ends = std::ranges::minmax(ring, {}, axis);
        return ends.max.*axis - ends.min.*axis;
    };
    return std::min(extent(&TVertex::X), extent(&TVertex::Y));
}

} // namespace

std::vector<TPolygon> StrokeOutline(const TContour& contour, double width, TJoinStyle style) {
    if (width <= 0 || contour.Vertices.size() < 2)
        return {};
    TSideWalker walker(width / 2, style);
    if (const TPolygon ring = RingOf(contour); !ring.empty())
        return {walker.WalkRing(ring), walker.WalkRing(Reversed(ring))};

    TPolygon outline;
    walker.WalkLine(outline, contour.Vertices);
    walker.WalkLine(outline, Reversed(contour.Vertices));
    return {outline};
}

std::vector<TPolygon> OffsetOutline(std::span<const TContour> contours, double distance, TJoinStyle style) {
    std::vector<TPolygon> rings;
    double area = 0;
    for (const TContour& contour : contours) {
        if (TPolygon ring = RingOf(contour); !ring.empty()) {
            area += TwiceArea(ring);
            rings.push_back(std::move(ring));
        }
    }

    TSideWalker walker(distance, style);
    for (TPolygon& ring : rings) {
        // Judged by all rings together, so that a hole keeps running against the ring round it.
        if (area < 0)
            std::ranges::reverse(ring);
        // A ring that shrinks past its centre would come out on the other side, wound as before.
        const double shrinkage = TwiceArea(ring) > 0 ? -distance : distance;
        if (2 * shrinkage >= NarrowerSide(ring))
            ring.clear();
        else if (distance != 0)
            ring = walker.WalkRing(ring);
    }
    return rings;
}

} // namespace rb::sigprim
