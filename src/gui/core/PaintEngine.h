#pragma once

#include "gui/core/PaintList.h"

namespace rb {

class TDIB;

/// The WM_PAINT handler of windowed toolkit controls. WParam may carry a device context to paint on, and LParam
/// the bitmap to which that context belongs.
void PaintQuickWindow(TWinControl& control, const TMessage& message);
/// With a bitmap, its clip rectangle is what gets painted; with only a context, its clip box; with neither, what is
/// invalid in the window.
void PaintQuickWindow(TWinControl& control, HDC dc, TDIB* dib);

/// Paints one control at its opacity into the DIB of its canvas.
void PaintWithAlpha(TControl& control, TPaintKinds kind);

/// Renders the root of the control into a 32-bit bitmap, so that the control's top-left corner lands at (x, y).
/// The root must have a window and be Visible, but need not be on the screen.
void PaintControlToDIB(TControl& control, TDIB& dib, int x, int y);

/// The WM_PAINT handler of non-windowed toolkit controls, for a parent that paints without a paint list.
/// The control's opacity does not apply.
void PaintQuickGraphic(TControl& control, const TMessage& message);

} // namespace rb
