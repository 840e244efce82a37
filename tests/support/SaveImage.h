#pragma once

#include "graphics/bitmap/DIB.h"
#include "runtime/Files.h"
#include "support/TestFiles.h"

namespace rb {

/// Writes a bitmap to build/images/<name>.png, for a person to look at, and answers that path.
inline std::wstring SaveImage(const TDIB& dib, const std::wstring& name) {
    const std::wstring folder = BuildPath(L"images\\");
    ForceDirectories(folder);
    const std::wstring path = folder + name + L".png";
    dib.SavePNGToFile(path, 0);
    return path;
}

} // namespace rb
