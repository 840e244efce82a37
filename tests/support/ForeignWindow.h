#pragma once

#include "foundation/Color.h"
#include "runtime/Handles.h"
#include "windowing/Messages.h"

#include <vector>

namespace rb {

/// A plain top-level window that plays the host's: borderless, shown, in the foreground, and unknown to the controls.
/// Creating one resets the mouse and the keyboard. For DESKTOP tests.
class TForeignWindow {
public:
    explicit TForeignWindow(TRect screenBounds = TRect::FromBounds(100, 100, 640, 480));
    TForeignWindow(const TForeignWindow&) = delete;
    TForeignWindow& operator=(const TForeignWindow&) = delete;

    HWND Handle() const { return FWindow.get(); }
    /// As a host that closes its window without telling the plugin.
    void Destroy() { FWindow.reset(); }

    /// The WParam of each message of that number that the window has got, oldest first.
    std::vector<WPARAM> Received(UINT msg) const;
    void ForgetReceived() { FReceived.clear(); }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);

    std::vector<TMessage> FReceived;
    TWindowHandle FWindow;
};

/// What a window shows at a client point, its children included, once everything pending is painted.
TColor WindowPixel(HWND window, TPoint point);

} // namespace rb
