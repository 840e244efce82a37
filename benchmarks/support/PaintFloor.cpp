#include "support/PaintFloor.h"

#include "runtime/Format.h"
#include "runtime/System.h"
#include "runtime/Text.h"

#include <algorithm>
#include <vector>

namespace rb {
namespace {

/// Copies the paint rectangle from the window's pixels in memory, where it has them.
LRESULT CALLBACK PaintOnlyPixels(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg != WM_PAINT)
        return DefWindowProcW(window, msg, wParam, lParam);
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window, &paint);
    auto* painting = reinterpret_cast<TPaintFloorWindow::TPainting*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (painting) {
        const RECT& area = paint.rcPaint;
        BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, painting->Pixels, area.left,
               area.top, SRCCOPY);
    }
    EndPaint(window, &paint);
    if (painting)
        ++painting->Paints;
    return 0;
}

/// A class of plain windows that paint only their pixels, one for each class style; null when it cannot be
/// registered.
const wchar_t* ClassWithStyle(UINT style) {
    static std::vector<std::pair<UINT, std::wstring>> registered;
    for (const auto& [known, name] : registered)
        if (known == style)
            return name.c_str();
    std::wstring name = Format(L"PaintFloor%x", style);
    const WNDCLASSW windowClass{.style = style,
                                .lpfnWndProc = PaintOnlyPixels,
                                .hInstance = GetModuleHandleW(nullptr),
                                .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                .lpszClassName = name.c_str()};
    if (!RegisterClassW(&windowClass))
        return nullptr;
    return registered.emplace_back(style, std::move(name)).second.c_str();
}

/// Shown without taking the focus from the windows that are measured; null when it cannot be created.
HWND CreateCopy(HWND original, HWND parent, POINT shift) {
    RECT bounds;
    GetWindowRect(original, &bounds);
    if (parent)
        MapWindowPoints(HWND_DESKTOP, GetParent(original), reinterpret_cast<POINT*>(&bounds), 2);
    OffsetRect(&bounds, shift.x, shift.y);
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(original, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(original, GWL_EXSTYLE));
    const wchar_t* className = ClassWithStyle(GetClassLongW(original, GCL_STYLE));
    if (!className)
        return nullptr;
    const HWND copy = CreateWindowExW(exStyle, className, L"", style & ~WS_VISIBLE, bounds.left, bounds.top,
                                      bounds.right - bounds.left, bounds.bottom - bounds.top, parent, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
    if (copy && (style & WS_VISIBLE))
        ShowWindow(copy, SW_SHOWNOACTIVATE);
    return copy;
}

/// A bitmap of the client area's size, selected into `dc`; null when it cannot be made.
TBitmapHandle PixelsOfClientArea(HWND window, HDC dc) {
    RECT client;
    GetClientRect(window, &client);
    BITMAPINFO format{};
    format.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                        .biWidth = std::max<LONG>(client.right, 1),
                        .biHeight = -std::max<LONG>(client.bottom, 1),
                        .biPlanes = 1,
                        .biBitCount = 32,
                        .biCompression = BI_RGB};
    void* pixels = nullptr;
    TBitmapHandle bitmap(CreateDIBSection(dc, &format, DIB_RGB_COLORS, &pixels, nullptr, 0));
    if (bitmap)
        SelectObject(dc, bitmap.get());
    return bitmap;
}

} // namespace

TPaintFloorWindow::TPaintFloorWindow(HWND original, POINT shift) {
    std::vector<HWND> chain; // From the top-level window down to the original.
    for (HWND window = original; window;
         window = (GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) ? GetParent(window) : nullptr)
        chain.insert(chain.begin(), window);
    FTopLevel.reset(CreateCopy(chain.front(), nullptr, shift));
    HWND window = FTopLevel.get();
    for (std::size_t i = 1; window && i < chain.size(); ++i)
        window = CreateCopy(chain[i], window, {});
    if (!window) {
        FFailure = "no window for it: " + ToUtf8(SysErrorMessage(GetLastError()));
        return;
    }
    FPixelsDC.reset(CreateCompatibleDC(nullptr));
    if (FPixelsDC)
        FPixels = PixelsOfClientArea(window, FPixelsDC.get());
    if (!FPixels) {
        FFailure = "no bitmap in memory for its window to copy from";
        return;
    }
    FWindow = window;
    FPainting.Pixels = FPixelsDC.get();
    SetWindowLongPtrW(FWindow, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&FPainting));
    UpdateWindow(FTopLevel.get());
}

std::string TPaintFloorWindow::WhyNotMeasurable(const TWork& cycle) const {
    if (!FWindow)
        return FFailure;
    const int before = FPainting.Paints;
    cycle();
    return FPainting.Paints > before ? std::string() : "its window had no WM_PAINT";
}

TRegionHandle InvalidAreaAfter(HWND window, const TWork& invalidate) {
    invalidate();
    TRegionHandle area(CreateRectRgn(0, 0, 0, 0));
    GetUpdateRgn(window, area.get(), FALSE);
    UpdateWindow(window);
    return area;
}

} // namespace rb
