#include "foundation/Desktop.h"

#include "foundation/NewerApis.h"
#include "runtime/Numbers.h"

namespace rb {
namespace {

TPoint PopupClickPoint{MaxInt, 0}; // No click yet.

} // namespace

bool IsKeyDown(int virtualKey) {
    return GetKeyState(virtualKey) < 0;
}

void RefreshCursorPos() {
    const auto read = NewerApis.GetPhysicalCursorPos ? NewerApis.GetPhysicalCursorPos : GetCursorPos;
    const auto write = NewerApis.SetPhysicalCursorPos ? NewerApis.SetPhysicalCursorPos : SetCursorPos;
    POINT position{};
    if (read(&position))
        write(position.x, position.y);
}

void DropMouseMoveMessage(HWND window) {
    // WM_QUIT comes out of the queue whatever range is asked for.
    MSG message{};
    if (PeekMessageW(&message, window, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE) && message.message == WM_QUIT)
        PostQuitMessage(static_cast<int>(message.wParam));
}

void ProcessPaintMessages(int count) {
    MSG message{};
    for (int done = 0; done < count && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE | PM_QS_PAINT); ++done)
        DispatchMessageW(&message);
}

TPoint LastPopupClickPoint() {
    return PopupClickPoint;
}

void SetLastPopupClickPoint(int x, int y) {
    PopupClickPoint = {x, y};
}

bool GetMinimizeAnimation() {
    ANIMATIONINFO info{sizeof info, 0};
    return SystemParametersInfoW(SPI_GETANIMATION, sizeof info, &info, 0) && info.iMinAnimate != 0;
}

void SetMinimizeAnimation(bool on) {
    ANIMATIONINFO info{sizeof info, on};
    SystemParametersInfoW(SPI_SETANIMATION, sizeof info, &info, 0);
}

} // namespace rb
