/*
 * Runs the receiving end of the channel for audio blocks. The reader thread fills its message
 * pool, then serves one message at a time: read, handle, release the sender. An exception from a
 * handler is logged and reported once, and later messages are released unhandled, so that the
 * other side is not left waiting.
 */
#include "plugin/bridge/WrapperProcessShare.h"

#include "plugin/bridge/WrapperBridge.h"
#include "plugin/ipc/SingleMessagePipe.h"
#include "runtime/Exceptions.h"
#include "runtime/Format.h"

namespace rb {

std::unique_ptr<TInterProcessPipe> TBridgeWrapperProcessShare::CreateReader() {
    return std::make_unique<TSingleMessageReader>(false);
}

std::unique_ptr<TInterProcessPipe> TBridgeWrapperProcessShare::CreateWriter() {
    return std::make_unique<TSingleMessageWriter>();
}

std::unique_ptr<TBridgeShareThread> TBridgeWrapperProcessShare::CreateReaderThread() {
    return std::make_unique<TBridgeWrapperProcessThread>(*this);
}

void TBridgeWrapperProcessThread::Execute() {
    constexpr int OneMessageEachWay = 2;
    FShare.FillPool(OneMessageEachWay);
    ServeMessages();
    FShare.ClearPool();
}

void TBridgeWrapperProcessThread::ServeMessages() {
    // One message serves every read, so a handler must not keep it past its call.
    const TBridgeMessagePtr message = FShare.AcquireMessage();
    while (KeepsReading()) {
        if (FShare.Reader().Read(message->Item(), Forever) == 0)
            continue;
        Handle(*message);
        // Releases the sender, so it must follow Handle: the sender reads the results from the
        // block share as soon as its send returns.
        FShare.Reader().ReadDone();
    }
}

void TBridgeWrapperProcessThread::Handle(TBridgeMessage& message) {
    auto& bridge = static_cast<TWrapperBridge&>(FBridge);
    try {
        if (!FFailed)
            bridge.OnMessage(FShare.Index(), message);
    } catch (...) {
        bridge.Log(Format(L"EXCEPTION (TBridgeWrapperProcessThread): %s", ExceptionMessage()), RoutineLog);
        FFailed = true;
        bridge.ReportProcessException();
    }
    // The input events of a block that nobody has processed would come back as its output.
    if (FFailed && message.Header().Code == WrapperMsgProcess) {
        const TSharedView block = bridge.BlockView();
        if (auto* const header = block.As<TBlockHeader>())
            header->EventCount = 0;
    }
}

} // namespace rb
