#pragma once

#include "gui/controls/WPControl.h"

namespace rb {

/// A panel that lives inside a foreign window, and so does what a form would do for it: it is a paint root, it sends
/// the wheel to the control under the pointer, and it passes the keys that it does not use on to its parent window.
/// Should that window be destroyed first, the panel merely loses its own, and can be embedded again.
class TWPControlForm : public TWPControl {
public:
    explicit TWPControlForm(TComponent* owner);

    /// Takes the panel out of its control tree and into the window of `parentControl` or, without one, `parentWindow`.
    /// With neither it ends up nowhere.
    void ReparentTo(HWND parentWindow, TWinControl* parentControl = nullptr);

    void MouseWheelHandler(TMessage& message) override;

protected:
    void HandleMessage(TMessage& message) override;

private:
    void PassKeyToParentWindow(const TMessage& message);
    void RouteWheel(TMessage& message);
};

} // namespace rb
