#pragma once

#include "graphics/paint/VectorEngine.h"
#include "sigprim/raster/Path.h"

#include <array>
#include <cstdint>
#include <span>

namespace rb::sigprim {

/// What a fill or a stroke is painted with: a colour or a gradient. It starts as opaque black.
class TPaint {
public:
    /// Red in the low byte, not premultiplied.
    void SetColor(std::uint32_t color);
    void SetLinear(TVertex start, TVertex end);
    void SetRadial(TVertex centre, double radius, double innerRadius, double aspect);
    TGradientEntry* GradientTable() { return FTable.data(); }

    /// Reads the gradient table, ahead of the rows of one shape. False when the gradient's geometry is not finite.
    bool Prepare();

    /// Composes the paint over a row of premultiplied pixels. `first` is the centre of the first one, in the
    /// coordinates of the path.
    void BlendRow(std::uint32_t* pixels, std::span<const std::uint8_t> covers, TVertex first) const;

private:
    enum class TKind { Solid, Linear, Radial };

    std::uint32_t PixelAt(double position) const;

    TKind FKind = TKind::Solid;
    std::uint32_t FSolid = 0xFF000000;
    // Linear: position = (point - FOrigin) · FAxis + FStart. Radial: the length of (point - FOrigin) × FAxis, taken
    // axis by axis, + FStart. Positions run from 0 to 1 over the table.
    TVertex FOrigin;
    TVertex FAxis;
    double FStart = 0;
    bool FFinite = true;
    std::array<TGradientEntry, GradientTableSize> FTable{};
    std::array<std::uint32_t, GradientTableSize> FPixels{};
};

} // namespace rb::sigprim
