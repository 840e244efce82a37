#pragma once

#include <cstdint>
#include <string>

// The folder service that the host and its plugins share. Everything here is called by slot; texts are UTF-8.

namespace rb {

/// The size of every result buffer, with its terminator.
inline constexpr int PathBufferSize = 1024;

/// 0 or -1.
using TLongBool = std::int32_t;
constexpr TLongBool ToLongBool(bool value) {
    return value ? -1 : 0;
}

class IFileReceiver {
public:
    virtual void Receive(const char* fileName, std::intptr_t tag) = 0;

protected:
    ~IFileReceiver() = default;
};

class IFileTagger {
public:
    virtual void Tag(std::int32_t index, std::uint8_t rootKind, const char* fileName, std::intptr_t& tag) = 0;

protected:
    ~IFileTagger() = default;
};

class IFileVisitor {
public:
    /// `modified` counts days since 30 December 1899.
    virtual void Visit(std::uint8_t rootKind, const char* name, const char* folder, std::int32_t attributes,
                       double modified, TLongBool& stop) = 0;

protected:
    ~IFileVisitor() = default;
};

/// Resolves numbered folders over several roots, such as the factory's and the user's.
class IPathManager {
public:
    using TAbortTest = bool (*)();

    virtual TLongBool GetFolder(std::uint32_t folderID, std::uint8_t rootKind, char* result) = 0;
    virtual std::uint8_t GetRootOfPath(std::uint32_t folderID, const char* path) = 0;
    virtual TLongBool ListFiles(std::uint32_t folderID, const char* subFolder, const char* extensions,
                                IFileReceiver* receiver, std::uint32_t flags, std::int32_t rootMask,
                                IFileTagger* tagger) = 0;
    virtual void ForEachFile(std::uint32_t folderID, const char* subFolder, const char* nameMask,
                             std::int32_t attributes, IFileVisitor* visitor, std::int32_t rootMask,
                             std::uint32_t flags) = 0;
    virtual TLongBool FindFileInFolders(std::uint32_t folderID, const char* fileName, TAbortTest abort,
                                        std::int32_t bitFilter, std::int32_t rootMask, char* result) = 0;
    virtual void PickFile(std::uint32_t folderID, const char* subFolder, const char* extensions, std::uint32_t flags,
                          std::int32_t rootMask, double fraction, char* result) = 0;
    virtual TLongBool FindFile(std::uint32_t folderID, const char* name, std::int32_t rootMask, std::int32_t flags,
                               char* result) = 0;
    virtual TLongBool FindFileWithExt(std::uint32_t folderID, const char* name, const char* extension,
                                      std::int32_t rootMask, std::int32_t flags, char* result) = 0;
    virtual void MakeRelative(std::uint32_t folderID, const char* path, char* result) = 0;
    virtual TLongBool SplitPath(const char* path, std::uint32_t& folderID, std::uint8_t& rootKind, char* rest) = 0;
    virtual TLongBool GetRootFolder(std::uint8_t rootKind, std::uint32_t rootSet, char* result) = 0;
    virtual void FindBestID(const char* path, std::uint32_t& folderID, std::uint8_t& rootKind) = 0;

protected:
    ~IPathManager() = default;
};

/// Asks a path manager, which it does not own, in our own kind of text.
class TPathManagerWrapper {
public:
    explicit TPathManagerWrapper(IPathManager* manager) : Manager(manager) {}

    /// Empty when there is no such folder, or no manager.
    std::wstring GetPath(std::uint32_t folderID, std::uint8_t rootKind) const;

    IPathManager* const Manager;
};

} // namespace rb
