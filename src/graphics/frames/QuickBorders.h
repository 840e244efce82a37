#pragma once

#include "foundation/Color.h"
#include "graphics/frames/BorderStyles.h"
#include "runtime/Geometry.h"

// The pixel-exact borders, drawn along the inside of the rectangle in the shades of the colour behind the control.
// Only bsRaised, bsBlack and the plain and flat forms of bsSingle and bsDouble have one; the others draw nothing.

namespace rb {

class TCanvas;
class TDIB;

void PaintQuickBorderDIB(TQuickBorderStyle style, TDIB& dib, const TRect& rect, const TColorShades& shades);
void PaintQuickBorderCanvas(TQuickBorderStyle style, TCanvas& canvas, const TRect& rect, const TColorShades& shades);

} // namespace rb
