#pragma once

#include "catalogue/settings/Setting.h"

#include <map>

namespace rb {

/// Owns settings under their names, in name order: those of a store, the fields of a record list, or one record.
class TNamedSettings {
public:
    /// Null when there is none.
    TSetting* Find(std::wstring_view name) const;
    /// The setting of that name, which is made when it is missing. Null when the name belongs to another kind, and for
    /// a kind that does not exist. An empty name is a name too: in the registry, that of a key's default value.
    TSetting* FindOrAdd(std::wstring_view name, TSettingKind kind);
    void Clear() { FSettings.clear(); }

    /// While case is ignored, the names are kept in upper case.
    bool IgnoreCase() const { return FIgnoreCase; }
    void SetIgnoreCase(bool value);

    /// Pairs of a name and its setting.
    auto begin() const { return FSettings.begin(); }
    auto end() const { return FSettings.end(); }

private:
    std::wstring KeyOf(std::wstring_view name) const;

    // Names that differ only in case stay side by side when case comes to be ignored.
    std::multimap<std::wstring, std::unique_ptr<TSetting>> FSettings;
    bool FIgnoreCase = false;
};

} // namespace rb
