#include "foundation/Desktop.h"
#include "foundation/NewerApis.h"
#include "runtime/Handles.h"
#include "runtime/Scope.h"
#include "support/MessagePump.h"

#include <gtest/gtest.h>

namespace rb {
namespace {

TWindowHandle MakeWindow(DWORD style = 0) {
    return TWindowHandle(
        CreateWindowExW(0, L"STATIC", L"", WS_POPUP | style, 0, 0, 40, 40, nullptr, nullptr, nullptr, nullptr));
}

std::optional<WPARAM> TakeMessage(UINT code) {
    MSG message{};
    if (!PeekMessageW(&message, nullptr, code, code, PM_REMOVE) || message.message != code)
        return std::nullopt;
    return message.wParam;
}

TEST(Desktop, DroppingAMouseMoveTakesOneAndSparesAQuit) {
    const TWindowHandle window = MakeWindow();
    PostMessageW(window.get(), WM_MOUSEMOVE, 1, 0);
    PostMessageW(window.get(), WM_MOUSEMOVE, 2, 0);
    DropMouseMoveMessage(window.get());
    EXPECT_EQ(TakeMessage(WM_MOUSEMOVE), 2U);

    PostQuitMessage(9);
    DropMouseMoveMessage(nullptr);
    EXPECT_EQ(TakeMessage(WM_QUIT), 9U);
}

TEST(Desktop, PaintingLeavesOtherMessagesQueued) {
    const TWindowHandle window = MakeWindow(WS_VISIBLE);
    PumpMessages();
    PostMessageW(window.get(), WM_APP, 5, 0);
    InvalidateRect(window.get(), nullptr, FALSE);
    ProcessPaintMessages(0);
    EXPECT_TRUE(GetUpdateRect(window.get(), nullptr, FALSE));
    ProcessPaintMessages(10);
    EXPECT_FALSE(GetUpdateRect(window.get(), nullptr, FALSE));
    EXPECT_EQ(TakeMessage(WM_APP), 5U);
}

TEST(Desktop, TheCursorIsSetToWhereItIs) {
    static POINT written;
    SetCursorPos(33, 44);
    const TNewerApis halfBound{.SetPhysicalCursorPos = [](int x, int y) { return written = {x, y}, TRUE; }};
    const TScopedValue replaced(NewerApis, halfBound);
    RefreshCursorPos();
    EXPECT_EQ(written.x, 33);
    EXPECT_EQ(written.y, 44);
}

TEST(Desktop, AToggledKeyIsNotDown) {
    BYTE keys[256] = {};
    keys[VK_SHIFT] = 0x80;
    keys[VK_CAPITAL] = 0x01;
    SetKeyboardState(keys);
    EXPECT_TRUE(IsKeyDown(VK_SHIFT));
    EXPECT_FALSE(IsKeyDown(VK_CAPITAL));
}

} // namespace
} // namespace rb
