/*
 * Keeps the opacity as a byte and as a factor, which Paint applies last, so that whatever the
 * handler draws fades together with the fill.
 */
#include "gui/forms/GlassForm.h"

#include "graphics/bitmap/DIB.h"
#include "graphics/paint/Fills.h"

namespace rb {

void TBaseGlassForm::SetOpacity(std::uint8_t opacity) {
    FOpacity = opacity;
    // An opacity of 51 gives 0.2.
    FOpacityFactor = static_cast<float>(opacity) / 255;
    Invalidate();
}

void TBaseGlassForm::Paint() {
    TDIB* dib = QuickCanvas().DIB;
    if (!dib)
        return;
    const TRect client = GetClientRect();
    FillRectAlpha(*dib, client, SwapRedBlue(GetFocusColors().Color | ColorAlphaMask), OpaquePaintAlpha);
    OnPaint(this);
    dib->MultiplyRect(client, FOpacityFactor);
}

} // namespace rb
