#include "graphics/DispMetrics.h"

#include <algorithm>

namespace rb {

constinit const TDispMetrics DefaultMetrics;
constinit TDispMetrics MainMetrics;
constinit TDispMetrics PopupsMetrics;
constinit TDispMetrics ToolbarsMetrics;
constinit TDispMetrics RoundedMetrics;

int TrueTwoPixels = 2;
int PPIFlags = PPIFlagScaleLines;

namespace {

constexpr int HighestPPI = 384;
constexpr double ThinLineShare = 0.55;

float ScaleOf(int ppi) {
    return static_cast<float>(static_cast<double>(ppi) / BasePPI);
}

/// Quarters below twice the size, halves from there on.
float Quantized(float scale) {
    const float steps = scale < 2 ? 4.0f : 2.0f;
    return static_cast<float>(Round(scale * steps)) / steps;
}

} // namespace

void TDispMetrics::SetPPI(int ppi, int truePPI) {
    Scale = Quantized(ScaleOf(std::clamp(ppi, BasePPI, HighestPPI)));
    PPI = Round(Scale * BasePPI);
    InvScale = 1 / Scale;
    IntScale = WholePixels(Scale);
    TruePPI = truePPI;
    TrueScale = ScaleOf(truePPI);

    LineScale = PPIFlags & PPIFlagScaleLines ? Scale : std::max(Scale / 2, 1.0f);
    HalfLineScale = std::max(LineScale / 2, 1.0f);
    LineWidth = WholePixels(LineScale);
    ThinLineWidth = std::max(WholePixels(LineScale * ThinLineShare), 1);
    LineWidthF = static_cast<float>(LineWidth);
    ThinLineWidthF = static_cast<float>(ThinLineWidth);

    TrueTwoPixels = TrueScaledTrunc(2);
}

} // namespace rb
