#pragma once

#include "runtime/Method.h"
#include "runtime/Stream.h"

#include <cstdint>
#include <string_view>

namespace rb {

/// Writes the events that the workstation's files are made of: an id byte, followed by its data.
class TEventsHandler_Write {
public:
    using TProgress = TMethod<void(std::int64_t written, std::int64_t size)>;
    static constexpr std::int64_t DefaultBlockSize = 0x40000000;

    explicit TEventsHandler_Write(TStream& stream) : FStream(stream) {}

    bool WideTexts = false; ///< UTF-16 in place of the ANSI code page.

    /// Seven bits to the byte, the lowest first; bit 7 says that more follow.
    void WriteVarLength(std::uint64_t value);
    void WriteByteEvent(std::uint8_t id, std::uint8_t value);
    /// Without `data` not even the id is written. `progress` is called before each block and after the last.
    void WriteDataEvent(std::uint8_t id, const void* data, std::int64_t size, std::int64_t blockSize = DefaultBlockSize,
                        TProgress progress = {});
    /// With its terminator.
    void WriteTextEvent(std::uint8_t id, std::wstring_view text);

private:
    TStream& FStream;
};

} // namespace rb
