/*
 * Measures, thickens and rasterises flattened glyph outlines. Embolden learns from the signed area
 * on which side of the edges the ink lies and uses that one side for all contours, so that holes,
 * which wind the other way, close up while the outer shape grows. Rasterize sizes its mask from
 * the shifted bounds and has stb_truetype fill it. SignedArea and Rasterize read the last vertex
 * of each contour, so none may be empty.
 */
#include "Outline.h"

#include <stb_truetype.h>

#include <cmath>

namespace glyphvault {
namespace {

/// The sign tells on which side of the contours the ink lies, which differs between font formats.
double SignedArea(const TOutline& outline) {
    // The shoelace sum: (0,0), (1,0), (1,1), (0,1) gives an area of 1, the reverse order -1.
    double twice = 0;
    for (const TContour& contour : outline) {
        TVertex from = contour.back();
        for (const TVertex& to : contour) {
            twice += from.X * to.Y - to.X * from.Y;
            from = to;
        }
    }
    return twice / 2;
}

TVertex Direction(TVertex from, TVertex to) {
    const double length = std::hypot(to.X - from.X, to.Y - from.Y);
    // Coinciding vertices give a zero direction rather than a division by 0. Offset then moves the
    // corner by its other edge alone.
    return length > 0 ? TVertex{(to.X - from.X) / length, (to.Y - from.Y) / length} : TVertex{};
}

TContour Offset(const TContour& contour, double side, double dx, double dy) {
    // The mitre of a corner that turns by more than 120 degrees would be a spike, so such a corner is cut off.
    constexpr double SharpestMitre = -0.5;

    TContour moved;
    const std::size_t count = contour.size();
    for (std::size_t i = 0; i < count; ++i) {
        const TVertex corner = contour[i];
        const TVertex in = Direction(contour[(i + count - 1) % count], corner);
        const TVertex out = Direction(corner, contour[(i + 1) % count]);
        const auto add = [&](double x, double y) { moved.push_back({corner.X + x * dx, corner.Y + y * dy}); };

        const double cosine = in.X * out.X + in.Y * out.Y;
        if (cosine >= SharpestMitre) {
            // Moves the corner to where the two shifted edges meet. For in (1,0), out (0,1) and
            // side 1 the reach is 1 and the corner moves by (1,-1), which is one unit for both
            // edges. The limit on the cosine keeps the divisor at 0.5 or more.
            const double reach = side / (1 + cosine);
            add((in.Y + out.Y) * reach, -(in.X + out.X) * reach);
        } else {
            // The corner becomes two points, one on each shifted edge. They lie a unit beyond the
            // corner where it points out of the ink, and a unit short of it where it points in.
            const double onwards = (in.X * out.Y - in.Y * out.X) * side > 0 ? 1 : -1;
            add(in.Y * side + in.X * onwards, -in.X * side + in.Y * onwards);
            add(out.Y * side - out.X * onwards, -out.X * side - out.Y * onwards);
        }
    }
    return moved;
}

} // namespace

TBox BoundsOf(const TOutline& outline) {
    TBox bounds;
    for (const TContour& contour : outline)
        for (const TVertex& vertex : contour)
            bounds.Include({vertex.X, vertex.Y, vertex.X, vertex.Y});
    return bounds;
}

void Embolden(TOutline& outline, double dx, double dy) {
    const double side = SignedArea(outline) > 0 ? 1 : -1;
    for (TContour& contour : outline)
        contour = Offset(contour, side, dx, dy);
}

TMask Rasterize(const TOutline& outline, TVertex shift, int margin) {
    constexpr double MostPixels = 1 << 26;
    const TBox bounds = BoundsOf(outline).Moved(shift.X, shift.Y).Grown(margin);
    // Checked in doubles, since the product could overflow an int. The 2 allows for the pixel that
    // rounding outwards may add on either side.
    if (bounds.IsEmpty() || (bounds.Width() + 2) * (bounds.Height() + 2) > MostPixels)
        return {};

    TMask mask;
    mask.Left = static_cast<int>(std::floor(bounds.Left));
    mask.Top = static_cast<int>(std::floor(bounds.Top));
    mask.Width = static_cast<int>(std::ceil(bounds.Right)) - mask.Left;
    mask.Height = static_cast<int>(std::ceil(bounds.Bottom)) - mask.Top;
    if (mask.Width == 0 || mask.Height == 0)
        return {};
    mask.Coverage.resize(static_cast<std::size_t>(mask.Width) * mask.Height);

    // The rasteriser takes 16-bit coordinates, so the mask is spread over their whole range.
    const double steps = double{INT16_MAX} / std::max(mask.Width, mask.Height);
    std::vector<stbtt_vertex> path;
    const auto add = [&](TVertex vertex, unsigned char type) {
        stbtt_vertex step{};
        step.x = static_cast<short>((vertex.X + shift.X - mask.Left) * steps);
        step.y = static_cast<short>((vertex.Y + shift.Y - mask.Top) * steps);
        step.type = type;
        path.push_back(step);
    };
    for (const TContour& contour : outline) {
        // Starting at the last vertex makes the first line the closing edge.
        add(contour.back(), STBTT_vmove);
        for (const TVertex& vertex : contour)
            add(vertex, STBTT_vline);
    }

    stbtt__bitmap target{mask.Width, mask.Height, mask.Width, mask.Coverage.data()};
    // Takes the steps back to pixels: a mask 100 wide has 327.67 steps to the pixel. The outline's
    // Y already runs downwards like the rows, so nothing is inverted below.
    const auto scale = static_cast<float>(1 / steps);
    stbtt_Rasterize(&target, 1, path.data(), static_cast<int>(path.size()), scale, scale, 0, 0, 0, 0, false, nullptr);
    return mask;
}

} // namespace glyphvault
