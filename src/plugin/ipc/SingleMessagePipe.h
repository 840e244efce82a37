#pragma once

#include "plugin/ipc/InterProcessPipe.h"

#include <atomic>
#include <optional>

namespace rb {

/// A pipe that carries one message at a time, from one writer, who waits until the reader signals back.
/// That costs one event each way, the least that a call into another process can cost.
class TSingleMessagePipe : public TInterProcessPipe {
public:
    ~TSingleMessagePipe() override;

    bool Open(const std::wstring& name, std::int64_t size, int count = 1) override;
    void Close() override { CloseMemory(); }
    void Abort() override;
    void Wake() override {}
    bool IsOpen() const override { return true; }
    bool Aborted() const override { return FAborted || FName.empty(); }

protected:
    using TInterProcessPipe::TInterProcessPipe;

    /// True when the peer's signal ended the wait.
    bool WaitForPeer(TMilliseconds timeout) const;
    void SignalPeer() const;

private:
    struct TEvents {
        TEvents(const std::wstring& own, const std::wstring& peer)
            : Own(TResetMode::Automatic, own.c_str()), Peer(TResetMode::Automatic, peer.c_str()) {}

        TEvent Own;
        TEvent Peer;
        TEvent Abort{TResetMode::Manual};
    };

    std::optional<TEvents> FEvents;
    std::atomic<bool> FAborted = false;
};

class TSingleMessageReader final : public TSingleMessagePipe {
public:
    /// With `signalAtOnce` the writer goes on as soon as its message is copied; without, only after ReadDone.
    explicit TSingleMessageReader(bool signalAtOnce) : TSingleMessagePipe(true), FSignalAtOnce(signalAtOnce) {}

    std::int64_t Read(std::span<std::uint8_t> buffer, TMilliseconds timeout) override;
    void ReadDone() override;

private:
    const bool FSignalAtOnce;
};

class TSingleMessageWriter final : public TSingleMessagePipe {
public:
    TSingleMessageWriter() : TSingleMessagePipe(false) {}

    std::int64_t Write(std::span<const std::uint8_t> message, TMilliseconds timeout) override;
};

} // namespace rb
