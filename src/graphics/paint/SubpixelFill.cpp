/*
 * Paints a rectangle with fractional edges in pieces: the fully covered inside, two columns, two
 * rows and four corners. SplitFixed24_8 works out the two axes separately, and FillRectSubpixel
 * turns the resulting coverages into alphas through the gamma table.
 */
#include "graphics/paint/Fills.h"
#include "graphics/paint/Gamma.h"
#include "graphics/paint/PaintArea.h"

#include <optional>

namespace rb {
namespace {

/// A row or column that the rectangle covers in part, by 0..255.
struct TEdge {
    int Position;
    int Coverage;
};

/// Both edges along one axis; the pixels between them are covered fully.
struct TEdges {
    TEdge First;
    TEdge Last;
};

/// Works in 24.8 fixed point, and gives nothing when that leaves no extent.
std::optional<TEdges> SplitFixed24_8(float from, float to) {
    const int first = Round(from * 256 - 0.5f);
    const int last = Round(to * 256 - 0.5f);
    if (last <= first)
        return std::nullopt;

    // With first = 320 and last = 896, pixel 1 gets 191, pixel 2 is full and pixel 3 gets 128.
    TEdges edges{{first >> 8, 255 - (first & 255)}, {last >> 8, last & 255}};
    if (edges.First.Position == edges.Last.Position) {
        // Both edges lie in one pixel: 320 to 448 gives 191 + 192 = 383, and the mask leaves 127,
        // which is last - first - 1. First then carries the whole extent.
        edges.First.Coverage = (edges.First.Coverage + edges.Last.Coverage) & 255;
        edges.Last.Coverage = 0;
    }
    return edges;
}

void BlendCorner(TDIB& dib, int x, int y, uint32_t color, int alpha) {
    TRect pixel = TRect::FromBounds(x, y, 1, 1);
    if (alpha > 0 && ClipForPainting(dib, pixel))
        dib.BlendPixel(x, y, color, alpha);
}

} // namespace

void FillRectSubpixel(TDIB& dib, const TRectF& rect, uint32_t color, int alpha, int gamma) {
    const auto columns = SplitFixed24_8(rect.Left, rect.Right);
    const auto rows = SplitFixed24_8(rect.Top, rect.Bottom);
    if (!columns || !rows)
        return;

    const TGammaTable& table = GammaTable(gamma);
    const auto alphaOf = [&](int coverage) { return table[coverage] * alpha >> 8; };
    const TRect inside = {columns->First.Position + 1, rows->First.Position + 1, columns->Last.Position,
                          rows->Last.Position};
    FillRectAlpha(dib, inside, color, alpha);

    for (const auto [x, coverage] : {columns->First, columns->Last}) {
        FillRectAlpha(dib, {x, inside.Top, x + 1, inside.Bottom}, color, alphaOf(coverage));
        // A corner's coverage is the product of its two edges: 191 * 128 >> 8 = 95. Gamma is
        // applied to that product, not to the factors.
        for (const TEdge row : {rows->First, rows->Last})
            BlendCorner(dib, x, row.Position, color, alphaOf(coverage * row.Coverage >> 8));
    }
    for (const auto [y, coverage] : {rows->First, rows->Last})
        FillRectAlpha(dib, {inside.Left, y, inside.Right, y + 1}, color, alphaOf(coverage));
}

} // namespace rb
