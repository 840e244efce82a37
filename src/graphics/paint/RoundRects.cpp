/*
 * Fills and frames rectangles whose corners may each be round or square. The radius is limited
 * first, then the straight parts are painted as plain rectangles, and ForEachCorner visits the
 * squares that remain. A round corner is a whole disc or ring, of which the narrowed clip lets one
 * quarter through. The gradient version takes its colours at the inner edges of the corners from
 * the gradient of the whole rectangle.
 */
#include "graphics/paint/RoundRects.h"

#include "graphics/paint/Discs.h"
#include "graphics/paint/Fills.h"
#include "graphics/paint/Gradients.h"
#include "graphics/paint/PaintArea.h"

namespace rb {
namespace {

/// One corner of a rectangle, and the square of the radius's size that it fills.
struct TCorner {
    bool AtLeft;
    bool AtTop;
    bool Rounded;
    TRect Square;

    /// The part of the square that lies within `width` and `height` of the rectangle's corner point.
    TRect Part(int width, int height) const {
        // Sizes count from the rectangle's corner point, so right and bottom parts are measured
        // back from the far edge. A part may exceed the square; the clip set by ForEachCorner cuts
        // it off.
        return TRect::FromBounds(AtLeft ? Square.Left : Square.Right - width,
                                 AtTop ? Square.Top : Square.Bottom - height, width, height);
    }

    // One more than the radius, because the centre lies one pixel outside the square. For a square
    // from 0 to 8 the centre is 8, and pixel 0 at distance 8 is still inside the outer radius of
    // 9.
    float OuterRadius() const { return static_cast<float>(Square.Width() + 1); }

