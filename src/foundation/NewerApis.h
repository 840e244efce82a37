#pragma once

#include "runtime/Geometry.h"
#include "runtime/Win32.h"

#include <dwmapi.h>

namespace rb {

/// Windows functions that not every supported version has. Each is null when it is missing, so test it before a call.
/// Written at start-up and shut-down only, and by tests that stand in for a device.
struct TNewerApis {
    HRESULT(WINAPI* DwmEnableBlurBehindWindow)(HWND, const DWM_BLURBEHIND*) = nullptr;
    HRESULT(WINAPI* DwmExtendFrameIntoClientArea)(HWND, const MARGINS*) = nullptr;
    HRESULT(WINAPI* DwmIsCompositionEnabled)(BOOL*) = nullptr;
    HRESULT(WINAPI* DwmGetCompositionTimingInfo)(HWND, DWM_TIMING_INFO*) = nullptr;
    BOOL(WINAPI* IsProcessDPIAware)() = nullptr;
    BOOL(WINAPI* LogicalToPhysicalPoint)(HWND, POINT*) = nullptr;
    BOOL(WINAPI* PhysicalToLogicalPoint)(HWND, POINT*) = nullptr;
    BOOL(WINAPI* GetPhysicalCursorPos)(POINT*) = nullptr;
    BOOL(WINAPI* SetPhysicalCursorPos)(int, int) = nullptr;
    BOOL(WINAPI* UpdateLayeredWindow)(HWND, HDC, POINT*, SIZE*, HDC, POINT*, COLORREF, BLENDFUNCTION*, DWORD) = nullptr;
    HRESULT(WINAPI* GetDpiForMonitor)(HMONITOR, int dpiType, UINT* dpiX, UINT* dpiY) = nullptr;
};

extern TNewerApis NewerApis;

void BindNewerApis();
void UnbindNewerApis();

bool IsDwmAvailable();
bool IsCompositionEnabled();

/// False when the compositor is off or refuses. A `region` of null or 1 stands for the whole window.
bool EnableBlurBehindRegion(HWND window, bool enable, bool transitionOnMaximized, HRGN region);
bool EnableBlurBehind(HWND window, bool enable);

/// E_NOTIMPL without a compositor. The caller sets the record's size.
HRESULT GetCompositionTimingInfo(HWND window, DWM_TIMING_INFO& info);

/// Leaves the point alone where Windows cannot convert it.
void LogicalToPhysical(HWND window, TPoint& point);

} // namespace rb
