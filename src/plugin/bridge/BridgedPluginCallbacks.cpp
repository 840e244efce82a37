// What the bridge program tells or asks the host. None of its numbers is trusted.

#include "plugin/bridge/BridgedPlugin.h"

namespace rb {
namespace {

/// Posted to the bridge's window, to get onto the thread that may touch the editor.
constexpr std::uint32_t EditorResizedNotice = 0x1002;

} // namespace

// Serves the requests that make sense even while no plugin is loaded, and passes the rest on.
// Answers go back in the same message: a result replaces Arg1, so the argument is read into a
// local first.
void TBridgedPlugin::BridgeMessageHandler(TBridge&, int, TBridgeMessage& message) {
    TBridgeMessageHeader& header = message.Header();
    const auto first = static_cast<std::int32_t>(header.Arg1);
    switch (header.Code) {
    case WrapperCbShowMessage:
        header.Arg1 = Host.ShowMessageBox(message.ReadText(), first);
        break;
    case WrapperCbConvertTimeMode1:
        header.Arg1 = Host.ConvertTime(TTimeConversion::TicksToSamples, first);
        break;
    case WrapperCbConvertTimeMode0:
        header.Arg1 = Host.ConvertTime(TTimeConversion::SamplesToTicks, first);
        break;
    case WrapperCbShowHint:
        Host.ShowHint(message.ReadText(), header.Arg1 != 0);
        break;
    case WrapperCbEditorResized:
        // Only posts a notice; the resize itself follows in BridgePostedMessage, without a redraw.
        FBridge.PostUserMessage(EditorResizedNotice);
        break;
    case WrapperCbProcessError:
        Host.Op29(first);
        break;
    case WrapperCbVendorData:
        ForwardVendorData();
        break;
    default:
        // IsValid is false during loading and after a loss, so parameter and change reports from
        // those times are dropped.
        if (IsValid)
            HandleLoadedPluginCallback(message);
    }
}

void TBridgedPlugin::HandleLoadedPluginCallback(TBridgeMessage& message) {
    const TBridgeMessageHeader& header = message.Header();
    const auto first = static_cast<std::int32_t>(header.Arg1);
    const auto second = static_cast<std::int32_t>(header.Arg2);
    switch (header.Code) {
    case WrapperCbHostCall9:
        Host.Op9(first);
        break;
    case WrapperCbSysExOut:
        ForwardSysEx(first, second);
        break;
    case WrapperCbGetParamMenuEntry:
        AnswerParamMenuEntry(message);
        break;
    case WrapperCbParamMenuCommand:
        Host.ParamMenuCommand(first, second);
        break;
    case WrapperCbChanged:
        // Only the lowest bit of the second argument counts: it asks for a redraw of the editor.
        FollowChanges(first, second & 1);
        break;
    case WrapperCbParamChanged:
        // During a set only the index is marked and the reported value is not kept. Otherwise the
        // host hears of the change at once.
        if (!FAutomated.Defer(first))
            ForwardAutomation(first, ArgToFloat(second));
        break;
    default:
        break;
    }
}

void TBridgedPlugin::ForwardSysEx(int port, int length) {
    const TSharedView data = FBridge.CallbackDataView();
    // The length comes from the other process, so it must fit the view before the host reads that
    // many bytes. A length of 0 is passed on.
    if (length >= 0 && length <= data.Size())
        Host.SysExOut(port, length, data.Base());
}

void TBridgedPlugin::ForwardVendorData() {
    const TSharedView data = FBridge.CallbackDataView();
    const auto* const record = data.As<TVendorDataHeader>();
    // The order matters: the record must exist before it is read, and a negative count is refused
    // before Size() is compared with the view.
    if (record && record->ItemCount >= 0 && record->Size() <= data.Size())
        Host.VendorData(record);
}

void TBridgedPlugin::ForwardAutomation(int index, float value) {
    // With 8 parameters, 0 to 7 pass; anything else is dropped without a word to the host.
    if (index >= 0 && index < ParamCount)
        Host.ParamAutomated(index, value);
}

void TBridgedPlugin::AnswerParamMenuEntry(TBridgeMessage& message) {
    TBridgeMessageHeader& header = message.Header();
    TParamMenuEntry entry;
    // Both arguments are read here, before the flags overwrite Arg1. If there is no such entry,
    // Arg1 keeps its value and the text is empty.
    const bool exists = Host.GetParamMenuEntry(static_cast<int>(header.Arg1), static_cast<int>(header.Arg2), entry);
    if (exists)
        header.Arg1 = entry.Flags;
    message.WriteText(exists && entry.Caption ? FromUtf8(entry.Caption) : L"");
}

// The changes are a bit set, so one message can trigger several of these steps.
void TBridgedPlugin::FollowChanges(std::int32_t changes, bool redrawEditor) {
    if (changes & ChangedEditorSize)
        FollowEditorSize(redrawEditor);
    if (changes & ChangedIO)
        Host.IOChanged();
    if (changes & ChangedKeyNames)
        NotifyInfoChanged(InfoKeyNames, true);
    // The bridge program has described the new programs before it sent the news.
    if (changes & ChangedPrograms)
        RefreshProgramInfo(false);
    // Parameters and programs share one notification. It comes after RefreshProgramInfo, so that
    // whoever reacts to it finds the new ProgramCount.
    NotifyInfoChanged((changes & ChangedParams ? InfoParams : 0) | (changes & ChangedPrograms ? InfoPrograms : 0),
                      true);
    if (changes & ChangedLatency) {
        // Stored before the notification, so that listeners read the new latency.
        Latency = FBridge.Description().Get(&TDescriptionHeader::Latency);
        NotifyLatencyChanged();
    }
}

void TBridgedPlugin::FollowEditorSize(bool redraw) {
    // There may be no editor, for instance if the plugin has none; the host is told either way.
    if (TBaseAudioPluginEditor* const editor = GetEditor(0))
        editor->UpdateSize();
    Host.EditorResized(redraw);
}

void TBridgedPlugin::BridgePostedMessage(TBridge&, std::uint32_t wParam, LPARAM) {
    if (wParam == EditorResizedNotice)
        FollowEditorSize(false);
}

void TBridgedPlugin::BridgeDisconnected(TBridge& bridge, TDisconnectReason reason) {
    // Cleared before the owner hears of the loss, so that its handler already finds the plugin
    // invalid. Nothing here touches the proxy after that call.
    IsValid = false;
    BeingCreated = false;
    FEngineLost(*this, bridge, reason);
}

void TBridgedPlugin::BridgeLog(std::wstring_view text, TBridgeLogFlags flags) {
    Host.LogMessage(text, flags.Verbose, flags.Step, flags.Show);
}

} // namespace rb
