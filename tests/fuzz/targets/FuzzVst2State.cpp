#include "Harness.h"

#include "plugin/state/Vst2State.h"

void rb::Fuzz(TByteSpan input) {
    TByteReader reader(input);
    const bool programsAreChunks = reader.Read<std::uint8_t>() & 1;
    const TVst2State state = ReadVst2State(reader, programsAreChunks);
    Require(state.Chunk.size() + (state.Params ? state.Params->Values.size() : 0) <= input.size());
}
