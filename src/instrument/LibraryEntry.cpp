// Where Windows and the host enter the library.

#include "catalogue/Startup.h"
#include "foundation/Primitives.h"
#include "foundation/Startup.h"
#include "graphics/Startup.h"
#include "graphics/paint/AggLibrary.h"
#include "graphics/text/FontService.h"
#include "gui/Startup.h"
#include "instrument/HostCall.h"
#include "instrument/Startup.h"
#include "instrument/TestPlug.h"
#include "plugin/Startup.h"
#include "plugin/editors/Startup.h"
#include "runtime/DllRuntime.h"
#include "runtime/Exceptions.h"
#include "runtime/Format.h"
#include "runtime/Text.h"
#include "windowing/Application.h"
#include "windowing/Startup.h"

namespace rb {
namespace {

constexpr TLayer Layers[] = {RuntimeModules, FoundationModules, WindowingModules, GraphicsModules,  GuiModules,
                             PluginModules,  EditorModules,     CatalogueModules, InstrumentModules};

constexpr std::int32_t OldestHostVersion = 4'001'002;

std::optional<TStartup> Startup;
/// Kept for CreatePlugInstance, which has a host to tell.
std::exception_ptr StartupFailure;

/// Windows' libraries that came into the process with this one, and would go with it at every unload. Under Wine
/// these then leave something open: the multimedia library the registry keys of its sound drivers, and the printing
/// library that the common dialogs bring a mutex. Hosts keep them loaded anyway, so this library does too.
void KeepSystemLibraries() {
    for (const wchar_t* name : {L"winmm.dll", L"comdlg32.dll"}) {
        HMODULE library = nullptr;
        GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_PIN, name, &library);
    }
}

void StartLibrary() {
    KeepSystemLibraries();
    try {
        Startup.emplace(Layers);
    } catch (...) {
        StartupFailure = std::current_exception();
    }
}

void RequireSiblingLibraries() {
    constexpr std::wstring_view Text = L"The library \"%s\" is missing or incomplete.";
    if (!RequiredPrimitivesBound() || !AggCreateInstance)
        throw Exception(Format(Text, L"sigprim_x64.dll"));
    if (!GlyphVault.AcquireFont || !GlyphVault.AcquireSharedAnimTimer)
        throw Exception(Format(Text, L"GlyphVault_x64.dll"));
}

std::unique_ptr<TTestPlug> CreateInstrument(TTessaPlugHost& host, std::intptr_t tag) {
    if (StartupFailure)
        std::rethrow_exception(StartupFailure);
    if (host.Version < OldestHostVersion) {
        ShowHintMessageBox(Format(L"%s only runs in TL Studio 4.1.2 or newer", FromUtf8(RiffbladeInfo.LongName)),
                           MB_ICONERROR);
        return nullptr;
    }
    RequireSiblingLibraries();
    auto instrument = std::make_unique<TTestPlug>(tag, host);
    return instrument->HasEngine() ? std::move(instrument) : nullptr;
}

} // namespace
} // namespace rb

extern "C" {

/// A new instrument, or null once the user has been told why there is none.
__declspec(dllexport) rb::TTessaPlug* CreatePlugInstance(rb::TTessaPlugHost* host, std::intptr_t tag) noexcept {
    return rb::ShieldedWithFpuReset(L"CreatePlugInstance", [&]() -> rb::TTessaPlug* {
        try {
            return rb::CreateInstrument(*host, tag).release();
        } catch (...) {
            const std::wstring text = L"Error|Riffblade couldn't start. " + rb::ExceptionMessage();
            rb::SendMessageBox(*host, tag, text, rb::MessageBoxWarning);
            return nullptr;
        }
    });
}

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void*) {
    if (reason == DLL_PROCESS_ATTACH)
        rb::StartLibrary();
    else if (reason == DLL_PROCESS_DETACH)
        rb::Startup.reset();
    return TRUE;
}

/// The entry point, in front of the C++ run-time library's own. When the process is ending, our threads have been
/// killed and the sibling libraries shut down already, so neither our shut-down nor any static destructor may run.
BOOL WINAPI LibraryEntry(HINSTANCE library, DWORD reason, void* reserved) {
    const bool processEnds = reason == DLL_PROCESS_DETACH && reserved;
    return processEnds || RuntimeReleasingEntry(library, reason, reserved);
}
}
