#pragma once

#include "plugin/vst3/Vst3Edit.h"

// How GlyphVault_x64.dll hands out an opened VST 3 module.

namespace rb {

/// Three words: the table of operations and the two factories, which are good until Dispose.
struct IVst3ModuleHolder {
    /// Releases the factories, unloads the module and frees the holder.
    virtual void Dispose() = 0;
    /// Stores a view that the caller owns, or leaves `*view` as it is.
    virtual void CreateView(IEditController* controller, const char* name, IPlugView** view) = 0;

    IPluginFactory* Factory = nullptr;
    IPluginFactory2* Factory2 = nullptr; ///< Null when the module has none.
};
static_assert(sizeof(IVst3ModuleHolder) == 3 * sizeof(void*));

/// The export "CreateVST3Instance". Null when the file cannot be opened as a module.
using TCreateVst3InstanceProc = IVst3ModuleHolder* (*)(const wchar_t* path);

} // namespace rb
