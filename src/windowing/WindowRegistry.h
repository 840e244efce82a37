#pragma once

#include "windowing/WinControl.h"

namespace rb {

/// Ties windows to their controls, and is the window procedure of them all. The window classes are registered to this
/// module, so that several copies of it can share a process, and are removed again before it is unloaded.
class TWindowRegistry {
public:
    /// Sets the control's handle before the window's first message. Raises EOSError when Windows refuses.
    static void CreateWindowOf(TWinControl& control, const TCreateParams& params);
    static void DestroyWindowOf(TWinControl& control);
    /// Destroys the windows that are left, and removes the classes.
    static void Done();

private:
    static std::wstring RegisterClassFor(const TCreateParams& params);
    static void Disconnect(TWinControl& control);
    static LRESULT CALLBACK WindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
};

} // namespace rb
