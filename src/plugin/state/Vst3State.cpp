#include "plugin/state/Vst3State.h"

#include "plugin/state/EasyChunks.h"

#include <array>

namespace rb {

namespace {

constexpr std::uint32_t StateVersion = 1;

enum TStateChunk : std::int32_t { FlagsChunk = 1, ControllerChunk = 2, ComponentChunk = 3 };

using TFlagsBlock = std::array<std::uint8_t, 64>;
constexpr std::uint8_t LoopPositionsFlag = 0x1;

bool ReadLoopPositions(TChunkStream& chunks, const TChunkHeader& header) {
    TFlagsBlock flags;
    chunks.ReadChunkData(flags, header, true);
    return flags[0] & LoopPositionsFlag;
}

TBytes ReadWholeChunk(TChunkStream& chunks, const TChunkHeader& header) {
    TBytes data(static_cast<std::size_t>(header.Current.Size));
    chunks.ReadChunkData(data, header, false);
    return data;
}

} // namespace

void WriteVst3State(TStream& stream, const TVst3State& state) {
    stream.WriteValue<std::uint32_t>(StateVersion);
    TChunkStream chunks(stream);
    if (state.LoopPositions)
        chunks.WriteChunk(FlagsChunk, TFlagsBlock{*state.LoopPositions ? LoopPositionsFlag : std::uint8_t{0}});
    if (state.Component)
        chunks.WriteChunk(ComponentChunk, *state.Component);
    if (state.Controller)
        chunks.WriteChunk(ControllerChunk, *state.Controller);
}

TVst3State ReadVst3State(TStream& stream) {
    TVst3State state;
    if (stream.Remaining() < std::int64_t{sizeof StateVersion} || stream.ReadValue<std::uint32_t>() > StateVersion)
        return state;

    TChunkStream chunks(stream);
    while (const std::optional<TChunkHeader> header = chunks.ReadChunkHeader()) {
        if (header->Current.ID == FlagsChunk)
            state.LoopPositions = ReadLoopPositions(chunks, *header);
        else if (header->Current.ID == ComponentChunk)
            state.Component = ReadWholeChunk(chunks, *header);
        else if (header->Current.ID == ControllerChunk)
            state.Controller = ReadWholeChunk(chunks, *header);
        chunks.SkipChunk(*header);
    }
    return state;
}

} // namespace rb
