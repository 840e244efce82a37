#pragma once

#include "graphics/text/QuickFont.h"

namespace rb {

class TDIB;

/// Draws `text` into `box` of a 32-bit bitmap, within its clip rectangle. `color` is a pixel value; `alpha` is 256
/// for opaque text, and more for stronger edges. Returns the text's extent with a measuring flag, else `box`.
/// TDIB::DrawQuickTextRect does the same in whole pixels.
TTextBox DrawQuickText(TDIB& target, const TQuickFont& font, std::wstring_view text, const TTextBox& box,
                       TTextFlags flags, std::uint32_t color, int alpha);

} // namespace rb
