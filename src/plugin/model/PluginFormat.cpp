#include "plugin/model/PluginFormat.h"

#include "foundation/FileNames.h"
#include "foundation/Files.h"
#include "plugin/model/AudioPlugin.h"
#include "runtime/Text.h"
#include "runtime/Win32.h"

#include <algorithm>
#include <bit>

namespace rb {

namespace {

constinit TPluginFormatList Registry;

double ToDayCount(FILETIME time) {
    constexpr std::int64_t TicksPerDay = 24LL * 60 * 60 * 10'000'000;
    constexpr std::int64_t DaysFrom1601To1899 = 109'205;
    return static_cast<double>(std::bit_cast<std::int64_t>(time) - DaysFrom1601To1899 * TicksPerDay) / TicksPerDay;
}

} // namespace

bool TPluginFormat::IsVSTFamilyClass(TPlugClass) const {
    return false;
}

std::wstring TPluginFormat::GetDisplayName(std::wstring_view fileName) const {
    return FileNameWithoutExt(fileName);
}

std::unique_ptr<TBaseAudioPlugin> TPluginFormat::CreatePlugin(TAudioPluginHostIf*, const TPluginLoadInfo&,
                                                              const TPluginAudioSettings&) {
    return nullptr;
}

bool TPluginFormat::PluginExists(const TPluginFileInfo& file) const {
    return !IsFileBased() || FileExistsQuiet(file.FileName);
}

std::wstring TPluginFormat::GetIDText(const TPluginFileInfo&) const {
    return {};
}

std::wstring TPluginFormat::LocatePlugin(const std::vector<std::wstring>&, const TPluginFileInfo&, TPluginLocation&) {
    return {};
}

double TPluginFormat::GetFileDate(const TPluginFileInfo& file) const {
    WIN32_FILE_ATTRIBUTE_DATA attributes;
    FILETIME local;
    if (!IsFileBased() || !GetFileAttributesExW(file.FileName.c_str(), GetFileExInfoStandard, &attributes) ||
        !FileTimeToLocalFileTime(&attributes.ftLastWriteTime, &local))
        return 0;
    return ToDayCount(local);
}

std::int64_t TPluginFormat::GetFileSize(const TPluginFileInfo& file) const {
    return IsFileBased() ? GetFileSizeOf(file.FileName) : 0;
}

bool TPluginFormat::IsSameFile(const TPluginFileInfo& a, const TPluginFileInfo& b) const {
    return EffectPlugClass(a.PlugClass) == EffectPlugClass(b.PlugClass) &&
           (a.FileName.empty() || b.FileName.empty() || WideSameText(a.FileName, b.FileName)) &&
           (a.UniqueID == 0 || b.UniqueID == 0 || a.UniqueID == b.UniqueID) &&
           (a.ClassID.IsNull() || b.ClassID.IsNull() || a.ClassID == b.ClassID);
}

bool TPluginFormatList::Add(std::unique_ptr<TPluginFormat> format) {
    if (FindByID(format->FormatID))
        return false;
    FFormats.push_back(std::move(format));
    return true;
}

void TPluginFormatList::Clear() {
    FFormats.clear();
}

TPluginFormat* TPluginFormatList::FindByID(std::int32_t formatID) const {
    const auto found = std::ranges::find(FFormats, formatID, &TPluginFormat::FormatID);
    return found == FFormats.end() ? nullptr : found->get();
}

TPluginFormat* TPluginFormatList::FindByPluginType(TPlugClass plugClass) const {
    if (plugClass == pcNone)
        return nullptr;
    const auto found =
        std::ranges::find_if(FFormats, [=](auto& format) { return format->AcceptsPlugClass(plugClass); });
    return found == FFormats.end() ? nullptr : found->get();
}

void TPluginFormatList::SetBaseFolder(std::wstring_view folder) {
    for (const auto& format : FFormats)
        format->BaseFolder = folder;
}

TPluginFormatList& PluginFormats() {
    return Registry;
}

void DonePluginFormats() {
    Registry.Clear();
}

} // namespace rb
