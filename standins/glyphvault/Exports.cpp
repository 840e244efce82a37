// The font and timer entries of GlyphVault_x64.dll. All of them are for the GUI thread.

#include "AnimTimer.h"
#include "FontFace.h"
#include "FontRenderer.h"

extern "C" {

/// Null only when memory has run out.
__declspec(dllexport) rb::IFontRenderer* GlyphVault_AcquireFont(const char* path, const rb::TQFFontParams* params) {
    try {
        return glyphvault::AcquireFont(path, params ? *params : rb::TQFFontParams{});
    } catch (...) {
        return nullptr;
    }
}

/// Frees the font files that no renderer uses.
__declspec(dllexport) void GlyphVault_CleanUp() {
    glyphvault::TFontFace::ForgetUnused();
}

__declspec(dllexport) void GlyphVault_GetStats(glyphvault::TFontStats* stats) {
    if (stats)
        *stats = glyphvault::FontStats();
}

__declspec(dllexport) rb::ISharedAnimTimer* AcquireSharedAnimTimer() {
    return &glyphvault::TAnimTimer::Acquire();
}

/// Callers bind this entry, but none asks for worker threads, and this library has none to share.
__declspec(dllexport) void* AcquireSharedThreadBank() {
    return nullptr;
}

} // extern "C"
