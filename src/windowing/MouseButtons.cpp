#include "windowing/MouseButtons.h"

namespace rb {
namespace {

/// In the order of TMouseButton.
constexpr TButtonMessages Buttons[] = {
    {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, MK_LBUTTON},
    {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK, MK_RBUTTON},
    {WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK, MK_MBUTTON},
    {WM_XBUTTONDOWN, WM_XBUTTONUP, WM_XBUTTONDBLCLK, XBUTTON1 << 16},
    {WM_XBUTTONDOWN, WM_XBUTTONUP, WM_XBUTTONDBLCLK, XBUTTON2 << 16},
};

} // namespace

const TButtonMessages& MessagesOf(TMouseButton button) {
    return Buttons[button];
}

std::optional<TButtonEvent> DecodeButtonMessage(const TMessage& message) {
    if (message.Msg < WM_LBUTTONDOWN || message.Msg > WM_XBUTTONDBLCLK)
        return std::nullopt;
    for (const TMouseButton button : {mbLeft, mbRight, mbMiddle, mbX1, mbX2}) {
        const TButtonMessages& messages = Buttons[button];
        if (button >= mbX1 && HIWORD(message.WParam) != HIWORD(messages.Key))
            continue;
        if (message.Msg == messages.Down)
            return TButtonEvent{button, TButtonAction::Down};
        if (message.Msg == messages.Up)
            return TButtonEvent{button, TButtonAction::Up};
        if (message.Msg == messages.DoubleClick)
            return TButtonEvent{button, TButtonAction::DoubleClick};
    }
    return std::nullopt;
}

} // namespace rb
