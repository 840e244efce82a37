#pragma once

#include "foundation/ItemRing.h"
#include "plugin/ipc/BridgeMessage.h"
#include "runtime/Thread.h"

namespace rb {

class TBridge;
class TBridgeMessageShare;
class TWaitingThreadInfo;

/// A thread of a message share. The share starts it when it opens, and stops it before destroying it.
class TBridgeShareThread : public TObject {
public:
    void Start() { FThread.Start(); }
    /// Ends the thread and waits for it.
    virtual void Stop();

    DWORD ThreadId() const { return FThread.ThreadId(); }

protected:
    /// An exception that leaves Execute is logged as having happened in `place`.
    TBridgeShareThread(TBridgeMessageShare& share, std::wstring_view place);

    virtual void Execute() = 0;
    /// Makes Execute notice that it is terminated; by default by aborting the inbound pipe.
    virtual void Interrupt();

    bool Terminated() const { return FThread.Terminated(); }
    /// Whether another read of the inbound pipe makes sense.
    bool KeepsReading() const;

    TBridgeMessageShare& FShare;
    TBridge& FBridge;

private:
    void Run(std::wstring_view place);

    TThread FThread;
};

/// Empties a share's inbound pipe into the inboxes of the threads that the messages are meant for.
/// It runs no handler itself, so replies and resizes get through whatever the other threads are busy with.
class TBridgeReaderThread : public TBridgeShareThread {
public:
    explicit TBridgeReaderThread(TBridgeMessageShare& share, std::wstring_view place = L"TBridgeReaderThread.Execute")
        : TBridgeShareThread(share, place) {}

protected:
    void Execute() override;

private:
    void ReadMessages();
    void RouteMessage(TBridgeMessage& message);
    void ServeResize(TBridgeMessage& request);
};

/// Notices the end of the peer's process: the only thing that frees threads which wait on a dead peer.
class TBridgePingThread final : public TBridgeReaderThread {
public:
    explicit TBridgePingThread(TBridgeMessageShare& share) : TBridgeReaderThread(share, L"TBridgePingThread.Execute") {}

protected:
    void Execute() override;
};

struct TBridgeProcessingJob : TLFFIFOItem {
    TWaitingThreadInfo* Receiver = nullptr;
};

/// Handles the messages that need no particular thread, and prompts the owner thread to handle its own.
class TBridgeProcessingThread final : public TBridgeShareThread {
public:
    explicit TBridgeProcessingThread(TBridgeMessageShare& share)
        : TBridgeShareThread(share, L"TBridgeProcessingThread.Execute") {}

    /// Has the receiver's inbox processed. Only for the share's reader thread.
    void QueueJob(TWaitingThreadInfo& receiver);

protected:
    void Execute() override;
    void Interrupt() override { FStopEvent.Set(); }

private:
    static constexpr int InitialJobCount = 64;

    bool WaitForJobs() const;
    void RunJob(TWaitingThreadInfo& receiver);

    TLFFIFO<TBridgeProcessingJob> FJobs{InitialJobCount};
    const TEvent FJobEvent;
    const TEvent FStopEvent{TResetMode::Manual};
};

} // namespace rb
