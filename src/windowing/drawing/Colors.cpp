#include "windowing/drawing/Colors.h"

#include "runtime/Win32.h"

namespace rb {

TColor ColorToRGB(TColor color) {
    const TColor rgb = color & ColorRgbMask;
    const bool fromScheme = (color & ColorAlphaMask) == clSystemColor && rgb <= COLOR_MENUBAR;
    return fromScheme ? GetSysColor(static_cast<int>(rgb)) : rgb;
}

} // namespace rb
