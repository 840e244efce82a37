#pragma once

#include "catalogue/database/NfoLines.h"

namespace rb {

/// A description file on disk. Reading and writing raise EStreamError.
class TNFOFile : public TNfoLines {
public:
    TNFOFile(std::wstring fileName, bool load);

    const std::wstring FileName;

    void Load();
    /// Replaces the file, also a hidden one.
    void Save() const;
    /// The database's description files are hidden, so that the workstation's browser shows only the presets.
    void SaveHidden() const;
};

} // namespace rb
