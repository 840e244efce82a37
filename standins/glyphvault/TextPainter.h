#pragma once

#include "TextLayout.h"

namespace glyphvault {

/// Paints a laid-out text over the target's pixels, which are taken to be premultiplied, in the colour and at the
/// opacity of `params`. Nothing outside the target's width and height is touched.
void PaintText(TScaledFont& font, const TTextLayout& layout, const rb::TQFTextParams& params);

} // namespace glyphvault
