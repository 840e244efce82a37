/*
 * Turns test gestures into SendInput and SetCursorPos calls. The functions in queued only inject,
 * while their namesakes in rb go through Handled, which pumps messages after the whole gesture is
 * in the queue. Button presses share ButtonClock, which decides whether Windows sees one click or
 * two.
 */
#include "support/RealInput.h"

#include "support/MessagePump.h"

namespace rb {
namespace {

struct TButtonInput {
    DWORD Down;
    DWORD Up;
    DWORD Data;
    int VirtualKey;
};

/// By TMouseButton.
constexpr TButtonInput Buttons[] = {
    {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, 0, VK_LBUTTON},
    {MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP, 0, VK_RBUTTON},
    {MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP, 0, VK_MBUTTON},
    {MOUSEEVENTF_XDOWN, MOUSEEVENTF_XUP, XBUTTON1, VK_XBUTTON1},
    {MOUSEEVENTF_XDOWN, MOUSEEVENTF_XUP, XBUTTON2, VK_XBUTTON2},
};

constexpr std::pair<TShiftMember, WORD> ModifierKeys[] = {{ssShift, VK_SHIFT}, {ssCtrl, VK_CONTROL}, {ssAlt, VK_MENU}};

/// Windows tells a double click by the time stamps. With a clock of their own, machine load cannot change the outcome.
DWORD ButtonClock = 1;

// A time of 0 lets Windows stamp the event itself.
void SendMouse(DWORD flags, DWORD data, DWORD time) {
    INPUT input{.type = INPUT_MOUSE, .mi = {.mouseData = data, .dwFlags = flags, .time = time}};
    SendInput(1, &input, sizeof(input));
}

void SendKey(WORD virtualKey, DWORD flags) {
    // Arrows, Home, End and their neighbours share scan codes with the numeric keypad, and the
    // extended flag tells them apart.
    const bool navigation = virtualKey >= VK_PRIOR && virtualKey <= VK_DELETE;
    INPUT input{.type = INPUT_KEYBOARD,
                .ki = {.wVk = virtualKey,
                       .wScan = static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC)),
                       .dwFlags = flags | (navigation ? KEYEVENTF_EXTENDEDKEY : 0)}};
    SendInput(1, &input, sizeof(input));
}

// Args is deduced from the function alone, and the arguments then convert to its parameter types.
template <typename... Args>
void Handled(void (*input)(Args...), std::type_identity_t<Args>... args) {
    input(args...);
    PumpMessages();
}

} // namespace

namespace queued {

void MoveMouse(TPoint point) {
    SetCursorPos(point.X, point.Y);
}

void PressButton(TMouseButton button) {
    // With a double-click time of 500 ms the clock goes from 1 to 1001, too far from the last
    // press to pair with it.
    ButtonClock += 2 * GetDoubleClickTime();
    SendMouse(Buttons[button].Down, Buttons[button].Data, ButtonClock);
}

void ReleaseButton(TMouseButton button) {
    SendMouse(Buttons[button].Up, Buttons[button].Data, ButtonClock);
}

void ClickAt(TPoint point, TMouseButton button) {
    queued::MoveMouse(point);
    queued::PressButton(button);
    queued::ReleaseButton(button);
}

void DoubleClickAt(TPoint point, TMouseButton button) {
    queued::ClickAt(point, button);
    // One tick after the first press, say 1002 after 1001, so the two presses pair up.
    SendMouse(Buttons[button].Down, Buttons[button].Data, ++ButtonClock);
    queued::ReleaseButton(button);
}

void TurnWheel(int notches) {
    // Turning towards the user gives a negative amount: -1 notch is -120, which wraps in the DWORD
    // and is read back as signed.
    SendMouse(MOUSEEVENTF_WHEEL, static_cast<DWORD>(notches * WHEEL_DELTA), 0);
}

void PressKey(WORD virtualKey) {
    SendKey(virtualKey, 0);
}

void ReleaseKey(WORD virtualKey) {
    SendKey(virtualKey, KEYEVENTF_KEYUP);
}

void TypeKey(WORD virtualKey, TShiftState modifiers) {
    const auto sendModifiers = [&](DWORD flags) {
        for (const auto& [modifier, key] : ModifierKeys)
            if (modifiers.Has(modifier))
                SendKey(key, flags);
    };
    // Modifiers go down before the key and come up after it, so both of its messages see them
    // held.
    sendModifiers(0);
    SendKey(virtualKey, 0);
    SendKey(virtualKey, KEYEVENTF_KEYUP);
    sendModifiers(KEYEVENTF_KEYUP);
}

void TypeText(std::wstring_view text) {
    for (const wchar_t character : text) {
        const SHORT key = VkKeyScanW(character);
        // The low byte is the key and bit 0 of the high byte is Shift: on a US layout 'A' gives
        // 0x141, so key 0x41 is typed with Shift.
        queued::TypeKey(LOBYTE(key), HIBYTE(key) & 1 ? TShiftState{ssShift} : TShiftState{});
    }
}

} // namespace queued

void MoveMouse(TPoint point) {
    Handled(queued::MoveMouse, point);
}

void PressButton(TMouseButton button) {
    Handled(queued::PressButton, button);
}

void ReleaseButton(TMouseButton button) {
    Handled(queued::ReleaseButton, button);
}

void ClickAt(TPoint point, TMouseButton button) {
    Handled(queued::ClickAt, point, button);
}

void DoubleClickAt(TPoint point, TMouseButton button) {
    Handled(queued::DoubleClickAt, point, button);
}

// Each step is handled before the next is sent, so the window has seen the press, and can have
// captured the mouse, before the move arrives.
void DragMouse(TPoint from, TPoint to, TMouseButton button) {
    MoveMouse(from);
    PressButton(button);
    MoveMouse(to);
    ReleaseButton(button);
}

void TurnWheel(int notches) {
    Handled(queued::TurnWheel, notches);
}

void PressKey(WORD virtualKey) {
    Handled(queued::PressKey, virtualKey);
}

void ReleaseKey(WORD virtualKey) {
    Handled(queued::ReleaseKey, virtualKey);
}

void TypeKey(WORD virtualKey, TShiftState modifiers) {
    Handled(queued::TypeKey, virtualKey, modifiers);
}

void TypeText(std::wstring_view text) {
    Handled(queued::TypeText, text);
}

void ResetInput() {
    // A negative state means that the key is down. Others get no release, which a window would see
    // as a stray message.
    for (const TButtonInput& button : Buttons)
        if (GetAsyncKeyState(button.VirtualKey) < 0)
            SendMouse(button.Up, button.Data, 0);
    for (const auto& [modifier, key] : ModifierKeys)
        if (GetAsyncKeyState(key) < 0)
            SendKey(key, KEYEVENTF_KEYUP);
    // This also pumps, so the releases queued above are handled before the function returns.
    MoveMouse({0, 0});
}

} // namespace rb
