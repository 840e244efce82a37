#include "catalogue/formats/PluginFiles.h"

#include "foundation/ExecutableFile.h"
#include "foundation/FileNames.h"
#include "foundation/Files.h"
#include "runtime/Files.h"
#include "runtime/Format.h"
#include "runtime/Handles.h"
#include "runtime/Paths.h"
#include "runtime/Text.h"

#include <algorithm>
#include <array>

namespace rb {

namespace {

// The first word and form that fit win, so the longer ones come first.
constexpr std::wstring_view BitnessWords[] = {L"X64", L"64bit", L"64", L"X86", L"32bit", L"X32", L"32"};
constexpr std::wstring_view SuffixForms[] = {L" (%s)", L"(%s)", L" [%s]", L"[%s]", L"_%s", L"-%s", L" %s", L"%s"};

/// The same for all paths that lead to one folder; zeros when the file system cannot tell.
using TFolderIdentity = std::array<DWORD, 3>;

TFolderIdentity IdentityOf(const std::wstring& folder) {
    const TKernelHandle handle(
        ValidOrNull(CreateFileW(folder.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr)));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!handle || !GetFileInformationByHandle(handle.get(), &info))
        return {};
    return {info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
}

struct TFileSearch {
    const std::wstring Root;
    const std::vector<std::wstring>& Extensions;
    std::vector<TFoundFile>& List;
    const int Options;
    std::vector<TFolderIdentity> OpenFolders;
    bool Found = false;

    void Search(const std::wstring& subfolder, bool viaLink) {
        const TFolderIdentity identity = IdentityOf(Root + subfolder);
        if (viaLink && std::ranges::count(OpenFolders, identity) > 0)
            return;
        OpenFolders.push_back(identity);
        for (const TFolderEntry& entry : FindEntries(Root + subfolder + L"*.*")) {
            if ((entry.Attributes & FILE_ATTRIBUTE_SYSTEM) || (entry.IsHidden() && !(Options & ScanHidden)))
                continue;
            if (entry.IsFolder()) {
                if (Options & ScanSubfolders)
                    Search(subfolder + entry.Name + L'\\', entry.IsLink());
            } else if (Matches(entry.Name)) {
                Found = true;
                if (Options & ScanTestOnly)
                    break;
                Add(subfolder, entry);
            }
        }
        OpenFolders.pop_back();
    }

    bool Matches(const std::wstring& name) const {
        return Extensions.empty() || std::ranges::count(Extensions, UpperCase(ExtractFileExt(name))) > 0;
    }

    void Add(const std::wstring& subfolder, const TFolderEntry& entry) {
        const std::wstring folder = Options & ScanRelativeNames ? subfolder : Root + subfolder;
        List.push_back(
            {folder + (Options & ScanDropExtensions ? FileNameWithoutExt(entry.Name) : entry.Name), entry.Size});
    }
};

} // namespace

bool SearchFiles(std::wstring_view folder, const std::vector<std::wstring>& extensions, std::vector<TFoundFile>& list,
                 int options) {
    if (folder.empty())
        return false;
    TFileSearch search{IncludeTrailingBackslash(folder), extensions, list, options};
    search.Search({}, false);
    return search.Found;
}

std::wstring StripBitnessSuffix(std::wstring_view fileName) {
    const std::wstring baseName = FileNameWithoutExt(fileName);
    const std::wstring upperName = UpperCase(baseName);
    for (const std::wstring_view word : BitnessWords) {
        for (const std::wstring_view form : SuffixForms) {
            const std::wstring suffix = UpperCase(Format(form, word));
            const std::size_t first = upperName.find(suffix);
            if (first != upperName.npos && first + suffix.size() == upperName.size())
                return ExtractFilePath(fileName) + baseName.substr(0, first) + ExtractFileExt(fileName);
        }
    }
    return std::wstring(fileName);
}

std::wstring PluginBaseName(std::wstring_view fileName) {
    return FileNameWithoutExt(StripBitnessSuffix(fileName));
}

void ListPluginFiles(const TPluginFormat& format, std::wstring_view searchPath, const std::wstring& extension,
                     TPlugClass plugClass, std::vector<TPluginFileInfo>& list) {
    if (Trim(searchPath).empty())
        return;
    std::vector<TFoundFile> found;
    SearchFiles(searchPath, {extension}, found, ScanSubfolders | ScanHidden);

    for (const TFoundFile& entry : found) {
        if (!FileExistsQuiet(entry.Name))
            continue;
        TPluginFileInfo& file = list.emplace_back();
        file.Name = FileNameWithoutExt(entry.Name);
        file.FileName = entry.Name;
        file.PlugClass = plugClass;
        file.BitSize = IsImage64Bit(entry.Name) ? bit64 : bit32;
        file.FileDate = format.GetFileDate(file);
        file.FileSize = entry.Size;
        file.BaseName = PluginBaseName(entry.Name);
    }
}

std::wstring FindMovedPluginFile(const TPluginFileInfo& file, std::wstring_view extension,
                                 const std::wstring& likelyFolder, const std::vector<std::wstring>& folders) {
    const bool is64Bit = file.BitSize == bit64;
    std::wstring neighbour = likelyFolder + file.FileName;
    if (!likelyFolder.empty() && FileExistsQuiet(neighbour) && IsImage64Bit(neighbour) == is64Bit)
        return neighbour;

    const std::wstring name = file.FileName + std::wstring(ExtractFileExt(file.FileName).empty() ? extension : L"");
    for (const std::wstring& folder : folders) {
        std::wstring path = FindFileInTree(name, IncludeTrailingBackslash(folder), {},
                                           is64Bit ? TBitFilter::Only64 : TBitFilter::Only32);
        if (!path.empty())
            return path;
    }
    return {};
}

} // namespace rb
