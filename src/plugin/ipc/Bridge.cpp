// The life of a bridge: its shares, its connection and its end. BridgeMessaging.cpp has what travels over it.

#include "plugin/ipc/Bridge.h"

#include "plugin/ipc/BridgeMessageShare.h"
#include "runtime/Format.h"
#include "runtime/MainThread.h"
#include "runtime/System.h"

#include <algorithm>
#include <utility>

namespace rb {

std::wstring MakeBridgeName() {
    static constinit std::atomic<int> bridgeCount = 0;
    return Format(L"%s%d", GuidToString(CreateGuid()), ++bridgeCount);
}

TBridge::TBridge(const std::wstring& name, int payloadSize, DWORD ownerThreadId)
    : FIsClient(!name.empty()), FName(FIsClient ? name : MakeBridgeName()),
      FOwner(WaitingThread(ownerThreadId != 0 ? ownerThreadId : GetCurrentThreadId())) {
    const TBridgeShareEntry entries[] = {
        {MessageShare, BridgeHeaderSize + payloadSize, 16, CreateShare<TBridgeMessageShare>},
        {CounterShare, sizeof(std::int32_t), 0, CreateShare<TBridgeDataShare>},
        {PingShare, BridgeHeaderSize, 4, CreateShare<TBridgePingShare>},
    };
    AddShares(entries);
}

TBridge::~TBridge() {
    Close();
}

void TBridge::Close() {
    if (std::exchange(FClosed, true))
        return;
    Log(L"TBridge.Destroy", ProminentLog);
    BeginDestroying();
    Disconnect(TDisconnectReason::Destroyed);
    FOwnerDone.Set();
    // The ping thread aborts all shares, so it must be gone before any of them loses its pipes.
    Share(PingShare)->Close();
    for (auto share = FShares.rbegin(); share != FShares.rend(); ++share)
        (*share)->Close();
    CancelQueued(this);
}

void TBridge::AddShares(std::span<const TBridgeShareEntry> entries) {
    for (const TBridgeShareEntry& entry : entries)
        FShares.push_back(entry.Create(*this, FIsClient, entry));
}

TBridgeShare* TBridge::Share(int index) const {
    return index >= 0 && index < std::ssize(FShares) ? FShares[index].get() : nullptr;
}

bool TBridge::OpenShares() {
    bool allOpen = true;
    for (const auto& share : FShares)
        allOpen = share->Open() && allOpen;
    if (!allOpen)
        return false;

    const TSharedView counter = Share(CounterShare)->View();
    *counter.As<std::int32_t>() = 0;
    BindRequestCounter(counter);
    FSharesOpen = true;
    if (FIsClient)
        SendHello();
    return true;
}

void TBridge::AbortShares() {
    for (const auto& share : FShares)
        share->Abort();
}

void TBridge::BindRequestCounter(TSharedView counter) {
    const TLock lock(FLock);
    FRequestCounter = std::move(counter);
}

bool TBridge::ResizeShare(int index, std::int64_t size, bool keepContent) {
    TBridgeShare* const share = Share(index);
    if (!share || !share->CanResize())
        return false;
    std::vector<std::uint8_t> content;
    if (keepContent) {
        const TSharedView old = share->View();
        content.assign(old.Bytes().begin(), old.Bytes().end());
    }

    // The name stands for the old block until both sides have closed it.
    share->Close();
    const bool agreed = Send({.Code = BridgeMsgResizeShare, .Flags = AwaitsReply, .Arg1 = index, .Arg2 = size});
    if (agreed)
        share->Resize(size);
    const bool reopened = share->Open();

    const TSharedView view = share->View();
    std::copy_n(content.begin(), std::min(content.size(), view.Bytes().size()), view.Base());
    OnShareResized(index);
    return agreed && reopened;
}

bool TBridge::EnsureShareSize(int index, std::int64_t size, bool keepContent) {
    const TBridgeShare* const share = Share(index);
    return share && share->View().Size() < size && ResizeShare(index, size, keepContent);
}

void TBridge::OnShareResized(int shareIndex) {
    if (shareIndex == CounterShare)
        BindRequestCounter(Share(CounterShare)->View());
    ShareResizedHandler(*this, shareIndex);
}

void TBridge::SetPeerProcess(TKernelHandle process) {
    FPeerProcess = std::move(process);
}

bool TBridge::PeerProcessExited() const {
    DWORD exitCode = STILL_ACTIVE;
    return (FConnected || FIsClient) && FPeerProcess && GetExitCodeProcess(FPeerProcess.get(), &exitCode) &&
           exitCode != STILL_ACTIVE;
}

void TBridge::ReportPeerLost() {
    // A client watches from the start, while later shares may still be opening.
    if (!FSharesOpen)
        return;
    AbortShares();
    FWindow.Post(PM_PeerLost);
}

void TBridge::WaitForConnection(TMilliseconds timeout) {
    const ULONGLONG start = GetTickCount64();
    while (!FConnected && !FDisconnected && GetTickCount64() - start < timeout && WaitForInbox(FOwner) != WAIT_FAILED)
        ProcessMessagesInThread(FOwner, MessageShare);
}

void TBridge::FollowConnectionMessage(std::int32_t code) {
    const bool mayConnect = FSharesOpen && !FDisconnected;
    if (code == BridgeMsgHello && mayConnect && !FConnected) {
        DoConnected();
        SendHelloAck();
    } else if (code == BridgeMsgHelloAck && mayConnect) {
        DoConnected();
    } else if (code == BridgeMsgDisconnect && !FDestroying) {
        Disconnect(TDisconnectReason::PeerLeft);
    }
}

void TBridge::DoConnected() {
    Log(L"DoConnected", RoutineLog);
    FConnected = true;
    FDestroying = false;
    ConnectedHandler(*this);
    for (const auto& share : FShares)
        share->OnConnected();
}

void TBridge::Disconnect(TDisconnectReason reason) {
    Log(Format(L"Disconnect - reason=%d", reason), RoutineLog);
    if (reason == TDisconnectReason::Destroyed || reason == TDisconnectReason::Exception)
        SendDisconnect();

    const bool wasConnected = FConnected.exchange(false);
    if (wasConnected) {
        FDisconnected = true;
        // Before the lock, which a sender may hold while it waits for room in the ring.
        AbortShares();
        AbandonWaitingThreads();
        BindRequestCounter({});
    }
    if (wasConnected || FIsClient)
        RunOnOwnerThread(TOwnerCall::Wait, [this, reason] { DoDisconnected(reason); });
}

void TBridge::AbandonWaitingThreads() {
    const TLock lock(FLock);
    for (auto& [id, thread] : FWaitingThreads)
        thread.Abandon();
}

void TBridge::DoDisconnected(TDisconnectReason reason) {
    Log(L"DoDisconnected", RoutineLog);
    DisconnectedHandler(*this, reason);
}

void TBridge::RunOnOwnerThread(TOwnerCall mode, std::function<void()> work) {
    if (GetCurrentThreadId() == OwnerThreadId())
        work();
    else if (mode == TOwnerCall::Queue)
        QueueOnMainThread(this, std::move(work));
    else
        RunOnMainThread(work);
}

void TBridge::PostUserMessage(std::uint32_t wParam, LPARAM lParam) {
    FWindow.Post(PM_UserMessage, wParam, lParam);
}

LRESULT TBridge::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (FClosed)
        return 0;
    if (message == PM_ProcessMessages) {
        ProcessMessagesInThread(FOwner, MessageShare);
        FOwner.InboxEvent.Set();
    } else if (message == PM_PeerLost) {
        Disconnect(TDisconnectReason::PeerLost);
    } else if (message == PM_UserMessage) {
        OnPostedMessage(static_cast<std::uint32_t>(wParam), lParam);
    }
    return 0;
}

} // namespace rb
