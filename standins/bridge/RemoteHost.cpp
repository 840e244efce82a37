#include "bridge/RemoteHost.h"

#include "runtime/Scope.h"

#include <utility>

namespace rb {

void TRemoteHost::LockPlugin(bool enter) {
    if (enter) {
        FPluginLock.lock();
        FLockingThread = GetCurrentThreadId();
        ++FLockDepth;
    } else if (FLockingThread == GetCurrentThreadId()) {
        if (--FLockDepth == 0)
            FLockingThread = 0;
        FPluginLock.unlock();
    }
}

void TRemoteHost::RunCall(TPluginCall purpose, TMethod<void()> work) {
    TCallInProgress call{purpose, {}};
    {
        LockPlugin(true);
        const TFinally unlock([this] { LockPlugin(false); });
        const TScopedValue current(FCall, &call);
        work();
    }
    // Awaited, so that the proxy hears of it while it is still setting the parameter.
    for (const auto& [index, value] : call.Automation)
        FBridge.Send({.Code = WrapperCbParamChanged, .Flags = AwaitsReply, .Arg1 = index, .Arg2 = FloatToArg(value)});
    if (!CurrentCall())
        DeliverData(purpose == TPluginCall::Block ? ProcessShare : MessageShare);
}

TRemoteHost::TCallInProgress* TRemoteHost::CurrentCall() const {
    return FLockingThread == GetCurrentThreadId() ? FCall : nullptr;
}

bool TRemoteHost::IsInside(TPluginCall purpose) const {
    return CurrentCall() && CurrentCall()->Purpose == purpose;
}

void TRemoteHost::Tell(TWrapperCallback callback, std::int64_t first, std::int64_t second) {
    FBridge.Send({.Code = callback, .Flags = ForOwnerThread, .Arg1 = first, .Arg2 = second});
}

void TRemoteHost::ParamAutomated(int index, float value) {
    // Some plugins can name a program only by switching to it and back.
    if (IsInside(TPluginCall::Describe))
        return;
    if (const TPluginDescription description = FBridge.Description();
        index >= 0 && index < std::ssize(description.Params))
        description.Params[index].Value = value;

    if (IsInside(TPluginCall::Block))
        FOutputEvents.Add(
            {.Kind = TBridgeEventKind::ParamChange, .Data = index, .Value = std::bit_cast<std::int32_t>(value)});
    else if (IsInside(TPluginCall::SetParameter))
        FCall->Automation.emplace_back(index, value);
    else
        Tell(WrapperCbParamChanged, index, FloatToArg(value));
}

void TRemoteHost::InfoChanged(int flags, bool, std::int32_t) {
    // Describing that again would never end.
    if (IsInside(TPluginCall::Describe))
        return;
    NoteChanges((flags & InfoPrograms ? ChangedPrograms : 0) | (flags & InfoParams ? ChangedParams : 0) |
                (flags & InfoKeyNames ? ChangedKeyNames : 0));
}

void TRemoteHost::NoteChanges(std::int32_t changes) {
    if (changes != 0 && FChanges.fetch_or(changes) == 0)
        OnChangesPending();
}

void TRemoteHost::MidiOut(std::uint32_t message, bool raw, std::int32_t) {
    FOutputEvents.Add({.Kind = TBridgeEventKind::Midi, .Data = static_cast<std::int32_t>(message), .Value = raw});
}

std::int32_t TRemoteHost::NoteOnOut(int bus, std::int32_t noteID, float, float pitch, std::uint8_t velocity,
                                    std::uint8_t channel, int length, std::int32_t flags, int sampleOffset,
                                    std::int32_t) {
    FOutputEvents.Add(
        MakeNoteEvent(TBridgeEventKind::NoteOn, bus, noteID, pitch, velocity, channel, length, flags, sampleOffset));
    return noteID;
}

void TRemoteHost::NoteOffOut(int bus, std::int32_t noteID, float pitch, std::uint8_t velocity, std::uint8_t channel,
                             std::int32_t flags, int sampleOffset) {
    FOutputEvents.Add(
        MakeNoteEvent(TBridgeEventKind::NoteOff, bus, noteID, pitch, velocity, channel, 0, flags, sampleOffset));
}

void TRemoteHost::ShowHint(std::wstring_view text, bool asStatus) {
    const TBridgeMessagePtr message =
        FBridge.NewMessage({.Code = WrapperCbShowHint, .Flags = ForOwnerThread, .Arg1 = asStatus});
    message->WriteText(text);
    FBridge.SendMessage(MessageShare, *message);
}

std::int32_t TRemoteHost::ConvertTime(TTimeConversion direction, std::int32_t value) {
    const TWrapperCallback callback =
        direction == TTimeConversion::TicksToSamples ? WrapperCbConvertTimeMode1 : WrapperCbConvertTimeMode0;
    const TBridgeMessagePtr message = FBridge.NewMessage({.Code = callback, .Flags = AwaitsReply, .Arg1 = value});
    return FBridge.SendMessage(MessageShare, *message) ? static_cast<std::int32_t>(message->Header().Arg1) : 0;
}

int TRemoteHost::ShowMessageBox(std::wstring_view text, int flags) {
    const TBridgeMessagePtr message = FBridge.NewMessage({.Code = WrapperCbShowMessage, .Arg1 = flags});
    message->WriteText(text);
    return AskUnlocked(*message) ? static_cast<int>(message->Header().Arg1) : 0;
}

bool TRemoteHost::GetParamMenuEntry(int paramIndex, int entryIndex, TParamMenuEntry& entry) {
    const TBridgeMessagePtr message =
        FBridge.NewMessage({.Code = WrapperCbGetParamMenuEntry, .Arg1 = paramIndex, .Arg2 = entryIndex});
    message->WriteText({});
    FMenuCaption = AskUnlocked(*message) ? ToUtf8(message->ReadText()) : std::string();
    entry = {};
    if (!FMenuCaption.empty())
        entry = {FMenuCaption.c_str(), static_cast<std::int32_t>(message->Header().Arg1)};
    return entry.Caption != nullptr;
}

bool TRemoteHost::AskUnlocked(TBridgeMessage& question) {
    // The host's GUI thread may be the very one that is waiting for this block.
    if (IsInside(TPluginCall::Block)) {
        question.Header().Flags = AwaitsReply;
        return FBridge.SendMessage(MessageShare, question);
    }

    // A message box keeps the host's timers running, and their requests need the plugin.
    const int depth = FLockingThread == GetCurrentThreadId() ? FLockDepth : 0;
    TCallInProgress* const call = depth > 0 ? std::exchange(FCall, nullptr) : nullptr;
    for (int level = 0; level < depth; ++level)
        LockPlugin(false);
    question.Header().Flags = AwaitsReply | ForOwnerThread;
    const bool answered = FBridge.SendMessage(MessageShare, question);
    for (int level = 0; level < depth; ++level)
        LockPlugin(true);
    if (depth > 0)
        FCall = call;
    return answered;
}

void TRemoteHost::ParamMenuCommand(int paramIndex, int entryIndex) {
    Tell(WrapperCbParamMenuCommand, paramIndex, entryIndex);
}

bool TRemoteHost::CanResizeEditor() {
    return FBridge.Description().Get(&TDescriptionHeader::HostFlags) & HostResizesEditors;
}

bool TRemoteHost::RequestEditorSize(int, int) {
    return CanResizeEditor();
}

void TRemoteHost::SysExOut(int port, int length, const void* data) {
    QueueData({.Code = WrapperCbSysExOut, .Arg1 = port, .Arg2 = length}, data, length);
}

void TRemoteHost::VendorData(const void* record) {
    if (record)
        QueueData({.Code = WrapperCbVendorData}, record, static_cast<const TVendorDataHeader*>(record)->Size());
}

void TRemoteHost::QueueData(const TBridgeMessageHeader& header, const void* data, std::int64_t size) {
    if (!data || size <= 0)
        return;
    {
        const auto* const bytes = static_cast<const std::uint8_t*>(data);
        const TLock lock(FDataLock);
        FDataCallbacks.push_back({header, {bytes, bytes + size}});
    }
    if (!CurrentCall())
        DeliverData(MessageShare);
}

void TRemoteHost::DeliverData(int shareIndex) {
    {
        // Whoever is delivering already will find the rest; waiting for it could mean waiting for this very thread.
        const TLock lock(FDataLock);
        if (FDataCallbacks.empty() || std::exchange(FDelivering, true))
            return;
    }
    while (std::optional<TDataCallback> callback = NextDataCallback()) {
        const TSharedView share = FBridge.ViewOfAtLeast(CallbackDataShare, std::ssize(callback->Data), false);
        if (!share.Base())
            continue;
        std::ranges::copy(callback->Data, share.Base());
        // A send on the process share waits for the handler by itself.
        callback->Header.Flags = shareIndex == ProcessShare ? 0 : AwaitsReply;
        FBridge.Send(callback->Header, shareIndex);
    }
}

std::optional<TRemoteHost::TDataCallback> TRemoteHost::NextDataCallback() {
    const TLock lock(FDataLock);
    FDelivering = !FDataCallbacks.empty();
    if (!FDelivering)
        return std::nullopt;
    TDataCallback next = std::move(FDataCallbacks.front());
    FDataCallbacks.pop_front();
    return next;
}

} // namespace rb
