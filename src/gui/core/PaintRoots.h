#pragma once

#include "runtime/Geometry.h"

// A paint root paints itself and every toolkit control inside it, windowed or not, into one bitmap, which it copies to
// its window. So whatever wants to be repainted must say so to its root. A windowed toolkit control with no root above
// it does the same for its own window. GUI thread only.

namespace rb {

class TControl;
class TWinControl;

/// Switching it on also sets NoFlicker.
void SetPaintRoot(TControl& control, bool on);
bool IsPaintRoot(const TControl& control);
/// Whether this is a toolkit control that a root would paint, if there is one above it.
bool IsPaintedByRoot(const TControl& control);
/// Whether such a root is there.
bool HasPaintRootAbove(TControl& control);

/// The control or the nearest of its parents that is a root; the control itself when none is.
/// Its position in that root is added to `offset`.
TControl& FindPaintRoot(TControl& control, TPoint* offset = nullptr);
TWinControl& FindPaintRoot(TWinControl& control, TPoint* offset = nullptr);
/// The same for the control's parent; null without one.
TWinControl* FindPaintRootFromParent(TControl& control, TPoint* offset = nullptr);

/// Has all that the control paints into, visible or not, repainted by the root above it.
void InvalidateOutside(TControl& control);
/// Has the part of `rect`, which is in the parent's coordinates, repainted in which `child` shows.
void InvalidateChildRect(TWinControl& parent, const TControl& child, const TRect& rect);
/// Limits `rect`, in the control's coordinates, to the bounding box of what shows of the control.
void ClipToVisible(TWinControl& control, TRect& rect);

/// Sets FPaintAlpha, and has the control repainted.
void SetPaintAlpha(TControl& control, int alpha);

} // namespace rb
