#pragma once

#include "plugin/bridge/BridgeEventBuffer.h"
#include "plugin/bridge/WrapperBridge.h"
#include "plugin/model/AudioPluginHost.h"

#include <deque>
#include <optional>

namespace rb {

/// What the plugin is being called for. It decides how its callbacks travel.
enum class TPluginCall { Request, SetParameter, Block, Describe };

/// The host as the plugin sees it from inside the bridge program: each of its calls becomes a callback to the proxy.
///
/// It also owns the lock that gives the plugin to one thread at a time. The real host may answer any callback with a
/// request, so news that must be waited for is held back until that lock is free again. No callback takes the lock,
/// because a plugin may call from any thread with locks of its own.
class TRemoteHost final : public TAudioPluginHostIf {
public:
    explicit TRemoteHost(TWrapperBridge& bridge) : FBridge(bridge) {}

    /// Raised on any thread when TakeChanges has news.
    TMethod<void()> OnChangesPending;
    TDisplayScale DisplayScale;
    /// That of the present block; set it inside Call.
    TTransportInfo Transport;

    /// Does the work with the plugin locked, and then delivers what the plugin had to say meanwhile.
    template <typename Work>
    void Call(TPluginCall purpose, Work work) {
        RunCall(purpose, TMethod<void()>::Of(work));
    }

    /// The Changed… bits that have come up since the last call, and RedrawEditor.
    std::int32_t TakeChanges() { return FChanges.exchange(0); }
    static constexpr std::int32_t RedrawEditor = 0x1'0000;

    /// The events that go back with the next block.
    TSimpleBridgeEventBuffer& OutputEvents() { return FOutputEvents; }

    void ParamAutomated(int index, float value) override;
    void EditorResized(bool redraw) override { NoteChanges(ChangedEditorSize | (redraw ? RedrawEditor : 0)); }
    void ShowHint(std::wstring_view text, bool asStatus) override;
    void GetTransportInfo(std::int32_t, TTransportInfo& info) override { info = Transport; }
    void MidiOut(std::uint32_t message, bool raw, std::int32_t) override;
    void SysExOut(int port, int length, const void* data) override;
    std::int32_t NoteOnOut(int bus, std::int32_t noteID, float initialPitch, float pitch, std::uint8_t velocity,
                           std::uint8_t channel, int length, std::int32_t flags, int sampleOffset,
                           std::int32_t) override;
    void NoteOffOut(int bus, std::int32_t noteID, float pitch, std::uint8_t velocity, std::uint8_t channel,
                    std::int32_t flags, int sampleOffset) override;
    void Op9(std::int32_t value) override { Tell(WrapperCbHostCall9, value); }
    std::int32_t ConvertTime(TTimeConversion direction, std::int32_t value) override;
    void LockPlugin(bool enter) override;
    void InfoChanged(int flags, bool reread, std::int32_t) override;
    void LatencyChanged() override { NoteChanges(ChangedLatency); }
    void IOChanged() override { NoteChanges(ChangedIO); }
    int ShowMessageBox(std::wstring_view text, int flags) override;
    bool GetParamMenuEntry(int paramIndex, int entryIndex, TParamMenuEntry& entry) override;
    void ParamMenuCommand(int paramIndex, int entryIndex) override;
    bool CanResizeEditor() override;
    /// The window round the editor follows it, as far as the host lets editors change their size.
    bool RequestEditorSize(int width, int height) override;
    void Op29(std::int32_t value) override { Tell(WrapperCbProcessError, value); }
    void VendorData(const void* record) override;
    TDisplayScale GetDisplayScale() override { return DisplayScale; }

    /// Sends a callback to the host's GUI thread without waiting for it.
    void Tell(TWrapperCallback callback, std::int64_t first = 0, std::int64_t second = 0);

private:
    struct TCallInProgress {
        TPluginCall Purpose;
        std::vector<std::pair<int, float>> Automation;
    };

    /// A callback that needs the one data share to itself.
    struct TDataCallback {
        TBridgeMessageHeader Header;
        std::vector<std::uint8_t> Data;
    };

    void RunCall(TPluginCall purpose, TMethod<void()> work);
    /// Null unless the calling thread is inside Call.
    TCallInProgress* CurrentCall() const;
    bool IsInside(TPluginCall purpose) const;
    void NoteChanges(std::int32_t changes);
    void QueueData(const TBridgeMessageHeader& header, const void* data, std::int64_t size);
    void DeliverData(int shareIndex);
    std::optional<TDataCallback> NextDataCallback();
    bool AskUnlocked(TBridgeMessage& question);

    TWrapperBridge& FBridge;

    TCriticalSection FPluginLock;
    std::atomic<DWORD> FLockingThread = 0;
    int FLockDepth = 0;
    TCallInProgress* FCall = nullptr;

    std::atomic<std::int32_t> FChanges = 0;
    TSimpleBridgeEventBuffer FOutputEvents;
    std::string FMenuCaption;

    TCriticalSection FDataLock;
    std::deque<TDataCallback> FDataCallbacks;
    bool FDelivering = false;
};

} // namespace rb
