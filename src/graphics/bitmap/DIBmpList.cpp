/*
 * Binds the strip's OnChange to a handler that copies its frame size into the defaults, unless the
 * strip is empty.
 */
#include "graphics/bitmap/DIBmpList.h"

namespace rb {

TDIBmpList::TDIBmpList(TComponent* owner) : TComponent(owner) {
    FGlyph.OnChange = Bind<&TDIBmpList::GlyphChanged>(this);
}

void TDIBmpList::GlyphChanged(TObject*) {
    if (FGlyph.Empty())
        return;
    DefaultWidth = FGlyph.FrameWidth();
    DefaultHeight = FGlyph.Height();
}

} // namespace rb
