/*
 * Converts between the bytes of a program or bank file and a list of records. ReadFxbChunks scans
 * for the magic word, lets ReadRecord take the fields that the kind calls for, and resumes the
 * scan where the record ended. WriteFxbChunks builds each body first, since the size word stands
 * before it.
 */
#include "plugin/state/Fxb.h"

#include "plugin/state/PluginText.h"
#include "runtime/ByteWriter.h"

namespace rb {

namespace {

constexpr std::int32_t RecordMagic = MakeFourCC("CcnK");
constexpr std::int32_t FormatVersion = 1;
constexpr int WordSize = 4;
constexpr int NameSize = 28;
constexpr int FutureSize = 128;

// A kind read from a file is a plain cast and may hold any value. Reading and writing both pass
// over the kinds refused here.
bool IsKnown(TFxbKind kind) {
    using enum TFxbKind;
    return kind == Program || kind == ProgramChunk || kind == Bank || kind == BankChunk;
}

bool HasName(TFxbKind kind) {
    return kind == TFxbKind::Program || kind == TFxbKind::ProgramChunk;
}

bool HasChunk(TFxbKind kind) {
    return kind == TFxbKind::ProgramChunk || kind == TFxbKind::BankChunk;
}

std::int32_t ReadWord(TByteReader& reader) {
    return reader.ReadBigEndian<std::int32_t>();
}

std::vector<float> ReadParams(TByteReader& reader, std::int32_t count) {
    // Checked before the vector is made, so that a count beyond what the file holds raises an
    // error and does not first claim the memory.
    if (!reader.Has(count, sizeof(float)))
        RaiseReadError();
    std::vector<float> params(count);
    std::ranges::generate(params, [&] { return reader.ReadBigEndian<float>(); });
    return params;
}

TBytes ReadChunk(TByteReader& reader, TFxbKind kind) {
    // A ProgramChunk of size 0 takes the rest of the file, so no record is found after it. A
    // BankChunk of size 0 stays empty.
    const std::int32_t size = ReadWord(reader);
    // Some programs leave the size of a program's chunk open.
    const TByteSpan chunk = size == 0 && kind == TFxbKind::ProgramChunk ? reader.TakeRest() : reader.Take(size);
    return {chunk.begin(), chunk.end()};
}

// Starts at the version word: the caller has already consumed the magic, the size and the kind.
TFxbRecord ReadRecord(TByteReader& reader, TFxbKind kind) {
    TFxbRecord record{.Kind = kind};
    reader.Skip(WordSize); // Every format version reads alike.
    record.PluginID = ReadWord(reader);
    record.PluginVersion = ReadWord(reader);
    // One word with two meanings: the number of parameters in a Program, the number of programs in
    // the other kinds.
    const std::int32_t count = ReadWord(reader);

    if (HasName(kind))
        record.Name = DecodePluginText(reader.ReadText(NameSize));
    else
        reader.Skip(FutureSize);

    if (kind == TFxbKind::Program)
        record.Params = ReadParams(reader, count);
    else
        record.ProgramCount = count;
    if (HasChunk(kind))
        record.Chunk = ReadChunk(reader, kind);
    return record;
}

/// Everything after the record's size word.
TBytes RecordBody(const TFxbRecord& record) {
    const auto count = record.Kind == TFxbKind::Program ? std::ssize(record.Params) : record.ProgramCount;
    TByteWriter writer;
    for (const std::int32_t word : {static_cast<std::int32_t>(record.Kind), FormatVersion, record.PluginID,
                                    record.PluginVersion, static_cast<std::int32_t>(count)})
        writer.WriteBigEndian<std::int32_t>(word);

    if (HasName(record.Kind))
        WritePluginText(writer, record.Name, NameSize);
    else
        writer.WriteZeros(FutureSize);

    if (record.Kind == TFxbKind::Program) {
        for (const float value : record.Params)
            writer.WriteBigEndian<float>(value);
    } else if (HasChunk(record.Kind)) {
        writer.WriteBigEndian<std::int32_t>(static_cast<std::int32_t>(record.Chunk.size()));
        writer.WriteBytes(record.Chunk);
    }
    return writer.TakeBytes();
}

} // namespace

std::vector<TFxbRecord> ReadFxbChunks(TByteSpan file) {
    TByteReader reader(file);
    std::vector<TFxbRecord> records;
    // Advances by whole words, so a magic that is not a multiple of four bytes from where the scan
    // stands is not seen.
    while (reader.Has(WordSize)) {
        if (ReadWord(reader) != RecordMagic)
            continue;
        reader.Skip(WordSize); // Too many programs get the record's size wrong for it to be of use.
        if (const auto kind = static_cast<TFxbKind>(ReadWord(reader)); IsKnown(kind))
            records.push_back(ReadRecord(reader, kind));
    }

    const bool isBank = !records.empty() && records.front().Kind == TFxbKind::Bank;
    // The bank's own record is not one of its programs: a ProgramCount of 3 needs at least four
    // records. Surplus records are accepted.
    if (isBank && records.front().ProgramCount > std::ssize(records) - 1)
        RaiseReadError();
    return records;
}

TBytes WriteFxbChunks(std::span<const TFxbRecord> records) {
    if (records.empty())
        return {};
    const TFxbRecord& first = records.front();

    TByteWriter writer;
    for (const TFxbRecord& record : records) {
        if (!IsKnown(record.Kind))
            continue;
        const TBytes body = RecordBody(record);
        writer.WriteBigEndian<std::int32_t>(RecordMagic);
        writer.WriteBigEndian<std::int32_t>(static_cast<std::int32_t>(body.size()));
        writer.WriteBytes(body);
    }

    // A bank's size includes its programs.
    if (first.Kind == TFxbKind::Bank)
        writer.Patch<std::int32_t>(WordSize, SwapBytes(static_cast<std::int32_t>(writer.Size() - 2 * WordSize)));
    return writer.TakeBytes();
}

} // namespace rb
