#include "plugin/state/Vst2State.h"

#include "plugin/state/PluginText.h"
#include "runtime/ByteWriter.h"

namespace rb {

namespace {

// Versions count downwards from -1. The first records had none, and began with their number of values.
constexpr std::int32_t EmptyMarker = 123456;
constexpr std::int32_t VersionWithChunkAndValues = -2;
constexpr std::int32_t VersionWithProgram = -4;
constexpr std::int32_t VersionWithSizeFirst = -5;
constexpr std::int32_t VersionWithFlags = -6;
constexpr std::int32_t VersionWithSpareWord = -7;

constexpr std::int32_t WideSizeMarker = -2;
/// A size word that says neither "no chunk" nor how long one is, but leaves it open.
constexpr std::int64_t OpenSize = -3;
constexpr int WordSize = 4;
constexpr int NameSize = 25;

std::int32_t ReadWord(TByteReader& reader) {
    return reader.Read<std::int32_t>();
}

bool HasChunk(std::int64_t size) {
    return size > 0;
}

/// Whether parameter values take the place of a chunk. A negative size other than OpenSize leaves out both.
bool HasValuesInstead(std::int64_t size) {
    return size == 0 || size == OpenSize;
}

std::int64_t ReadChunkSize(TByteReader& reader) {
    const std::int32_t size = ReadWord(reader);
    return size == WideSizeMarker ? reader.Read<std::int64_t>() : size;
}

/// Reads what lies between the version and the chunk, and answers the chunk's size.
std::int64_t ReadPreamble(TByteReader& reader, TVst2State& state, bool programsAreChunks) {
    if (state.Version > VersionWithSizeFirst) {
        if (state.Version == VersionWithProgram)
            state.Program = ReadWord(reader);
        return ReadChunkSize(reader);
    }

    if (state.Version <= VersionWithFlags)
        state.Flags = reader.Read<std::uint8_t>();
    const std::int64_t size = ReadChunkSize(reader);
    if (state.Version == VersionWithSpareWord && size == 0 && programsAreChunks)
        reader.Skip(WordSize);
    if (state.Flags || HasChunk(size) || size == OpenSize)
        state.Program = ReadWord(reader);
    return size;
}

bool ValueCountFollows(const TVst2State& state, std::int64_t chunkSize) {
    return state.Version == VersionWithChunkAndValues ||
           (state.Version <= VersionWithSizeFirst && HasValuesInstead(chunkSize));
}

void ReadParams(TByteReader& reader, TVst2State& state, std::int32_t valueCount) {
    if (valueCount < 0)
        return;
    if (!reader.Has(valueCount, sizeof(float)))
        RaiseReadError();
    TVst2StateParams& params = state.Params.emplace();
    params.Values.resize(valueCount);
    std::ranges::generate(params.Values, [&] { return reader.Read<float>(); });

    std::int32_t nameCount = reader.Has(WordSize) ? ReadWord(reader) : 0;
    if (state.NameIsOfProgram())
        nameCount = std::min(nameCount, 1);
    for (int i = 0; i < nameCount; ++i)
        params.Names.push_back(DecodePluginText(reader.ReadText(NameSize)));

    if (state.Version == VersionWithSizeFirst && reader.Has(WordSize))
        state.Program = ReadWord(reader);
}

} // namespace

bool TVst2State::ChunkIsOfProgram() const {
    return Version == VersionWithFlags && NameIsOfProgram();
}

TVst2State ReadVst2State(TByteReader& reader, bool programsAreChunks) {
    TVst2State state;
    state.Version = ReadWord(reader);
    if (state.Version == EmptyMarker) {
        state.Kind = TVst2State::TKind::Empty;
    } else if (state.Version < Vst2StateVersion) {
        state.Kind = TVst2State::TKind::Unknown;
    } else if (state.Version >= 0) {
        ReadParams(reader, state, state.Version);
    } else {
        const std::int64_t size = ReadPreamble(reader, state, programsAreChunks);
        if (HasChunk(size)) {
            const TByteSpan chunk = reader.Take(size);
            state.Chunk.assign(chunk.begin(), chunk.end());
        }
        if (ValueCountFollows(state, size))
            ReadParams(reader, state, ReadWord(reader));
    }
    return state;
}

TBytes Vst2StateHead(std::uint8_t flags) {
    TByteWriter writer;
    writer.Write<std::int32_t>(Vst2StateVersion);
    writer.Write<std::uint8_t>(flags);
    return writer.TakeBytes();
}

TBytes Vst2StateChunkHead(std::int64_t chunkSize, std::int32_t program) {
    TByteWriter writer;
    writer.Write<std::int32_t>(WideSizeMarker);
    writer.Write<std::int64_t>(chunkSize);
    writer.Write<std::int32_t>(program);
    return writer.TakeBytes();
}

TBytes Vst2StateParamsPart(std::int32_t program, const TVst2StateParams& params) {
    TByteWriter writer;
    writer.WriteBytes(Vst2StateChunkHead(0, program));
    writer.Write<std::int32_t>(static_cast<std::int32_t>(params.Values.size()));
    for (const float value : params.Values)
        writer.Write<float>(value);
    writer.Write<std::int32_t>(static_cast<std::int32_t>(params.Names.size()));
    for (const std::wstring& name : params.Names)
        WritePluginText(writer, name, NameSize);
    return writer.TakeBytes();
}

} // namespace rb
