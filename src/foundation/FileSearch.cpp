#include "foundation/ExecutableFile.h"
#include "foundation/FileNames.h"
#include "foundation/Files.h"
#include "runtime/Files.h"
#include "runtime/Paths.h"
#include "runtime/Text.h"
#include "runtime/Win32.h"

#include <algorithm>

namespace rb {
namespace {

struct TTreeSearch {
    std::wstring FileName;
    const std::function<bool()>& Abort;
    TBitFilter Filter;
    bool Aborted = false;

    bool Accepts(const std::wstring& path) const {
        return FileExistsQuiet(path) &&
               (Filter == TBitFilter::Any || IsImage64Bit(path) == (Filter == TBitFilter::Only64));
    }

    std::wstring Search(const std::wstring& folder) {
        if (Abort && Abort())
            Aborted = true;
        if (Accepts(folder + FileName))
            return folder + FileName;
        for (const TFolderEntry& entry : FindEntries(folder + L"*.*")) {
            if (Aborted)
                break;
            if (!entry.IsFolder())
                continue;
            if (std::wstring found = Search(folder + entry.Name + L'\\'); !found.empty())
                return found;
        }
        return {};
    }
};

void SortNaturally(std::vector<std::wstring>& names) {
    std::ranges::stable_sort(names, [](const auto& a, const auto& b) { return CompareNatural(a, b) < 0; });
}

struct TFolderScan {
    std::wstring Root;
    const std::vector<std::wstring>& Extensions;
    std::vector<std::wstring>& List;
    int Options;

    struct TContents {
        std::vector<std::wstring> Folders;
        std::vector<std::wstring> Files;
    };

    bool Has(int option) const { return Options & option; }

    bool Matches(const std::wstring& name) const {
        return Extensions.empty() || std::ranges::count(Extensions, UpperCase(ExtractFileExt(name))) > 0;
    }

    TContents Read(const std::wstring& folder) const {
        const DWORD skipped = FILE_ATTRIBUTE_SYSTEM | (Has(ScanHidden) ? 0 : FILE_ATTRIBUTE_HIDDEN);
        TContents contents;
        for (const TFolderEntry& entry : FindEntries(folder + L"*.*")) {
            if (entry.Attributes & skipped)
                continue;
            if (entry.IsFolder() && Has(ScanSubfolders))
                contents.Folders.push_back(entry.Name + L'\\');
            else if (!entry.IsFolder() && Matches(entry.Name))
                contents.Files.push_back(Has(ScanDropExtensions) ? ChangeFileExt(entry.Name, L"") : entry.Name);
        }
        SortNaturally(contents.Folders);
        SortNaturally(contents.Files);
        return contents;
    }

    bool Scan(const std::wstring& relativeFolder) const {
        const TContents contents = Read(Root + relativeFolder);
        bool found = !contents.Files.empty();
        for (const std::wstring& subfolder : contents.Folders) {
            if (found && Has(ScanTestOnly))
                break;
            found |= Scan(relativeFolder + subfolder);
        }
        if (!Has(ScanTestOnly)) {
            const std::wstring prefix = Has(ScanRelativeNames) ? relativeFolder : Root + relativeFolder;
            for (const std::wstring& name : contents.Files)
                List.push_back(prefix + name);
        }
        return found;
    }
};

} // namespace

std::wstring FindFileInTree(std::wstring_view fileName, std::wstring_view folder, const std::function<bool()>& abort,
                            TBitFilter filter) {
    return TTreeSearch{std::wstring(fileName), abort, filter}.Search(IncludeTrailingBackslash(folder));
}

bool ScanFolderFiles(std::wstring_view folder, const std::vector<std::wstring>& extensions,
                     std::vector<std::wstring>& list, int options) {
    return !folder.empty() && TFolderScan{IncludeTrailingBackslash(folder), extensions, list, options}.Scan({});
}

} // namespace rb
