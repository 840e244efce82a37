#pragma once

#include "plugin/ipc/SharedMemory.h"
#include "runtime/Object.h"
#include "runtime/Sync.h"

namespace rb {

/// One end of a one-way channel between two processes that know it by the same name.
/// Nothing here raises: a transfer that fails, times out or is aborted answers 0 bytes. Oversized messages are cut.
class TInterProcessPipe : public TObject {
public:
    /// Without a name the pipe makes one up. `size` is that of one message.
    virtual bool Open(const std::wstring& name, std::int64_t size, int count) = 0;
    /// No other thread may be using the pipe.
    virtual void Close() = 0;
    /// Releases the current wait and every later one, until the pipe is opened anew.
    virtual void Abort() = 0;
    /// Releases one wait, where the kind of pipe offers that.
    virtual void Wake() = 0;
    virtual bool IsOpen() const = 0;
    virtual std::int64_t Read(std::span<std::uint8_t> /*buffer*/, TMilliseconds /*timeout*/) { return 0; }
    /// Tells a writer that waits for it that the message has been dealt with.
    virtual void ReadDone() {}
    virtual std::int64_t Write(std::span<const std::uint8_t> /*message*/, TMilliseconds /*timeout*/) { return 0; }

    /// Whether waiting on this pipe is pointless: it was aborted, or is closed.
    virtual bool Aborted() const = 0;

    bool IsReader() const { return FIsReader; }
    const std::wstring& Name() const { return FName; }
    /// The room that one message takes in the mapping.
    std::int64_t Size() const { return FSize; }

protected:
    explicit TInterProcessPipe(bool isReader) : FIsReader(isReader) {}

    /// Takes the name and maps the pipe's memory. After a failure the name is empty.
    bool OpenMemory(const std::wstring& name, std::int64_t mappingSize);
    void CloseMemory();

    const bool FIsReader;
    std::wstring FName;
    std::int64_t FSize = 0;
    TSharedMemory FMemory;
};

} // namespace rb
