// Loading, steering and losing the engine.

#include "instrument/HostCall.h"
#include "instrument/SynthForm.h"
#include "instrument/TestPlug.h"
#include "runtime/Format.h"

namespace rb {
namespace {

constexpr std::wstring_view NoEngineText = L"Error|\"%s\" couldn't be loaded for some reason";
constexpr std::wstring_view InvalidEngineText =
    L"Error|The plugin engine couldn't be loaded. Please make sure the plugin has been installed correctly.";
constexpr std::wstring_view WrongFormatText =
    L"Error|The plugin \"%s\" doesn't support the data format used by Tessaloops. Unloading...";

} // namespace

void TTestPlug::LoadEngine(const std::wstring& path) {
    UnloadEngine();
    TPluginLoadInfo loadInfo;
    loadInfo.SetFileName(path);

    // A null result means that creation raised, since make_unique itself never returns null.
    auto engine = ShieldedWithFpuReset(L"LoadEngine", [&] { return CreateEngine(loadInfo); });
    if (!engine) {
        ReportLoadFailure(Format(NoEngineText, loadInfo.Name()));
    } else if (!engine->IsValid) {
        engine.reset();
        ReportLoadFailure(InvalidEngineText);
    } else if (!AcceptEngine(std::move(engine))) {
        // AcceptEngine has already put the engine into FEngine, so it must go through
        // UnloadEngine; the invalid one above is still local and is simply reset.
        UnloadEngine();
        FEngineHost.ShowMessageBox(Format(WrongFormatText, loadInfo.Name()), MessageBoxWarning);
    }

    SendPitchBendRange();
    SendMidi(FPitchBendMessage);
    // Render runs under this lock, so the flag cannot change in the middle of a block. It stays
    // true when no engine was accepted.
    const THostLock lock(Host);
    FRenderDisabled = !HasEngine();
}

std::unique_ptr<TBridgedPlugin> TTestPlug::CreateEngine(const TPluginLoadInfo& loadInfo) {
    // During construction FBlockSize is still 0 and FTempo 140; the host's later block size
    // reaches the engine through ControlEngine.
    const TPluginAudioSettings settings{.SampleRate = Renderer.SampleRate(), .BlockSize = FBlockSize, .Tempo = FTempo};
    return std::make_unique<TBridgedPlugin>(&FEngineHost, &loadInfo, settings,
                                            Bind<&TTestPlug::EngineLostCallback>(this));
}

bool TTestPlug::AcceptEngine(std::unique_ptr<TBridgedPlugin> engine) {
    engine->AddEditor(std::make_unique<TBaseAudioPluginEditor>(*engine));
    // The buffers are allocated before Set makes the engine reachable through FEngine.Use().
    AllocateOutputBuffers(engine->OutputBuses);
    FEngine.Set(std::move(engine));
    return FEngine.Use()->IsAvailable();
}

void TTestPlug::ReportLoadFailure(std::wstring_view text) {
    SendToHost(HostMsgShortName, 0, reinterpret_cast<std::intptr_t>(Info->ShortName));
    FEngineHost.ShowMessageBox(text, MessageBoxWarning);
}

void TTestPlug::AllocateOutputBuffers(const std::vector<TPluginBus>& buses) {
    int channelCount = 0;
    // Negative counts add nothing: buses of 2, -1 and 2 channels give 4.
    for (const TPluginBus& bus : buses)
        channelCount += std::max<int>(bus.ChannelCount, 0);
    FOutputs.Allocate(channelCount);
}

void TTestPlug::UnloadEngine() {
    if (!HasEngine())
        return;
    // Keeps Render out while the buffers and the engine are freed. FRenderDisabled then stays true
    // until LoadEngine sets it anew.
    const THostLock lock(Host);
    FRenderDisabled = true;
    // What the engine raises on its way out is dropped: it goes in any case.
    Shielded(L"UnloadEngine", [this] { FEngine.Use()->BeforeUnload(); });
    FOutputs.Free();
    FEngine.Free();
    ResetFpuControlWord();
}

void TTestPlug::EngineLostCallback(TBridgedPlugin&, TBridge&, TDisconnectReason reason) {
    // Does no more than set an atomic flag and post, because the engine being lost is the caller
    // here and cannot be freed yet. The window thread does that in FreeLostEngine.
    FRenderDisabled = true;
    if (reason != TDisconnectReason::Destroyed)
        PostToEditor(TSynthEditorForm::WM_EngineLost);
}

void TTestPlug::FreeLostEngine() {
    const THostLock lock(Host);
    // Withdraw can fail while a call is still inside the engine. Posting the message again,
    // instead of waiting, releases the host's lock and lets the window thread go on between
    // attempts.
    if (FEngine.Withdraw())
        FEngine.Free();
    else // A call into a lost engine returns soon.
        PostToEditor(TSynthEditorForm::WM_EngineLost);
}

void TTestPlug::ControlEngine(std::int32_t id, std::intptr_t index, std::intptr_t value) {
    // Without an engine nothing is lost for block size and sample rate: the stored values go into
    // the next CreateEngine.
    const auto engine = FEngine.Use();
    if (!engine)
        return;
    switch (id) {
    case PlugMsgSetBlockSize:
        engine->SetBlockSize(FBlockSize);
        break;
    case PlugMsgSetSampleRate:
        engine->SetSampleRate(Renderer.SampleRate());
        break;
    case PlugMsgSelectProgram:
        engine->SelectProgram(static_cast<int>(index));
        // The program brings its own values. They replace ours and become the controls' defaults,
        // so Reset returns to the program's setting.
        ReadEngineParams(true, true);
        break;
    case PlugMsgSetActive:
        engine->SetActive(value != 0);
        break;
    default:
        break;
    }
}

} // namespace rb
