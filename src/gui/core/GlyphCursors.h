#pragma once

#include "runtime/Geometry.h"
#include "runtime/Numbers.h"
#include "runtime/Win32.h"
#include "windowing/Cursors.h"

// The toolkit draws its mouse cursors from a vector font, so that they are sharp at any size. It replaces most standard
// cursors, and adds the ids 200 to 213. GUI thread only.

namespace rb {

constexpr TCursor crStepLeft = 200;
constexpr TCursor crStepRight = 201;
constexpr TCursor crStepUp = 202;
constexpr TCursor crStepDown = 203;
constexpr TCursor crCollapse = 207;

/// For MakeGlyphCursor: do not install the cursor.
constexpr int NoCursorIndex = MaxInt;

/// Renders all cursors and installs them in the screen's table.
void BuildGlyphCursors();
/// Renders one glyph as a cursor, and installs it as the screen's cursor `index`, which then owns it.
/// With NoCursorIndex the caller owns it.
HCURSOR MakeGlyphCursor(wchar_t glyph, int index);
/// Brings the standard cursors back, except for crDefault, and frees the font.
void ReleaseGlyphCursors();

/// The height of the glyphs for a "Cursors PPI" setting, where below 96 the system's cursor size decides.
int CursorGlyphHeight(int cursorsPPI, TSize systemCursorSize);

} // namespace rb
