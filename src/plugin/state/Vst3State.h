#pragma once

#include "runtime/Stream.h"

#include <optional>

namespace rb {

/// What a project keeps of a VST 3 plugin. A part that is missing leaves that side of the plugin as it is.
struct TVst3State {
    std::optional<bool> LoopPositions;
    std::optional<TBytes> Component;
    std::optional<TBytes> Controller;
};

void WriteVst3State(TStream& stream, const TVst3State& state);

/// Reads up to the end of the stream, or up to the first damaged chunk. A state of a later version has no parts.
TVst3State ReadVst3State(TStream& stream);

} // namespace rb
