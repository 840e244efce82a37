#pragma once

#include "plugin/model/PluginFileInfo.h"
#include "runtime/ByteReader.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rb {

/// What PutValue does about a key that is there already.
enum class TNfoWriteMode : std::uint8_t { KeepExisting, Replace, Append };

/// The content of a description file: lines of the form key=value, and comments that begin with an apostrophe.
/// Keys compare without regard to the case of a to z. A line without a value has no key.
class TNfoLines {
public:
    TNfoWriteMode WriteMode = TNfoWriteMode::Append;

    /// Takes any bytes: UTF-8 or UTF-16 after a byte-order mark, else ANSI.
    void Parse(TByteSpan bytes);
    /// ANSI wherever that loses nothing, else UTF-8 with a byte-order mark.
    TBytes ToBytes() const;
    const std::vector<std::wstring>& Lines() const { return FLines; }

    /// The first line with that key, or -1.
    int IndexOfKey(std::wstring_view key) const;
    /// Line breaks become blanks, so that a plugin's texts cannot bring keys of their own.
    void PutValue(std::wstring_view key, std::wstring_view value);
    /// "key_3"
    static std::wstring IndexedKey(std::wstring_view key, int index);

    // A missing or malformed value reads as the default, or as zero.
    std::wstring ReadString(std::wstring_view key) const;
    std::int32_t ReadInt(std::wstring_view key, std::int32_t defaultValue) const;
    std::int64_t ReadInt64(std::wstring_view key, std::int64_t defaultValue) const;
    double ReadFloat(std::wstring_view key) const;
    /// Except here: a malformed GUID raises EConvertError.
    TGuid ReadGUID(std::wstring_view key) const;
    TBitSize ReadBitSize(std::wstring_view key) const;
    TPluginFileScanFlags ReadScanFlags(std::wstring_view key) const;

    // A value that equals its default is left out.
    void WriteString(std::wstring_view key, std::wstring_view value, std::wstring_view defaultValue = {});
    void WriteInt(std::wstring_view key, std::int32_t value, std::int32_t defaultValue = 0);
    void WriteInt64(std::wstring_view key, std::int64_t value, std::int64_t defaultValue = 0);
    /// As the integer with the same bits, so that it reads back exactly.
    void WriteFloat(std::wstring_view key, double value, double defaultValue = 0);
    void WriteGUID(std::wstring_view key, const TGuid& value);
    /// Whatever is not 64-bit is written as 32-bit.
    void WriteBitSize(std::wstring_view key, TBitSize value);
    void WriteScanFlags(std::wstring_view key, TPluginFileScanFlags flags, TPluginFileScanFlags defaultFlags = 0);

private:
    void IndexLine(int index);
    void IndexAllLines();

    std::vector<std::wstring> FLines;
    std::unordered_map<std::wstring, int> FFirstLineOfKey; ///< By the key in lower case.
};

/// The stored form of scan flags has its own bits, and none for ScanFlagNew.
std::wstring ScanFlagsToText(TPluginFileScanFlags flags);
TPluginFileScanFlags TextToScanFlags(std::wstring_view text);

} // namespace rb
