/*
 * Pins the exact bytes that the event writer, the host state stream and the plugin state record
 * produce. The tests write into a memory stream and compare its content with literals, joined by
 * helpers for zero runs and numbered chunks. Literals that hold a zero byte need the s suffix,
 * since a plain C string would end there.
 */
#include "plugin/state/EventsWriter.h"
#include "plugin/state/HostStateStream.h"
#include "plugin/state/PluginStateRecord.h"

#include <gtest/gtest.h>

namespace rb {
namespace {

using namespace std::string_literals;

std::string BytesIn(const TMemoryStream& stream) {
    return {stream.Bytes().begin(), stream.Bytes().end()};
}

std::string Zeros(std::size_t count) {
    return std::string(count, '\0');
}

// A chunk is a little-endian int32 ID, an int64 size and the data. Only the low byte of the size
// is filled in, so the data must stay under 256 bytes.
std::string Chunk(char id, const std::string& data) {
    return id + Zeros(3) + static_cast<char>(data.size()) + Zeros(7) + data;
}

std::string PresetOf(const TTLPluginInfo& info, int variant, std::int16_t format = HostFormatPluginPreset) {
    TMemoryStream stream;
    WriteHostStateStream(stream, format, info, variant);
    return BytesIn(stream);
}

const std::string VersionEvent = "\307\00711.5.5\0"s;
const std::string PadEvent = "\xC9\x08P\0a\0d\0\0\0"s;

// Low bits come first and the top bit says that more follows: 300 is 2 * 128 + 44, so 0x2C gets
// the top bit, giving 0xAC, and then comes 2.
TEST(EventsWriter, LengthsTakeSevenBitsToTheByte) {
    const std::pair<std::uint64_t, std::string> cases[] = {
        {0, "\0"s},        {127, "\x7F"},     {128, "\x80\x01"},
        {200, "\xC8\x01"}, {300, "\xAC\x02"}, {1ULL << 35, "\x80\x80\x80\x80\x80\x01"},
    };
    for (const auto& [value, bytes] : cases) {
        TMemoryStream stream;
        TEventsHandler_Write(stream).WriteVarLength(value);
        EXPECT_EQ(BytesIn(stream), bytes) << value;
    }
}

TEST(EventsWriter, ReportsEachBlockAndTellsNoDataFromEmptyText) {
    struct TWatcher {
        std::vector<std::int64_t> Seen;
        void Report(std::int64_t written, std::int64_t size) { Seen.insert(Seen.end(), {written, size}); }
    } watcher;
    TMemoryStream stream;
    TEventsHandler_Write events(stream);
    // Blocks of 2 give reports at 0, 2, 4 and 5 of 5. The null data below writes no event at all,
    // while an empty text still writes its terminator, one byte or two when wide.
    events.WriteDataEvent(1, "vwxyz", 5, 2, Bind<&TWatcher::Report>(&watcher));
    events.WriteDataEvent(2, nullptr, 5);
    events.WriteTextEvent(3, L"");
    events.WideTexts = true;
    events.WriteTextEvent(4, L"");

    EXPECT_EQ(BytesIn(stream), "\1\5vwxyz\3\1\0\4\2\0\0"s);
    EXPECT_EQ(watcher.Seen, (std::vector<std::int64_t>{0, 5, 2, 5, 4, 5, 5, 5}));
}

TEST(HostStateStream, WritesAPresetFromTheStreamsPosition) {
    const TBytes state{1, 2, 3};
    TMemoryStream stream;
    stream.WriteBuffer("ahead", 5);
    WriteHostStateStream(stream, 48, {L"Pad", L"Pad", pcDirectXEffect, state}, 0);

    EXPECT_EQ(BytesIn(stream), "aheadTLhd\6\0\0\0\x30\0\2\0\x30\0TLdt\x4B\0\0\0"s + VersionEvent + "\x1C\3" + PadEvent +
                                   "\xD4\x34" + Zeros(8) + "\1" + Zeros(43));
    // The position is left at the first event: 14 bytes of header chunk and 8 of data chunk header
    // after the 5 already there.
    EXPECT_EQ(stream.Position(), 5 + 22);
}

TEST(HostStateStream, ANativePluginCarriesItsDisplayNameAndState) {
    const TBytes state(200, 's');
    EXPECT_EQ(PresetOf({L"Pad", L"pad", pcNativeGenerator, state, true}, 2).substr(18),
              "\x20\1\0\0"s + VersionEvent + "\x1C\xFF" + PadEvent + "\xD4\x34" + Zeros(8) + "\2" + Zeros(7) + "\x90" +
                  Zeros(35) + "\xCB\x08p\0a\0d\0\0\0\xD5\xC8\1"s + std::string(200, 's'));
}

TEST(HostStateStream, OtherFormatsNameNoPlugin) {
    EXPECT_EQ(PresetOf({L"Pad"}, 1, 32), "TLhd\6\0\0\0\x20\0\2\0\x30\0TLdt\x0B\0\0\0"s + VersionEvent + "\x1C\0"s);
}

TEST(HostStateStream, EachClassHasItsCode) {
    std::string codes;
    for (int plugClass = -1; plugClass <= 9; ++plugClass) {
        const std::string preset = PresetOf({L"Pad", L"Pad", static_cast<TPlugClass>(plugClass)}, 0);
        // The 52-byte record ends this stream, and its code is at offset 8. The digits stand for
        // classes -1 to 9 in order, so 2 and 3 share code 2.
        codes += std::to_string(preset.at(preset.size() - 52 + 8));
    }
    EXPECT_EQ(codes, "00122016770");
}

TEST(PluginStateRecord, NamesAPluginByTheIdsOfItsClass) {
    const std::string uniqueID = Chunk(51, "\4\3\2\1");
    const std::string classID = Chunk(52, "\x0D\x0C\x0B\x0A" + Zeros(12));
    const struct {
        char PlugClass;
        bool Only64;
        bool LacksOne;
        // Only64 adds 0x04 to the second byte, 0x79 to 0x7D, and LacksOne adds 0x10 to the third,
        // 0x40 to 0x50.
        std::string Flags;
        std::string IDs;
    } cases[] = {
        {0, false, false, "\x08\x79\x40", uniqueID},
        {4, true, true, "\x08\x7D\x50", uniqueID},
        {7, false, true, "\x08\x79\x50", classID},
        {8, true, false, "\x08\x7D\x40", classID},
        {12, false, false, "\x08\x79\x40", uniqueID + classID},
    };
    for (const auto& row : cases) {
        const TPluginLoadInfo info{
            .PlugClass = static_cast<TPlugClass>(row.PlugClass), .ClassID = {0x0A0B0C0D}, .UniqueID = 0x01020304};
        TMemoryStream stream;
        TMemoryStream emptyState;
        WritePluginStateRecord(stream, info, row.Only64, row.LacksOne, L"", &emptyState);

        const std::string settings = Zeros(1) + std::string(8, '\xFF') + row.Flags + Zeros(5) + "\1" + Zeros(7);
        EXPECT_EQ(BytesIn(stream), "\x08\0\0\0"s + Chunk(2, settings) + Chunk(50, row.PlugClass + Zeros(15)) + row.IDs);
    }
}

TEST(PluginStateRecord, EndsInAnsiTextsAndTheWholeState) {
    TPluginLoadInfo info;
    info.SetName(L"Écho");
    info.SetFileName(L"C:\\E.dll");
    TMemoryStream state;
    state.WriteBuffer("state", 5);
    TMemoryStream stream;
    WritePluginStateRecord(stream, info, false, false, L"Maker", &state);

    // Skips the int32, the settings chunk of 12 + 25 bytes, the class chunk of 12 + 16 and the
    // unique ID chunk of 12 + 4. The state comes last although its ID is lower than those of the
    // texts.
    EXPECT_EQ(BytesIn(stream).substr(4 + 37 + 28 + 16),
              Chunk(54, "\311cho") + Chunk(55, "C:\\E.dll") + Chunk(56, "Maker") + Chunk(53, "state"));
}

} // namespace
} // namespace rb
