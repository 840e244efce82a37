#pragma once

#include "plugin/ipc/BridgeMessageShare.h"

namespace rb {

/// The channel for audio blocks, a share of a TWrapperBridge. It has no replies and no inboxes: a send returns when the
/// other side's handler has finished, which makes a block cost one event each way. One thread of each side may send.
class TBridgeWrapperProcessShare final : public TBridgeMessageShare {
public:
    using TBridgeMessageShare::TBridgeMessageShare;

protected:
    std::unique_ptr<TInterProcessPipe> CreateReader() override;
    std::unique_ptr<TInterProcessPipe> CreateWriter() override;
    std::unique_ptr<TBridgeShareThread> CreateReaderThread() override;
    std::unique_ptr<TBridgeProcessingThread> CreateProcessingThread() override { return nullptr; }
};

/// Runs the handler for each message of the process share; in the bridge program this is the audio thread.
/// After an exception it handles nothing more, but still releases every sender.
class TBridgeWrapperProcessThread final : public TBridgeShareThread {
public:
    explicit TBridgeWrapperProcessThread(TBridgeMessageShare& share)
        : TBridgeShareThread(share, L"TBridgeWrapperProcessThread") {}

protected:
    void Execute() override;

private:
    void ServeMessages();
    void Handle(TBridgeMessage& message);

    bool FFailed = false;
};

} // namespace rb
