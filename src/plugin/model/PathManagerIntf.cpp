#include "plugin/model/PathManagerIntf.h"

#include "runtime/Text.h"

namespace rb {

std::wstring TPathManagerWrapper::GetPath(std::uint32_t folderID, std::uint8_t rootKind) const {
    char path[PathBufferSize] = {};
    if (!Manager || !Manager->GetFolder(folderID, rootKind, path))
        return {};
    return FromUtf8(BoundedText(path, PathBufferSize - 1));
}

} // namespace rb
