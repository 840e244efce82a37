#pragma once

#include "catalogue/settings/CustomSettings.h"
#include "runtime/Win32.h"

namespace rb {

class TRecordListSetting;
class TRegistryKey;

/// Where a setting is stored. A list is the sub-key `ValueName` of `KeyPath`.
struct TRegistryPath {
    HKEY Root = nullptr;
    std::wstring KeyPath;
    std::wstring ValueName;
};

/// Settings kept in the registry. A scalar is a value. A list is a key with "Count" and the values "0", "1" and so on;
/// a record list has sub-keys of those names, with a value for each field.
/// A key that cannot be opened or created is passed over in silence.
class TRegSettings : public TCustomSettings {
public:
    TRegSettings(HKEY rootKey, std::wstring baseKey) : RootKey(rootKey), BaseKey(std::move(baseKey)) {}

    HKEY RootKey;
    std::wstring BaseKey;

    /// What is missing under both its names, or is of the wrong type, takes its default. Only a text of the wrong type
    /// in a list or a record raises ERegistryException.
    void Load() override;
    /// Never writes an older name, and leaves the rest of a list that was longer before.
    void Save() override;

    /// A name lies below BaseKey, and may lead through sub-keys. After one backslash it starts at RootKey; after
    /// "\\HKLM\" at the machine's root, and after two backslashes and any other word at the user's.
    virtual TRegistryPath ResolvePath(std::wstring_view name) const;

private:
    bool LoadScalar(TSetting& setting, std::wstring_view name) const;
    bool LoadList(TSetting& list, std::wstring_view name) const;
    static void LoadRecord(TRecordListSetting& list, const TRegistryKey& listKey, int index);
    void SaveScalar(const TSetting& setting) const;
    void SaveList(const TSetting& list) const;
    static void SaveRecord(const TRecordListSetting& list, const TRegistryKey& listKey, int index);
};

/// The store that this platform keeps its settings in.
class TPlatformSettings : public TRegSettings {
public:
    using TRegSettings::TRegSettings;
};

} // namespace rb
