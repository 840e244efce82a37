#pragma once

#include "runtime/Geometry.h"
#include "runtime/Method.h"
#include "runtime/Set.h"
#include "runtime/Win32.h"

namespace rb {

enum TMouseButton : std::uint8_t { mbLeft, mbRight, mbMiddle, mbX1, mbX2 };

enum TShiftMember : std::uint8_t {
    ssShift,
    ssAlt,
    ssCtrl,
    ssLeft,
    ssRight,
    ssMiddle,
    ssDouble,
    ssTouch,
    ssPen,
    ssCommand,
};
using TShiftState = TSet<TShiftMember, std::uint16_t>;

using TMouseEvent = TMethod<void(TObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = TMethod<void(TObject* sender, TShiftState shift, int x, int y)>;
using TMouseWheelEvent =
    TMethod<void(TObject* sender, TShiftState shift, int wheelDelta, TPoint screenPos, bool& handled)>;
/// A handler consumes the key by setting it to 0.
using TKeyEvent = TMethod<void(TObject* sender, WORD& key, TShiftState shift)>;
using TKeyPressEvent = TMethod<void(TObject* sender, wchar_t& key)>;

// A mouse message that is posted again loses its extra information, so these bits of its WParam carry the origin.
constexpr WPARAM MouseKeyTouch = 0x4000;
constexpr WPARAM MouseKeyPen = 0x8000;
constexpr WPARAM MouseKeyPenCommand = 0x10000; ///< Only together with MouseKeyPen.

/// The keys and buttons in the WParam of a mouse or wheel message, with Alt from the keyboard.
TShiftState KeysToShiftState(WPARAM keys);
/// Shift and Ctrl from the keyboard, and Alt from the LParam of a key message.
TShiftState KeyDataToShiftState(LPARAM keyData);
/// The modifier keys and mouse buttons that are down, as of the message that is being handled.
TShiftState KeyboardStateToShiftState();
/// What made the current mouse message: ssTouch, ssPen (with ssCommand for the pen's other end), or nothing.
TShiftState MouseOriginToShiftState();

constexpr bool IsTouchShift(TShiftState shift) {
    return shift.Has(ssTouch);
}

/// In screen coordinates.
TPoint MouseCursorPos();
/// The user's setting for one notch of the wheel.
int WheelScrollLines();

} // namespace rb
