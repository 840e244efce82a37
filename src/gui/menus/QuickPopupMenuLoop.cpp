// The message loop that runs while a menu is open.

#include "foundation/Desktop.h"
#include "gui/menus/QuickPopupMenuWindow.h"
#include "runtime/Scope.h"
#include "windowing/Application.h"

namespace rb {
namespace {

constexpr bool IsFramePress(WPARAM message) {
    return message == WM_NCLBUTTONDOWN || message == WM_NCRBUTTONDOWN || message == WM_NCMBUTTONDOWN;
}

// The hooks see what never comes through the loop: sent messages, and the input of a loop nested in this one.

LRESULT CALLBACK CloseOnActivation(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION && reinterpret_cast<const CWPSTRUCT*>(lParam)->message == WM_ACTIVATEAPP)
        ReportingExceptions([] { CloseQuickPopup(); });
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK CloseOnFramePress(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION && IsFramePress(wParam))
        ReportingExceptions([] { CloseQuickPopup(); });
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

THookHandle HookThread(int kind, HOOKPROC procedure) {
    return THookHandle(SetWindowsHookExW(kind, procedure, nullptr, GetCurrentThreadId()));
}

void Dispatch(const MSG& message) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

} // namespace

void TQuickPopupMenu::Track() {
    FPressedInside = false;
    SetLastPopupClickPoint(MaxInt, 0);
    FWindowHook = HookThread(WH_CALLWNDPROC, &CloseOnActivation);
    FMouseHook = HookThread(WH_MOUSE, &CloseOnFramePress);
    FTracking = true;
    HideCaret(nullptr);
    const TFinally end([&] {
        ReportingExceptions([&] { CloseWindow(nullptr); });
        StopLoop();
        ShowCaret(nullptr);
    });

    while (FTracking) {
        MSG message;
        if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            RouteMessage(message);
        else if (FTracking) // A message that was sent during the peek may have closed the menu.
            WaitIdle();
    }
}

void TQuickPopupMenu::StopLoop() {
    FTracking = false;
    FWindowHook.reset();
    FMouseHook.reset();
    CancelSubmenu();
}

// The loop is stopped first, so that the handlers are free to open the menu again.
void TQuickPopupMenu::EndTracking() {
    StopLoop();
    OnSelectItem(this, nullptr);
    if (QuickPopupMenuBar())
        SetCaptureControl(nullptr);
    OnCloseMenu(this);
}

void TQuickPopupMenu::WaitIdle() {
    bool done = true;
    Application().OnIdle(this, done);
    if (done && FTracking)
        MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

void TQuickPopupMenu::RouteMessage(MSG& message) {
    if (message.message == WM_QUIT) {
        // It is meant for the host's loop.
        PostQuitMessage(static_cast<int>(message.wParam));
        return CloseWindow(nullptr);
    }
    bool handled = false;
    Application().OnMessage(message, handled);
    if (handled)
        return;

    const UINT kind = message.message;
    if (kind == WM_CLOSE || IsFramePress(kind))
        CloseWindow(nullptr);
    if (FTracking && kind == WM_HELP)
        ShowHelp();
    else if (FTracking && kind >= WM_KEYFIRST && kind <= WM_KEYLAST)
        HandleKey(message);
    else if (FTracking && kind >= WM_MOUSEMOVE && kind <= WM_MOUSEHWHEEL)
        HandleMouse(message);
    else
        Dispatch(message);
}

void TQuickPopupMenu::ShowHelp() {
    const TQuickPopupMenuWindow* window = TopWindow();
    if (!window || KeyboardStateToShiftState().HasAny({ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle}))
        return;
    const TMenuItem* item = window->HotItem() ? window->HotItem() : window->ShownItem();
    while (item && item->HelpContext == 0)
        item = item->Parent();
    if (const int context = item ? item->HelpContext : HelpContext)
        Application().HelpContext(context);
}

} // namespace rb
