#pragma once

#include "runtime/Handles.h"
#include "runtime/Method.h"

namespace rb {

/// Only its own thread can destroy a window. From another, this cuts the window loose from this module, which may be
/// about to be unloaded, and asks it to close.
void DestroyOrAbandonWindow(HWND window);

/// A message-only window. It lets any thread have work done on the thread that created it, by whoever runs that
/// thread's message loop: inside a host, the loop is never ours. Create and destroy it on that thread.
class TMessageWindow {
public:
    /// Gets WM_TIMER and every message from WM_USER upwards; its answer is the message's result. It may destroy the
    /// window. An exception that leaves it is logged and goes no further.
    using THandler = TMethod<LRESULT(UINT message, WPARAM wParam, LPARAM lParam)>;

    /// Raises EOSError when Windows refuses.
    explicit TMessageWindow(THandler handler);
    TMessageWindow(const TMessageWindow&) = delete;
    TMessageWindow& operator=(const TMessageWindow&) = delete;
    ~TMessageWindow();

    HWND Handle() const { return FWindow.get(); }

    /// From any thread.
    bool Post(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return PostMessageW(Handle(), message, wParam, lParam);
    }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    THandler FHandler;
    TWindowHandle FWindow;
};

} // namespace rb
