#pragma once

#include "windowing/drawing/Colors.h"

namespace rb {

/// A control's colour, which may be one of the user's scheme, as the drawing primitives take it.
inline std::uint32_t OpaquePixelOf(TColor color) {
    return SwapRedBlue(ColorToRGB(color)) | ColorAlphaMask;
}

} // namespace rb
