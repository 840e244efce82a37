/*
 * Hands over one message at a time through shared memory, with two named events that make reader
 * and writer take turns. The writer copies its message in, signals and waits; the reader wakes,
 * copies it out and signals back, either at once or in ReadDone. Both sides open the same two
 * events with the roles swapped, so one side's Own is the other's Peer.
 */
#include "plugin/ipc/SingleMessagePipe.h"

#include "runtime/Exceptions.h"

#include <algorithm>

namespace rb {

TSingleMessagePipe::~TSingleMessagePipe() {
    if (FEvents)
        FEvents->Peer.Reset();
}

bool TSingleMessagePipe::Open(const std::wstring& name, std::int64_t size, int) {
    FSize = size;
    if (!OpenMemory(name, size))
        return false;
    const std::wstring readerEvent = FName + L"_evt_reader";
    const std::wstring writerEvent = FName + L"_evt_writer";
    try {
        FEvents.emplace(FIsReader ? readerEvent : writerEvent, FIsReader ? writerEvent : readerEvent);
    } catch (const EOSError&) {
        Close();
        return false;
    }
    FAborted = false;
    return true;
}

void TSingleMessagePipe::Abort() {
    FAborted = true;
    if (FEvents)
        FEvents->Abort.Set();
}

bool TSingleMessagePipe::WaitForPeer(TMilliseconds timeout) const {
    const HANDLE events[] = {FEvents->Own.Handle(), FEvents->Abort.Handle()};
    return WaitForMultipleObjects(std::size(events), events, FALSE, timeout) == WAIT_OBJECT_0;
}

void TSingleMessagePipe::SignalPeer() const {
    if (FEvents)
        FEvents->Peer.Set();
}

std::int64_t TSingleMessageReader::Read(std::span<std::uint8_t> buffer, TMilliseconds timeout) {
    if (Aborted() || !WaitForPeer(timeout))
        return 0;
    // No length travels with the message: a 100-byte buffer on a 4096-byte pipe gets 100 bytes,
    // however many the writer sent.
    const auto count = std::min<std::int64_t>(std::ssize(buffer), FSize);
    std::copy_n(FMemory.View().Base(), count, buffer.data());
    if (FSignalAtOnce)
        SignalPeer();
    return count;
}

void TSingleMessageReader::ReadDone() {
    if (!FSignalAtOnce)
        SignalPeer();
}

std::int64_t TSingleMessageWriter::Write(std::span<const std::uint8_t> message, TMilliseconds timeout) {
    if (Aborted())
        return 0;
    const auto count = std::min<std::int64_t>(std::ssize(message), FSize);
    std::copy_n(message.data(), count, FMemory.View().Base());
    SignalPeer();
    // Without an answer the result is 0, although the message already lies in the memory.
    return WaitForPeer(timeout) ? count : 0;
}

} // namespace rb
