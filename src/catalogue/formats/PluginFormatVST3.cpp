/*
 * Finds VST 3 modules and decides which records belong to one plugin, which can include VST 2
 * files. Listing and locating rest on the shared file helpers, with the module extension as the
 * filter. IsSamePlugin goes by name at first and by class id later, and its combine flags decide
 * whether a VST 2 record may join. LocatePlugin remembers the folder of its last hit in
 * FLastFolder and starts the next search there.
 */
#include "catalogue/formats/PluginFormatVST3.h"

#include "catalogue/formats/PluginFiles.h"
#include "foundation/ExecutableFile.h"
#include "foundation/ShellFolders.h"
#include "plugin/vst3/VST3Plugin.h"
#include "runtime/Files.h"
#include "runtime/Paths.h"
#include "runtime/Text.h"

namespace rb {

namespace {

// In upper case and with its dot, the form in which SearchFiles expects extensions.
constexpr wchar_t ModuleExtension[] = L".VST3";

/// Set as the workstation sets them; nothing here looks at them.
constexpr TFormatFlags CarriedFlags = 0x0090;

// 0x02 admits every VST 2 file, whoever made it. 0x04 without 0x02 admits one only if its vendor
// name matches, so a record whose vendor is still empty stays out.
bool MayJoinVst3(const TPluginFileInfo& file, std::uint8_t combineFlags) {
    return IsVST2Class(file.PlugClass) &&
           (combineFlags & CombineVst2WithVst3 ||
            (combineFlags & CombineWavesVst2WithVst3 && SameText(file.VendorName, L"waves")));
}

/// Takes a copy, as deriving the id changes the record.
TGuid ClassIDOf(TPluginFileInfo file) {
    return file.GetClassID();
}

} // namespace

TPluginFormatVST3::TPluginFormatVST3() {
    Name = L"VST3";
    FormatID = pcVST3Effect;
    Flags = FormatVerifiesByLoading | FormatFileBased | CarriedFlags;
}

bool TPluginFormatVST3::AcceptsPlugClass(TPlugClass plugClass) const {
    return IsVST3Class(plugClass);
}

void TPluginFormatVST3::GetDefaultSearchPaths(std::vector<TDefaultPluginSearchPathInfo>& list) const {
    for (const int csidl : {CsidlProgramFiles, CsidlCommonFiles}) {
        for (const bool x64 : {false, true}) {
            const std::wstring parent = GetProgramFilesFolder(csidl, x64);
            const std::wstring folder = IncludeTrailingBackslash(parent) + L"VST3\\";
            // The parent is tested too, because without one `folder` would no longer lie below a
            // program folder.
            if (!parent.empty() && DirectoryExists(folder))
                list.push_back({folder, pcVST3Effect});
        }
    }
}

bool TPluginFormatVST3::IsSamePlugin(const TPluginFileInfo& a, const TPluginFileInfo& b,
                                     std::uint8_t combineFlags) const {
    // Until both are verified the class ids are not compared, and a VST 2 record in `b` does not
    // match whatever the flags.
    if (!(a.ScanFlags & b.ScanFlags & ScanFlagVerified))
        return IsVST3Class(b.PlugClass) && a.BaseName == b.BaseName;
    // From here on names no longer count: a renamed module still matches by its id, and two
    // modules of one name with different ids stay apart.
    if (IsVST3Class(b.PlugClass))
        return a.ClassID == b.ClassID;
    // The id is derived for `b` alone, while `a` is compared with the id it already holds. The VST
    // 2 record therefore has to be passed as `b`.
    return MayJoinVst3(b, combineFlags) && a.ClassID == ClassIDOf(b);
}

bool TPluginFormatVST3::IsVSTFamilyClass(TPlugClass plugClass) const {
    return IsVST2Class(plugClass) || IsVST3Class(plugClass);
}

void TPluginFormatVST3::FindPlugins(std::wstring_view searchPath, TPlugClass plugClass,
                                    std::vector<TPluginFileInfo>& list) {
    ListPluginFiles(*this, searchPath, ModuleExtension, plugClass, list);
}

std::unique_ptr<TBaseAudioPlugin> TPluginFormatVST3::CreatePlugin(TAudioPluginHostIf* host,
                                                                  const TPluginLoadInfo& loadInfo,
                                                                  const TPluginAudioSettings& settings) {
    return std::make_unique<TVST3Plugin>(host, loadInfo, settings);
}

std::wstring TPluginFormatVST3::GetIDText(const TPluginFileInfo& file) const {
    // A null class id gives no text, not a row of zeros.
    return file.ClassID.IsNull() ? std::wstring() : GuidToString(file.ClassID);
}

std::wstring TPluginFormatVST3::LocatePlugin(const std::vector<std::wstring>& folders, const TPluginFileInfo& file,
                                             TPluginLocation& location) {
    location = {};
    // The last folder is offered for every record here, whether or not it has an id.
    std::wstring path = FindMovedPluginFile(file, ModuleExtension, FLastFolder, folders);
    if (!path.empty()) {
        // The bit size is read from the module that was found, not taken from `file`. The ids in
        // `location` keep their defaults.
        location = {.PlugClass = pcVST3Effect, .BitSize = MachineKindToBitSize(GetImageMachineKind(path))};
        FLastFolder = ExtractFilePath(path);
    }
    return path;
}

void InitPluginFormatVST3() {
    PluginFormats().Add(std::make_unique<TPluginFormatVST3>());
}

} // namespace rb
