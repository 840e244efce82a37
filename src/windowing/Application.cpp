#include "windowing/Application.h"

#include "runtime/Exceptions.h"
#include "runtime/Logging.h"
#include "runtime/Scope.h"
#include "windowing/Form.h"

namespace rb {
namespace {

constexpr wchar_t HintSeparator = L'|';

TApplication* TheApplication = nullptr;

/// The visible top-level windows of this module that `owner` owns, from the front to the back.
std::vector<HWND> OwnWindowsOwnedBy(HWND owner) {
    std::vector<HWND> windows;
    const auto collect = [](HWND window, LPARAM list) -> BOOL {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        return TRUE;
    };
    EnumWindows(collect, reinterpret_cast<LPARAM>(&windows));
    std::erase_if(windows, [&](HWND window) {
        return !FindControl(window) || !IsWindowVisible(window) || GetWindow(window, GW_OWNER) != owner;
    });
    return windows;
}

/// From the back to the front. A window whose control was hidden or freed meanwhile is left out.
void ShowWindows(const std::vector<HWND>& windows, int command) {
    for (auto window = windows.rbegin(); window != windows.rend(); ++window)
        if (const TWinControl* control = FindControl(*window); control && control->Visible())
            ShowWindow(*window, command);
}

} // namespace

TApplication& Application() {
    return *TheApplication;
}

void InitApplication() {
    TheApplication = CreateComponent<TApplication>(nullptr);
}

void DoneApplication() {
    TheApplication->Free();
    TheApplication = nullptr;
}

HWND TApplication::MainFormHandle() const {
    HWND window = nullptr;
    OnGetMainFormHandle(window);
    return !window && MainForm ? MainForm->ExistingHandle() : window;
}

HWND TApplication::FormOwnerWindow() const {
    const HWND mainWindow = MainFormOnTaskBar ? MainFormHandle() : nullptr;
    const HWND owner = mainWindow ? mainWindow : Handle;
    return IsWindow(owner) ? owner : nullptr;
}

HWND TApplication::DialogOwnerWindow() const {
    const HWND active = GetActiveWindow();
    return active ? active : FormOwnerWindow();
}

void TApplication::Minimize() {
    if (const HWND window = FormOwnerWindow())
        ShowWindow(window, SW_MINIMIZE);
}

TApplication::TPump TApplication::PumpMessage() {
    MSG message;
    if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        return TPump::Empty;
    if (message.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(message.wParam));
        return TPump::Quit;
    }
    bool handled = false;
    ReportingExceptions([&] { OnMessage(message, handled); });
    if (!handled) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return TPump::Handled;
}

void TApplication::ProcessMessages() {
    while (PumpMessage() == TPump::Handled) {
    }
}

bool TApplication::RunUntil(const std::function<bool()>& finished) {
    while (!finished()) {
        const TPump pumped = PumpMessage();
        if (pumped == TPump::Quit)
            return false;
        // A sent message or the idle step may have met the condition although nothing was dispatched.
        if (pumped == TPump::Empty && Idle() && !finished())
            MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
    return true;
}

bool TApplication::Idle() {
    bool done = true;
    ReportingExceptions([&] {
        if (!SkipIdleHint && !GetCapture()) {
            SetHoveredControl(FindDragTarget(MouseCursorPos(), false));
            FHintControl = FindDragTarget(MouseCursorPos(), true);
            SetHint(GetLongHint(GetHint(FHintControl)));
        }
        OnIdle(this, done);
    });
    return done;
}

void TApplication::HandleException() noexcept {
    LogException(L"user interface");
    // The box runs a message loop, in which the same handler may well fail again.
    if (FShowingException)
        return;
    const TScopedValue showing(FShowingException, true);
    try {
        if (OnException) {
            OnException(std::current_exception());
        } else {
            SetCaptureControl(nullptr);
            MessageBox(ExceptionMessage(), L"Error", MB_OK | MB_ICONERROR);
        }
    } catch (...) {
        LogException(L"exception handler");
    }
}

int TApplication::MessageBox(std::wstring_view text, std::wstring_view caption, UINT flags) {
    const HWND owner = DialogOwnerWindow();
    return MessageBoxW(owner, std::wstring(text).c_str(), std::wstring(caption).c_str(),
                       owner ? flags : flags | MB_TASKMODAL);
}

void TApplication::SetHint(std::wstring_view hint) {
    if (FHint == hint)
        return;
    FHint = hint;
    OnHint(this);
}

void TApplication::DirectHint(TControl* sender, std::wstring_view text) {
    const std::wstring saved = FHint;
    const TFinally restore([&] { FHint = saved; });
    FHintControl = sender;
    SetHint(text);
}

TControl* TApplication::HintControl() const {
    return FHintControl;
}

void TApplication::SetHintControl(TControl* control) {
    FHintControl = control;
}

void TApplication::ModalStarted() {
    if (++FModalLevel != 1)
        return;
    DoShowOwnedPopups_Alt(false);
    ReportingExceptions([&] { OnModalBegin(this); });
}

void TApplication::ModalFinished() {
    if (--FModalLevel != 0)
        return;
    DoShowOwnedPopups_Alt(true);
    ReportingExceptions([&] { OnModalEnd(this); });
}

bool TApplication::HidesOwnedPopups() const {
    return MainForm && MainFormOnTaskBar;
}

void TApplication::DoShowOwnedPopups_Alt(bool show) {
    if (!Handle)
        return;
    if (!show && FPopupLevel++ == 0) {
        FHiddenWindows = OwnWindowsOwnedBy(Handle);
        std::erase(FHiddenWindows, MainFormHandle());
        if (HidesOwnedPopups())
            ShowWindows(FHiddenWindows, SW_HIDE);
    } else if (show && FPopupLevel > 0 && --FPopupLevel == 0) {
        const std::vector<HWND> hidden = std::exchange(FHiddenWindows, {});
        if (HidesOwnedPopups())
            ShowWindows(hidden, SW_SHOWNOACTIVATE);
    }
}

std::wstring GetShortHint(std::wstring_view hint) {
    return std::wstring(hint.substr(0, hint.find(HintSeparator)));
}

std::wstring GetLongHint(std::wstring_view hint) {
    const std::size_t separator = hint.find(HintSeparator);
    return std::wstring(separator == hint.npos ? hint : hint.substr(separator + 1));
}

std::wstring GetHint(const TControl* control) {
    while (control && control->Hint.empty())
        control = control->Parent();
    return control ? control->Hint : std::wstring();
}

int ShowHintMessageBox(std::wstring_view hint, UINT flags) {
    return Application().MessageBox(GetLongHint(hint), GetShortHint(hint), flags);
}

} // namespace rb
