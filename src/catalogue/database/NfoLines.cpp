/*
 * Holds text as a list of lines and finds values through a map from the lower-case key to the
 * index of the first line that has it. Parse fills both, and ToBytes joins the lines again,
 * comments included. The typed writers turn their value into text and end in PutValue, whose
 * effect on a known key depends on WriteMode. The typed readers start from ReadString, which gives
 * empty text for a missing key. Code that changes FLines must also bring the map up to date.
 */
#include "catalogue/database/NfoLines.h"

#include "foundation/KeyValue.h"
#include "runtime/Exceptions.h"
#include "runtime/Format.h"
#include "runtime/Text.h"

#include <bit>

namespace rb {

namespace {

struct TStoredFlag {
    TPluginFileScanFlags Flag;
    int Bit;
};

// Verified together with Kept is 1 + 16 and is stored as "17", which reads back as both. Bits
// without a row here, such as 4, are ignored on reading.
constexpr TStoredFlag StoredFlags[] = {{ScanFlagVerified, 1}, {ScanFlagFailed, 2}, {ScanFlagKept, 16}};

bool IsLineBreak(wchar_t character) {
    return character == L'\r' || character == L'\n';
}

} // namespace

void TNfoLines::Parse(TByteSpan bytes) {
    FLines = SplitLines(DecodeTextFile(bytes));
    IndexAllLines();
}

TBytes TNfoLines::ToBytes() const {
    std::wstring text;
    for (const std::wstring& line : FLines)
        text.append(line).append(L"\r\n");

    const std::string ansi = ToAnsi(text);
    // If the way to ANSI and back loses a character, the two texts differ, and the file becomes
    // UTF-8 with the mark by which Parse knows it.
    const std::string encoded = FromAnsi(ansi) == text ? ansi : "\xEF\xBB\xBF" + ToUtf8(text);
    return {encoded.begin(), encoded.end()};
}

void TNfoLines::IndexLine(int index) {
    // try_emplace leaves a known key alone, so with lines indexed in rising order the first of
    // several duplicates is the one found. A line such as "Name=" gets no place in the map.
    if (const TKeyValue pair = SplitKeyValue(FLines[index]); !pair.Value.empty())
        FFirstLineOfKey.try_emplace(LowerCase(pair.Key), index);
}

void TNfoLines::IndexAllLines() {
    FFirstLineOfKey.clear();
    for (int index = 0; index < std::ssize(FLines); ++index)
        IndexLine(index);
}

int TNfoLines::IndexOfKey(std::wstring_view key) const {
    const auto found = FFirstLineOfKey.find(LowerCase(key));
    return found == FFirstLineOfKey.end() ? -1 : found->second;
}

void TNfoLines::PutValue(std::wstring_view key, std::wstring_view value) {
    std::wstring line = Format(L"%s=%s", key, value);
    std::ranges::replace_if(line, IsLineBreak, L' ');

    // The key is taken from the line after its breaks became blanks, so the lookup uses the key as
    // it is stored. Append skips the lookup and adds a line even for a known key.
    const int existing = WriteMode == TNfoWriteMode::Append ? -1 : IndexOfKey(line.substr(0, key.size()));
    if (existing < 0) {
        FLines.push_back(std::move(line));
        IndexLine(static_cast<int>(FLines.size()) - 1);
    } else if (WriteMode == TNfoWriteMode::Replace) {
        FLines[existing] = std::move(line);
        // The line has just lost its value and with it its key. A full pass drops it from the map
        // and lets a later line with the same key take over.
        if (value.empty())
            IndexAllLines();
    }
}

std::wstring TNfoLines::IndexedKey(std::wstring_view key, int index) {
    return Format(L"%s_%d", key, index);
}

std::wstring TNfoLines::ReadString(std::wstring_view key) const {
    const int index = IndexOfKey(key);
    return index < 0 ? std::wstring() : SplitKeyValue(FLines[index]).Value;
}

std::int32_t TNfoLines::ReadInt(std::wstring_view key, std::int32_t defaultValue) const {
    return ParseInt(ReadString(key)).value_or(defaultValue);
}

std::int64_t TNfoLines::ReadInt64(std::wstring_view key, std::int64_t defaultValue) const {
    return ParseInt64(ReadString(key)).value_or(defaultValue);
}

double TNfoLines::ReadFloat(std::wstring_view key) const {
    return std::bit_cast<double>(ReadInt64(key, 0));
}

TGuid TNfoLines::ReadGUID(std::wstring_view key) const {
    const std::wstring text = ReadString(key);
    // A missing key gives a blank GUID; only text that is there and cannot be parsed raises.
    const std::optional<TGuid> guid = text.empty() ? TGuid() : ParseGuid(text);
    if (!guid)
        throw EConvertError(Format(L"\"%s\" is not a valid GUID", text));
    return *guid;
}

TBitSize TNfoLines::ReadBitSize(std::wstring_view key) const {
    return ReadString(key) == L"64" ? bit64 : bit32;
}

TPluginFileScanFlags TNfoLines::ReadScanFlags(std::wstring_view key) const {
    return TextToScanFlags(ReadString(key));
}

void TNfoLines::WriteString(std::wstring_view key, std::wstring_view value, std::wstring_view defaultValue) {
    if (value != defaultValue)
        PutValue(key, value);
}

void TNfoLines::WriteInt(std::wstring_view key, std::int32_t value, std::int32_t defaultValue) {
    WriteInt64(key, value, defaultValue);
}

void TNfoLines::WriteInt64(std::wstring_view key, std::int64_t value, std::int64_t defaultValue) {
    if (value != defaultValue)
        PutValue(key, std::to_wstring(value));
}

void TNfoLines::WriteFloat(std::wstring_view key, double value, double defaultValue) {
    // Bits are compared, not numbers: -0.0 differs from a default of 0.0 and is written. A value
    // of 1.0 is stored as 4607182418800017408.
    if (const auto bits = std::bit_cast<std::int64_t>(value); bits != std::bit_cast<std::int64_t>(defaultValue))
        WriteInt64(key, bits);
}

void TNfoLines::WriteGUID(std::wstring_view key, const TGuid& value) {
    PutValue(key, GuidToString(value));
}

void TNfoLines::WriteBitSize(std::wstring_view key, TBitSize value) {
    PutValue(key, value == bit64 ? L"64" : L"32");
}

void TNfoLines::WriteScanFlags(std::wstring_view key, TPluginFileScanFlags flags, TPluginFileScanFlags defaultFlags) {
    if (flags != defaultFlags)
        PutValue(key, ScanFlagsToText(flags));
}

std::wstring ScanFlagsToText(TPluginFileScanFlags flags) {
    int bits = 0;
    for (const TStoredFlag& stored : StoredFlags)
        bits |= flags & stored.Flag ? stored.Bit : 0;
    return std::to_wstring(bits);
}

TPluginFileScanFlags TextToScanFlags(std::wstring_view text) {
    const int bits = ParseInt(text).value_or(0);
    TPluginFileScanFlags flags = 0;
    for (const TStoredFlag& stored : StoredFlags)
        flags |= bits & stored.Bit ? stored.Flag : 0;
    return flags;
}

} // namespace rb
