/*
 * Writes a header chunk and then a data chunk of events, whose length is filled in at the end by
 * going back to its header. The version and variant events are written for every format;
 * WritePluginEvents adds the plugin's description for a preset. CodeOf turns the variant and the
 * plugin's class into the codes stored.
 */
#include "plugin/state/HostStateStream.h"

#include "plugin/state/EventsWriter.h"

#include <cstddef>

namespace rb {

namespace {

constexpr std::uint8_t EventVariant = 28;
constexpr std::uint8_t EventVersion = 199;
constexpr std::uint8_t EventPluginName = 201;
constexpr std::uint8_t EventDisplayName = 203;
constexpr std::uint8_t EventPluginBlock = 212;
constexpr std::uint8_t EventPluginState = 213;

#pragma pack(push, 1)

// Written as raw memory, so its layout is the file's. Without packing, the alignment of Length
// would round the 14 bytes up to 16.
struct THeaderChunk {
    char Magic[4] = {'T', 'L', 'h', 'd'};
    // Counts the bytes after this field: 2 for Format and 4 for FixedWords.
    std::int32_t Length = 6;
    std::int16_t Format = 0;
    std::int16_t FixedWords[2] = {2, 48};
};
static_assert(sizeof(THeaderChunk) == 14);

#pragma pack(pop)

struct TDataChunkHeader {
    char Magic[4] = {'T', 'L', 'd', 't'};
    std::int32_t Length = 0;
};
static_assert(sizeof(TDataChunkHeader) == 8);

struct TPluginBlock {
    static constexpr std::int32_t Generator = 0x10;
    static constexpr std::int32_t HasVariant = 0x80;

    std::uint8_t Reserved0[8] = {};
    std::int32_t ClassCode = 0;
    std::uint8_t Reserved12[4] = {};
    std::int32_t Flags = 0;
    std::uint8_t Reserved20[32] = {};
};
static_assert(sizeof(TPluginBlock) == 52 && offsetof(TPluginBlock, ClassCode) == 8);
static_assert(offsetof(TPluginBlock, Flags) == 16);

/// The entry of a table, or 0 outside it.
template <typename Code, std::size_t Count>
Code CodeOf(const Code (&codes)[Count], int index) {
    return index >= 0 && index < std::ssize(codes) ? codes[index] : Code();
}

constexpr std::uint8_t VariantCodes[] = {3, 0, 0xFF};
// Indexed by the numeric value of TPlugClass, so the order here must follow that enumeration.
constexpr std::int32_t PlugClassCodes[] = {0, 1, 2, 2, 0, 1, 6, 7, 7};

void WritePluginEvents(TEventsHandler_Write& events, const TTLPluginInfo& info, int variant) {
    events.WriteTextEvent(EventPluginName, info.Name);
    // A generator with a variant other than 0 gets the flags 0x90. A class outside the table gets
    // the code 0.
    const TPluginBlock block{
        .ClassCode = CodeOf(PlugClassCodes, info.PlugClass),
        .Flags = (variant != 0 ? TPluginBlock::HasVariant : 0) | (info.IsGenerator ? TPluginBlock::Generator : 0),
    };
    events.WriteDataEvent(EventPluginBlock, &block, sizeof block);
    // The display name's event appears only when it differs from the name.
    if (info.DisplayName != info.Name)
        events.WriteTextEvent(EventDisplayName, info.DisplayName);
    if (info.PlugClass == pcNativeEffect || info.PlugClass == pcNativeGenerator)
        events.WriteDataEvent(EventPluginState, info.State.data(), std::ssize(info.State));
}

} // namespace

void WriteHostStateStream(TStream& stream, std::int16_t format, const TTLPluginInfo& info, int variant) {
    stream.WriteValue<THeaderChunk>({.Format = format});
    const std::int64_t dataChunk = stream.Position();
    stream.WriteValue<TDataChunkHeader>({});
    const std::int64_t firstEvent = stream.Position();

    TEventsHandler_Write events(stream);
    // Must come before WideTexts is set: the version is written in the ANSI form, the names after
    // it in UTF-16.
    events.WriteTextEvent(EventVersion, L"11.5.5");
    events.WideTexts = true;
    events.WriteByteEvent(EventVariant, CodeOf(VariantCodes, variant));
    if (format == HostFormatPluginPreset)
        WritePluginEvents(events, info, variant);

    // Leaves out the data chunk's own header of 8 bytes.
    const auto length = static_cast<std::int32_t>(stream.Position() - firstEvent);
    // Rewriting the header in place ends exactly at the first event, not at the end of what was
    // written. A caller that wants to append has to move the stream itself.
    stream.SetPosition(dataChunk);
    stream.WriteValue<TDataChunkHeader>({.Length = length});
}

} // namespace rb
