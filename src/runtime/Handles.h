#pragma once

#include "runtime/Win32.h"

#include <memory>
#include <type_traits>

// Owners of Windows handles. Each is a std::unique_ptr: get(), reset() and release() work as usual.

namespace rb {

template <auto Close>
struct THandleCloser {
    template <typename Handle>
    void operator()(Handle handle) const {
        Close(handle);
    }
};

template <typename Handle, auto Close>
using TUniqueHandle = std::unique_ptr<std::remove_pointer_t<Handle>, THandleCloser<Close>>;

using TKernelHandle = TUniqueHandle<HANDLE, &CloseHandle>;
using TFindHandle = TUniqueHandle<HANDLE, &FindClose>;
using TMappedView = TUniqueHandle<void*, &UnmapViewOfFile>;
using TLibraryHandle = TUniqueHandle<HMODULE, &FreeLibrary>;
using TKeyHandle = TUniqueHandle<HKEY, &RegCloseKey>;
using TWindowHandle = TUniqueHandle<HWND, &DestroyWindow>;
using THookHandle = TUniqueHandle<HHOOK, &UnhookWindowsHookEx>;
using TMenuHandle = TUniqueHandle<HMENU, &DestroyMenu>;
using TCursorHandle = TUniqueHandle<HCURSOR, &DestroyCursor>;
using TMemoryDC = TUniqueHandle<HDC, &DeleteDC>;
using TBitmapHandle = TUniqueHandle<HBITMAP, &DeleteObject>;
using TBrushHandle = TUniqueHandle<HBRUSH, &DeleteObject>;
using TFontHandle = TUniqueHandle<HFONT, &DeleteObject>;
using TPaletteHandle = TUniqueHandle<HPALETTE, &DeleteObject>;
using TPenHandle = TUniqueHandle<HPEN, &DeleteObject>;
using TRegionHandle = TUniqueHandle<HRGN, &DeleteObject>;

/// For the functions that report failure by INVALID_HANDLE_VALUE: `TKernelHandle file(ValidOrNull(CreateFileW(…)))`.
inline HANDLE ValidOrNull(HANDLE handle) {
    return handle == INVALID_HANDLE_VALUE ? nullptr : handle;
}

/// The device context of a window's client area, or of the screen for no window, borrowed for a scope.
class TWindowDC {
public:
    explicit TWindowDC(HWND window = nullptr) : FWindow(window), FDC(GetDC(window)) {}
    TWindowDC(const TWindowDC&) = delete;
    TWindowDC& operator=(const TWindowDC&) = delete;
    ~TWindowDC() { ReleaseDC(FWindow, FDC); }

    operator HDC() const { return FDC; }

private:
    HWND FWindow;
    HDC FDC;
};

} // namespace rb
