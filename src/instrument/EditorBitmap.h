#pragma once

#include "instrument/TessaPlug.h"

namespace rb {

class TControl;

/// Paints as much of an editor as fits into the host's bitmap, and records how much that was.
/// Of a control that is not the toolkit's, the first child that is gets painted.
void RenderEditorToHostBitmap(TControl* control, TTessaPlugBitmap& bitmap);

} // namespace rb
