#pragma once

#include "plugin/bridge/BridgedPlugin.h"
#include "support/MessagePump.h"
#include "support/TestFiles.h"

#include <functional>
#include <gtest/gtest.h>

namespace rb {

using TLines = std::vector<std::wstring>;

/// A host that writes down its callbacks, on whichever thread they come.
class TTranscribingHost : public TAudioPluginHostIf {
public:
    /// Runs inside the callbacks for automation, system-exclusive data and message boxes.
    std::function<void()> Reaction = [] {};

    /// What was noted since the last call.
    TLines Take();
    /// Plays the message loop until there are that many lines.
    TLines Await(std::size_t count);

    std::vector<std::uint32_t> Midi; ///< Audio thread only.

    void ParamAutomated(int index, float value) override;
    void EditorResized(bool redraw) override;
    void ShowHint(std::wstring_view text, bool asStatus) override;
    void MidiOut(std::uint32_t message, bool, std::int32_t) override { Midi.push_back(message); }
    void SysExOut(int port, int length, const void* data) override;
    void Op9(std::int32_t value) override;
    /// Doubles samples and triples ticks.
    std::int32_t ConvertTime(TTimeConversion direction, std::int32_t value) override;
    void InfoChanged(int flags, bool, std::int32_t) override;
    void LatencyChanged() override { Note(L"latency"); }
    void IOChanged() override { Note(L"io"); }
    /// Answers 6.
    int ShowMessageBox(std::wstring_view text, int flags) override;
    /// There is one entry, which is checked.
    bool GetParamMenuEntry(int paramIndex, int entryIndex, TParamMenuEntry& entry) override;
    void ParamMenuCommand(int paramIndex, int entryIndex) override;
    bool CanResizeEditor() override { return true; }
    void Op29(std::int32_t value) override;
    void VendorData(const void* record) override;

private:
    void Note(std::wstring line);

    TCriticalSection FLock;
    TLines FLines;
};

/// Buffers for one side of a block, each with a guard value behind it.
class TTestBuffers {
public:
    static constexpr float Stale = 9;

    /// Filled with Stale.
    explicit TTestBuffers(const std::vector<int>& lengths);
    /// No two samples are alike.
    TTestBuffers& FillWithRamp();

    operator TAudioBuffers() const { return FStarts; }
    /// With the guards, so that a comparison also finds an overrun.
    const std::vector<std::vector<float>>& Samples() const { return FSamples; }
    bool IsSilent() const;

private:
    std::vector<std::vector<float>> FSamples;
    std::vector<float*> FStarts;
};

/// A proxy with its host. The bridge program is the staged one unless a test installs another.
class TBridgeTest : public testing::Test {
protected:
    TBridgeTest();

    /// Puts a program of the fixtures where the proxy looks for the bridge program, in a folder with a blank in its
    /// name.
    std::wstring Install(std::wstring_view program, std::wstring_view as = L"64bit\\kvbridge.exe");
    TBridgedPlugin& Create(bool deferLoad = false);
    /// Plays the message loop until the proxy reports the end of its connection.
    std::optional<TDisconnectReason> AwaitLoss();

    TTempFolder Folder;
    TTranscribingHost Host;
    TPluginLoadInfo LoadInfo;
    TPluginAudioSettings Settings{44'100, 512, 120, {16, 4, 96}};
    std::vector<TDisconnectReason> Losses;
    std::unique_ptr<TBridgedPlugin> Plugin;

private:
    void EngineLost(TBridgedPlugin&, TBridge&, TDisconnectReason reason) { Losses.push_back(reason); }
};

} // namespace rb
