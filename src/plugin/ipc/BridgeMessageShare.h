#pragma once

#include "plugin/ipc/BridgeShare.h"
#include "plugin/ipc/BridgeThreads.h"
#include "plugin/ipc/InterProcessPipe.h"

namespace rb {

/// A two-way message channel: a pipe each way, a pool of message buffers, and the threads that take in what arrives.
/// Descendants choose other pipes and threads.
class TBridgeMessageShare : public TBridgeShare {
public:
    using TBridgeShare::TBridgeShare;
    ~TBridgeMessageShare() override { TBridgeMessageShare::Close(); }

    bool Open() override;
    /// Waits for the share's threads to end.
    void Close() override;
    void OnConnected() override;
    bool IsReady() const override;
    TBridgeMessagePtr AcquireMessage() override;
    void ReleaseMessage(TBridgeMessage* message) override;
    void Abort() override;
    TInterProcessPipe* Writer() const override { return FWriter.get(); }

    /// Adds `count` messages to the pool, or as many as the share table says.
    void FillPool(int count = 0);
    void ClearPool();

    /// For the share's own threads.
    TInterProcessPipe& Reader() const { return *FReader; }
    TBridgeProcessingThread* ProcessingThread() const { return FProcessingThread.get(); }

protected:
    virtual std::unique_ptr<TInterProcessPipe> CreateReader();
    virtual std::unique_ptr<TInterProcessPipe> CreateWriter();
    virtual std::unique_ptr<TBridgeShareThread> CreateReaderThread();
    /// May answer null.
    virtual std::unique_ptr<TBridgeProcessingThread> CreateProcessingThread();

private:
    std::unique_ptr<TBridgeMessage> TakePooledMessage();

    TCriticalSection FPoolLock;
    std::vector<std::unique_ptr<TBridgeMessage>> FPool;
    std::unique_ptr<TInterProcessPipe> FReader;
    std::unique_ptr<TInterProcessPipe> FWriter;
    std::unique_ptr<TBridgeShareThread> FReaderThread;
    std::unique_ptr<TBridgeProcessingThread> FProcessingThread;
};

/// The channel for the peer's pings, whose thread watches the peer's process.
class TBridgePingShare final : public TBridgeMessageShare {
public:
    using TBridgeMessageShare::TBridgeMessageShare;

protected:
    std::unique_ptr<TInterProcessPipe> CreateReader() override;
    std::unique_ptr<TInterProcessPipe> CreateWriter() override;
    std::unique_ptr<TBridgeShareThread> CreateReaderThread() override;
    std::unique_ptr<TBridgeProcessingThread> CreateProcessingThread() override { return nullptr; }
};

} // namespace rb
