#include "plugin/ipc/BridgeThreads.h"

#include "plugin/ipc/Bridge.h"
#include "plugin/ipc/BridgeMessageShare.h"
#include "runtime/Exceptions.h"
#include "runtime/Format.h"

#include <utility>

namespace rb {
namespace {

constexpr TMilliseconds PeerCheckInterval = 500;

bool IsGreeting(TBridgeMessage& message) {
    return message.Header().Code == BridgeMsgHello || message.Header().Code == BridgeMsgHelloAck;
}

} // namespace

TBridgeShareThread::TBridgeShareThread(TBridgeMessageShare& share, std::wstring_view place)
    : FShare(share), FBridge(share.Bridge()), FThread([this, place] { Run(place); }) {}

void TBridgeShareThread::Run(std::wstring_view place) {
    try {
        Execute();
    } catch (...) {
        FBridge.Log(Format(L"EXCEPTION (%s): %s", place, ExceptionMessage()), ProminentLog);
    }
}

void TBridgeShareThread::Stop() {
    FThread.Terminate();
    Interrupt();
    FThread.WaitFor();
}

void TBridgeShareThread::Interrupt() {
    FShare.Reader().Abort();
}

bool TBridgeShareThread::KeepsReading() const {
    return !Terminated() && !FShare.Reader().Aborted();
}

void TBridgeReaderThread::Execute() {
    FShare.FillPool();
    ReadMessages();
    FShare.ClearPool();
}

void TBridgeReaderThread::ReadMessages() {
    std::vector<TBridgeMessagePtr> heldUntilConnected;
    while (KeepsReading()) {
        TBridgeMessagePtr message = FShare.AcquireMessage();
        const bool received = FShare.Reader().Read(message->Item(), Forever) > 0;
        if (Terminated())
            return;

        const bool connected = FBridge.Connected();
        if (connected) {
            for (const TBridgeMessagePtr& held : heldUntilConnected)
                RouteMessage(*held);
            heldUntilConnected.clear();
        }
        if (received && (connected || IsGreeting(*message)))
            RouteMessage(*message);
        else if (received)
            heldUntilConnected.push_back(std::move(message));
    }
}

void TBridgeReaderThread::RouteMessage(TBridgeMessage& message) {
    if (message.Header().Code == BridgeMsgResizeShare) {
        ServeResize(message);
        return;
    }
    TBridgeProcessingThread& processing = *FShare.ProcessingThread();
    const DWORD target = message.Header().Flags & ForOwnerThread ? FBridge.OwnerThreadId() : processing.ThreadId();
    TWaitingThreadInfo& receiver = FBridge.FindWaitingThread(message, target);
    receiver.AddToInbox(message.AddRef());
    receiver.InboxEvent.Set();
    processing.QueueJob(receiver);
}

void TBridgeReaderThread::ServeResize(TBridgeMessage& request) {
    TBridgeShare* const share = FBridge.Share(static_cast<std::int32_t>(request.Header().Arg1));
    if (!share || !share->CanResize())
        return;
    share->Close();
    share->Resize(request.Header().Arg2);
    share->Open();
    FBridge.OnShareResized(share->Index());
    request.MakeReply();
    FBridge.SendMessage(FShare.Index(), request);
}

void TBridgePingThread::Execute() {
    FShare.FillPool();
    while (KeepsReading()) {
        FShare.Reader().Read(FShare.AcquireMessage()->Item(), PeerCheckInterval);
        if (!Terminated() && !FBridge.Disconnected() && FBridge.PeerProcessExited())
            FBridge.ReportPeerLost();
    }
    FShare.ClearPool();
}

void TBridgeProcessingThread::QueueJob(TWaitingThreadInfo& receiver) {
    if (TBridgeProcessingJob* const job = FJobs.NextWriteItem()) {
        job->Receiver = &receiver;
        FJobs.Publish(job);
        FJobEvent.Set();
    }
}

void TBridgeProcessingThread::Execute() {
    FBridge.WaitingThread(ThreadId());
    while (!Terminated() && WaitForJobs()) {
        while (TBridgeProcessingJob* const job = FJobs.NextReadItem())
            RunJob(*std::exchange(job->Receiver, nullptr));
    }
}

bool TBridgeProcessingThread::WaitForJobs() const {
    const HANDLE events[] = {FJobEvent.Handle(), FStopEvent.Handle()};
    return WaitForMultipleObjects(std::size(events), events, FALSE, Forever) == WAIT_OBJECT_0;
}

void TBridgeProcessingThread::RunJob(TWaitingThreadInfo& receiver) {
    if (FBridge.Disconnected())
        return;
    if (receiver.ThreadId == FBridge.OwnerThreadId())
        FBridge.ProcessOwnerInbox();
    else
        FBridge.ProcessMessagesInThread(receiver, FShare.Index());
    // The reader thread has woken the receiver already, which may have found its reply taken but not yet delivered.
    if (receiver.ThreadId != ThreadId())
        receiver.InboxEvent.Set();
}

} // namespace rb
