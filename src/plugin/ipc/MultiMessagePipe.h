#pragma once

#include "plugin/ipc/InterProcessPipe.h"
#include "plugin/ipc/SharedRingBuffer.h"

#include <optional>

namespace rb {

/// A pipe over a slot ring: writers, on any threads, queue up to `count` - 1 messages ahead of the reader.
class TMultiMessagePipe : public TInterProcessPipe {
public:
    /// Empties the ring, also for the peer. Refuses a geometry that does not fit its mapping.
    bool Open(const std::wstring& name, std::int64_t itemSize, int count) override;
    void Close() override;
    void Abort() override;
    void Wake() override;
    bool IsOpen() const override { return true; }
    bool Aborted() const override { return !FRing || FRing->Aborted(); }

protected:
    using TInterProcessPipe::TInterProcessPipe;

    std::int64_t ItemSize() const { return FSize - std::int64_t{sizeof(TRingSlot)}; }

    std::optional<TLFSharedRingBuffer> FRing;
};

class TMultiMessageReader final : public TMultiMessagePipe {
public:
    TMultiMessageReader() : TMultiMessagePipe(true) {}

    std::int64_t Read(std::span<std::uint8_t> buffer, TMilliseconds timeout) override;
};

class TMultiMessageWriter final : public TMultiMessagePipe {
public:
    TMultiMessageWriter() : TMultiMessagePipe(false) {}

    std::int64_t Write(std::span<const std::uint8_t> message, TMilliseconds timeout) override;
};

} // namespace rb
