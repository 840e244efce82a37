/*
 * Ties the lines of a description file to a path: Load replaces the lines held in memory, and both
 * saves write what ToBytes gives.
 */
#include "catalogue/database/NfoFile.h"

#include "catalogue/database/FileReplacing.h"
#include "runtime/Files.h"
#include "runtime/Win32.h"

namespace rb {

TNFOFile::TNFOFile(std::wstring fileName, bool load) : FileName(std::move(fileName)) {
    if (load)
        Load();
}

void TNFOFile::Load() {
    Parse(ReadAllBytes(FileName));
}

void TNFOFile::Save() const {
    WriteFileOver(FileName, ToBytes());
}

void TNFOFile::SaveHidden() const {
    WriteHiddenFileOver(FileName, ToBytes());
}

} // namespace rb
