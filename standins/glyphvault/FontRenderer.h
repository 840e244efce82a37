#pragma once

#include "graphics/text/FontRenderer.h"

#include <cstdint>

namespace glyphvault {

/// What GlyphVault_GetStats reports.
struct TFontStats {
    std::int32_t Renderers = 0;     ///< not yet released
    std::int32_t RenderersMade = 0; ///< since the library was loaded
    std::int32_t OpenFiles = 0;
};

/// A renderer for the font file at `path`, or for the fallback font when that cannot be used. Renderers with the same
/// file and parameters share their glyphs. The caller releases it.
rb::IFontRenderer* AcquireFont(const char* path, const rb::TQFFontParams& params);

TFontStats FontStats();

} // namespace glyphvault
