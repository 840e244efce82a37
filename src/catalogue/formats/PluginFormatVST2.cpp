/*
 * Finds VST 2 plugins among DLL files, decides which records mean the same plugin and seeks files
 * that have moved. GetDefaultSearchPaths gathers candidate folders from the registry, the usual
 * program folders and the installation. FindPlugins and LocatePlugin leave the walk through the
 * folders to the shared helpers and supply the extension. The one state kept between calls is
 * FLastFolder, which LocatePlugin updates on each hit and may use as a hint for a later search.
 */
#include "catalogue/formats/PluginFormatVST2.h"

#include "catalogue/formats/PluginFiles.h"
#include "foundation/ShellFolders.h"
#include "foundation/ThreadStatus.h"
#include "plugin/vst2/VSTPlugin.h"
#include "runtime/Files.h"
#include "runtime/Paths.h"
#include "runtime/Registry.h"
#include "runtime/Text.h"

namespace rb {

namespace {

/// Set as the workstation sets them; nothing here looks at them.
constexpr TFormatFlags CarriedFlags = 0x00B0;

struct TRegistryPlace {
    const wchar_t* Key;
    const wchar_t* Value;
};

// In order of preference: the first place that names an existing folder is used.
constexpr TRegistryPlace RegistryPlaces[] = {
    {L"Software\\VST", L"VSTPluginsPath"},
    {L"Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Cubase.exe", L""},
};

// A folder name relative to a shell folder, which GetProgramFilesFolder resolves for each bit
// size.
struct TUsualFolder {
    int Parent;
    const wchar_t* Name;
};

constexpr TUsualFolder UsualFolders[] = {
    {CsidlCommonFiles, L"VST2"},
    {CsidlProgramFiles, L"VstPlugins"},
    {CsidlCommonFiles, L"Steinberg\\VST2"},
    {CsidlProgramFiles, L"Steinberg\\VstPlugins"},
};

} // namespace

std::wstring ReadVstFolderFromRegistry(TRegistryView view) {
    // Names the registry view explicitly, so that the result does not depend on the bit size of
    // this process.
    const REGSAM access = KEY_READ | (view == TRegistryView::Bits64 ? KEY_WOW64_64KEY : KEY_WOW64_32KEY);
    for (const TRegistryPlace& place : RegistryPlaces) {
        const auto folder = TRegistryKey::Open(HKEY_LOCAL_MACHINE, place.Key, access).ReadString(place.Value);
        // A folder that is named but no longer exists does not end the search; the next place gets
        // its turn.
        if (folder && DirectoryExists(*folder))
            return *folder;
    }
    return {};
}

TPluginFormatVST2::TPluginFormatVST2() {
    Name = L"VST";
    FormatID = pcVSTEffect;
    Flags = FormatVerifiesByLoading | FormatFileBased | FormatOptionalSearchPaths | CarriedFlags;
}

bool TPluginFormatVST2::AcceptsPlugClass(TPlugClass plugClass) const {
    return IsVST2Class(plugClass);
}

void TPluginFormatVST2::GetDefaultSearchPaths(std::vector<TDefaultPluginSearchPathInfo>& list) const {
    for (const TRegistryView view : {TRegistryView::Bits32, TRegistryView::Bits64}) {
        if (const std::wstring folder = ReadVstFolderFromRegistry(view); !folder.empty())
            list.push_back({folder, pcVSTEffect});
    }
    // Adds up to eight folders: the four usual ones below the 32-bit parents, then the same four
    // below the 64-bit parents.
    for (const bool x64 : {false, true}) {
        for (const TUsualFolder& usual : UsualFolders) {
            const std::wstring parent = GetProgramFilesFolder(usual.Parent, x64);
            if (!parent.empty() && DirectoryExists(parent + usual.Name))
                list.push_back({parent + usual.Name, pcVSTEffect});
        }
    }
    // Tests the installation's folder and not the sub-folder, which may thus be listed without
    // existing.
    if (DirectoryExists(BaseFolder))
        list.push_back({BaseFolder + L"Plugins\\VST\\", pcVSTEffect});
}

bool TPluginFormatVST2::IsSamePlugin(const TPluginFileInfo& a, const TPluginFileInfo& b, std::uint8_t) const {
    // The flags are combined with "and", so one unverified record is enough to leave the ids out
    // of account.
    const bool idsAreKnown = (a.ScanFlags & b.ScanFlags & ScanFlagVerified) && IsVST2Class(a.PlugClass);
    // Two records named "Synth" with ids 5 and 7 match while either is unverified, and differ once
    // both are verified. Base names carry no bitness suffix, so Synth.dll and Synth_x64.dll can
    // match. Their comparison is case-sensitive.
    return IsVST2Class(b.PlugClass) && a.BaseName == b.BaseName && (!idsAreKnown || a.UniqueID == b.UniqueID);
}

bool TPluginFormatVST2::IsVSTFamilyClass(TPlugClass plugClass) const {
    return IsVST2Class(plugClass) || IsVST3Class(plugClass);
}

void TPluginFormatVST2::FindPlugins(std::wstring_view searchPath, TPlugClass plugClass,
                                    std::vector<TPluginFileInfo>& list) {
    ListPluginFiles(*this, searchPath, L".DLL", plugClass, list);
}

std::unique_ptr<TBaseAudioPlugin> TPluginFormatVST2::CreatePlugin(TAudioPluginHostIf* host,
                                                                  const TPluginLoadInfo& loadInfo,
                                                                  const TPluginAudioSettings& settings) {
    return std::make_unique<TVSTPlugin>(host, loadInfo, settings);
}

std::wstring TPluginFormatVST2::GetIDText(const TPluginFileInfo& file) const {
    // An id of 0 stands for none, and gives no text.
    return file.UniqueID == 0 ? std::wstring() : std::to_wstring(file.UniqueID);
}

std::wstring TPluginFormatVST2::LocatePlugin(const std::vector<std::wstring>& folders, const TPluginFileInfo& file,
                                             TPluginLocation& location) {
    // Cleared first, so that a failed search leaves nothing from an earlier one.
    location = {};
    ReportThreadStatus(this, L"Locating: " + LowerCase(file.FileName), 0, 0);
    // Only a record without a unique id gets the last folder as a hint; one with an id is sought
    // in `folders` alone.
    std::wstring path = FindMovedPluginFile(file, L".DLL", file.UniqueID == 0 ? FLastFolder : L"", folders);
    if (!path.empty()) {
        // Copied from the record that was sought. The DLL that was found is not opened here to
        // confirm them.
        location = {.PlugClass = file.PlugClass, .UniqueID = file.UniqueID, .BitSize = file.BitSize};
        FLastFolder = ExtractFilePath(path);
    }
    return path;
}

void InitPluginFormatVST2() {
    PluginFormats().Add(std::make_unique<TPluginFormatVST2>());
}

} // namespace rb
