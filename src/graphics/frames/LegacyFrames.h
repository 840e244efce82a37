#pragma once

#include "foundation/Color.h"
#include "graphics/frames/FrameStyles.h"
#include "runtime/Geometry.h"

namespace rb {

class TDIB;

/// Paints one of the pixel-exact styles FS_Orb3D to FS_OrbFlatOld; any other style paints nothing. A control paints
/// its border first, and passes the rectangle inside it. Most of these styles draw through GDI, which writes no alpha
/// and follows the window origin and clip region of the bitmap's device context: keep those in step with its own.
void PaintLegacyFrame(TBtnFrameStyle style, TDIB& dib, const TRect& rect, const TColorShades& shades, bool down);

} // namespace rb
