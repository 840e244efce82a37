#pragma once

#include <span>
#include <vector>

namespace rb::sigprim {

/// The pixels from Begin up to, but without, End.
struct TRange {
    int Begin = 0;
    int End = 0;

    int Count() const { return End - Begin; }
};

/// How far the Lanczos filter reads to either side.
constexpr int LanczosRadius = 3;

/// One direction of a resize.
struct TAxisMapping {
    int ImageSize; ///< Of the source.
    TRange Source;
    TRange Target;
    double Factor;
    double Shift;
};

/// A source pixel and its share in a destination pixel.
struct TTap {
    int Index;
    float Weight;
};

/// Which source pixels make up each destination pixel along one axis. Rows and columns are filtered separately.
class TResizeAxis {
public:
    /// `interpolation` must be one that IsKnownInterpolation accepts.
    TResizeAxis(const TAxisMapping& mapping, int interpolation);

    /// The destination pixels that the source meets; there may be none.
    TRange Written() const { return FWritten; }
    /// Holds every tap, and reaches at most LanczosRadius beyond the source region.
    TRange Read() const { return FRead; }

    /// Their weights add up to 1.
    std::span<const TTap> Taps(int target) const {
        const int position = target - FWritten.Begin;
        return {FTaps.data() + FFirstTap[position], FTaps.data() + FFirstTap[position + 1]};
    }

private:
    void AddArea(double from, double to);
    void AddLanczos(double centre);
    void AddTap(int index, double weight);
    void FinishPixel();

    TRange FWritten;
    TRange FRead;
    std::vector<TTap> FTaps;
    std::vector<std::size_t> FFirstTap{0};
};

bool IsKnownInterpolation(int interpolation);

} // namespace rb::sigprim
