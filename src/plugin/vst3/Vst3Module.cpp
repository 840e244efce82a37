/*
 * Opens a VST 3 module through an export of the font library and keeps the holder that the export
 * makes. Open disposes of the previous holder first, then binds the export, and drops a new holder
 * that has no factory. Its calls to the export and the holder run inside Guarded.
 */
#include "plugin/vst3/Vst3Module.h"

#include "foundation/SharedLibrary.h"
#include "runtime/Guard.h"
#include "runtime/Logging.h"
#include "runtime/System.h"

namespace rb {

TVst3Module::~TVst3Module() {
    try {
        ReleaseModule();
    } catch (...) {
        LogException(L"TVst3Module");
    }
}

TCreateVst3InstanceProc TVst3Module::BindCreateVST3Instance() {
    // A program with fonts has loaded the library already. The bridge program has none.
    HMODULE library = nullptr;
    if (!GetModuleHandleExW(0, L"GlyphVault_x64.dll", &library))
        library = LoadSharedLibrary(L"GlyphVault.dll", true);
    // Open has disposed of the old holder by now, whose code may go with the library handle that
    // this replaces.
    FLibrary.reset(library);
    return FindExport<TCreateVst3InstanceProc>(library, "CreateVST3Instance");
}

bool TVst3Module::Open(const std::wstring& path) {
    ReleaseModule();
    if (const TCreateVst3InstanceProc create = BindCreateVST3Instance())
        FHolder = Guarded([&] { return create(path.c_str()); });
    if (FHolder && !FHolder->Factory)
        ReleaseModule();
    return FHolder != nullptr;
}

void TVst3Module::ReleaseModule() {
    // The field is cleared first, so a fault in Dispose cannot lead to a second one.
    if (IVst3ModuleHolder* const holder = std::exchange(FHolder, nullptr))
        Guarded([holder] { holder->Dispose(); });
}

TInterfacePtr<IPlugView> TVst3Module::CreateView(IEditController& controller, const char* name) const {
    IPlugView* view = nullptr;
    Guarded([&] { FHolder->CreateView(&controller, name, &view); });
    return TInterfacePtr<IPlugView>::Adopt(view);
}

} // namespace rb
