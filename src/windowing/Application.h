#pragma once

#include "runtime/Win32.h"
#include "windowing/Component.h"

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace rb {

class TControl;
class TCustomForm;

/// Which window owns a modal form: the one that owns every form, or the one that was active.
enum TPopupMode : std::uint8_t { pmNone, pmAuto };

/// What the windows of this module have in common: an owner window, the current hint, the modal level, and the place
/// where exceptions end. Inside a host it owns no main loop and no window; its loop runs only while something is modal.
/// It frees the components that it owns at shut-down. GUI thread only.
class TApplication : public TComponent {
public:
    using TComponent::TComponent;

    /// The window of MainForm, unless OnGetMainFormHandle names another.
    HWND MainFormHandle() const;
    /// The window that owns a new top-level form; null when there is none.
    HWND FormOwnerWindow() const;
    /// The window that owns a system dialog: the active one, if this thread has it.
    HWND DialogOwnerWindow() const;
    void Minimize();

    // Messages

    /// Handles every message that is waiting. WM_QUIT is left in the queue, for the loop that is to end.
    void ProcessMessages();
    /// Runs a message loop until the condition holds. False when WM_QUIT ended it instead.
    bool RunUntil(const std::function<bool()>& finished);
    /// The step for an empty queue: follows the control under the mouse and its hint, then raises OnIdle.
    /// True when there is nothing to do but wait for a message.
    bool Idle();
    /// In a catch block: hands the exception to OnException, or else logs and shows it. Never raises.
    void HandleException() noexcept;
    /// Returns the button that was pressed.
    int MessageBox(std::wstring_view text, std::wstring_view caption, UINT flags = MB_OK);
    void HelpContext(int context) { OnHelp(context); }

    // Hints

    const std::wstring& Hint() const { return FHint; }
    /// Raises OnHint when the text changes.
    void SetHint(std::wstring_view hint);
    /// Lets OnHint see `text` as the hint of `sender`, without keeping it.
    void DirectHint(TControl* sender, std::wstring_view text);
    TControl* HintControl() const;
    void SetHintControl(TControl* control);

    // Modal loops

    int ModalLevel() const { return FModalLevel; }
    void ModalStarted();
    void ModalFinished();
    /// Hides this module's windows that Handle owns, or shows them again without activating them. The calls nest.
    /// It takes effect only with a MainForm and MainFormOnTaskBar, and never touches a window of the host.
    void DoShowOwnedPopups_Alt(bool show);

    /// The application window: the host's.
    HWND Handle = nullptr;
    TComponentRef<TCustomForm> MainForm;
    bool MainFormOnTaskBar = false;
    TPopupMode ModalPopupMode = pmNone;
    /// Idle leaves hover and hint tracking to someone else.
    bool SkipIdleHint = false;

    TMethod<void(HWND& window)> OnGetMainFormHandle;
    TMethod<void(TObject* sender, bool& done)> OnIdle;
    TMethod<void(MSG& message, bool& handled)> OnMessage;
    TMethod<void(std::exception_ptr exception)> OnException;
    TMethod<void(int context)> OnHelp;
    TNotifyEvent OnHint;
    TNotifyEvent OnModalBegin;
    TNotifyEvent OnModalEnd;

private:
    enum class TPump { Handled, Empty, Quit };

    TPump PumpMessage();
    bool HidesOwnedPopups() const;

    std::wstring FHint;
    TComponentRef<TControl> FHintControl;
    int FModalLevel = 0;
    int FPopupLevel = 0;
    std::vector<HWND> FHiddenWindows;
    bool FShowingException = false;
};

/// Exists from start-up to shut-down.
TApplication& Application();

void InitApplication();
void DoneApplication();

/// Runs an action whose failure must not reach the caller: an exception goes to TApplication::HandleException.
template <typename Action>
void ReportingExceptions(Action action) noexcept {
    try {
        action();
    } catch (...) {
        Application().HandleException();
    }
}

/// The two parts of "short part|long part". A hint without a bar serves as both.
std::wstring GetShortHint(std::wstring_view hint);
std::wstring GetLongHint(std::wstring_view hint);
/// The hint of the control or, when it has none, of the nearest parent that has one.
std::wstring GetHint(const TControl* control);

/// A message box with the long part of `hint` as its text and the short part as its caption.
int ShowHintMessageBox(std::wstring_view hint, UINT flags);

} // namespace rb
