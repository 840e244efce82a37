#pragma once

#include "runtime/ByteReader.h"

#include <string>
#include <string_view>

namespace rb {

/// Something in the build folder, in its staged installation, or among its fixtures.
/// The files of tests/fixtures/files are at FixturePath(L"files\\…").
std::wstring BuildPath(std::wstring_view relative);
std::wstring StagePath(std::wstring_view relative);
std::wstring FixturePath(std::wstring_view relative);

/// A new, empty folder that is deleted with all that it holds.
class TTempFolder {
public:
    TTempFolder();
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;
    ~TTempFolder();

    /// The folder itself, ending in a backslash, or something in it.
    std::wstring Path(std::wstring_view relative = {}) const { return FPath + std::wstring(relative); }

    /// These make a file, and the folders on its way, and answer its path.
    std::wstring Write(std::wstring_view relative, TByteSpan bytes) const;
    std::wstring Write(std::wstring_view relative, std::string_view text = {}) const;
    std::wstring Copy(const std::wstring& source, std::wstring_view relative) const;

private:
    std::wstring FPath;
};

} // namespace rb
