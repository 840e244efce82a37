/*
 * Writes a version word and then a run of chunks, with texts in the ANSI form. The settings and
 * the plugin's class are written for every plugin, the ids depend on its class, and texts and
 * state appear only when they are not empty. The plugin's own state comes last.
 */
#include "plugin/state/PluginStateRecord.h"

#include "plugin/state/EasyChunks.h"

namespace rb {

namespace {

constexpr std::int32_t RecordVersion = 8;

constexpr std::int32_t ChunkSettings = 2;
constexpr std::int32_t ChunkPlugClass = 50;
constexpr std::int32_t ChunkUniqueID = 51;
constexpr std::int32_t ChunkClassID = 52;
constexpr std::int32_t ChunkState = 53;
constexpr std::int32_t ChunkName = 54;
constexpr std::int32_t ChunkFileName = 55;
constexpr std::int32_t ChunkVendor = 56;

#pragma pack(push, 1)

/// The wrapper's settings for a plugin that nobody has set up yet.
struct TWrapperSettings {
    static constexpr std::int32_t UsualFlags = 0x407908;
    static constexpr std::int32_t Only64Bit = 0x400;
    static constexpr std::int32_t LacksOneBitSize = 0x100000;

    std::uint8_t Fixed0 = 0;
    std::int32_t Fixed1[2] = {-1, -1};
    std::int32_t Flags = UsualFlags;
    std::int32_t Fixed13 = 0;
    std::uint8_t Fixed17[8] = {1};
};
// Unpacked, the alignment of Fixed1 would move Flags from offset 9 to 12.
static_assert(sizeof(TWrapperSettings) == 25 && offsetof(TWrapperSettings, Flags) == 9);

#pragma pack(pop)

struct TPlugClassBlock {
    TPlugClass PlugClass;
    std::uint8_t Reserved[12] = {};
};
// Holds only while TPlugClass takes four bytes; a change of its underlying type would alter the
// record.
static_assert(sizeof(TPlugClassBlock) == 16);

} // namespace

void WritePluginStateRecord(TStream& stream, const TPluginLoadInfo& loadInfo, bool only64Bit, bool lacksOneBitSize,
                            std::wstring_view vendor, TStream* state) {
    stream.WriteValue<std::int32_t>(RecordVersion);
    TChunkStream chunks(stream, TChunkText::Ansi);

    TWrapperSettings settings;
    // With both conditions set, 0x407908 becomes 0x507D08.
    settings.Flags |=
        (only64Bit ? TWrapperSettings::Only64Bit : 0) | (lacksOneBitSize ? TWrapperSettings::LacksOneBitSize : 0);
    chunks.WriteChunk(ChunkSettings, BytesOf(settings));
    chunks.WriteChunk(ChunkPlugClass, BytesOf(TPlugClassBlock{loadInfo.PlugClass}));
    // Both tests exclude a class, so one that is neither VST 3 nor VST 2 gets both ids.
    if (!IsVST3Class(loadInfo.PlugClass))
        chunks.WriteChunk(ChunkUniqueID, BytesOf(loadInfo.UniqueID));
    if (!IsVST2Class(loadInfo.PlugClass))
        chunks.WriteChunk(ChunkClassID, BytesOf(loadInfo.ClassID));

    const auto writeUnlessEmpty = [&](std::int32_t id, std::wstring_view text) {
        if (!text.empty())
            chunks.WriteTextChunk(id, text);
    };
    writeUnlessEmpty(ChunkName, loadInfo.Name());
    writeUnlessEmpty(ChunkFileName, loadInfo.FileName());
    writeUnlessEmpty(ChunkVendor, vendor);

    if (state && state->Size() > 0) {
        // The stream may stand anywhere, for instance at its end after being filled, where
        // ReadToEnd would find nothing.
        state->SetPosition(0);
        chunks.WriteChunk(ChunkState, state->ReadToEnd());
    }
}

} // namespace rb
