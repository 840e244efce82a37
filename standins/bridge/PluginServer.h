#pragma once

#include "bridge/BlockRunner.h"
#include "bridge/DescriptionWriter.h"
#include "bridge/EditorFrame.h"
#include "bridge/RemoteHost.h"

#include <atomic>

namespace rb {

/// The client side of a bridge: hosts one plugin and answers its proxy's requests.
///
/// The main thread loads and unloads, and has activation, states, programs and the editor, and the settings that
/// restart a VST 3 plugin, and its presentation latency; the bridge's processing thread has parameters, but for a VST 3
/// plugin, whose controller answers only on the main thread; its process thread has the blocks. They take turns through
/// TRemoteHost::Call.
class TPluginServer {
public:
    TPluginServer(const std::wstring& bridgeName, TKernelHandle hostProcess);
    TPluginServer(const TPluginServer&) = delete;
    TPluginServer& operator=(const TPluginServer&) = delete;
    ~TPluginServer();

    /// Serves until the plugin is unloaded or the host is gone. False when there never was a connection.
    bool Run();

private:
    struct THostedPlugin {
        THostedPlugin(TWrapperBridge& bridge, std::unique_ptr<TBaseAudioPlugin> plugin, TMethod<bool()> restartWanted)
            : Plugin(std::move(plugin)), Description(bridge, *Plugin), Blocks(*Plugin, restartWanted) {}

        std::unique_ptr<TBaseAudioPlugin> Plugin;
        TDescriptionWriter Description;
        TBlockRunner Blocks;
    };

    /// The messages of the window through which other threads reach the main one.
    enum : UINT { ChangesPendingMessage = WM_USER, EditorIdleMessage, RestartMessage };

    /// Runs `work(hosted)` with the plugin locked, if there is one.
    template <typename Work>
    void WithPlugin(TPluginCall purpose, Work work);
    /// The same, and then brings the description's values and the tables in `parts` up to date.
    template <typename Work>
    void ChangePlugin(Work work, std::uint32_t parts = 0);

    void HandleRequest(TBridge& bridge, int shareIndex, TBridgeMessage& request);
    void HandlePluginRequest(TBridgeMessage& request);
    void HandleEditorRequest(TBridgeMessage& request);
    bool Load();
    void Unload();
    void ProcessBlock();
    void ReturnOutputEvents(std::int32_t eventOffset);
    void SetConfig(bool active, std::span<const std::uint8_t> payload);
    /// The process thread asks for the settings that a block has left to the main thread.
    bool RestartWanted() { return FWindow.Post(RestartMessage); }
    void Restart();
    void SetParameter(int index, float value, std::uint32_t flags);
    /// The proxy's owner brings its editors up to date, so the controller hears of what it has yet to.
    void SyncEditorParams();
    void RefreshInfo(std::uint32_t parts);
    std::int64_t GetState(TStateKind kind);
    void SetState(TStateKind kind, std::int64_t size);
    void OpenEditor(HWND parent, TEditorMode mode);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    void Idle();
    void ChangesPending() { FWindow.Post(ChangesPendingMessage); }
    void PublishChanges();
    void Disconnected(TBridge&, TDisconnectReason) { PostQuitMessage(0); }

    TWrapperBridge FBridge;
    TRemoteHost FHost{FBridge};
    TMessageWindow FWindow{Bind<&TPluginServer::WindowProc>(this)};
    TLoadRecord FLoadRequest{};
    /// Set for a VST 3 plugin, whose parameters are then set on the main thread too.
    std::atomic<bool> FControllerOnMainThread = false;
    std::unique_ptr<THostedPlugin> FHosted; // Only the main thread changes it, and only with the plugin locked.
    std::optional<TEditorFrame> FEditorFrame;
};

} // namespace rb
