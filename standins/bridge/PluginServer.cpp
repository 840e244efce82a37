#include "bridge/PluginServer.h"

#include "bridge/BackEnds.h"
#include "runtime/Guard.h"
#include "runtime/Logging.h"
#include "runtime/Stream.h"

#include <cstring>

namespace rb {
namespace {

/// Longer than the host waits, so that it is the host that gives up.
constexpr TMilliseconds ConnectTimeout = 10'000;
constexpr TMilliseconds IdleInterval = 40;
constexpr UINT_PTR IdleTimer = 1;

/// A state that cannot be read or written costs only that state. A fault in the plugin still ends the connection.
template <typename Work>
bool TryStateOperation(Work work) {
    try {
        work();
        return true;
    } catch (const EExternalFault&) {
        throw;
    } catch (const Exception&) {
        LogException(L"plugin state");
        return false;
    }
}

void SaveState(TBaseAudioPlugin& plugin, TStateKind kind, TStream& stream) {
    if (kind == TStateKind::Native)
        plugin.SaveRestoreState(stream, true);
    else if (kind == TStateKind::SavedBank || kind == TStateKind::SavedProgram)
        plugin.SaveCubasePreset(stream, kind == TStateKind::SavedBank);
}

void RestoreState(TBaseAudioPlugin& plugin, TStateKind kind, TStream& stream) {
    if (kind == TStateKind::Native)
        plugin.SaveRestoreState(stream, false);
    else if (kind == TStateKind::BankOrProgramFile)
        plugin.LoadCubasePreset(stream);
    else if (kind == TStateKind::VstPresetFile)
        plugin.LoadVstPreset(stream);
}

/// Requests that the proxy may have answered by any thread, but that start or stop the plugin, or change its buses:
/// plugins take those only on their main thread, and may send their other half messages from inside them. A VST 3
/// plugin's controller, which describes the values that a parameter or a command leaves, is also called on that thread
/// only.
bool NeedsMainThread(std::int32_t code, bool vst3) {
    return code == WrapperMsgSetConfig || code == WrapperMsgReset || code == WrapperMsgRefreshInfo ||
           (vst3 && (code == WrapperMsgSetParameter || code == WrapperMsgPluginCommand));
}

/// Requests handled on the main thread that the plugin must take after the parameter values set before them. A VST 3
/// controller hears of a value that the host sets at once, on the main thread, but of what MIDI or the processor
/// changed only at its next idle time otherwise. A state that is saved is left as it is in this process: its
/// controller's half would otherwise hold what its component's does not yet.
bool FollowsEarlierValues(std::int32_t code) {
    return code == WrapperMsgSelectProgram || code == WrapperMsgSetState || code == WrapperMsgSetProgramName ||
           code == WrapperMsgReset;
}

} // namespace

TPluginServer::TPluginServer(const std::wstring& bridgeName, TKernelHandle hostProcess) : FBridge(bridgeName) {
    FBridge.SetPeerProcess(std::move(hostProcess));
    FBridge.MessageHandler = Bind<&TPluginServer::HandleRequest>(this);
    FBridge.DisconnectedHandler = Bind<&TPluginServer::Disconnected>(this);
    FHost.OnChangesPending = Bind<&TPluginServer::ChangesPending>(this);
}

TPluginServer::~TPluginServer() {
    FBridge.Close();
    Unload();
}

bool TPluginServer::Run() {
    if (!FBridge.OpenShares())
        return false;
    FBridge.WaitForConnection(ConnectTimeout);
    if (!FBridge.Connected())
        return FBridge.Disconnected();

    SetTimer(FWindow.Handle(), IdleTimer, IdleInterval, nullptr);
    for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return true;
}

template <typename Work>
void TPluginServer::WithPlugin(TPluginCall purpose, Work work) {
    FHost.Call(purpose, [&] {
        if (FHosted)
            work(*FHosted);
    });
}

template <typename Work>
void TPluginServer::ChangePlugin(Work work, std::uint32_t parts) {
    WithPlugin(TPluginCall::Request, [&](THostedPlugin& hosted) { work(*hosted.Plugin); });
    WithPlugin(TPluginCall::Describe, [&](THostedPlugin& hosted) { hosted.Description.Describe(parts); });
}

void TPluginServer::HandleRequest(TBridge&, int, TBridgeMessage& request) {
    TBridgeMessageHeader& header = request.Header();
    if (NeedsMainThread(header.Code, FControllerOnMainThread) && GetCurrentThreadId() != FBridge.OwnerThreadId()) {
        // Without waiting for it: the host may be waiting for this thread meanwhile, and the main thread for the host.
        FBridge.HandOverToOwner(request);
        return;
    }
    switch (header.Code) {
    case WrapperMsgProcess:
        ProcessBlock();
        break;
    case WrapperMsgLoad:
        header.Arg1 = Load();
        break;
    case WrapperMsgUnload:
        Unload();
        PostQuitMessage(0);
        break;
    case WrapperMsgEditorIdle:
        FWindow.Post(EditorIdleMessage);
        break;
    case WrapperMsgOpenEditor:
    case WrapperMsgCloseEditor:
    case WrapperMsgEditorCommand:
    case WrapperMsgQuery:
        HandleEditorRequest(request);
        break;
    default:
        HandlePluginRequest(request);
    }
}

void TPluginServer::HandlePluginRequest(TBridgeMessage& request) {
    TBridgeMessageHeader& header = request.Header();
    const auto first = static_cast<std::int32_t>(header.Arg1);
    if (FollowsEarlierValues(header.Code))
        WithPlugin(TPluginCall::Request, [](THostedPlugin& hosted) { hosted.Plugin->SyncEditorParams(); });
    switch (header.Code) {
    case WrapperMsgGetState:
        header.Arg1 = GetState(static_cast<TStateKind>(first));
        break;
    case WrapperMsgSetState:
        SetState(static_cast<TStateKind>(first), header.Arg2);
        break;
    case WrapperMsgSetConfig:
        SetConfig(first != 0, request.Payload());
        break;
    case WrapperMsgPluginCommand:
        ChangePlugin([&](TBaseAudioPlugin& plugin) { plugin.SendMakerCommand(first); });
        break;
    case WrapperMsgRefreshInfo:
        RefreshInfo(static_cast<std::uint32_t>(first));
        break;
    case WrapperMsgReset:
        ChangePlugin([](TBaseAudioPlugin& plugin) { plugin.Reset(); });
        break;
    case WrapperMsgSelectProgram:
        ChangePlugin([&](TBaseAudioPlugin& plugin) { plugin.SelectProgram(first); }, RefreshParams);
        break;
    case WrapperMsgSetProgramName: {
        std::wstring name = request.ReadText();
        ChangePlugin([&](TBaseAudioPlugin& plugin) { plugin.SetProgramName(first, name, false); }, RefreshPrograms);
        break;
    }
    case WrapperMsgSetParameter:
        SetParameter(first, ArgToFloat(header.Arg2), static_cast<std::uint32_t>(header.Arg3));
        break;
    case WrapperMsgSyncEditorParams:
        SyncEditorParams();
        break;
    default:
        break;
    }
}

// The editor runs beside the audio, as it does in any host, so none of this locks the plugin.
void TPluginServer::HandleEditorRequest(TBridgeMessage& request) {
    TBridgeMessageHeader& header = request.Header();
    if (header.Code == WrapperMsgOpenEditor)
        OpenEditor(ArgToWindow(header.Arg1), static_cast<TEditorMode>(header.Arg2));
    else if (header.Code == WrapperMsgCloseEditor)
        FEditorFrame.reset();
    else if (header.Code == WrapperMsgQuery)
        header.Arg1 = FHosted && FHosted->Plugin->EditorMouseWheel(static_cast<int>(header.Arg1));
    else if (header.Arg1 == ToggleDetachedEditor && FEditorFrame)
        FEditorFrame->Toggle();
}

void TPluginServer::OpenEditor(HWND parent, TEditorMode mode) {
    FEditorFrame.reset();
    TBaseAudioPluginEditor* const editor = FHosted ? FHosted->Plugin->GetEditor(0) : nullptr;
    if (editor && !FEditorFrame.emplace(FBridge, *editor, parent, mode).IsOpen())
        FEditorFrame.reset();
}

bool TPluginServer::Load() {
    Unload();
    const TSharedView request = FBridge.StateView();
    if (!request.As<TLoadRecord>())
        return false;
    FLoadRequest = *request.As<TLoadRecord>();
    TShellPluginInfoList offered;
    ReadShellList(request, offered);
    if (FLoadRequest.PPI > 0)
        FHost.DisplayScale = {FLoadRequest.PPI, FLoadRequest.TruePPI,
                              FLoadRequest.PPI / float{USER_DEFAULT_SCREEN_DPI}};

    std::unique_ptr<TBaseAudioPlugin> plugin = CreateBackEnd(FHost, FLoadRequest, offered);
    if (!plugin || !plugin->IsValid)
        return false;
    const TShellPluginInfoList& own = plugin->ShellPlugins;
    WriteShellList(FBridge.ViewOfAtLeast(StateShare, LoadRecordSize(own.Count()), true), own);

    // VST 3 plugins are restarted on their main thread only, so they get their new settings there.
    FControllerOnMainThread = IsVST3Class(FLoadRequest.PlugClass);
    const TMethod<bool()> restartWanted = FControllerOnMainThread ? Bind<&TPluginServer::RestartWanted>(this) : nullptr;
    bool described = false;
    FHost.Call(TPluginCall::Describe, [&] {
        FHosted = std::make_unique<THostedPlugin>(FBridge, std::move(plugin), restartWanted);
        FHost.TakeChanges();
        described = FHosted->Description.Describe(RefreshEverything);
        FHosted->Description.DescribeKeyNames();
    });
    return described;
}

void TPluginServer::Unload() {
    FEditorFrame.reset();
    std::unique_ptr<THostedPlugin> leaving;
    FHost.Call(TPluginCall::Request, [&] { leaving = std::move(FHosted); });
    if (leaving)
        leaving->Plugin->BeforeUnload();
}

void TPluginServer::ProcessBlock() {
    const TSharedView block = FBridge.BlockView();
    if (!block.As<TBlockHeader>())
        return;
    const TBlockHeader header = *block.As<TBlockHeader>();
    WithPlugin(TPluginCall::Block, [&](THostedPlugin& hosted) {
        FHost.Transport = header.Transport;
        hosted.Blocks.Run(block, header, hosted.Description.InputChannels(), hosted.Description.OutputChannels());
    });
    ReturnOutputEvents(header.EventOffset);
}

void TPluginServer::ReturnOutputEvents(std::int32_t eventOffset) {
    const int count = FHost.OutputEvents().Count();
    if (count > 0)
        FBridge.EnsureShareSize(BlockShare, eventOffset + count * std::int64_t{sizeof(TBridgeEvent)}, true);
    const TSharedView block = FBridge.BlockView();
    if (auto* const header = block.As<TBlockHeader>())
        header->EventCount = FHost.OutputEvents().TakeOldest(block.Records<TBridgeEvent>(eventOffset, count));
}

void TPluginServer::SetConfig(bool active, std::span<const std::uint8_t> payload) {
    TBridgeConfig config;
    if (payload.size() >= sizeof config)
        std::memcpy(&config, payload.data(), sizeof config);
    WithPlugin(TPluginCall::Request, [&](THostedPlugin& hosted) {
        if (active)
            hosted.Blocks.ApplyConfig(config);
        else
            hosted.Blocks.DropHeldEvents();
        hosted.Plugin->SetActive(active);
        hosted.Description.UpdateValues();
    });
}

void TPluginServer::Restart() {
    WithPlugin(TPluginCall::Request, [](THostedPlugin& hosted) {
        hosted.Blocks.ApplyDeferredConfig();
        hosted.Description.UpdateValues();
    });
}

void TPluginServer::SetParameter(int index, float value, std::uint32_t flags) {
    WithPlugin(TPluginCall::SetParameter, [&](THostedPlugin& hosted) {
        if (index < 0 || index >= hosted.Plugin->ParamCount)
            return;
        // This is not the editor's thread, so it is refreshed apart.
        hosted.Plugin->SetParamValue(index, value, false, flags & SetParamReports);
        hosted.Description.UpdateValues();
    });
    // A plugin that builds its programs or parameters anew on the value says so while it is being set. On the main
    // thread the news goes out ahead of the reply, on the same share, so that the proxy has followed it by the time the
    // set returns, as a host in process has.
    if (GetCurrentThreadId() == FBridge.OwnerThreadId())
        PublishChanges();
    if (flags & SetParamRefreshesEditors)
        FWindow.Post(EditorIdleMessage);
}

void TPluginServer::SyncEditorParams() {
    WithPlugin(TPluginCall::Request, [](THostedPlugin& hosted) { hosted.Plugin->SyncEditorParams(); });
    WithPlugin(TPluginCall::Describe, [](THostedPlugin& hosted) { hosted.Description.UpdateValues(); });
    // A value that the controller hears of may have it build its programs or parameters anew, as a set may.
    PublishChanges();
}

void TPluginServer::RefreshInfo(std::uint32_t parts) {
    WithPlugin(TPluginCall::Describe, [&](THostedPlugin& hosted) {
        hosted.Plugin->RefreshInfo();
        hosted.Description.Describe(parts);
        hosted.Description.DescribeKeyNames();
    });
}

std::int64_t TPluginServer::GetState(TStateKind kind) {
    TMemoryStream state;
    WithPlugin(TPluginCall::Request, [&](THostedPlugin& hosted) {
        if (!TryStateOperation([&] { SaveState(*hosted.Plugin, kind, state); }))
            state.Clear();
    });
    const TSharedView share = FBridge.ViewOfAtLeast(StateShare, state.Size(), false);
    if (!share.Base())
        return 0;
    std::ranges::copy(state.Bytes(), share.Base());
    return state.Size();
}

void TPluginServer::SetState(TStateKind kind, std::int64_t size) {
    const TSharedView share = FBridge.StateView();
    if (size <= 0 || size > share.Size())
        return;
    TMemoryStream state(share.Records<std::uint8_t>(0, size));
    ChangePlugin([&](TBaseAudioPlugin& plugin) { TryStateOperation([&] { RestoreState(plugin, kind, state); }); },
                 RefreshParams | RefreshPrograms);
}

LRESULT TPluginServer::WindowProc(UINT message, WPARAM, LPARAM) {
    if (!FHosted)
        return 0;
    if (message == WM_TIMER)
        Idle();
    else if (message == ChangesPendingMessage)
        PublishChanges();
    else if (message == EditorIdleMessage && FEditorFrame)
        FHosted->Plugin->EditorsIdle(true);
    else if (message == RestartMessage)
        Restart();
    return 0;
}

void TPluginServer::Idle() {
    FHosted->Plugin->SyncEditorParams();
    FHosted->Plugin->Idle();
    if (FEditorFrame)
        FHosted->Plugin->EditorsIdle(false);
    // MIDI and the editor change values and programs without a word to the host.
    WithPlugin(TPluginCall::Describe, [](THostedPlugin& hosted) { hosted.Description.UpdateValues(); });
}

void TPluginServer::PublishChanges() {
    const std::int32_t news = FHost.TakeChanges();
    const std::int32_t changes = news & ~TRemoteHost::RedrawEditor;
    const bool redraw = news & TRemoteHost::RedrawEditor;
    if (changes & ChangedEditorSize && FEditorFrame)
        FEditorFrame->FitToEditor();

    if (changes == ChangedEditorSize && !redraw) {
        FHost.Tell(WrapperCbEditorResized);
    } else if (changes != 0) {
        // The buses stay as described until the proxy asks, because it lays out its blocks by them.
        WithPlugin(TPluginCall::Describe, [&](THostedPlugin& hosted) {
            hosted.Description.Describe((changes & ChangedParams ? RefreshParams : 0) |
                                        (changes & ChangedPrograms ? RefreshPrograms : 0));
            if (changes & ChangedKeyNames)
                hosted.Description.DescribeKeyNames();
        });
        FHost.Tell(WrapperCbChanged, changes, redraw);
    }
}

} // namespace rb
