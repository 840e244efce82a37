// The entry of GlyphVault_x64.dll that opens VST 3 modules, for the thread that loads a plugin.

#include "plugin/vst3/Vst3ModuleHolder.h"
#include "runtime/Files.h"
#include "runtime/Guard.h"
#include "runtime/Handles.h"
#include "runtime/System.h"

namespace glyphvault {
namespace {

using namespace rb;

class TModuleHolder final : public IVst3ModuleHolder {
public:
    TModuleHolder() = default;
    TModuleHolder(const TModuleHolder&) = delete;
    TModuleHolder& operator=(const TModuleHolder&) = delete;

    ~TModuleHolder() {
        try {
            Guarded([this] { Leave(); });
        } catch (...) {
            // The module goes either way.
        }
    }

    /// False when the file is no VST 3 module, or the module refuses to start.
    bool Open(const wchar_t* path) {
        // A module's own libraries lie beside it.
        const UINT errorMode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
        FModule.reset(LoadLibraryExW(ExpandFileName(path).c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
        SetErrorMode(errorMode);
        return Guarded([this] { return Enter(); });
    }

    void Dispose() override { std::default_delete<TModuleHolder>()(this); }

    void CreateView(IEditController* controller, const char* name, IPlugView** view) override {
        if (IPlugView* const created = controller ? controller->createView(name) : nullptr)
            *view = created;
    }

private:
    bool Enter() {
        const auto getFactory = FindExport<IPluginFactory* (*)()>(FModule.get(), "GetPluginFactory");
        const auto initDll = FindExport<bool (*)()>(FModule.get(), "InitDll");
        FEntered = getFactory && (!initDll || initDll());
        if (!FEntered)
            return false;
        Factory = getFactory();
        if (void* second = nullptr; Factory && Factory->queryInterface(IPluginFactory2::iid, &second) == kResultOk)
            Factory2 = static_cast<IPluginFactory2*>(second);
        return true;
    }

    void Leave() {
        if (Factory2)
            Factory2->release();
        if (Factory)
            Factory->release();
        if (const auto exitDll = FindExport<bool (*)()>(FModule.get(), "ExitDll"); exitDll && FEntered)
            exitDll();
    }

    TLibraryHandle FModule;
    bool FEntered = false;
};

} // namespace
} // namespace glyphvault

/// Null when the module cannot be opened, or crashes as it starts.
extern "C" __declspec(dllexport) rb::IVst3ModuleHolder* CreateVST3Instance(const wchar_t* path) {
    try {
        auto holder = std::make_unique<glyphvault::TModuleHolder>();
        return path && holder->Open(path) ? holder.release() : nullptr;
    } catch (...) {
        return nullptr;
    }
}
