/*
 * Creates a plain window that records the messages it receives, and reads back pixels from a
 * window. The window procedure finds its object through the window's user data.
 */
#include "support/ForeignWindow.h"

#include "runtime/System.h"
#include "support/RealInput.h"

namespace rb {
namespace {

constexpr const wchar_t* ClassName = L"ForeignWindow";

} // namespace

TForeignWindow::TForeignWindow(TRect screenBounds) {
    const WNDCLASSW windowClass{.lpfnWndProc = &WindowProc,
                                .hInstance = ThisModule(),
                                .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                .hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)),
                                .lpszClassName = ClassName};
    // For a second window this fails because the class exists already, which does no harm: the
    // window is created by class name.
    RegisterClassW(&windowClass);
    FWindow.reset(CreateWindowExW(0, ClassName, L"Host", WS_POPUP | WS_CLIPCHILDREN | WS_VISIBLE, screenBounds.Left,
                                  screenBounds.Top, screenBounds.Width(), screenBounds.Height(), nullptr, nullptr,
                                  ThisModule(), nullptr));
    if (!FWindow)
        RaiseLastOSError(L"Cannot create the foreign window");
    SetForegroundWindow(Handle());
    ResetInput();
    // Set last, so messages from creation and activation are not recorded.
    SetWindowLongPtrW(Handle(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

std::vector<WPARAM> TForeignWindow::Received(UINT msg) const {
    std::vector<WPARAM> parameters;
    for (const TMessage& message : FReceived)
        if (message.Msg == msg)
            parameters.push_back(message.WParam);
    return parameters;
}

LRESULT CALLBACK TForeignWindow::WindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    // Messages sent during destruction still arrive here; FReceived is declared before FWindow and
    // so outlives it.
    if (auto* self = reinterpret_cast<TForeignWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA)))
        self->FReceived.push_back({msg, wParam, lParam});
    return DefWindowProcW(window, msg, wParam, lParam);
}

TColor WindowPixel(HWND window, TPoint point) {
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    // Asked for without child clipping, so that the children's pixels can be read too.
    const HDC dc = GetDCEx(window, nullptr, DCX_CACHE);
    const TColor color = GetPixel(dc, point.X, point.Y);
    ReleaseDC(window, dc);
    return color;
}

} // namespace rb
