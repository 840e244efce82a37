#pragma once

#include "foundation/QuickLists.h"
#include "instrument/AudioPluginHost.h"
#include "instrument/OutputBuffers.h"
#include "instrument/Parameters.h"
#include "runtime/Sync.h"

#include <array>

namespace rb {

class TSynthEditorForm;

inline constexpr TTessaPlugInfo RiffbladeInfo{
    .LongName = "TL Riffblade", .ShortName = "Riffblade", .Flags = 0x00604011, .ParamCount = ParamCount};

/// COM for the calling thread, for as long as this lives.
class TComUse {
public:
    TComUse();
    TComUse(const TComUse&) = delete;
    TComUse& operator=(const TComUse&) = delete;
    ~TComUse();

private:
    bool FInitialised;
};

/// The instrument: it joins the host, the editor form and the engine in its bridge process. Voices and events become
/// MIDI, parameters become engine values, and the engine's channels are mixed into the host's buffer.
///
/// Render runs on the host's audio thread, under the host's lock. Voices, events and parameters may come from any
/// thread and touch no window there. The rest runs on the thread of the host's windows.
/// Without an engine everything still works, except that there is no sound.
class TTestPlug final : private TComUse, public TNimbicTessaPlug {
public:
    /// Raises when the editor cannot be built. An engine that cannot be loaded is reported to the host instead.
    TTestPlug(std::intptr_t tag, TTessaPlugHost& host);
    ~TTestPlug() override;

    std::intptr_t Dispatcher(std::int32_t id, std::intptr_t index, std::intptr_t value) noexcept override;
    void SaveRestoreState(IStream* stream, BOOL save) noexcept override;
    void GetName(std::int32_t section, std::int32_t index, std::intptr_t value, char* name) noexcept override;
    std::int32_t ProcessEvent(std::int32_t id, std::int32_t value, std::int32_t flags) noexcept override;
    std::int32_t ProcessParam(std::int32_t index, std::int32_t value, std::int32_t flags) noexcept override;
    void Render(float* buffer, std::int32_t& length) noexcept override;
    TVoiceHandle TriggerVoice(const TTessaPlugVoiceParams* params, std::intptr_t voiceTag) noexcept override;
    void ReleaseVoice(TVoiceHandle voice) noexcept override;
    void KillVoice(TVoiceHandle voice) noexcept override;
    std::int32_t ProcessVoiceEvent(TVoiceHandle, std::int32_t, std::int32_t, std::int32_t) noexcept override {
        return 0;
    }
    void EditorTick() override;

    bool HasEngine() const { return FEngine.Loaded(); }

    // What the editor form does on the window thread when another thread has posted to it.
    void FreeLostEngine();
    void ShowPostedHint();
    void MovePendingControls();

private:
    struct TVoice {
        std::intptr_t VoiceTag = 0;
        std::uint32_t NoteMessage = 0;
    };

    struct TParamState {
        std::atomic<std::int32_t> Value = 0;
        std::int32_t Max = 1;                       ///< Of the control, whose Min is 0.
        std::atomic<std::int32_t> ControlValue = 0; ///< Where the control is to go, while its move is pending.
    };

    TSynthEditorForm& Editor() const;
    void CreateEditor();
    void ShowEditor(HWND parent);
    void PostToEditor(UINT message) const { PostMessageW(FFormWindow, message, 0, 0); }
    void PostHint(std::wstring_view text);

    // The engine
    void LoadEngine(const std::wstring& path);
    std::unique_ptr<TBridgedPlugin> CreateEngine(const TPluginLoadInfo& loadInfo);
    bool AcceptEngine(std::unique_ptr<TBridgedPlugin> engine);
    void ReportLoadFailure(std::wstring_view text);
    void UnloadEngine();
    void EngineLostCallback(TBridgedPlugin& engine, TBridge& bridge, TDisconnectReason reason);
    void ControlEngine(std::int32_t id, std::intptr_t index, std::intptr_t value);

    // Sound
    void Reset();
    void UpdateGains();
    void SendMidi(std::uint32_t message);
    void SendPitchBendRange();
    void AllocateOutputBuffers(const std::vector<TPluginBus>& buses);

    // Parameters and state
    void SetParam(int index, std::int32_t value);
    void MoveControl(int index, std::int32_t value);
    void PushAllParams();
    void ReadEngineParams(bool setDefaults, bool pushAll);
    void SaveState(IStream& stream) const;
    void RestoreState(IStream& stream);

    const DWORD FWindowThread = GetCurrentThreadId();
    HWND FFormWindow = nullptr;

    std::array<TParamState, ParamCount> FParams;
    std::atomic<std::uint32_t> FPendingControls = 0; ///< A bit for each parameter.

    std::atomic<std::uint32_t> FPitchBendMessage;
    std::atomic<double> FTempo = 140;
    int FBlockSize = 0;
    std::atomic<std::int32_t> FChannelPan = 0;
    std::atomic<float> FChannelVolume = 1;
    float FLeftGain = 0;
    float FRightGain = 0;
    TOutputBuffers FOutputs;
    std::atomic<bool> FRenderDisabled = true;

    TCriticalSection FLock; ///< For the next two; nothing is called while it is held.
    TBufList<TVoice> FVoices{true};
    std::wstring FHintText;

    TAudioPluginHost FEngineHost{*this, FEngine};
    TEngineSlot FEngine; ///< Last, because an engine that is being freed still calls back.
};

} // namespace rb
