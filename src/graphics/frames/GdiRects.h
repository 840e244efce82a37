#pragma once

#include "foundation/Color.h"
#include "runtime/Geometry.h"
#include "runtime/Handles.h"

// Rectangle routines for device contexts and canvases. An empty rectangle is never filled.

namespace rb {

class TCanvas;

/// Fills with the device context's background colour, which needs no brush.
void FillRectBkColor(HDC dc, const TRect& rect);
/// Leaves the colour as the background colour.
void FillRectSolid(HDC dc, const TRect& rect, TColor color);

/// A one-pixel frame. The top-right and bottom-left pixels get the second colour.
void Frame3DGdi(HDC dc, const TRect& rect, TColor topLeft, TColor bottomRight);
void Frame3D(TCanvas& canvas, const TRect& rect, TColor topLeft, TColor bottomRight);

/// A one-pixel frame and what lies inside it.
void FrameAndFillGdi(TCanvas& canvas, const TRect& rect, TColor frameColor, TColor fillColor);

/// A gradient whose first and last rows have exactly the given colours; nothing for fewer than two rows.
/// Changes the colour of the canvas's brush.
void VerticalShadeFill(TCanvas& canvas, const TRect& rect, TColor bottomColor, TColor topColor);

void ReplaceBrush(TBrushHandle& brush, TColor color);

} // namespace rb
