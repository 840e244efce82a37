#include "foundation/NewerApis.h"

#include "runtime/System.h"
#include "runtime/WinGeometry.h"

#include <utility>

namespace rb {

TNewerApis NewerApis;

namespace {

constexpr std::uintptr_t NoRegion = 1;

HMODULE DwmLibrary = nullptr;
HMODULE ShellCoreLibrary = nullptr;

template <typename FunctionPointer>
void BindExport(FunctionPointer& entry, HMODULE module, const char* name) {
    entry = FindExport<FunctionPointer>(module, name);
}

BOOL AllBits(bool value) {
    return value ? ~0 : 0;
}

} // namespace

void BindNewerApis() {
    UnbindNewerApis();

    DwmLibrary = LoadLibraryW(L"dwmapi");
    BindExport(NewerApis.DwmEnableBlurBehindWindow, DwmLibrary, "DwmEnableBlurBehindWindow");
    BindExport(NewerApis.DwmExtendFrameIntoClientArea, DwmLibrary, "DwmExtendFrameIntoClientArea");
    BindExport(NewerApis.DwmIsCompositionEnabled, DwmLibrary, "DwmIsCompositionEnabled");
    BindExport(NewerApis.DwmGetCompositionTimingInfo, DwmLibrary, "DwmGetCompositionTimingInfo");

    const HMODULE user = GetModuleHandleW(L"user32");
    BindExport(NewerApis.IsProcessDPIAware, user, "IsProcessDPIAware");
    BindExport(NewerApis.LogicalToPhysicalPoint, user, "LogicalToPhysicalPoint");
    BindExport(NewerApis.PhysicalToLogicalPoint, user, "PhysicalToLogicalPoint");
    BindExport(NewerApis.GetPhysicalCursorPos, user, "GetPhysicalCursorPos");
    BindExport(NewerApis.SetPhysicalCursorPos, user, "SetPhysicalCursorPos");
    BindExport(NewerApis.UpdateLayeredWindow, user, "UpdateLayeredWindow");

    ShellCoreLibrary = LoadLibraryW(L"SHCore.dll");
    BindExport(NewerApis.GetDpiForMonitor, ShellCoreLibrary, "GetDpiForMonitor");
}

void UnbindNewerApis() {
    NewerApis = {};
    for (HMODULE* library : {&DwmLibrary, &ShellCoreLibrary}) {
        if (*library)
            FreeLibrary(std::exchange(*library, nullptr));
    }
}

bool IsDwmAvailable() {
    return NewerApis.DwmIsCompositionEnabled != nullptr;
}

bool IsCompositionEnabled() {
    BOOL enabled = FALSE;
    return IsDwmAvailable() && SUCCEEDED(NewerApis.DwmIsCompositionEnabled(&enabled)) && enabled;
}

bool EnableBlurBehindRegion(HWND window, bool enable, bool transitionOnMaximized, HRGN region) {
    if (!NewerApis.DwmEnableBlurBehindWindow || !IsCompositionEnabled())
        return false;
    DWM_BLURBEHIND blur{};
    blur.dwFlags = DWM_BB_ENABLE | DWM_BB_TRANSITIONONMAXIMIZED;
    blur.fEnable = AllBits(enable);
    blur.fTransitionOnMaximized = AllBits(transitionOnMaximized);
    if (reinterpret_cast<std::uintptr_t>(region) > NoRegion) {
        blur.dwFlags |= DWM_BB_BLURREGION;
        blur.hRgnBlur = region;
    }
    return SUCCEEDED(NewerApis.DwmEnableBlurBehindWindow(window, &blur));
}

bool EnableBlurBehind(HWND window, bool enable) {
    return EnableBlurBehindRegion(window, enable, false, nullptr);
}

HRESULT GetCompositionTimingInfo(HWND window, DWM_TIMING_INFO& info) {
    return NewerApis.DwmGetCompositionTimingInfo ? NewerApis.DwmGetCompositionTimingInfo(window, &info) : E_NOTIMPL;
}

void LogicalToPhysical(HWND window, TPoint& point) {
    if (NewerApis.LogicalToPhysicalPoint)
        NewerApis.LogicalToPhysicalPoint(window, AsWin(point));
}

} // namespace rb
