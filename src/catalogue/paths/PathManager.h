#pragma once

#include "plugin/model/PathManagerIntf.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace rb {

constexpr std::uint8_t NoRootKind = 255;
/// In place of a folder id: the name or sub-folder that goes with it is a full path.
constexpr std::uint32_t NoFolderID = 0;
/// As a root mask, in which otherwise bit k selects root kind k.
constexpr std::int32_t AllRoots = 0;

// Flags of AddFolder.
constexpr std::uint8_t FolderInEveryRoot = 1;  ///< Listings and searches go on after the first folder that exists.
constexpr std::uint8_t FolderIsRootItself = 2; ///< An empty relative path means the root folder, not "none".

// Flags of ListFiles, ForEachFile and PickFile.
constexpr std::uint32_t ListSorted = 0x01; ///< ListFiles only.
constexpr std::uint32_t ListRelative = 0x02;
constexpr std::uint32_t ListWithoutExtensions = 0x04;
constexpr std::uint32_t ListSubfolders = 0x08;
constexpr std::uint32_t ListStopAtFirst = 0x10; ///< ForEachFile visits one entry; the others list nothing.
constexpr std::uint32_t ListHidden = 0x20;
constexpr std::uint32_t ListTagRootAndIndex = 0x40; ///< The root kind above the 24 low bits of the index.
constexpr std::uint32_t ListTagRoot = 0x80;

// Flags of FindFile. FindFileWithExt heeds only the last.
constexpr std::int32_t FindCreatesFolder = 1;           ///< When a folder id is given.
constexpr std::int32_t FindCreatesFolderOfFullPath = 2; ///< With NoFolderID.
constexpr std::int32_t FindUnchecked = 4;               ///< The first candidate, whether it exists or not.

/// A root folder for each root kind.
struct TRootPathInfo {
    std::map<std::uint8_t, std::wstring> Folders;
};

/// A folder id: for each root kind, a path below that kind's folder in one root set.
struct TPathInfo {
    std::map<std::uint8_t, std::wstring> RelativePaths;
    std::uint8_t Flags = 0;
    int RootSet = 0;
};

/// Our own folder service. An id names one folder for each root kind, such as the user's and the factory's copy, and
/// every search goes through the kinds in the order in which they were added.
/// It is filled first and only read afterwards, by one thread at a time.
class TPathManager : public IPathManager {
public:
    virtual ~TPathManager() = default;

    /// Answers the kind's position, which is also that of its text in the two operations below.
    int AddRootKind(std::uint8_t rootKind);
    /// Answers the set's number. Raises EListError when two of the folders are for the same kind.
    int AddRootSet(const std::vector<std::wstring>& rootFolders);
    /// Also updates an id. With a root set that does not exist, looking up its folders raises EListError.
    void AddFolder(std::uint32_t folderID, const std::vector<std::wstring>& relativePaths, int rootSet,
                   std::uint8_t flags);

    TLongBool GetFolder(std::uint32_t folderID, std::uint8_t rootKind, char* result) override;
    std::uint8_t GetRootOfPath(std::uint32_t folderID, const char* path) override;
    /// `extensions` is like ".WAV|.OGG", in upper case; empty admits every file.
    TLongBool ListFiles(std::uint32_t folderID, const char* subFolder, const char* extensions, IFileReceiver* receiver,
                        std::uint32_t flags, std::int32_t rootMask, IFileTagger* tagger) override;
    /// Hidden entries, system entries and folders are visited only when their bit is in `attributes`.
    void ForEachFile(std::uint32_t folderID, const char* subFolder, const char* nameMask, std::int32_t attributes,
                     IFileVisitor* visitor, std::int32_t rootMask, std::uint32_t flags) override;
    /// Searches whole trees. `bitFilter` is a TBitFilter.
    TLongBool FindFileInFolders(std::uint32_t folderID, const char* fileName, TAbortTest abort, std::int32_t bitFilter,
                                std::int32_t rootMask, char* result) override;
    /// The file at `fraction` (0 to 1) of the list, or a random one for a negative fraction.
    void PickFile(std::uint32_t folderID, const char* subFolder, const char* extensions, std::uint32_t flags,
                  std::int32_t rootMask, double fraction, char* result) override;
    /// Finds a folder too.
    TLongBool FindFile(std::uint32_t folderID, const char* name, std::int32_t rootMask, std::int32_t flags,
                       char* result) override;
    /// Looks in every root kind, whatever the mask.
    TLongBool FindFileWithExt(std::uint32_t folderID, const char* name, const char* extension, std::int32_t rootMask,
                              std::int32_t flags, char* result) override;
    /// A path outside the id's folders stays as it is.
    void MakeRelative(std::uint32_t folderID, const char* path, char* result) override;
    /// By the lowest id that holds the path.
    TLongBool SplitPath(const char* path, std::uint32_t& folderID, std::uint8_t& rootKind, char* rest) override;
    /// For a set that does not exist, `result` is left alone.
    TLongBool GetRootFolder(std::uint8_t rootKind, std::uint32_t rootSet, char* result) override;
    /// The longest folder that holds the path; among equals, the lowest id.
    void FindBestID(const char* path, std::uint32_t& folderID, std::uint8_t& rootKind) override;

private:
    /// A folder, or something in it, and the root kind that it belongs to.
    struct TRootedPath {
        std::uint8_t RootKind = NoRootKind;
        std::wstring Path;
    };
    struct TListing {
        std::vector<TRootedPath> Files;
        bool Matched = false;
    };

    std::wstring FolderOf(std::uint32_t folderID, std::uint8_t rootKind) const;
    /// With NoFolderID, one empty folder of no kind.
    std::vector<TRootedPath> FoldersOf(std::uint32_t folderID, std::int32_t rootMask) const;
    /// Those of FoldersOf that exist, as far as the id lets a search go.
    std::vector<TRootedPath> FoldersToSearch(std::uint32_t folderID, std::int32_t rootMask) const;
    /// Empty, and of no kind, when the path lies in none of the id's folders.
    TRootedPath FolderHolding(std::uint32_t folderID, std::wstring_view path) const;
    TListing CollectFiles(std::uint32_t folderID, const char* subFolder, const char* extensions, std::uint32_t flags,
                          std::int32_t rootMask) const;

    std::vector<std::uint8_t> FRootKinds;
    std::vector<TRootPathInfo> FRootSets;
    std::map<std::uint32_t, TPathInfo> FFolders;
};

} // namespace rb
