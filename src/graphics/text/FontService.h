#pragma once

#include "graphics/text/FontRenderer.h"
#include "graphics/text/SharedAnimTimer.h"

namespace rb {

/// The entries of "GlyphVault.dll". Each is null while the library is not loaded or lacks it: test before calling.
struct TGlyphVaultEntries {
    /// `path` is in the system code page. Gives a renderer even for a missing file; the caller releases it.
    IFontRenderer* (*AcquireFont)(const char* path, const TQFFontParams* params) = nullptr;
    ISharedAnimTimer* (*AcquireSharedAnimTimer)() = nullptr;
    // Bound, but of no use to this product.
    void (*CleanUp)() = nullptr;
    void (*GetStats)() = nullptr;
    void (*AcquireSharedThreadBank)() = nullptr;
};

extern TGlyphVaultEntries GlyphVault;

/// Loads the library and binds its entries, or tells the user in a message box that it is missing.
void LoadGlyphVaultLibrary();
void UnloadGlyphVaultLibrary();

/// The address of any export of the loaded library; null without the library or the export.
void* FindGlyphVaultExport(const char* name);

} // namespace rb
