/*
 * Loads GlyphVault.dll and fills the table of entry points through which fonts obtain their
 * renderers. The library handle doubles as the loaded flag: a second load does nothing, while
 * after a failed one the next call tries again.
 */
#include "graphics/text/FontService.h"

#include "foundation/SharedLibrary.h"
#include "runtime/Handles.h"
#include "runtime/System.h"

namespace rb {

constinit TGlyphVaultEntries GlyphVault;

namespace {

constinit TLibraryHandle Library;

template <typename Entry>
void BindEntry(Entry& entry, const char* name) {
    entry = FindExport<Entry>(Library.get(), name);
}

} // namespace

void LoadGlyphVaultLibrary() {
    if (Library)
        return;
    Library.reset(LoadSharedLibrary(L"GlyphVault.dll", true));
    if (!Library) {
        MessageBoxW(nullptr, L"GlyphVault DLL not found!", L"Failed to load GlyphVault", MB_OK);
        return;
    }
    BindEntry(GlyphVault.AcquireFont, "GlyphVault_AcquireFont");
    BindEntry(GlyphVault.AcquireSharedAnimTimer, "AcquireSharedAnimTimer");
    BindEntry(GlyphVault.CleanUp, "GlyphVault_CleanUp");
    BindEntry(GlyphVault.GetStats, "GlyphVault_GetStats");
    BindEntry(GlyphVault.AcquireSharedThreadBank, "AcquireSharedThreadBank");
}

void UnloadGlyphVaultLibrary() {
    // The entries go first, so that none is left pointing into the library once the handle lets go
    // of it.
    GlyphVault = {};
    Library.reset();
}

void* FindGlyphVaultExport(const char* name) {
    return FindExport<void*>(Library.get(), name);
}

} // namespace rb
