#include "graphics/paint/Discs.h"

#include "graphics/paint/Fills.h"
#include "graphics/paint/PaintArea.h"

#include <cmath>
#include <vector>

namespace rb {
namespace {

float Squared(float value) {
    return value * value;
}

/// One edge of a disc or ring. Near it, (radius² - distance²) * Slope is the distance to the edge, without a root.
struct TCircle {
    explicit TCircle(float radius) : RadiusSquared(Squared(radius)), Slope(static_cast<float>(0.5 / radius)) {}

    float RadiusSquared;
    float Slope;
};

/// Draws one disc or ring into its clipped box. It works out a run of alphas before it touches their pixels.
class TDiscPainter {
public:
    TDiscPainter(TDIB& dib, const TRect& box, TPointF centre, float inner, float outer, uint32_t color)
        : FDib(dib), FBox(box), FCentre(centre), FIsRing(inner > 1), FOuter(outer),
          FInner(FIsRing ? std::max(inner - 1, SmallestHole) : outer - 1), FColor(color), FDxSquared(box.Width()),
          FAlphas(box.Width()) {
        const float firstDx = static_cast<float>(box.Left) - centre.X;
        for (size_t column = 0; column < FDxSquared.size(); ++column)
            FDxSquared[column] = Squared(firstDx + static_cast<float>(column));
    }

    /// Every pixel of the box gets a coverage.
    void DrawBox(float alpha) {
        const float fullAlpha = alpha * FullAlpha;
        for (int y = FBox.Top; y < FBox.Bottom; ++y) {
            const float outerTerm = (FOuter.RadiusSquared - DySquared(y)) * FOuter.Slope;
            const float innerTerm = (DySquared(y) - FInner.RadiusSquared) * FInner.Slope;
            BlendRun(y, FBox.Left, FBox.Right, [&](float dxSquared) {
                float coverage = std::min(outerTerm - dxSquared * FOuter.Slope, 1.0f);
                if (FIsRing)
                    coverage *= std::min(dxSquared * FInner.Slope + innerTerm, 1.0f);
                return Trunc(std::max(coverage, 0.0f) * fullAlpha);
            });
        }
    }

    /// Only the pixels near an edge get a coverage, and the inside of a disc is filled.
    void DrawSpans(float alpha) {
        const float fullAlpha = alpha * FullAlpha;
        const int middle = std::clamp(Round(FCentre.X), FBox.Left, FBox.Right);
        for (int y = FBox.Top; y < FBox.Bottom; ++y) {
            if (DySquared(y) > FOuter.RadiusSquared)
                continue;
            const float outerReach = std::sqrt(FOuter.RadiusSquared - DySquared(y)) + 0.5f;
            const float innerReach = std::sqrt(std::max(FInner.RadiusSquared - DySquared(y), 0.0f)) - 0.5f;
            const int leftEnd = std::min(Round(FCentre.X - innerReach) + 1, middle);
            const int rightStart = std::max(Round(FCentre.X + innerReach), middle);

            DrawEdgeSpan(y, std::max(Round(FCentre.X - outerReach), FBox.Left), leftEnd, fullAlpha);
            if (!FIsRing)
                FillRectAlpha(FDib, {leftEnd, y, rightStart, y + 1}, FColor, Round(fullAlpha));
            DrawEdgeSpan(y, rightStart, std::min(Round(FCentre.X + outerReach) + 1, FBox.Right), fullAlpha);
        }
    }

private:
    static constexpr float SmallestHole = 1.0f / 1024;

    float DySquared(int y) const { return Squared(static_cast<float>(y) - FCentre.Y); }

    void DrawEdgeSpan(int y, int from, int to, float fullAlpha) {
        const float outerTerm = FOuter.RadiusSquared - DySquared(y);
        const float innerTerm = DySquared(y) - FInner.RadiusSquared;
        BlendRun(y, from, to, [&](float dxSquared) {
            float coverage = std::min((outerTerm - dxSquared) * FOuter.Slope, 1.0f);
            if (FIsRing)
                coverage *= std::min((innerTerm + dxSquared) * FInner.Slope, 1.0f);
            return Round(std::max(coverage, 0.0f) * fullAlpha);
        });
    }

    template <typename CoverageToAlpha>
    void BlendRun(int y, int from, int to, CoverageToAlpha alphaAt) {
        for (int column = from - FBox.Left; column < to - FBox.Left; ++column)
            FAlphas[column] = alphaAt(FDxSquared[column]);
        for (int x = from; x < to; ++x) {
            if (const int alpha = FAlphas[x - FBox.Left]; alpha > 0)
                FDib.BlendPixel(x, y, FColor, alpha);
        }
    }

    TDIB& FDib;
    TRect FBox;
    TPointF FCentre;
    bool FIsRing;
    TCircle FOuter;
    TCircle FInner; ///< the hole of a ring, or the solid inside of a disc
    uint32_t FColor;
    std::vector<float> FDxSquared;
    std::vector<int> FAlphas;
};

/// Spans pay off where most of the box is solid or empty: in large discs and large, thin rings.
bool SuitsSpans(float inner, float outer) {
    return (outer > 16 && inner == 0) || (outer > 24 && 1.25 * inner > outer);
}

} // namespace

void DrawAADisc(TDIB& dib, float cx, float cy, float inner, float outer, uint32_t color, float alpha) {
    TRect box = SampleBox({cx, cy, cx, cy}, outer, outer);
    if (outer <= 0 || !ClipForPainting(dib, box))
        return;
    TDiscPainter painter(dib, box, {cx, cy}, inner, outer, color);
    if (SuitsSpans(inner, outer))
        painter.DrawSpans(alpha);
    else
        painter.DrawBox(alpha);
}

void TDIB::DrawSubpixelDisc(float cx, float cy, float inner, float outer, uint32_t color, float alpha) {
    constexpr double ChannelPitch = 1.0 / 3;
    auto x = static_cast<float>(cx - ChannelPitch);
    DrawChannelsApart(*this, [&](double) {
        DrawAADisc(*this, x, cy, inner, outer, color, alpha);
        x = static_cast<float>(x + ChannelPitch);
    });
}

} // namespace rb
