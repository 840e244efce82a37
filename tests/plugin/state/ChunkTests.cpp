/*
 * Checks the chunk format and the reading of a VST3 state record built on it. A chunk is a 4-byte
 * id and an 8-byte size, both with the low byte first, followed by the data without padding. The
 * helpers build such bytes by hand, independently of the writer under test, and a table then feeds
 * the reader whole and damaged records.
 */
#include "plugin/state/EasyChunks.h"
#include "plugin/state/Vst3State.h"
#include "runtime/ByteWriter.h"

#include <gtest/gtest.h>

namespace rb {
namespace {

// The size is given separately from the data, so that a chunk can claim more or less than it
// holds.
TBytes Chunk(std::int32_t id, std::int64_t size, const TBytes& data = {}) {
    TByteWriter chunk;
    chunk.Write<std::int32_t>(id);
    chunk.Write<std::int64_t>(size);
    chunk.WriteBytes(data);
    return chunk.TakeBytes();
}

TBytes Joined(std::initializer_list<TBytes> parts) {
    TByteWriter whole;
    for (const TBytes& part : parts)
        whole.WriteBytes(part);
    return whole.TakeBytes();
}

TEST(ChunkStream, WritesDataAndTextsWithoutPaddingOrTerminator) {
    TMemoryStream stream;
    EXPECT_EQ(TChunkStream(stream).WriteChunk(0x01020304, TBytes{9}), 0);
    EXPECT_EQ(stream.Bytes(), (TBytes{4, 3, 2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 9}));
    // The result is the position where the chunk starts: 12 bytes of header and 1 of data put the
    // second one at 13.
    EXPECT_EQ(TChunkStream(stream).WriteChunk(5, {}), 13);

    stream.Clear();
    TChunkStream(stream, TChunkText::Utf16).WriteTextChunk(6, L"a\u00E4");
    TChunkStream(stream, TChunkText::Ansi).WriteTextChunk(7, L"a\u00E4");
    EXPECT_EQ(stream.Bytes(), Joined({Chunk(6, 4, {'a', 0, 0xE4, 0}), Chunk(7, 2, {'a', 0xE4})}));
}

TEST(ChunkStream, ReadsWhatFitsAndSkipsTheRest) {
    TMemoryStream stream(Joined({Chunk(1, 3, {1, 2, 3}), Chunk(2, 1, {4})}));
    TChunkStream chunks(stream);
    TBytes buffer(2);
    // Three bytes meet a buffer of two. The third must be skipped, or the next header would be
    // read from the wrong place.
    EXPECT_EQ(chunks.ReadChunkData(buffer, *chunks.ReadChunkHeader(), false), 2);
    EXPECT_EQ(buffer, (TBytes{1, 2}));
    // With true, the unused rest of the buffer is zeroed, so the 2 left from the first chunk
    // disappears.
    EXPECT_EQ(chunks.ReadChunkData(buffer, *chunks.ReadChunkHeader(), true), 1);
    EXPECT_EQ(buffer, (TBytes{4, 0}));
    EXPECT_FALSE(chunks.ReadChunkHeader());
}

TEST(Vst3StateRecord, ReadsSoundChunksInAnyOrderAndStopsAtADamagedOne) {
    const TBytes version{1, 0, 0, 0};
    const TBytes component = Chunk(3, 2, {7, 8});
    const TBytes controller = Chunk(2, 1, {9});
    const TVst3State both{.Component = TBytes{7, 8}, .Controller = TBytes{9}};
    const TVst3State onlyController{.Controller = TBytes{9}};
    const struct {
        const char* Name;
        TBytes Bytes;
        TVst3State Expected;
    } cases[] = {
        {"empty", {}, {}},
        {"version alone", version, {}},
        {"version 0", Joined({{0, 0, 0, 0}, controller}), onlyController},
        {"version 2", Joined({{2, 0, 0, 0}, controller}), {}},
        {"version -1", Joined({{255, 255, 255, 255}, controller}), {}},
        {"other id between", Joined({version, controller, Chunk(77, 1, {3}), component}), both},
        {"envelope", Joined({version, Chunk(0, 16, Joined({component, {5, 5}})), controller}), both},
        {"short flags", Joined({version, Chunk(1, 1, {3})}), {.LoopPositions = true}},
        {"empty flags", Joined({version, Chunk(1, 0)}), {.LoopPositions = false}},
        {"negative size", Joined({version, controller, Chunk(3, -12), component}), onlyController},
        {"negative envelope", Joined({version, controller, Chunk(0, -12), component}), onlyController},
        {"huge size", Joined({version, controller, Chunk(3, INT64_MAX), component}), onlyController},
        {"cut data", Joined({version, controller, Chunk(3, 3, {7, 8})}), onlyController},
        {"cut header", Joined({version, controller, {3, 0, 0, 0, 2}}), onlyController},
    };
    for (const auto& test : cases) {
        // Names the table row in any failure message below.
        SCOPED_TRACE(test.Name);
        TMemoryStream stream(test.Bytes);
        const TVst3State state = ReadVst3State(stream);
        EXPECT_EQ(state.LoopPositions, test.Expected.LoopPositions);
        EXPECT_EQ(state.Component, test.Expected.Component);
        EXPECT_EQ(state.Controller, test.Expected.Controller);
    }
}

} // namespace
} // namespace rb
