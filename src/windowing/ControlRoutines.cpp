#include "windowing/ControlRoutines.h"

#include "windowing/MouseButtons.h"

namespace rb {

void TransferMouseDown(TControl& source, TControl* target, TMouseButton button, TShiftState shift, int x, int y) {
    const TButtonMessages& messages = MessagesOf(button);
    const WPARAM keys = messages.Key | (shift.Has(ssShift) ? MK_SHIFT : 0) | (shift.Has(ssCtrl) ? MK_CONTROL : 0);
    const TPoint screenPoint = source.ClientToScreen({x, y});
    const TComponentRef<TControl> receiver = target;
    source.Perform(messages.Up, keys, PointToLParam({x, y}));
    if (receiver)
        receiver->Perform(messages.Down, keys, PointToLParam(receiver->ScreenToClient(screenPoint)));
}

void SendCursorMouseMove(TControl& control) {
    control.Perform(WM_MOUSEMOVE, 0, PointToLParam(control.ScreenToClient(MouseCursorPos())));
}

void DisableRedraw(TWinControl& control) {
    if (control.Visible())
        SendMessageW(control.Handle(), WM_SETREDRAW, FALSE, 0);
}

void EnableRedraw(TWinControl& control, UINT flags) {
    if (!control.Visible() || !control.Handle())
        return;
    SendMessageW(control.Handle(), WM_SETREDRAW, TRUE, 0);
    RedrawWindow(control.Handle(), nullptr, nullptr, flags);
}

TControl& TopControl(TControl& control) {
    return control.Parent() ? TopControl(*control.Parent()) : control;
}

} // namespace rb
