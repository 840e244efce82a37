#pragma once

#include "runtime/Handles.h"

#include <string>
#include <string_view>

namespace rb {

/// The successor of a folder, built beside it. The old one stays whole until Commit, and for good when this object goes
/// first. Of all processes, one at a time can stage a folder.
class TStagedFolder {
public:
    /// Raises EOSError when the successor cannot be started.
    explicit TStagedFolder(std::wstring_view folder);
    TStagedFolder(const TStagedFolder&) = delete;
    TStagedFolder& operator=(const TStagedFolder&) = delete;
    ~TStagedFolder();

    /// Where to write what is to be at `relative` in the folder.
    std::wstring Path(std::wstring_view relative) const;

    /// Swaps the two and deletes the old one. Raises EOSError, with the old one in place, when Windows refuses.
    void Commit();

    /// Brings back the old folder if a process ended in the middle of a swap.
    static void Recover(std::wstring_view folder);

private:
    const std::wstring FFolder; ///< Without a backslash.
    TKernelHandle FLock;
};

} // namespace rb
