/*
 * Lists, picks, visits and finds files in the folders of an id. Listings and tree searches take
 * their folders from FoldersToSearch, which drops those that do not exist and may stop after the
 * first. Lookups of a single name use FoldersOf instead, so that a candidate may lie in a folder
 * that is not there yet. With NoFolderID both give one empty folder, and the caller's text alone
 * makes up the path.
 */
#include "catalogue/paths/FolderWalk.h"
#include "catalogue/paths/PathBuffers.h"
#include "catalogue/paths/PathManager.h"
#include "foundation/Files.h"
#include "runtime/Files.h"
#include "runtime/Paths.h"

#include <random>

// The operations that look at the disk.

namespace rb {

namespace {

// The flags for sorting and tagging have no scan option, as ListFiles deals with them after the
// scan.
int ScanOptionsOf(std::uint32_t listFlags) {
    constexpr std::pair<std::uint32_t, int> Options[] = {
        {ListRelative, ScanRelativeNames}, {ListWithoutExtensions, ScanDropExtensions},
        {ListSubfolders, ScanSubfolders},  {ListStopAtFirst, ScanTestOnly},
        {ListHidden, ScanHidden},
    };
    int options = 0;
    for (const auto& [flag, option] : Options)
        options |= listFlags & flag ? option : 0;
    return options;
}

// ListTagRoot wins when both tag flags are set. With ListTagRootAndIndex, kind 1 and index 5 give
// 0x1000005. An index above 0xFFFFFF loses its upper bits, so it cannot spill into the kind.
std::intptr_t TagOf(std::int32_t index, std::uint8_t rootKind, std::uint32_t listFlags) {
    constexpr int IndexBits = 24;
    if (listFlags & ListTagRoot)
        return rootKind;
    if (listFlags & ListTagRootAndIndex)
        return std::intptr_t{rootKind} << IndexBits | (index & ((1 << IndexBits) - 1));
    return index;
}

// The count must not be 0, or the last index would wrap round to a huge number. With 4 files, a
// fraction of 0.5 gives index 2, while 1 gives 4 and is held back to 3.
std::size_t PickIndex(double fraction, std::size_t count) {
    const auto last = count - 1;
    if (fraction >= 0)
        return static_cast<std::size_t>(std::min(fraction * static_cast<double>(count), static_cast<double>(last)));
    std::random_device random;
    return std::uniform_int_distribution<std::size_t>(0, last)(random);
}

// Making the folder counts as success although the file is still missing, which gives the caller a
// path for a new file. It is tried last, after both checks for something that exists.
bool ExistsOrGetsFolder(const std::wstring& path, bool createFolder) {
    return FileExistsQuiet(path) || DirectoryExists(path) || (createFolder && ForceDirectories(ExtractFilePath(path)));
}

} // namespace

TPathManager::TListing TPathManager::CollectFiles(std::uint32_t folderID, const char* subFolder, const char* extensions,
                                                  std::uint32_t flags, std::int32_t rootMask) const {
    const std::vector<std::wstring> extensionList = Split(ReadPathArgument(extensions), L'|');
    TListing listing;
    for (const TRootedPath& folder : FoldersToSearch(folderID, rootMask)) {
        std::vector<std::wstring> names;
        // Kept apart from the names, because a test-only scan can find a match and list nothing.
        if (ScanFolderFiles(folder.Path + ReadPathArgument(subFolder), extensionList, names, ScanOptionsOf(flags)))
            listing.Matched = true;
        for (std::wstring& name : names)
            listing.Files.push_back({folder.RootKind, std::move(name)});
    }
    return listing;
}

TLongBool TPathManager::ListFiles(std::uint32_t folderID, const char* subFolder, const char* extensions,
                                  IFileReceiver* receiver, std::uint32_t flags, std::int32_t rootMask,
                                  IFileTagger* tagger) {
    auto [files, matched] = CollectFiles(folderID, subFolder, extensions, flags, rootMask);
    // For a full-path listing the tags stay 0: it is neither sorted nor tagged.
    std::vector<std::intptr_t> tags(files.size());
    if (folderID != NoFolderID) {
        // Sorting comes before tagging, so that an index is the position in the order delivered.
        // Names that are equal but for case keep the order of the search, with earlier root kinds
        // first.
        if (flags & ListSorted)
            std::ranges::stable_sort(files, {}, [](const TRootedPath& file) { return WideUpperCase(file.Path); });
        for (std::int32_t index = 0; index < std::ssize(files); ++index) {
            tags[index] = TagOf(index, files[index].RootKind, flags);
            if (tagger)
                tagger->Tag(index, files[index].RootKind, ToUtf8(files[index].Path).c_str(), tags[index]);
        }
    }
    for (std::size_t index = 0; receiver && index < files.size(); ++index)
        receiver->Receive(ToUtf8(files[index].Path).c_str(), tags[index]);
    return ToLongBool(matched);
}

void TPathManager::PickFile(std::uint32_t folderID, const char* subFolder, const char* extensions, std::uint32_t flags,
                            std::int32_t rootMask, double fraction, char* result) {
    const std::vector<TRootedPath> files = CollectFiles(folderID, subFolder, extensions, flags, rootMask).Files;
    WritePathResult(result, files.empty() ? std::wstring() : files[PickIndex(fraction, files.size())].Path);
}

void TPathManager::ForEachFile(std::uint32_t folderID, const char* subFolder, const char* nameMask,
                               std::int32_t attributes, IFileVisitor* visitor, std::int32_t rootMask,
                               std::uint32_t flags) {
    if (!visitor)
        return;
    // Has to be created outside the loop: its stop flag is what makes ListStopAtFirst mean one
    // entry in all, not one for each root.
    TFolderWalk walk(*visitor, ReadPathArgument(nameMask), attributes, flags);
    for (const TRootedPath& folder : FoldersToSearch(folderID, rootMask))
        walk.Run(folder.RootKind, IncludeTrailingBackslash(folder.Path + ReadPathArgument(subFolder)));
}

TLongBool TPathManager::FindFileInFolders(std::uint32_t folderID, const char* fileName, TAbortTest abort,
                                          std::int32_t bitFilter, std::int32_t rootMask, char* result) {
    const std::wstring name = ReadPathArgument(fileName);
    const auto filter = static_cast<TBitFilter>(bitFilter);
    // The full path is split into a tree and a name: D:\Audio\kick.wav looks for kick.wav in the
    // tree of D:\Audio\.
    if (folderID == NoFolderID)
        return WritePathResult(result, FindFileInTree(ExtractFileName(name), ExtractFilePath(name), abort, filter));
    for (const TRootedPath& folder : FoldersToSearch(folderID, rootMask)) {
        if (const std::wstring found = FindFileInTree(name, folder.Path, abort, filter); !found.empty())
            return WritePathResult(result, found);
    }
    return WritePathResult(result, {});
}

TLongBool TPathManager::FindFile(std::uint32_t folderID, const char* name, std::int32_t rootMask, std::int32_t flags,
                                 char* result) {
    const bool createFolder = flags & (folderID == NoFolderID ? FindCreatesFolderOfFullPath : FindCreatesFolder);
    for (const TRootedPath& folder : FoldersOf(folderID, rootMask)) {
        const std::wstring candidate = folder.Path + ReadPathArgument(name);
        // With creation allowed, the search ends at the first root whose folder can be made,
        // before later roots are looked at.
        if ((flags & FindUnchecked) || ExistsOrGetsFolder(candidate, createFolder))
            return WritePathResult(result, candidate);
    }
    return WritePathResult(result, {});
}

TLongBool TPathManager::FindFileWithExt(std::uint32_t folderID, const char* name, const char* extension, std::int32_t,
                                        std::int32_t flags, char* result) {
    for (const TRootedPath& folder : FoldersOf(folderID, AllRoots)) {
        const std::wstring candidate =
            ChangeFileExt(ExcludeTrailingBackslash(folder.Path + ReadPathArgument(name)), ReadPathArgument(extension));
        if ((flags & FindUnchecked) || FileExistsQuiet(candidate))
            return WritePathResult(result, candidate);
    }
    return WritePathResult(result, {});
}

} // namespace rb
