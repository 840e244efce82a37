// Sending messages, waiting for replies, and handling what has arrived.

#include "plugin/ipc/Bridge.h"
#include "plugin/ipc/InterProcessPipe.h"
#include "runtime/Exceptions.h"
#include "runtime/Format.h"

#include <algorithm>
#include <mutex>

namespace rb {
namespace {

/// How long a waiting thread goes without checking that the peer is alive.
constexpr TMilliseconds WaitSlice = 300;

/// Waits like WaitForSingleObject, but answers the window messages that other threads send meanwhile.
DWORD WaitAnsweringSentMessages(HANDLE object, TMilliseconds timeout) {
    const DWORD woken = MsgWaitForMultipleObjects(1, &object, FALSE, timeout, QS_SENDMESSAGE);
    if (woken != WAIT_OBJECT_0 + 1)
        return woken;
    MSG message;
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    return WAIT_OBJECT_0;
}

} // namespace

TBridgeMessagePtr TBridge::NewMessage(const TBridgeMessageHeader& header, int shareIndex) {
    TBridgeMessagePtr message = FShares.at(shareIndex)->AcquireMessage();
    if (message)
        message->Header() = header;
    return message;
}

bool TBridge::Send(const TBridgeMessageHeader& header, int shareIndex) {
    const TBridgeMessagePtr message = NewMessage(header, shareIndex);
    return message && SendMessage(shareIndex, *message);
}

bool TBridge::SendHello() {
    return Send({.Code = BridgeMsgHello, .Flags = ForOwnerThread});
}

bool TBridge::SendHelloAck() {
    return Send({.Code = BridgeMsgHelloAck, .Flags = AwaitsReply | ForOwnerThread});
}

bool TBridge::SendDisconnect() {
    return Send({.Code = BridgeMsgDisconnect, .Flags = ForOwnerThread});
}

std::int32_t TBridge::NextRequestId() {
    const TLock lock(FLock);
    auto* const counter = FRequestCounter.As<std::int32_t>();
    return counter ? ++std::atomic_ref(*counter) : 0;
}

bool TBridge::SendMessage(int shareIndex, TBridgeMessage& message) {
    TBridgeMessageHeader& header = message.Header();
    if (!FConnected && header.Code != BridgeMsgHello)
        return false;
    TInterProcessPipe* const pipe = Share(shareIndex) ? Share(shareIndex)->Writer() : nullptr;
    if (!pipe || pipe->Aborted())
        return false;

    const bool awaitsReply = header.Flags & AwaitsReply;
    const TMilliseconds timeout = header.Code == BridgeMsgNoWait ? 0 : Forever;
    if (header.Code != BridgeMsgReply)
        header.RequestId = awaitsReply ? NextRequestId() : 0;
    if (!awaitsReply)
        return pipe->Write(message.Item(), timeout) > 0;

    // The lock keeps a reply from being copied over the request before all of it is in the ring.
    const std::int32_t requestId = header.RequestId;
    std::unique_lock lock(FLock);
    TWaitingThreadInfo& thread = RegisterAwaitedReply(message);
    const bool written = pipe->Write(message.Item(), timeout) > 0;
    lock.unlock();
    if (written && WaitForReply(thread, shareIndex, requestId))
        return true;

    lock.lock();
    thread.Forget(message);
    return thread.TakeArrived(requestId);
}

TWaitingThreadInfo& TBridge::WaitingThread(DWORD threadId) {
    const TLock lock(FLock);
    return FWaitingThreads.try_emplace(threadId, threadId).first->second;
}

TWaitingThreadInfo& TBridge::RegisterAwaitedReply(TBridgeMessage& request) {
    const TLock lock(FLock);
    TWaitingThreadInfo& thread = WaitingThread(GetCurrentThreadId());
    thread.Await(request);
    return thread;
}

TWaitingThreadInfo& TBridge::FindWaitingThread(TBridgeMessage& message, DWORD targetThreadId) {
    const TLock lock(FLock);
    if (message.Header().Code == BridgeMsgReply) {
        for (auto& [id, thread] : FWaitingThreads) {
            if (thread.Awaits(message.Header().RequestId))
                return thread;
        }
    }
    return WaitingThread(targetThreadId);
}

DWORD TBridge::WaitForInbox(const TWaitingThreadInfo& thread) const {
    const HANDLE event = thread.InboxEvent.Handle();
    return FPeerSharesWindows && &thread == &FOwner ? WaitAnsweringSentMessages(event, WaitSlice)
                                                    : WaitForSingleObject(event, WaitSlice);
}

bool TBridge::WaitForReply(TWaitingThreadInfo& thread, int shareIndex, std::int32_t requestId) {
    for (;;) {
        const DWORD woken = WaitForInbox(thread);
        if (!FConnected || woken == WAIT_FAILED || (woken == WAIT_TIMEOUT && PeerProcessExited()))
            return false;
        // This may be the processing thread, which would have prompted the owner, and the reply may depend on that.
        if (&thread != &FOwner && FOwner.HasMail())
            FWindow.Post(PM_ProcessMessages);
        ProcessMessagesInThread(thread, shareIndex);
        const TLock lock(FLock);
        if (thread.TakeArrived(requestId))
            return true;
    }
}

void TBridge::HandOverToOwner(TBridgeMessage& message) {
    TBridgeMessagePtr copy = NewMessage({});
    std::ranges::copy(message.Item(), copy->Item().begin());
    copy->Header().Flags |= ForOwnerThread;
    message.Header().Flags &= ~AwaitsReply;
    FOwner.AddToInbox(std::move(copy));
    FOwner.InboxEvent.Set();
    FWindow.Post(PM_ProcessMessages);
}

void TBridge::ProcessOwnerInbox() {
    // The event is never reset, so this waits only until the owner thread has made its first pass.
    if (FWindow.Post(PM_ProcessMessages))
        FOwnerDone.Wait();
    else
        Log(Format(L"PostMessage(PM_ProcessMessages) failed. Error = %.8x", GetLastError()), RoutineLog);
}

void TBridge::ProcessMessagesInThread(TWaitingThreadInfo& thread, int shareIndex) {
    try {
        while (const TBridgeMessagePtr message = thread.TakeFromInbox())
            ProcessMessage(thread, shareIndex, *message);
    } catch (...) {
        Log(Format(L"EXCEPTION (ProcessMessagesInThread idx=%d): %s", shareIndex, ExceptionMessage()), RoutineLog);
        Disconnect(TDisconnectReason::Exception);
    }
    if (&thread == &FOwner)
        FOwnerDone.Set();
}

void TBridge::ProcessMessage(TWaitingThreadInfo& thread, int shareIndex, TBridgeMessage& message) {
    if (message.Header().Code == BridgeMsgReply) {
        const TLock lock(FLock);
        thread.AcceptReply(message);
        return;
    }
    FollowConnectionMessage(message.Header().Code);
    OnMessage(shareIndex, message);
    if (message.Header().Flags & AwaitsReply) {
        message.MakeReply();
        SendMessage(shareIndex, message);
    }
}

} // namespace rb
