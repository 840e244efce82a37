/*
 * Keeps one list of font folders in the order they were added, and uses it to complete and look up
 * font file names.
 */
#include "graphics/text/FontFolders.h"

#include "foundation/Files.h"
#include "runtime/Paths.h"

namespace rb {
namespace {

constinit std::vector<std::wstring> Folders;

} // namespace

const std::vector<std::wstring>& FontFolders() {
    return Folders;
}

void AddFontFolder(std::wstring_view path) {
    Folders.push_back(IncludeTrailingBackslash(path));
}

void ClearFontFolders() {
    Folders = std::vector<std::wstring>();
}

std::wstring InFirstFontFolder(std::wstring_view fileName) {
    return (Folders.empty() ? std::wstring() : Folders.front()).append(fileName);
}

std::wstring ResolveFontFile(std::wstring_view fileName) {
    std::wstring path(fileName);
    if (path.empty())
        return path;
    if (ExtractFileExt(path).empty())
        path += L".ttf";
    if (ExtractFilePath(path).empty())
        path = InFirstFontFolder(path);

    const std::wstring bareName = ExtractFileName(path);
    // A path that exists is kept. Otherwise the folders are tried from the last added to the
    // first, so the first folder's path is what remains when nothing is found.
    for (auto folder = Folders.rbegin(); folder != Folders.rend() && !FileExistsQuiet(path); ++folder)
        path = *folder + bareName;
    return path;
}

} // namespace rb
