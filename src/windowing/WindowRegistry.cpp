#include "windowing/WindowRegistry.h"

#include "runtime/MessageWindow.h"
#include "runtime/Scope.h"
#include "runtime/System.h"
#include "windowing/Application.h"
#include "windowing/ControlCanvas.h"

#include <set>
#include <unordered_map>

namespace rb {
namespace {

std::unordered_map<HWND, TWinControl*> ControlsByWindow;
std::set<std::wstring> ClassNames;
TWinControl* ControlBeingCreated = nullptr;

} // namespace

TWinControl* FindControl(HWND window) {
    const auto found = ControlsByWindow.find(window);
    return found == ControlsByWindow.end() ? nullptr : found->second;
}

std::wstring TWindowRegistry::RegisterClassFor(const TCreateParams& params) {
    std::wstring name = L"TWinControl." + std::to_wstring(params.ClassStyle) + (params.ClassCursor ? L".Arrow" : L"");
    if (ClassNames.insert(name).second) {
        const WNDCLASSW windowClass{.style = params.ClassStyle,
                                    .lpfnWndProc = &WindowProc,
                                    .hInstance = ThisModule(),
                                    .hCursor = params.ClassCursor ? LoadCursorW(nullptr, IDC_ARROW) : nullptr,
                                    .lpszClassName = name.c_str()};
        RegisterClassW(&windowClass);
    }
    return name;
}

void TWindowRegistry::CreateWindowOf(TWinControl& control, const TCreateParams& params) {
    const std::wstring className = RegisterClassFor(params);
    const TScopedValue creating(ControlBeingCreated, &control);
    if (!CreateWindowExW(params.ExStyle, className.c_str(), control.Caption().c_str(), params.Style, control.Left(),
                         control.Top(), control.Width(), control.Height(), params.WndParent, nullptr, ThisModule(),
                         nullptr))
        RaiseLastOSError(L"Cannot create a window");
}

void TWindowRegistry::DestroyWindowOf(TWinControl& control) {
    const HWND window = control.FHandle;
    if (!window)
        return;
    DestroyOrAbandonWindow(window);
    // No WM_NCDESTROY has come if the window was already on its way out, or has only been abandoned.
    if (control.FHandle == window)
        Disconnect(control);
}

void TWindowRegistry::Disconnect(TWinControl& control) {
    ControlsByWindow.erase(control.FHandle);
    control.WindowDestroyed();
}

void TWindowRegistry::Done() {
    while (!ControlsByWindow.empty())
        DestroyWindowOf(*ControlsByWindow.begin()->second);
    for (const std::wstring& name : std::exchange(ClassNames, {}))
        UnregisterClassW(name.c_str(), ThisModule());
}

LRESULT CALLBACK TWindowRegistry::WindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    TWinControl* control = FindControl(window);
    if (!control && ControlBeingCreated) {
        control = std::exchange(ControlBeingCreated, nullptr);
        control->FHandle = window;
        ControlsByWindow[window] = control;
    }
    if (!control)
        return DefWindowProcW(window, msg, wParam, lParam);

    const TKeepAlive alive(*control);
    TMessage message{msg, wParam, lParam};
    try {
        control->WindowMessage(message);
    } catch (...) {
        // A window left invalid would fail to paint again and again.
        if (msg == WM_PAINT)
            ValidateRect(window, nullptr);
        Application().HandleException();
    }
    TControlCanvas::ReleaseBorrowedContexts();
    if (msg == WM_NCDESTROY && control->FHandle == window)
        Disconnect(*control);
    return message.Result;
}

} // namespace rb
