/*
 * Frames data as chunks and reads them back, opening one level of envelope on the way.
 * ReadChunkHeader leaves the stream at the current chunk's data, where ReadChunkData expects it.
 * SkipChunk goes by the outer chunk, and so also passes anything else that the envelope holds.
 */
#include "plugin/state/EasyChunks.h"

#include "runtime/ByteWriter.h"
#include "runtime/Text.h"

namespace rb {

namespace {

constexpr std::int32_t EnvelopeID = 0;
// 4 + 8 = 12 bytes, summed by field because a struct of the two could be padded.
constexpr std::int64_t HeaderSize = sizeof(std::int32_t) + sizeof(std::int64_t);

} // namespace

std::int64_t TChunkStream::WriteChunk(std::int32_t id, TByteSpan data) {
    const std::int64_t start = FStream.Position();
    FStream.WriteValue<std::int32_t>(id);
    FStream.WriteValue<std::int64_t>(std::ssize(data));
    FStream.WriteBytes(data);
    return start;
}

void TChunkStream::WriteTextChunk(std::int32_t id, std::wstring_view text) {
    TByteWriter data;
    if (FText == TChunkText::Utf16)
        data.WriteUtf16(text);
    else
        data.WriteText(ToAnsi(text));
    WriteChunk(id, data.Bytes());
}

std::optional<TChunkPlace> TChunkStream::ReadPlace() {
    if (FStream.Remaining() < HeaderSize)
        return std::nullopt;
    TChunkPlace place;
    place.ID = FStream.ReadValue<std::int32_t>();
    place.Size = FStream.ReadValue<std::int64_t>();
    place.DataPosition = FStream.Position();
    if (place.Size < 0 || place.Size > FStream.Remaining())
        return std::nullopt;
    return place;
}

std::optional<TChunkHeader> TChunkStream::ReadChunkHeader() {
    const std::optional<TChunkPlace> outer = ReadPlace();
    // An envelope directly inside another is not opened: it becomes the current chunk, for which
    // ReadChunkData answers 0 and leaves the stream where it is.
    const std::optional<TChunkPlace> current = outer && outer->ID == EnvelopeID ? ReadPlace() : outer;
    if (!current)
        return std::nullopt;
    return TChunkHeader{*current, *outer};
}

std::int64_t TChunkStream::ReadChunkData(std::span<std::uint8_t> buffer, const TChunkHeader& header, bool zeroFirst) {
    const TChunkPlace& chunk = header.Current;
    if (chunk.ID == EnvelopeID)
        return 0;
    if (zeroFirst)
        std::ranges::fill(buffer, 0);
    // For a chunk of 100 bytes and a buffer of 40, this reads 40 and then moves past all 100.
    const auto count = std::min<std::int64_t>(std::ssize(buffer), chunk.Size);
    FStream.ReadBuffer(buffer.data(), count);
    FStream.SetPosition(chunk.DataPosition + chunk.Size);
    return count;
}

void TChunkStream::SkipChunk(const TChunkHeader& header) {
    FStream.SetPosition(header.Outer.DataPosition + header.Outer.Size);
}

} // namespace rb
