#pragma once

#include "runtime/Stream.h"

#include <optional>
#include <string_view>

namespace rb {

/// How WriteTextChunk encodes a text. Neither form has a terminator.
enum class TChunkText : std::uint8_t { Ansi, Utf16 };

struct TChunkPlace {
    std::int32_t ID = 0;
    std::int64_t Size = 0;
    std::int64_t DataPosition = 0;
};

struct TChunkHeader {
    TChunkPlace Current;
    TChunkPlace Outer; ///< The envelope round the current chunk or, without one, the chunk itself.
};

/// Writes and reads chunks at a stream's position: an int32 id, an int64 size and the data, without padding.
/// A chunk with the id 0 is an envelope, whose data starts with another chunk.
class TChunkStream {
public:
    explicit TChunkStream(TStream& stream, TChunkText text = TChunkText::Utf16) : FStream(stream), FText(text) {}

    /// Answers the position of the chunk's header.
    std::int64_t WriteChunk(std::int32_t id, TByteSpan data);
    void WriteTextChunk(std::int32_t id, std::wstring_view text);

    /// Looks into an envelope. Nothing at the end of the stream, and for a chunk that the stream does not hold in full.
    std::optional<TChunkHeader> ReadChunkHeader();
    /// Right after ReadChunkHeader: reads as much of the data as fits, skips the rest, and answers the bytes read.
    std::int64_t ReadChunkData(std::span<std::uint8_t> buffer, const TChunkHeader& header, bool zeroFirst);
    /// Goes to the end of the chunk, or of its envelope.
    void SkipChunk(const TChunkHeader& header);

private:
    std::optional<TChunkPlace> ReadPlace();

    TStream& FStream;
    TChunkText FText;
};

} // namespace rb
