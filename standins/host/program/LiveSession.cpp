/*
 * Runs the plugin's editor in the host's main window while the computer keyboard plays notes. The
 * window is fitted round the editor, a sound device is opened for the instrument, and a message
 * loop runs until the window is closed. Each message is offered to TKeyboard first, and what it
 * does not take goes on to the windows. On the way out the locals go in reverse order: the held
 * notes end, then the device goes, and the editor leaves the window last.
 */
#include "host/program/LiveSession.h"

#include "host/program/SoundDevice.h"
#include "runtime/Scope.h"

#include <cstdio>
#include <map>

namespace host {
namespace {

constexpr int HintLineHeight = 22;

/// Two rows of the computer keyboard as the keys of a piano.
class TKeyboard {
public:
    TKeyboard(THost& host, TInstrument& instrument) : FHost(host), FInstrument(instrument) {}
    ~TKeyboard() { ReleaseAll(); }

    /// Whether the message was one of its keys.
    bool Handle(const MSG& message) {
        constexpr std::string_view Keys = "ZSXDCVGBHNJMQ2W3ER5T6Y7UI9O0P";
        constexpr int LowestNote = 48;
        const bool down = message.message == WM_KEYDOWN;
        // The place in `Keys` is the number of semitones above note 48: Z gives 48, S gives 49 and
        // Q, at place 12, gives 60. This works because the virtual key codes of letters and digits
        // equal their capital ASCII characters.
        const std::size_t step = Keys.find(static_cast<char>(message.wParam));
        if ((!down && message.message != WM_KEYUP) || step == std::string_view::npos)
            return false;
        Play(LowestNote + static_cast<int>(step), down);
        return true;
    }

    void ReleaseAll() {
        // `Play` erases the entry, which both ends the loop and rules out keeping an iterator
        // across the call.
        while (!FVoices.empty())
            Play(FVoices.begin()->first, false);
    }

private:
    void Play(int note, bool down) {
        // Rendering holds the same lock, so a note starts or ends between blocks.
        const rb::TLock lock(FHost.ProcessingLock);
        const auto sounding = FVoices.find(note);
        // Windows repeats the key-down message while a key is held; the repeats find the note in
        // the map and start no second voice. A key-up without a sounding note does nothing.
        if (down && sounding == FVoices.end()) {
            FVoices[note] = FInstrument.TriggerVoice(static_cast<float>(note));
        } else if (!down && sounding != FVoices.end()) {
            FInstrument.ReleaseVoice(sounding->second);
            FInstrument.KillVoice(sounding->second);
            FVoices.erase(sounding);
        }
    }

    THost& FHost;
    TInstrument& FInstrument;
    std::map<int, TInstrument::TVoice> FVoices;
};

/// The editor has to leave the window before it is destroyed, so closing only ends the message loop.
LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // This message is sent straight to the window procedure, so by itself it would not make
    // GetMessageW return.
    if (message == WM_ACTIVATEAPP) // Wakes the loop, which releases the held keys.
        PostMessageW(window, WM_NULL, 0, 0);
    if (message != WM_CLOSE)
        return DefWindowProcW(window, message, wParam, lParam);
    PostQuitMessage(0);
    return 0;
}

/// Fits the window round the editor, and answers the hint line that it adds below.
HWND ArrangeWindow(HWND window, HWND editor) {
    RECT area{};
    GetClientRect(editor, &area);
    // A client area starts at 0, 0, so `right` and `bottom` are the editor's width and height. For
    // an editor of 440 by 400, the line lies at 400 and the client area becomes 440 by 422.
    HWND hintLine = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_CENTERIMAGE | SS_NOPREFIX | SS_CENTER,
                                    0, area.bottom, area.right, HintLineHeight, window, nullptr, nullptr, nullptr);
    SendMessageW(hintLine, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);

    area.bottom += HintLineHeight;
    // Grows the rectangle by caption and frame, which makes its left and top negative; hence the
    // subtractions in the next call.
    AdjustWindowRect(&area, GetWindowLongW(window, GWL_STYLE), FALSE);
    SetWindowPos(window, HWND_TOP, 0, 0, area.right - area.left, area.bottom - area.top, SWP_NOMOVE | SWP_SHOWWINDOW);
    return hintLine;
}

} // namespace

void RunLiveSession(TConsoleHost& host, TInstrument& instrument) {
    // Replaces the default procedure with which the window class was registered.
    SetWindowLongPtrW(host.Window(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&MainWindowProc));
    SetWindowTextW(host.Window(), instrument.LongName().c_str());
    instrument.ShowEditorIn(host.Window());
    const rb::TFinally hideEditor([&] { instrument.ShowEditorIn(nullptr); });
    host.HintLine = ArrangeWindow(host.Window(), instrument.EditorWindow());

    const TSoundDevice device(instrument);
    const wchar_t* greeting = device.Audible() ? L"Play with the keys Z to M and Q to P."
                                               : L"There is no sound device; the editor works without one.";
    SetWindowTextW(host.HintLine, greeting);
    PrintLine(stdout, greeting);

    TKeyboard keyboard(host, instrument);
    // The result is 0 for the quit message and -1 for an error; both end the loop.
    for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;) {
        // The piano keys are taken here whichever window of this thread has the focus, so the
        // editor never sees them.
        if (!keyboard.Handle(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        // Once another program is active, the key-up messages go there, and a held note would
        // sound on.
        if (!GetActiveWindow())
            keyboard.ReleaseAll();
    }
}

} // namespace host
