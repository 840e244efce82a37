#include "runtime/MessageWindow.h"

#include "runtime/Logging.h"
#include "runtime/System.h"

namespace rb {
namespace {

constexpr const wchar_t* ClassName = L"TMessageWindow";

} // namespace

void DestroyOrAbandonWindow(HWND window) {
    if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId()) {
        DestroyWindow(window);
        return;
    }
    const auto defaultProc = FindExport<WNDPROC>(GetModuleHandleW(L"user32"), "DefWindowProcW");
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(defaultProc));
    PostMessageW(window, WM_CLOSE, 0, 0);
}

TMessageWindow::TMessageWindow(THandler handler) : FHandler(handler) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = &WindowProc;
    windowClass.hInstance = ThisModule();
    windowClass.lpszClassName = ClassName;
    // The class exists exactly while it has windows, so another thread may remove it between the two calls.
    for (int attempt = 0; !FWindow && attempt < 3; ++attempt) {
        RegisterClassW(&windowClass);
        FWindow.reset(CreateWindowExW(0, ClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, ThisModule(), nullptr));
    }
    if (!FWindow)
        RaiseLastOSError(L"Cannot create a message window");
    SetWindowLongPtrW(Handle(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

TMessageWindow::~TMessageWindow() {
    SetWindowLongPtrW(Handle(), GWLP_USERDATA, 0);
    DestroyOrAbandonWindow(FWindow.release());
    UnregisterClassW(ClassName, ThisModule()); // Refused while other windows of the class live.
}

LRESULT CALLBACK TMessageWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto* self = reinterpret_cast<TMessageWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self || (message < WM_USER && message != WM_TIMER))
        return DefWindowProcW(window, message, wParam, lParam);
    try {
        return self->FHandler(message, wParam, lParam);
    } catch (...) {
        LogException(L"message window");
        return 0;
    }
}

} // namespace rb