    /// The disc is centred on the pixel diagonally inside the square, and the clip leaves one quarter of it.
    void DrawDisc(TDIB& dib, float inner, uint32_t color, int alpha) const {
        // Right and Bottom are exclusive, so they already name the pixel beyond the square, while
        // Left and Top need the step back.
        const int x = AtLeft ? Square.Right : Square.Left - 1;
        const int y = AtTop ? Square.Bottom : Square.Top - 1;
        DrawAADisc(dib, static_cast<float>(x), static_cast<float>(y), inner, OuterRadius(), color,
                   static_cast<float>(alpha) / FullAlpha);
    }
};

int LimitedRadius(const TRect& rect, int radius) {
    // Half the shorter side at most, so that the corner squares cannot overlap: a 10 x 7 rectangle
    // allows 3. A negative radius counts as 0.
    return std::max(std::min(radius, std::min(rect.Width(), rect.Height()) / 2), 0);
}

/// Calls `draw` for each visible corner, with the clip narrowed to the corner's square.
template <typename Draw>
void ForEachCorner(TDIB& dib, const TRect& rect, int radius, TRoundCorners rounded, Draw draw) {
    const auto square = [=](int left, int top) { return TRect::FromBounds(left, top, radius, radius); };
    const TCorner corners[] = {
        {true, true, rounded.TopLeft, square(rect.Left, rect.Top)},
        {false, true, rounded.TopRight, square(rect.Right - radius, rect.Top)},
        {true, false, rounded.BottomLeft, square(rect.Left, rect.Bottom - radius)},
        {false, false, rounded.BottomRight, square(rect.Right - radius, rect.Bottom - radius)},
    };

    const TRect savedClip = dib.GetClipRect();
    // Puts the caller's clip back on every way out, even if `draw` throws.
    const TFinally restoreClip([&] { dib.SetClipRect(savedClip, ClipBitmapOnly); });
    for (const TCorner& corner : corners) {
        // Intersects with the saved clip, not the current one, which still belongs to the previous
        // corner.
        if (dib.SetClipToIntersection(corner.Square, savedClip, ClipBitmapOnly))
            draw(corner);
    }
}

void FrameStraightParts(TDIB& dib, const TRect& rect, int radius, int thickness, uint32_t color, int alpha) {
    const auto [left, top, right, bottom] = rect;
    const int sideInset = std::max(radius, thickness);
    // A frame thicker than its radius goes on past the corners, at the full width.
    const int betweenCorners = std::min(radius, thickness);
    // With radius 4 and thickness 6, the top bar covers rows 0 to 3 between the corners and rows 4
    // and 5 at full width, and the sides start at row 6. With thickness 2 the full-width parts are
    // empty and the sides start at row 4.
    const TRect parts[] = {
        {left, top + sideInset, std::min(right, left + thickness), bottom - sideInset},
        {std::max(left, right - thickness), top + sideInset, right, bottom - sideInset},
        {left + radius, top, right - radius, top + betweenCorners},
        {left, top + betweenCorners, right, std::min(bottom, top + thickness)},
        {left + radius, bottom - betweenCorners, right - radius, bottom},
        {left, std::max(top, bottom - thickness), right, bottom - betweenCorners},
    };
    for (const TRect& part : parts)
        FillRectAlpha(dib, part, color, alpha);
}

} // namespace

void FillRoundRect(TDIB& dib, const TRect& rect, int radius, uint32_t color, int alpha, TRoundCorners rounded) {
    const int r = LimitedRadius(rect, radius);
    // These three bands and the corner squares meet without overlapping, so a translucent colour
    // is blended just once per pixel. At 20 x 10 with radius 4, rows 4 and 5 are filled across and
    // the other rows from column 4 to 15.
    FillRectAlpha(dib, {rect.Left, rect.Top + r, rect.Right, rect.Bottom - r}, color, alpha);
    FillRectAlpha(dib, {rect.Left + r, rect.Top, rect.Right - r, rect.Top + r}, color, alpha);
    FillRectAlpha(dib, {rect.Left + r, rect.Bottom - r, rect.Right - r, rect.Bottom}, color, alpha);

    ForEachCorner(dib, rect, r, rounded, [&](const TCorner& corner) {
        if (corner.Rounded)
            corner.DrawDisc(dib, 0, color, alpha);
        else
            FillRectAlpha(dib, corner.Square, color, alpha);
    });
}

void FrameRoundRect(TDIB& dib, const TRect& rect, int radius, int thickness, uint32_t color, int alpha,
                    TRoundCorners rounded) {
    // A rectangle one pixel thick has no interior, and its opposite edges would fall on the same
    // pixels.
    if (std::min(rect.Width(), rect.Height()) < 2) {
        FillRectAlpha(dib, rect, color, alpha);
        return;
    }
    const int r = LimitedRadius(rect, radius);
    FrameStraightParts(dib, rect, r, thickness, color, alpha);

    ForEachCorner(dib, rect, r, rounded, [&](const TCorner& corner) {
        if (corner.Rounded) {
            // The ring's width equals the thickness: radius 8 and thickness 2 give radii 9 and 7.
            corner.DrawDisc(dib, corner.OuterRadius() - static_cast<float>(thickness), color, alpha);
        } else {
            // A square corner is an L made of a horizontal and a vertical bar.
            FillRectAlpha(dib, corner.Part(r, thickness), color, alpha);
            FillRectAlpha(dib, corner.Part(thickness, r), color, alpha);
        }
    });
}

void FillGradientRoundRect(TDIB& dib, const TRect& rect, int radius, uint32_t colorTop, uint32_t colorBottom, int alpha,
                           TRoundCorners rounded) {
    const auto fill = [&](const TRect& part, uint32_t from, uint32_t to) {
        FillGradientRect(dib, part, from, to, alpha, GradientExclusiveEnds);
    };
    const int r = LimitedRadius(rect, radius);
    // Row Top + r is the first below the top corner squares. As the exclusive end of a square top
    // corner, its colour makes that corner follow the gradient of the whole rectangle.
    const uint32_t upper = GradientColorAt(rect, colorTop, colorBottom, rect.Top + r);
    const uint32_t lower = GradientColorAt(rect, colorTop, colorBottom, rect.Bottom - r);
    fill({rect.Left + r, rect.Top, rect.Right - r, rect.Bottom}, colorTop, colorBottom);
    fill({rect.Left, rect.Top + r, rect.Right, rect.Bottom - r}, upper, lower);

    ForEachCorner(dib, rect, r, rounded, [&](const TCorner& corner) {
        // A disc takes a single colour, so a round corner is flat, in the gradient's colour at the
        // corner's inner edge.
        if (corner.Rounded)
            corner.DrawDisc(dib, 0, corner.AtTop ? upper : lower, alpha);
        else if (corner.AtTop)
            fill(corner.Square, colorTop, upper);
        else
            fill(corner.Square, lower, colorBottom);
    });
}

} // namespace rb
