#pragma once

#include "plugin/model/PathManagerIntf.h"
#include "runtime/Files.h"

namespace rb {

/// One run of TPathManager::ForEachFile, whose arguments it takes: shows a visitor the entries of one or more folders,
/// until it has had enough.
class TFolderWalk {
public:
    TFolderWalk(IFileVisitor& visitor, std::wstring nameMask, std::uint32_t attributes, std::uint32_t flags);

    /// `folder` ends in a backslash. Does nothing once the walk has been stopped.
    void Run(std::uint8_t rootKind, const std::wstring& folder);

private:
    void Walk(const std::wstring& subfolder);
    void Visit(const TFolderEntry& entry, const std::wstring& subfolder);

    IFileVisitor& FVisitor;
    const std::wstring FNameMask;
    const std::uint32_t FAttributes;
    const std::uint32_t FFlags;
    std::uint8_t FRootKind = 0;
    std::wstring FStartFolder;
    TLongBool FStop = 0;
};

} // namespace rb
