// The owner's commands, each of which waits for the bridge program.

#include "plugin/bridge/BridgedPlugin.h"
#include "runtime/Scope.h"

namespace rb {

void TBridgedPlugin::Reset() {
    FBridge.ResetPlugin();
}

void TBridgedPlugin::SetActive(bool active) {
    TBaseAudioPlugin::SetActive(active);
    // The host flags are written before the config goes out, so they are in place when the peer
    // activates. The priority sent is the calling thread's own, not the cached one of the audio
    // thread.
    if (active)
        WriteHostFlags();
    FBridge.SetConfig(active, active ? FillConfig(GetThreadPriority(GetCurrentThread())) : TBridgeConfig());
}

void TBridgedPlugin::Idle() {
    if (FEditorRefreshPending.exchange(false))
        EditorsIdle(true);
}

void TBridgedPlugin::SendMakerCommand(std::int32_t command) {
    FBridge.PluginCommand(command);
}

bool TBridgedPlugin::EditorMouseWheel(int delta) {
    return FBridge.Query(delta);
}

void TBridgedPlugin::SetParamValue(int index, float value, bool refreshEditors, bool report) {
    {
        // The inner scope ends the set before the marked parameters are told to the host, and the
        // guard ends it also when SetParameter throws.
        FAutomated.BeginSet();
        const TFinally endSet([this] { FAutomated.EndSet(); });
        FBridge.SetParameter(index, value,
                             (refreshEditors ? SetParamRefreshesEditors : 0) | (report ? SetParamReports : 0));
        FRefreshEditorAfterBlock = NoOwnEditor;
    }
    // Searching on from the last index lets the loop end even if a parameter is marked again
    // meanwhile. With 2 and 5 marked, it takes 2, looks on from 3, takes 5, and finds none from 6.
    for (auto marked = FAutomated.TakeNext(0); marked; marked = FAutomated.TakeNext(*marked + 1))
        Host.ParamAutomated(*marked, GetParamValue(*marked));
}

void TBridgedPlugin::SyncEditorParams() {
    if (IsVST3Class(LoadInfo.PlugClass))
        FBridge.SyncEditorParams();
}

void TBridgedPlugin::SelectProgram(int index) {
    FBridge.SelectProgram(index);
    EditorsIdle(true);
}

void TBridgedPlugin::SetProgramName(int index, std::wstring& name, bool) {
    FBridge.SetProgramName(index, name);
}

void TBridgedPlugin::SaveRestoreState(TStream& stream, bool save) {
    if (save)
        SaveState(stream, TStateKind::Native);
    else
        RestoreState(stream, TStateKind::Native);
}

void TBridgedPlugin::LoadCubasePreset(TStream& stream) {
    RestoreState(stream, TStateKind::BankOrProgramFile);
}

void TBridgedPlugin::SaveCubasePreset(TStream& stream, bool bank) {
    SaveState(stream, bank ? TStateKind::SavedBank : TStateKind::SavedProgram);
}

void TBridgedPlugin::LoadVstPreset(TStream& stream) {
    RestoreState(stream, TStateKind::VstPresetFile);
}

void TBridgedPlugin::StoreStateSnapshot() {
    FSnapshot.Clear();
    SaveState(FSnapshot, TStateKind::Native);
    SetOption(poHasSnapshot, true);
}

void TBridgedPlugin::RestoreStateSnapshot() {
    if (!GetOption(poHasSnapshot))
        return;
    // RestoreState reads only from the position to the end, so the rewind is what lets the
    // snapshot be restored, and restored again.
    FSnapshot.SetPosition(0);
    RestoreState(FSnapshot, TStateKind::Native);
}

void TBridgedPlugin::SaveState(TStream& stream, TStateKind kind) {
    const std::int64_t size = FBridge.GetState(kind);
    // Taken after GetState, because the peer may have resized the share to fit. A size of 0, or
    // one past the mapping, writes nothing to the stream.
    const TSharedView share = FBridge.StateView();
    if (size > 0 && size <= share.Size())
        stream.WriteBuffer(share.Base(), size);
}

void TBridgedPlugin::RestoreState(TStream& stream, TStateKind kind) {
    // Takes the rest of the stream from its present position. The share's old content is about to
    // be overwritten, so it need not survive an enlargement.
    const std::int64_t size = stream.Remaining();
    const TSharedView share = FBridge.ViewOfAtLeast(StateShare, size, false);
    if (share.Base())
        FBridge.SetState(kind, stream.Read(share.Base(), size));
}

} // namespace rb
