/*
 * Turns the proxy's calls into messages for the bridge program and keeps the current mapping of
 * each wrapper share. Requests go out through Send, or through Ask when an answer is wanted, while
 * bulk data such as audio, events and state bytes lies in shares of its own. A block needs
 * PrepareProcessShare first, then its data, then ProcessBlock. Opening, connecting and resizing
 * refresh the table of views, which a lock guards, so a view taken before a request can be out of
 * date after it.
 */
#include "plugin/bridge/WrapperBridge.h"

#include "plugin/bridge/WrapperProcessShare.h"
#include "runtime/WinGeometry.h"

#include <cstring>
#include <utility>

namespace rb {
namespace {

constexpr std::int64_t InitialShareSize = 65'536;

// RefreshAllSharePointers walks this table too, so a share added here also gets a view. FViews
// ends at CallbackDataShare, so a higher index needs a longer array.
constexpr TBridgeShareEntry WrapperShares[] = {
    {DescriptionShare, InitialShareSize, 0, CreateShare<TBridgeDataShare>},
    {ProcessShare, BridgeHeaderSize, 16, CreateShare<TBridgeWrapperProcessShare>},
    {BlockShare, InitialShareSize, 0, CreateShare<TBridgeDataShare>},
    {StateShare, InitialShareSize, 0, CreateShare<TBridgeDataShare>},
    {CallbackDataShare, 1024, 0, CreateShare<TBridgeDataShare>},
};

constexpr std::int32_t OwnerRequest = AwaitsReply | ForOwnerThread;

// The peer counts one byte of the audio as part of the header, which leaves the events unaligned.
constexpr std::int64_t BlockPrefixSize = sizeof(TBlockHeader) + 1;
constexpr int SpareFrames = 128;
constexpr int BlockSizeGranularity = 32;

} // namespace

TWrapperBridge::TWrapperBridge(const std::wstring& name, DWORD ownerThreadId)
    : TBridge(name, WrapperPayloadSize, ownerThreadId) {
    AddShares(WrapperShares);
}

bool TWrapperBridge::OpenShares() {
    const bool open = TBridge::OpenShares();
    RefreshAllSharePointers();
    return open;
}

void TWrapperBridge::DoConnected() {
    TBridge::DoConnected();
    RefreshAllSharePointers();
}

void TWrapperBridge::OnShareResized(int shareIndex) {
    // The new view is in the table before the base class goes on with the resize.
    RefreshSharePointers(shareIndex);
    TBridge::OnShareResized(shareIndex);
}

void TWrapperBridge::RefreshAllSharePointers() {
    for (const TBridgeShareEntry& entry : WrapperShares)
        RefreshSharePointers(entry.Index);
}

void TWrapperBridge::RefreshSharePointers(int shareIndex) {
    // The lock keeps View from copying a half-replaced view. Without a share the old view stays.
    const TLock lock(FViewLock);
    if (const TBridgeShare* const share = Share(shareIndex))
        FViews[shareIndex] = share->View();
}

TSharedView TWrapperBridge::View(int shareIndex) const {
    const TLock lock(FViewLock);
    return FViews[shareIndex];
}

TSharedView TWrapperBridge::ViewOfAtLeast(int shareIndex, std::int64_t size, bool keepContent) {
    // Without a connection nothing is enlarged, and the share as it is must do. The view below
    // comes from the share itself, not from the table.
    if (Connected())
        EnsureShareSize(shareIndex, size, keepContent);
    TSharedView view = Share(shareIndex)->View();
    return view.Size() >= size ? std::move(view) : TSharedView();
}

std::int64_t TWrapperBridge::PrepareProcessShare(int frames, std::int64_t channels, int eventCount) {
    // For 512 frames, 4 channels and 10 events, the spare frames make the stride 640, so the audio
    // takes 640 * 4 * 4 = 10240 bytes. The events start at 181 + 10240 = 10421 and end at 10861,
    // which rounds up to 10880.
    const std::int64_t audioSize = BlockStride(std::int64_t{frames} + SpareFrames) * sizeof(float) * channels;
    const std::int64_t eventOffset = BlockPrefixSize + audioSize;
    const std::int64_t size =
        RoundUp(eventOffset + eventCount * std::int64_t{sizeof(TBridgeEvent)}, BlockSizeGranularity);
    // The header holds the event offset in 32 bits. The offset is never above the size, so this
    // check covers the cast further down too.
    if (frames < 0 || !std::in_range<std::int32_t>(size))
        return 0;

    const TSharedView before = BlockView();
    const TSharedView block = before.Size() >= size ? before : ViewOfAtLeast(BlockShare, size, false);
    auto* const header = block.As<TBlockHeader>();
    if (!header)
        return 0;
    // An enlarged share comes without its content, so the start of the header is carried over by
    // hand from the view that was taken before.
    if (block.Base() != before.Base())
        std::copy_n(before.Base(), std::min(before.Size(), BlockPrefixSize), block.Base());
    header->EventOffset = static_cast<std::int32_t>(eventOffset);
    header->EventCount = eventCount;
    return size;
}

bool TWrapperBridge::ProcessBlock() {
    // No AwaitsReply here: the process share itself holds the sender until the handler has
    // finished.
    return Send({.Code = WrapperMsgProcess}, ProcessShare);
}

std::int64_t TWrapperBridge::Ask(TWrapperRequest request, std::int64_t argument) {
    const TBridgeMessagePtr message = NewMessage({.Code = request, .Flags = OwnerRequest, .Arg1 = argument});
    // The answer comes back in the same message. A failed send and an answer of 0 look alike, so
    // callers take 0 as failure or as nothing to fetch.
    return SendMessage(MessageShare, *message) ? message->Header().Arg1 : 0;
}

bool TWrapperBridge::LoadPlugin() {
    return Ask(WrapperMsgLoad) == 1;
}

void TWrapperBridge::UnloadPlugin() {
    BeginDestroying();
    Send({.Code = WrapperMsgUnload, .Flags = OwnerRequest});
}

std::int64_t TWrapperBridge::GetState(TStateKind kind) {
    return Ask(WrapperMsgGetState, static_cast<std::int32_t>(kind));
}

void TWrapperBridge::SetState(TStateKind kind, std::int64_t size) {
    Send({.Code = WrapperMsgSetState, .Flags = OwnerRequest, .Arg1 = static_cast<std::int32_t>(kind), .Arg2 = size});
}

void TWrapperBridge::SetConfig(bool active, const TBridgeConfig& config) {
    const TBridgeMessagePtr message = NewMessage({.Code = WrapperMsgSetConfig, .Flags = AwaitsReply, .Arg1 = active});
    // The record travels as raw bytes, and its 120 bytes fit the payload of 1996.
    std::memcpy(message->Payload().data(), &config, sizeof config);
    SendMessage(MessageShare, *message);
}

void TWrapperBridge::PluginCommand(std::int32_t command) {
    Send({.Code = WrapperMsgPluginCommand, .Flags = AwaitsReply, .Arg1 = command});
}

void TWrapperBridge::RefreshInfo(std::uint32_t parts) {
    Send({.Code = WrapperMsgRefreshInfo, .Flags = AwaitsReply, .Arg1 = parts});
}

void TWrapperBridge::ResetPlugin() {
    Send({.Code = WrapperMsgReset, .Flags = AwaitsReply});
}

void TWrapperBridge::SyncEditorParams() {
    Send({.Code = WrapperMsgSyncEditorParams, .Flags = OwnerRequest});
}

void TWrapperBridge::SelectProgram(int index) {
    Send({.Code = WrapperMsgSelectProgram, .Flags = OwnerRequest, .Arg1 = index});
}

void TWrapperBridge::SetProgramName(int index, std::wstring_view name) {
    const TBridgeMessagePtr message =
        NewMessage({.Code = WrapperMsgSetProgramName, .Flags = OwnerRequest, .Arg1 = index});
    message->WriteText(name);
    SendMessage(MessageShare, *message);
}

// The value travels as its bits, so 1.0 becomes 0x3F800000 in Arg2 and loses no precision.
void TWrapperBridge::SetParameter(int index, float value, std::uint32_t flags) {
    Send({.Code = WrapperMsgSetParameter,
          .Flags = AwaitsReply,
          .Arg1 = index,
          .Arg2 = FloatToArg(value),
          .Arg3 = flags});
}

bool TWrapperBridge::Query(std::int32_t value) {
    return Ask(WrapperMsgQuery, value) == 1;
}

void TWrapperBridge::ReportProcessException() {
    // Sent without waiting for a reply, because the process thread calls this while the sender of
    // its own message is still held.
    Send({.Code = WrapperCbProcessError});
}

void TWrapperBridge::OpenEditor(HWND parent, TEditorMode mode, TPoint position) {
    const TPluginDescription description = Description();
    // Parent and position are in the description before the request goes out, so the peer can read
    // them as it opens the editor.
    description.Set(&TDescriptionHeader::EditorParent, WindowToArg(parent));
    description.Set(&TDescriptionHeader::EditorLeft, position.X);
    description.Set(&TDescriptionHeader::EditorTop, position.Y);
    SetPeerSharesWindows(true);
    Send({.Code = WrapperMsgOpenEditor,
          .Flags = OwnerRequest,
          .Arg1 = WindowToArg(parent),
          .Arg2 = static_cast<std::uint32_t>(mode)});
}

void TWrapperBridge::CloseEditor() {
    Send({.Code = WrapperMsgCloseEditor, .Flags = OwnerRequest});
    // Only after the request to close, the reverse of the order in OpenEditor.
    SetPeerSharesWindows(false);
    const TPluginDescription description = Description();
    description.Set(&TDescriptionHeader::EditorParent, 0);
    description.Set(&TDescriptionHeader::EditorLeft, 0);
    description.Set(&TDescriptionHeader::EditorTop, 0);
}

void TWrapperBridge::EditorCommand(std::int32_t command) {
    Send({.Code = WrapperMsgEditorCommand, .Flags = OwnerRequest, .Arg1 = command});
}

void TWrapperBridge::EditorIdle() {
    Send({.Code = WrapperMsgEditorIdle});
}

HWND TWrapperBridge::EditorWindow() const {
    return ArgToWindow(Description().Get(&TDescriptionHeader::EditorWindow));
}

TPoint TWrapperBridge::EditorSize() const {
    TRect client;
    // A client rectangle starts at 0, 0, so its right and bottom are the size. Without a window
    // the call fails and the size is empty.
    return GetClientRect(EditorWindow(), AsWin(client)) ? TPoint{client.Right, client.Bottom} : TPoint{};
}

TPoint TWrapperBridge::EditorPosition() const {
    const TPluginDescription description = Description();
    return {description.Get(&TDescriptionHeader::EditorLeft), description.Get(&TDescriptionHeader::EditorTop)};
}

} // namespace rb
