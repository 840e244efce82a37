#include "runtime/Exceptions.h"
#include "runtime/Scope.h"
#include "windowing/Application.h"
#include "windowing/Form.h"

namespace rb {
namespace {

/// Keeps input from the thread's top-level windows, the host's among them, for its own life.
class TDisabledWindows {
public:
    TDisabledWindows() {
        EnumThreadWindows(GetCurrentThreadId(), &Collect, reinterpret_cast<LPARAM>(&FWindows));
        for (const HWND window : FWindows)
            EnableWindow(window, FALSE);
    }
    TDisabledWindows(const TDisabledWindows&) = delete;
    TDisabledWindows& operator=(const TDisabledWindows&) = delete;
    ~TDisabledWindows() {
        for (const HWND window : FWindows)
            EnableWindow(window, TRUE);
    }

private:
    static BOOL CALLBACK Collect(HWND window, LPARAM list) {
        if (IsWindowVisible(window) && IsWindowEnabled(window))
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        return TRUE;
    }

    std::vector<HWND> FWindows;
};

void CancelMouseCapture() {
    if (const HWND holder = GetCapture())
        SendMessageW(holder, WM_CANCELMODE, 0, 0);
    ReleaseCapture();
}

void SetOwnerWindow(HWND window, HWND owner) {
    if (window)
        SetWindowLongPtrW(window, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
}

} // namespace

TModalResult TCustomForm::ShowModal() {
    if (Visible() || !Enabled() || FModal || !IsTopLevel())
        throw EInvalidOperation(L"Only a hidden, enabled form without a parent can be shown modally");

    const TKeepAlive alive(*this);
    CancelMouseCapture();
    const HWND activeBefore = GetActiveWindow();
    if (Application().ModalPopupMode == pmAuto && activeBefore && activeBefore != Handle())
        SetOwnerWindow(Handle(), activeBefore);

    Application().ModalStarted();
    const TFinally finish([] { Application().ModalFinished(); });
    const TScopedValue modal(FModal, true);
    // Runs after the other windows are enabled again: else Windows would activate another program.
    const TFinally hide([&] { ReportingExceptions([&] { EndModalShowing(activeBefore); }); });
    const TDisabledWindows disabled;

    ModalResult = mrNone;
    Show();
    if (Showing())
        SetActive(true);
    RunModalLoop();
    return ModalResult;
}

void TCustomForm::RunModalLoop() {
    const auto decided = [&] { return ModalResult != mrNone || !Showing(); };
    while (Application().RunUntil(decided) && Showing()) {
        const TCloseAction action = AskToClose();
        if (action == TCloseAction::Free)
            Release();
        if (action != TCloseAction::None)
            return;
        ModalResult = mrNone;
    }
    // The form was hidden or freed under the loop, or the host is quitting.
    if (ModalResult == mrNone)
        ModalResult = mrCancel;
}

void TCustomForm::EndModalShowing(HWND activeBefore) {
    SetActive(false);
    if (const HWND active = GetActiveWindow(); (!active || active == ExistingHandle()) && IsWindowVisible(activeBefore))
        SetActiveWindow(activeBefore);
    Hide();
    SetOwnerWindow(ExistingHandle(), Application().FormOwnerWindow());
}

} // namespace rb
