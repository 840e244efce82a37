/*
 * Implements the plugin's host interface without a real host. Notifications and requests become
 * short texts in Calls by way of Note, while log lines and message boxes go to lists of their own.
 * What the plugin gets back comes from Transport, MessageAnswer and GrantsEditorSizes, which a
 * test sets beforehand.
 */
#pragma once

#include "plugin/model/AudioPlugin.h"
#include "runtime/Format.h"
#include "runtime/Text.h"

#include <mutex>
#include <utility>

namespace rb {

using TTexts = std::vector<std::wstring>;

/// 48 kHz, 512 frames, 120 beats per minute, four quarter notes to the bar.
constexpr TPluginAudioSettings TestAudioSettings{48000, 512, 120, {16, 4, 96}};

/// A host that writes down what its plugin tells it.
class TRecordingHost : public TAudioPluginHostIf {
public:
    TTexts Calls; ///< Such as "automate 2 0.5".
    TTexts LogLines;
    TTexts Messages;
    int MessageAnswer = 0;
    TTransportInfo Transport;
    bool GrantsEditorSizes = false;

    /// The calls since this was last asked.
    TTexts TakeCalls() {
        const std::scoped_lock noting(FCallsLock);
        // Leaves Calls empty under the same lock, so a call noted meanwhile from another thread
        // lands in this batch or the next, never in both.
        return std::exchange(Calls, {});
    }

    bool Logged(std::wstring_view start) const {
        return std::ranges::any_of(LogLines, [=](const std::wstring& line) { return line.starts_with(start); });
    }

    void ParamAutomated(int index, float value) override { Note(L"automate %d %s", index, FloatToStr(value)); }
    void EditorResized(bool redraw) override { Note(L"resized %d", int{redraw}); }
    void ShowHint(std::wstring_view text, bool) override { Note(L"hint %s", text); }
    void GetTransportInfo(std::int32_t request, TTransportInfo& info) override {
        Note(L"transport %d", request);
        // The same answer serves whatever was requested; the request itself is only noted.
        info = Transport;
    }
    // Padded to six hexadecimal digits: 0x90 is noted as "midi 000090".
    void MidiOut(std::uint32_t message, bool, std::int32_t) override { Note(L"midi %.6x", message); }
    void SysExOut(int, int length, const void* data) override {
        // The length bounds the text, so the data needs no terminating zero.
        Note(L"sysex %s", FromAnsi({static_cast<const char*>(data), static_cast<std::size_t>(length)}));
    }
    void LogMessage(std::wstring_view text, bool, int, bool) override { LogLines.emplace_back(text); }
    void InfoChanged(int flags, bool, std::int32_t) override { Note(L"info %d", flags); }
    void LatencyChanged() override { Note(L"latency"); }
    void IdleRequested() override { Note(L"idle"); }
    void IOChanged() override { Note(L"io"); }
    int ShowMessageBox(std::wstring_view text, int) override {
        // Nothing is shown and nothing waits, so a test runs on unattended.
        Messages.emplace_back(text);
        return MessageAnswer;
    }
    bool RequestEditorSize(int width, int height) override {
        // Noted whether or not the size is granted.
        Note(L"size %d %d", width, height);
        return GrantsEditorSizes;
    }

protected:
    // Protected, so that a derived host can add its own calls to the same ordered list.
    template <typename... Args>
    void Note(std::wstring_view pattern, const Args&... args) {
        const std::scoped_lock noting(FCallsLock);
        Calls.push_back(Format(pattern, args...));
    }

private:
    std::mutex FCallsLock; ///< A plugin may call from its audio thread while the test reads.
};

} // namespace rb
