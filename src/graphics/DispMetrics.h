#pragma once

#include "runtime/Numbers.h"

namespace rb {

/// The density in which every length of the toolkit is written.
constexpr int BasePPI = 96;

/// The largest integer not above `value`, forgiving a shortfall of less than 2^-25.
inline int WholePixels(double value) {
    constexpr double AlmostHalf = 0.4999999701976776;
    return Round(value - AlmostHalf);
}

/// Converts lengths in 96-PPI units to the pixels of one kind of window. A new object is at 96 PPI.
/// The fields are for reading: only SetPPI keeps them consistent. GUI thread only.
class TDispMetrics {
public:
    int PPI = BasePPI; ///< 96, 120, 144, 168, 192, 240, 288, 336 or 384
    float Scale = 1;   ///< PPI / 96
    float InvScale = 1;
    int TruePPI = BasePPI; ///< the physical density, neither limited nor quantised
    float TrueScale = 1;
    int LineWidth = 1;
    int ThinLineWidth = 1;
    float LineWidthF = 1;
    float ThinLineWidthF = 1;
    float LineScale = 1;     ///< the factor from which the line widths derive
    float HalfLineScale = 1; ///< at least 1
    int IntScale = 1;        ///< the whole part of Scale

    /// Takes the supported density nearest to `ppi`, and updates TrueTwoPixels.
    void SetPPI(int ppi, int truePPI);
    void SetPPI(int ppi) { SetPPI(ppi, ppi); }

    int Scaled(float length) const { return WholePixels(length * Scale); }
    float ScaledF(float length) const { return length * Scale; }
    int TrueScaledTrunc(float length) const { return WholePixels(length * TrueScale); }
    int DispTrueScaledTrunc(float length) const { return TrueScaledTrunc(length); }
    float TrueScaledF(float length) const { return length * TrueScale; }
    /// From pixels back to 96-PPI units.
    float InvScaledF(float pixels) const { return pixels * InvScale; }
};

// The shared metrics, to which controls only point. DisplaySetup.h gives them their densities.
extern const TDispMetrics DefaultMetrics; ///< always 96 PPI
extern TDispMetrics MainMetrics;          ///< ordinary windows and controls
extern TDispMetrics PopupsMetrics;
extern TDispMetrics ToolbarsMetrics;
extern TDispMetrics RoundedMetrics; ///< a multiple of 96 PPI, for bitmaps that must scale by whole factors

/// Two units in physical pixels: how far a pressed mouse travels before a drag starts.
extern int TrueTwoPixels;

/// Bit of PPIFlags: lines grow with the scale, not with half of it.
constexpr int PPIFlagScaleLines = 1;
/// The "PPI flags" setting; it takes effect at the next SetPPI.
extern int PPIFlags;

} // namespace rb
