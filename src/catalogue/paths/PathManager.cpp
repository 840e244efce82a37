/*
 * Resolves folder ids to full paths, and paths back to ids. A full path is the root folder of a
 * kind, taken from the id's root set, followed by the id's relative path for that kind. FolderOf
 * joins the two, FoldersOf gathers the results over the selected kinds, and FolderHolding looks
 * among them for one that begins a given path. Root kinds have to be added before root sets and
 * folders, because both pair their texts with kinds by position.
 */
#include "catalogue/paths/PathManager.h"

#include "catalogue/paths/PathBuffers.h"
#include "runtime/Exceptions.h"
#include "runtime/Files.h"
#include "runtime/Format.h"
#include "runtime/Paths.h"

// The folder table, and the operations that need nothing else.

namespace rb {

namespace {

// Mask 2 selects kind 1 alone. Kinds from 32 up have no bit, and a shift by that much would be
// undefined, so only AllRoots selects them.
bool IsSelected(std::uint8_t rootKind, std::int32_t rootMask) {
    constexpr int MaskBits = 32;
    return rootMask == AllRoots || (rootKind < MaskBits && (rootMask >> rootKind & 1));
}

bool Holds(std::wstring_view folder, std::wstring_view path) {
    return !folder.empty() && WideSameText(folder, path.substr(0, folder.size()));
}

std::wstring RootFolderOf(const TRootPathInfo& rootSet, std::uint8_t rootKind) {
    const auto found = rootSet.Folders.find(rootKind);
    return found == rootSet.Folders.end() ? std::wstring() : found->second;
}

} // namespace

int TPathManager::AddRootKind(std::uint8_t rootKind) {
    FRootKinds.push_back(rootKind);
    return static_cast<int>(FRootKinds.size()) - 1;
}

int TPathManager::AddRootSet(const std::vector<std::wstring>& rootFolders) {
    TRootPathInfo rootSet;
    for (std::size_t i = 0; i < std::min(rootFolders.size(), FRootKinds.size()); ++i) {
        // A duplicate arises when the same kind was added twice. The exception comes before the
        // set is stored, so the numbers of the sets do not shift.
        if (!rootSet.Folders.emplace(FRootKinds[i], IncludeTrailingBackslash(rootFolders[i])).second)
            throw EListError(Format(L"Root kind %d has two folders", int{FRootKinds[i]}));
    }
    FRootSets.push_back(std::move(rootSet));
    return static_cast<int>(FRootSets.size()) - 1;
}

void TPathManager::AddFolder(std::uint32_t folderID, const std::vector<std::wstring>& relativePaths, int rootSet,
                             std::uint8_t flags) {
    // An id that is already there is updated in place: given fewer texts than before, the
    // remaining kinds keep their old paths.
    TPathInfo& info = FFolders[folderID];
    for (std::size_t i = 0; i < std::min(relativePaths.size(), FRootKinds.size()); ++i)
        info.RelativePaths[FRootKinds[i]] = IncludeTrailingBackslash(relativePaths[i]);
    info.Flags = flags;
    info.RootSet = rootSet;
}

std::wstring TPathManager::FolderOf(std::uint32_t folderID, std::uint8_t rootKind) const {
    const auto folder = FFolders.find(folderID);
    if (folder == FFolders.end())
        return {};
    const TPathInfo& info = folder->second;
    const auto relative = info.RelativePaths.find(rootKind);
    if (relative == info.RelativePaths.end() || (relative->second.empty() && !(info.Flags & FolderIsRootItself)))
        return {};
    if (info.RootSet < 0 || info.RootSet >= std::ssize(FRootSets))
        throw EListError(Format(L"List index out of bounds (%d)", info.RootSet));
    return RootFolderOf(FRootSets[info.RootSet], rootKind) + relative->second;
}

std::vector<TPathManager::TRootedPath> TPathManager::FoldersOf(std::uint32_t folderID, std::int32_t rootMask) const {
    // One empty path lets callers run their usual loop once, with the name they append serving as
    // the full path.
    if (folderID == NoFolderID)
        return {TRootedPath()};
    std::vector<TRootedPath> folders;
    for (const std::uint8_t rootKind : FRootKinds) {
        if (!IsSelected(rootKind, rootMask))
            continue;
        if (std::wstring folder = FolderOf(folderID, rootKind); !folder.empty())
            folders.push_back({rootKind, std::move(folder)});
    }
    return folders;
}

std::vector<TPathManager::TRootedPath> TPathManager::FoldersToSearch(std::uint32_t folderID,
                                                                     std::int32_t rootMask) const {
    if (folderID == NoFolderID)
        return {TRootedPath()};
    std::vector<TRootedPath> existing;
    for (TRootedPath& folder : FoldersOf(folderID, rootMask)) {
        if (!DirectoryExists(folder.Path))
            continue;
        existing.push_back(std::move(folder));
        // Without this flag, the first folder that exists hides those of the later kinds.
        if (!(FFolders.at(folderID).Flags & FolderInEveryRoot))
            break;
    }
    return existing;
}

TPathManager::TRootedPath TPathManager::FolderHolding(std::uint32_t folderID, std::wstring_view path) const {
    for (TRootedPath& folder : FoldersOf(folderID, AllRoots)) {
        if (Holds(folder.Path, path))
            return std::move(folder);
    }
    return {};
}

TLongBool TPathManager::GetFolder(std::uint32_t folderID, std::uint8_t rootKind, char* result) {
    return WritePathResult(result, FolderOf(folderID, rootKind));
}

TLongBool TPathManager::GetRootFolder(std::uint8_t rootKind, std::uint32_t rootSet, char* result) {
    if (rootSet >= FRootSets.size())
        return ToLongBool(false);
    return WritePathResult(result, RootFolderOf(FRootSets[rootSet], rootKind));
}

std::uint8_t TPathManager::GetRootOfPath(std::uint32_t folderID, const char* path) {
    return FolderHolding(folderID, ReadPathArgument(path)).RootKind;
}

void TPathManager::MakeRelative(std::uint32_t folderID, const char* path, char* result) {
    const std::wstring fullPath = ReadPathArgument(path);
    const std::wstring relative = fullPath.substr(FolderHolding(folderID, fullPath).Path.size());
    // Falls back to the full path when nothing follows the folder or the rest starts with a dot.
    // When no folder holds the path, nothing was cut off and the rest is the full path anyway.
    WritePathResult(result, relative.empty() || relative.starts_with(L'.') ? fullPath : relative);
}

TLongBool TPathManager::SplitPath(const char* path, std::uint32_t& folderID, std::uint8_t& rootKind, char* rest) {
    const std::wstring fullPath = ReadPathArgument(path);
    TRootedPath folder;
    folderID = NoFolderID;
    for (const auto& [id, info] : FFolders) {
        folder = FolderHolding(id, fullPath);
        if (!folder.Path.empty()) {
            folderID = id;
            break;
        }
    }
    // Without a match, the last FolderHolding left an empty folder here: the kind is NoRootKind
    // and the rest is the whole path.
    rootKind = folder.RootKind;
    WritePathResult(rest, fullPath.substr(folder.Path.size()));
    return ToLongBool(!folder.Path.empty());
}

void TPathManager::FindBestID(const char* path, std::uint32_t& folderID, std::uint8_t& rootKind) {
    const std::wstring fullPath = ReadPathArgument(path);
    TRootedPath best;
    folderID = NoFolderID;
    for (const auto& [id, info] : FFolders) {
        if (TRootedPath folder = FolderHolding(id, fullPath); folder.Path.size() > best.Path.size()) {
            best = std::move(folder);
            folderID = id;
        }
    }
    rootKind = best.RootKind;
}

} // namespace rb
