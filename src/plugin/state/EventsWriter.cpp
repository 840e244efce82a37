/*
 * Encodes events as an id byte followed by one byte, or by a variable-length size and that much
 * data. WriteTextEvent encodes its text first and hands the bytes to WriteDataEvent, so texts
 * carry a size too.
 */
#include "plugin/state/EventsWriter.h"

#include "runtime/ByteWriter.h"
#include "runtime/Text.h"

namespace rb {

void TEventsHandler_Write::WriteVarLength(std::uint64_t value) {
    constexpr int GroupBits = 7;
    constexpr std::uint8_t MoreFollows = 1 << GroupBits;
    // 300 is written as 0xAC 0x02; 0 skips the loop and still takes one byte.
    for (; value >= MoreFollows; value >>= GroupBits)
        FStream.WriteValue<std::uint8_t>(static_cast<std::uint8_t>(value) | MoreFollows);
    FStream.WriteValue<std::uint8_t>(static_cast<std::uint8_t>(value));
}

void TEventsHandler_Write::WriteByteEvent(std::uint8_t id, std::uint8_t value) {
    FStream.WriteValue<std::uint8_t>(id);
    FStream.WriteValue<std::uint8_t>(value);
}

void TEventsHandler_Write::WriteDataEvent(std::uint8_t id, const void* data, std::int64_t size, std::int64_t blockSize,
                                          TProgress progress) {
    if (!data)
        return;
    FStream.WriteValue<std::uint8_t>(id);
    WriteVarLength(size);
    for (std::int64_t written = 0;;) {
        if (progress)
            progress(written, size);
        // Tested after the progress call, so that the last call reports the full size.
        if (written >= size)
            return;
        // The lower bound of 1 keeps the loop advancing when blockSize is 0 or negative.
        const std::int64_t count = std::clamp<std::int64_t>(blockSize, 1, size - written);
        FStream.WriteBuffer(static_cast<const std::uint8_t*>(data) + written, count);
        written += count;
    }
}

void TEventsHandler_Write::WriteTextEvent(std::uint8_t id, std::wstring_view text) {
    TByteWriter bytes;
    const std::wstring terminated = std::wstring(text) + L'\0';
    if (WideTexts)
        bytes.WriteUtf16(terminated);
    else
        bytes.WriteText(ToAnsi(terminated));
    WriteDataEvent(id, bytes.Bytes().data(), bytes.Size());
}

} // namespace rb
