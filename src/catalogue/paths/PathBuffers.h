#pragma once

#include "plugin/model/PathManagerIntf.h"
#include "runtime/Text.h"

// Texts as they cross IPathManager.

namespace rb {

/// Null counts as empty.
inline std::wstring ReadPathArgument(const char* text) {
    return text ? FromUtf8(text) : std::wstring();
}

/// Writes as much as fits into a result buffer, and tells whether there was a path at all.
inline TLongBool WritePathResult(char* buffer, std::wstring_view path) {
    CopyUtf8({buffer, PathBufferSize}, path);
    return ToLongBool(!path.empty());
}

} // namespace rb
