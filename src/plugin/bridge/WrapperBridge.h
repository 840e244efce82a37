#pragma once

#include "plugin/bridge/WrapperRecords.h"
#include "plugin/ipc/Bridge.h"
#include "runtime/Geometry.h"

namespace rb {

/// The bridge between a plugin's proxy and the bridge program: the shares that they need, and a sender for each
/// request. A request waits for its reply, and returns quietly when there is no connection or it is lost.
class TWrapperBridge final : public TBridge {
public:
    /// See TBridge.
    explicit TWrapperBridge(const std::wstring& name = {}, DWORD ownerThreadId = 0);
    ~TWrapperBridge() override { Close(); }

    void DoConnected() override;
    void OnShareResized(int shareIndex) override;
    bool OpenShares() override;

    // The shares as they are now, for any thread. Take them anew after a request, since the peer may have resized them.

    /// Its tables are found anew each time, so they are never where an older description had them.
    TPluginDescription Description() const { return TPluginDescription(View(DescriptionShare)); }
    TSharedView BlockView() const { return View(BlockShare); }
    TSharedView StateView() const { return View(StateShare); }
    TSharedView CallbackDataView() const { return View(CallbackDataShare); }
    /// Takes a share's present mapping. Until then readers keep the old one, also in the middle of a resize.
    void RefreshSharePointers(int shareIndex);

    /// The share, enlarged to `size` if need be; empty when that fails.
    TSharedView ViewOfAtLeast(int shareIndex, std::int64_t size, bool keepContent);

    /// Makes room for a block and notes its event count and offset in the header. Answers the size that the block
    /// needs, or 0 when it cannot be had.
    std::int64_t PrepareProcessShare(int frames, std::int64_t channels, int eventCount);
    /// Returns when the block has been processed, or with false when the peer is gone.
    bool ProcessBlock();

    /// Loads what the record in the state share names.
    bool LoadPlugin();
    /// The bridge program then exits.
    void UnloadPlugin();
    /// Answers the size of the state that is now in the state share, as the peer tells it.
    std::int64_t GetState(TStateKind kind);
    void SetState(TStateKind kind, std::int64_t size);
    void SetConfig(bool active, const TBridgeConfig& config);
    void PluginCommand(std::int32_t command);
    /// `parts` is made of the Refresh… bits.
    void RefreshInfo(std::uint32_t parts);
    void ResetPlugin();
    void SelectProgram(int index);
    void SyncEditorParams();
    void SetProgramName(int index, std::wstring_view name);
    /// `flags` is made of the SetParam… bits.
    void SetParameter(int index, float value, std::uint32_t flags);
    /// Offers a movement of the mouse wheel to the editor; true when it was used.
    bool Query(std::int32_t value);
    void ReportProcessException();

    // The editor, for the owner thread.

    void OpenEditor(HWND parent, TEditorMode mode, TPoint position);
    /// Forgets the parent and the position too.
    void CloseEditor();
    void EditorCommand(std::int32_t command);
    /// Does not wait.
    void EditorIdle();
    /// The bridge program's window round the editor; null while there is none.
    HWND EditorWindow() const;
    /// The size of that window's client area.
    TPoint EditorSize() const;
    TPoint EditorPosition() const;

private:
    TSharedView View(int shareIndex) const;
    void RefreshAllSharePointers();
    /// Answers the first argument of the reply, or 0 without one.
    std::int64_t Ask(TWrapperRequest request, std::int64_t argument = 0);

    mutable TCriticalSection FViewLock;
    std::array<TSharedView, CallbackDataShare + 1> FViews;
};

/// A window handle has 32 significant bits, and so survives between processes of different bit size.
inline std::int64_t WindowToArg(HWND window) {
    return reinterpret_cast<std::intptr_t>(window);
}
inline HWND ArgToWindow(std::int64_t argument) {
    return reinterpret_cast<HWND>(static_cast<std::intptr_t>(argument));
}

} // namespace rb
