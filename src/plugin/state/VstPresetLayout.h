#pragma once

#include "plugin/vst3/FUID.h"
#include "runtime/ByteReader.h"

#include <array>
#include <optional>
#include <vector>

namespace rb {

enum class TPresetChunk { Header, ComponentState, ControllerState, ProgramData, MetaInfo, ChunkList };

struct TPresetEntry {
    std::array<char, 4> ID{};
    std::int64_t Offset = 0;
    std::int64_t Size = 0;
};

/// The table of contents of a .vstpreset file.
struct TVstPresetLayout {
    FUID ClassID;
    std::int64_t FileSize = 0;
    std::vector<TPresetEntry> Entries; ///< As listed: an entry may point anywhere.

    /// The first entry of that kind, or null.
    const TPresetEntry* FindChunk(TPresetChunk chunk) const;
    /// Whether all of the entry's bytes are in the file.
    bool Holds(const TPresetEntry& entry) const;
};

/// Nothing unless `file` has the header and a list of at least one entry. Entries past the 128th are dropped.
std::optional<TVstPresetLayout> ParseVstPresetLayout(TByteSpan file);

} // namespace rb
