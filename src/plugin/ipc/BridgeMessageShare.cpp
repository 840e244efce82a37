#include "plugin/ipc/BridgeMessageShare.h"

#include "plugin/ipc/MultiMessagePipe.h"
#include "plugin/ipc/SingleMessagePipe.h"

namespace rb {

bool TBridgeMessageShare::Open() {
    Close();
    TBridgeShare::Open();
    FReader = CreateReader();
    FWriter = CreateWriter();
    FReaderThread = CreateReaderThread();
    FProcessingThread = CreateProcessingThread();

    // The pipes are named for what the server does with them.
    if (!FReader->Open(ObjectName(FIsClient ? L"writer" : L"reader"), FSize, FEntry.PoolCount) ||
        !FWriter->Open(ObjectName(FIsClient ? L"reader" : L"writer"), FSize, FEntry.PoolCount))
        return false;

    // This order lets the reader address the processing thread by its id from the first message on.
    if (FProcessingThread)
        FProcessingThread->Start();
    FReaderThread->Start();
    return true;
}

void TBridgeMessageShare::Close() {
    if (!FOpen)
        return;
    // First, because a thread that is stopped next may be waiting for room to write.
    Abort();
    if (FProcessingThread)
        FProcessingThread->Stop();
    if (FReaderThread)
        FReaderThread->Stop();
    FProcessingThread.reset();
    FReaderThread.reset();
    FReader.reset();
    FWriter.reset();
    TBridgeShare::Close();
}

void TBridgeMessageShare::OnConnected() {
    if (FReader)
        FReader->Wake();
}

bool TBridgeMessageShare::IsReady() const {
    return (!FReader || FReader->IsOpen()) && (!FWriter || FWriter->IsOpen());
}

void TBridgeMessageShare::Abort() {
    if (FReader)
        FReader->Abort();
    if (FWriter)
        FWriter->Abort();
}

std::unique_ptr<TBridgeMessage> TBridgeMessageShare::TakePooledMessage() {
    const TLock lock(FPoolLock);
    if (FPool.empty())
        return std::make_unique<TBridgeMessage>(*this, FSize);
    auto oldest = std::move(FPool.front());
    FPool.erase(FPool.begin());
    return oldest;
}

TBridgeMessagePtr TBridgeMessageShare::AcquireMessage() {
    // Until ReleaseMessage the message is owned by its references.
    TBridgeMessagePtr message = TakePooledMessage().release()->AddRef();
    message->Header() = {};
    return message;
}

void TBridgeMessageShare::ReleaseMessage(TBridgeMessage* message) {
    const TLock lock(FPoolLock);
    FPool.emplace_back(message);
}

void TBridgeMessageShare::FillPool(int count) {
    const TLock lock(FPoolLock);
    for (int missing = count != 0 ? count : FEntry.PoolCount; missing > 0; --missing)
        FPool.push_back(std::make_unique<TBridgeMessage>(*this, FSize));
}

void TBridgeMessageShare::ClearPool() {
    const TLock lock(FPoolLock);
    FPool.clear();
}

std::unique_ptr<TInterProcessPipe> TBridgeMessageShare::CreateReader() {
    return std::make_unique<TMultiMessageReader>();
}

std::unique_ptr<TInterProcessPipe> TBridgeMessageShare::CreateWriter() {
    return std::make_unique<TMultiMessageWriter>();
}

std::unique_ptr<TBridgeShareThread> TBridgeMessageShare::CreateReaderThread() {
    return std::make_unique<TBridgeReaderThread>(*this);
}

std::unique_ptr<TBridgeProcessingThread> TBridgeMessageShare::CreateProcessingThread() {
    return std::make_unique<TBridgeProcessingThread>(*this);
}

std::unique_ptr<TInterProcessPipe> TBridgePingShare::CreateReader() {
    return std::make_unique<TSingleMessageReader>(true);
}

std::unique_ptr<TInterProcessPipe> TBridgePingShare::CreateWriter() {
    return std::make_unique<TSingleMessageWriter>();
}

std::unique_ptr<TBridgeShareThread> TBridgePingShare::CreateReaderThread() {
    return std::make_unique<TBridgePingThread>(*this);
}

} // namespace rb
