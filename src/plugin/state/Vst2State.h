#pragma once

#include "runtime/ByteReader.h"

#include <optional>
#include <string>
#include <vector>

// The record in which a project keeps the settings of a VST 2 plugin. Old projects hold older versions of it.

namespace rb {

constexpr std::int32_t Vst2StateVersion = -9;

// TVst2State::Flags
constexpr std::uint8_t StateKeepsPrograms = 0x1;
constexpr std::uint8_t StateHidesLoop = 0x2;
constexpr std::uint8_t StateWatchesProgram = 0x4;
constexpr std::uint8_t StateOfChunkPlugin = 0x8;

/// The settings of a plugin that gave no chunk.
struct TVst2StateParams {
    std::vector<float> Values; ///< Of one program, or of all programs one after the other.
    std::vector<std::wstring> Names;
};

struct TVst2State {
    enum class TKind {
        Settings,
        Empty,   ///< Marked as holding no settings.
        Unknown, ///< Of a later version than ours.
    };

    TKind Kind = TKind::Settings;
    std::int32_t Version = Vst2StateVersion;
    std::optional<std::uint8_t> Flags;
    std::optional<std::int32_t> Program; ///< To be selected in the end. The plugin may not have it.
    TBytes Chunk;
    std::optional<TVst2StateParams> Params;

    /// Otherwise it is that of the whole bank.
    bool ChunkIsOfProgram() const;
    /// Otherwise they go to program 0. The values of a whole bank start there in any case.
    bool ValuesAreOfProgram() const { return Flags.has_value(); }
    /// Otherwise the names are those of the programs from 0 on.
    bool NameIsOfProgram() const { return Flags && !(*Flags & StateKeepsPrograms); }
};

/// Reads one record of any version, and leaves `reader` behind it. One version differs for plugins whose programs are
/// chunks. Raises EReadError when the record is cut short.
TVst2State ReadVst2State(TByteReader& reader, bool programsAreChunks);

// A record is written in pieces, as the plugin may fail after the first and a chunk can be too large to copy.

/// What every record starts with.
TBytes Vst2StateHead(std::uint8_t flags);
/// Follows the head, and is followed by the chunk.
TBytes Vst2StateChunkHead(std::int64_t chunkSize, std::int32_t program);
/// Follows the head in place of a chunk.
TBytes Vst2StateParamsPart(std::int32_t program, const TVst2StateParams& params);

} // namespace rb
