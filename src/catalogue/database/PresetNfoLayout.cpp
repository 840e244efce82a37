#include "catalogue/database/PresetNfoLayout.h"

#include "runtime/Format.h"
#include "runtime/Paths.h"

#include <algorithm>

namespace rb {

namespace {

constexpr int CurrentVersion = 2;
constexpr int NewEntryIcon = 48;
constexpr int NewEntryColor = 0x40B6F6;

constexpr std::wstring_view VersionKey = L"fileversion";
constexpr std::wstring_view NameKey = L"ps_name";
constexpr std::wstring_view PresetFileKey = L"ps_presetfilename";
constexpr std::wstring_view FileCountKey = L"ps_files";

/// Makes the keys of one of an entry's files: "ps_file_name_0".
struct TFileKey {
    int Index;

    std::wstring operator()(std::wstring_view field) const {
        return TNfoLines::IndexedKey(std::wstring(L"ps_file_").append(field), Index);
    }
};

void WriteNfoFileEntry(TNfoLines& lines, TFileKey key, const TPluginFileInfo& file) {
    lines.WriteString(key(L"name"), file.Name);
    lines.WriteString(key(L"filename"), file.FileName);
    lines.WriteInt(key(L"plugclass"), file.PlugClass, pcNone);
    lines.WriteInt(key(L"type"), file.Kind);
    lines.WriteBitSize(key(L"bitsize"), file.BitSize);
    lines.WriteInt(key(L"magic"), file.UniqueID);
    if (!file.ClassID.IsNull())
        lines.WriteGUID(key(L"guid"), file.ClassID);
    lines.WriteFloat(key(L"date"), file.FileDate);
    lines.WriteInt64(key(L"size"), file.FileSize);
    lines.WriteScanFlags(key(L"scanflags"), file.ScanFlags);
    lines.WriteString(key(L"vendorname"), file.VendorName);
    lines.WriteString(key(L"category"), file.Category);
}

TPluginFileInfo ReadNfoFileEntry(const TNfoLines& lines, TFileKey key) {
    const int kind = lines.ReadInt(key(L"type"), pkUndetermined);
    TPluginFileInfo file;
    file.Name = lines.ReadString(key(L"name"));
    file.FileName = lines.ReadString(key(L"filename"));
    file.PlugClass = static_cast<TPlugClass>(lines.ReadInt(key(L"plugclass"), pcNone));
    file.Kind = kind == pkEffect || kind == pkSynth ? static_cast<TPluginKind>(kind) : pkUndetermined;
    file.BitSize = lines.ReadBitSize(key(L"bitsize"));
    file.UniqueID = lines.ReadInt(key(L"magic"), 0);
    file.ClassID = lines.ReadGUID(key(L"guid"));
    file.FileDate = lines.ReadFloat(key(L"date"));
    file.FileSize = lines.ReadInt64(key(L"size"), 0);
    file.ScanFlags = lines.ReadScanFlags(key(L"scanflags"));
    file.VendorName = lines.ReadString(key(L"vendorname"));
    file.Category = lines.ReadString(key(L"category"));
    return file;
}

void ReadPresetNfoV2(const TNfoLines& lines, TPresetDescription& description) {
    // Each file takes a line at least, whatever the count claims.
    const int count = std::min(lines.ReadInt(FileCountKey, 0), static_cast<int>(lines.Lines().size()));
    for (int index = 0; index < count; ++index) {
        if (TPluginFileInfo file = ReadNfoFileEntry(lines, {index}); file.PlugClass != pcNone)
            description.Files.push_back(std::move(file));
    }
}

struct TVersion1File {
    std::wstring_view Key;
    TPlugClass Family;
    TBitSize BitSize;
};

constexpr TVersion1File Version1Files[] = {
    {L"ps_pluginfilename_tl", pcNativeEffect, bit32},    {L"ps_pluginfilename_vst_32", pcVSTEffect, bit32},
    {L"ps_pluginfilename_vst_64", pcVSTEffect, bit64},   {L"ps_pluginfilename_vst3_32", pcVST3Effect, bit32},
    {L"ps_pluginfilename_vst3_64", pcVST3Effect, bit64},
};

/// In the scan flags of version 1, which has no key for a native 64-bit file.
constexpr int Version1HasNative64 = 8;

/// In version 1 the files of an entry differ only in path, family and bit size.
void ReadPresetNfoV1(const TNfoLines& lines, TPresetDescription& description) {
    const bool isEffect = IsEffectClass(static_cast<TPlugClass>(lines.ReadInt(L"ps_plugclass", pcVSTEffect)));
    const int flags = lines.ReadInt(L"ps_scanflags", 0);
    TPluginFileInfo file;
    file.Name = description.Name;
    file.UniqueID = lines.ReadInt(L"ps_magic", 0);
    file.ClassID = lines.ReadGUID(L"ps_guid");
    file.ScanFlags = flags & (ScanFlagVerified | ScanFlagFailed);
    file.VendorName = lines.ReadString(L"ps_vendorname");
    file.Category = lines.ReadString(L"ps_category");

    description.PathsHaveMacros = false;
    for (const TVersion1File& row : Version1Files) {
        file.FileName = lines.ReadString(row.Key);
        if (file.FileName.empty())
            continue;
        file.PlugClass = PlugClassVariant(isEffect, row.Family);
        file.BitSize = row.BitSize;
        description.Files.push_back(file);

        if (IsNativeClass(file.PlugClass) && (flags & Version1HasNative64)) {
            file.FileName = ChangeFileExt(file.FileName, L"_x64.dll");
            file.BitSize = bit64;
            description.Files.push_back(file);
        }
    }
}

} // namespace

TPresetDescription ParsePresetNfo(TByteSpan bytes) {
    TNfoLines lines;
    lines.Parse(bytes);

    TPresetDescription description;
    description.Name = lines.ReadString(NameKey);
    description.PresetFileName = lines.ReadString(PresetFileKey);
    const int version = lines.ReadInt(VersionKey, 1);
    if (version == 1)
        ReadPresetNfoV1(lines, description);
    else if (version == CurrentVersion)
        ReadPresetNfoV2(lines, description);
    return description;
}

void PutPresetNfo(TNfoLines& lines, const TPresetDescription& description) {
    lines.WriteInt(VersionKey, CurrentVersion);
    if (description.NewEntryTip) {
        lines.WriteInt(L"iconindex", NewEntryIcon);
        lines.WriteString(L"color", Format(L"$%.6x", NewEntryColor));
        lines.WriteString(L"tip", *description.NewEntryTip);
    }
    lines.WriteString(NameKey, description.Name);
    lines.WriteString(PresetFileKey, description.PresetFileName);
    lines.WriteInt64(FileCountKey, std::ssize(description.Files));
    for (int index = 0; index < std::ssize(description.Files); ++index)
        WriteNfoFileEntry(lines, {index}, description.Files[index]);
}

} // namespace rb
