#pragma once

#include "plugin/state/FourCC.h"
#include "runtime/ByteReader.h"

#include <string>
#include <vector>

// The program (.fxp) and bank (.fxb) files of VST 2: a sequence of big-endian records.

namespace rb {

enum class TFxbKind : std::int32_t {
    Program = MakeFourCC("FxCk"),
    ProgramChunk = MakeFourCC("FPCh"),
    Bank = MakeFourCC("FxBk"), ///< One Program record follows for each of its programs.
    BankChunk = MakeFourCC("FBCh"),
};

struct TFxbRecord {
    TFxbKind Kind = TFxbKind::Program;
    std::int32_t PluginID = 0;
    std::int32_t PluginVersion = 0;
    std::int32_t ProgramCount = 1; ///< Of all but a Program.
    std::wstring Name;             ///< Of a Program or a ProgramChunk; 27 bytes of it are stored.
    std::vector<float> Params;     ///< Of a Program.
    TBytes Chunk;                  ///< Of a ProgramChunk or a BankChunk.

    bool operator==(const TFxbRecord&) const = default;
};

/// Skips whatever is not a known record. Raises EReadError when a record, or a bank's run of programs, is cut short.
std::vector<TFxbRecord> ReadFxbChunks(TByteSpan file);

TBytes WriteFxbChunks(std::span<const TFxbRecord> records);

} // namespace rb
