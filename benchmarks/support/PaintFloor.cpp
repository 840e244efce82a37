#include "support/PaintFloor.h"

#include "runtime/Format.h"
#include "runtime/System.h"

#include <cstdio>
#include <vector>

namespace rb {
namespace {

LRESULT CALLBACK PaintNothing(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg != WM_PAINT)
        return DefWindowProcW(window, msg, wParam, lParam);
    PAINTSTRUCT paint;
    BeginPaint(window, &paint);
    EndPaint(window, &paint);
    if (auto* paints = reinterpret_cast<int*>(GetWindowLongPtrW(window, GWLP_USERDATA)))
        ++*paints;
    return 0;
}

/// A class of plain windows that paint nothing, one for each class style.
const wchar_t* ClassWithStyle(UINT style) {
    static std::vector<std::pair<UINT, std::wstring>> registered;
    for (const auto& [known, name] : registered)
        if (known == style)
            return name.c_str();
    std::wstring name = Format(L"EmptyPaint%x", style);
    const WNDCLASSW windowClass{.style = style,
                                .lpfnWndProc = PaintNothing,
                                .hInstance = GetModuleHandleW(nullptr),
                                .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                .lpszClassName = name.c_str()};
    if (!RegisterClassW(&windowClass))
        RaiseLastOSError(L"Cannot register a window class");
    return registered.emplace_back(style, std::move(name)).second.c_str();
}

/// Shown without taking the focus from the windows that are measured.
HWND CreateCopy(HWND original, HWND parent, POINT shift) {
    RECT bounds;
    GetWindowRect(original, &bounds);
    if (parent)
        MapWindowPoints(HWND_DESKTOP, GetParent(original), reinterpret_cast<POINT*>(&bounds), 2);
    OffsetRect(&bounds, shift.x, shift.y);
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(original, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(original, GWL_EXSTYLE));
    const HWND copy = CreateWindowExW(exStyle, ClassWithStyle(GetClassLongW(original, GCL_STYLE)), L"",
                                      style & ~WS_VISIBLE, bounds.left, bounds.top, bounds.right - bounds.left,
                                      bounds.bottom - bounds.top, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!copy)
        RaiseLastOSError(L"Cannot create a window");
    if (style & WS_VISIBLE)
        ShowWindow(copy, SW_SHOWNOACTIVATE);
    return copy;
}

} // namespace

TEmptyPaintWindow::TEmptyPaintWindow(HWND original, POINT shift) {
    std::vector<HWND> chain; // From the top-level window down to the original.
    for (HWND window = original; window;
         window = (GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) ? GetParent(window) : nullptr)
        chain.insert(chain.begin(), window);
    FTopLevel.reset(CreateCopy(chain.front(), nullptr, shift));
    FWindow = FTopLevel.get();
    for (std::size_t i = 1; i < chain.size(); ++i)
        FWindow = CreateCopy(chain[i], FWindow, {});
    SetWindowLongPtrW(FWindow, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&FPaints));
    UpdateWindow(FTopLevel.get());
}

bool TEmptyPaintWindow::IsPaintedBy(const TWork& cycle) const {
    const int before = FPaints;
    cycle();
    return FPaints > before;
}

TRegionHandle InvalidAreaAfter(HWND window, const TWork& invalidate) {
    invalidate();
    TRegionHandle area(CreateRectRgn(0, 0, 0, 0));
    GetUpdateRgn(window, area.get(), FALSE);
    UpdateWindow(window);
    return area;
}

} // namespace rb
