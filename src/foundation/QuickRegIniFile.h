#pragma once

#include "runtime/Registry.h"

namespace rb {

/// Reads the registry like an INI file: a section is the path of a key below the root. It keeps no key open.
class TQuickRegIniFile {
public:
    /// `view` may be KEY_WOW64_32KEY or KEY_WOW64_64KEY.
    explicit TQuickRegIniFile(HKEY root = HKEY_CURRENT_USER, REGSAM view = 0) : FRoot(root), FView(view) {}

    int ReadInteger(const std::wstring& section, const std::wstring& name, int fallback) const {
        return Open(section).ReadInteger(name).value_or(fallback);
    }

    std::wstring ReadString(const std::wstring& section, const std::wstring& name,
                            const std::wstring& fallback = {}) const {
        return Open(section).ReadString(name).value_or(fallback);
    }

private:
    TRegistryKey Open(const std::wstring& section) const {
        return TRegistryKey::Open(FRoot, section, KEY_READ | FView);
    }

    HKEY FRoot;
    REGSAM FView;
};

} // namespace rb
