#pragma once

#include "foundation/Color.h"

namespace rb {

/// Lightens every channel by `amount` / 256 of the colour's luminance; a negative amount darkens.
inline TColor ShiftByLuminance(TColor color, int amount) {
    return ShiftColorLevel(color, static_cast<int>(std::int64_t{WeightedLuminance(color)} * amount / (1 << 24)));
}

} // namespace rb
