#include "plugin/state/VstPresetLayout.h"

#include "runtime/Exceptions.h"

namespace rb {

namespace {

using TChunkID = std::array<char, 4>;

constexpr int MaxEntries = 128;
constexpr int EntrySize = 20;
constexpr int ClassIDLength = 32;

TChunkID IDOf(TPresetChunk chunk) {
    constexpr char IDs[][5] = {"VST3", "Comp", "Cont", "Prog", "Info", "List"};
    const char* id = IDs[static_cast<int>(chunk)];
    return {id[0], id[1], id[2], id[3]};
}

void Expect(TByteReader& reader, TPresetChunk chunk) {
    if (reader.Read<TChunkID>() != IDOf(chunk))
        RaiseReadError();
}

TVstPresetLayout ReadLayout(TByteReader& reader) {
    TVstPresetLayout layout;
    layout.FileSize = reader.Size();

    Expect(reader, TPresetChunk::Header);
    reader.Skip(sizeof(std::int32_t)); // Every version has this layout.
    const TByteSpan digits = reader.Take(ClassIDLength);
    layout.ClassID.FromString(std::wstring(digits.begin(), digits.end()));
    reader.Seek(reader.Read<std::int64_t>());

    Expect(reader, TPresetChunk::ChunkList);
    const int count = std::min(reader.Read<std::int32_t>(), MaxEntries);
    for (int i = 0; i < count && reader.Has(EntrySize); ++i)
        layout.Entries.push_back({reader.Read<TChunkID>(), reader.Read<std::int64_t>(), reader.Read<std::int64_t>()});
    return layout;
}

} // namespace

const TPresetEntry* TVstPresetLayout::FindChunk(TPresetChunk chunk) const {
    const auto entry = std::ranges::find(Entries, IDOf(chunk), &TPresetEntry::ID);
    return entry == Entries.end() ? nullptr : &*entry;
}

bool TVstPresetLayout::Holds(const TPresetEntry& entry) const {
    return entry.Offset >= 0 && entry.Size >= 0 && entry.Size <= FileSize - entry.Offset;
}

std::optional<TVstPresetLayout> ParseVstPresetLayout(TByteSpan file) {
    try {
        TByteReader reader(file);
        TVstPresetLayout layout = ReadLayout(reader);
        if (!layout.Entries.empty())
            return layout;
    } catch (const EReadError&) {
    }
    return std::nullopt;
}

} // namespace rb
