#pragma once

#include "catalogue/settings/NamedSettings.h"

namespace rb {

/// A collection of typed settings that is reset, loaded and saved as a whole; a descendant says where it is kept.
/// For one thread at a time.
class TCustomSettings : public TObject {
public:
    /// A setting that exists keeps its value and takes the new names. Null when the name belongs to another kind.
    virtual TSetting* AddSetting(std::wstring_view name, std::wstring_view altName, TSettingKind kind);
    /// The template of a scalar field; one that exists stays as it is. Null when there is no such record list, or the
    /// field is of another kind.
    virtual TSetting* AddRecordField(std::wstring_view listName, std::wstring_view fieldName, std::wstring_view altName,
                                     TSettingKind kind);
    virtual TSetting* FindSetting(std::wstring_view name);
    bool IgnoreCase() const { return FSettings.IgnoreCase(); }
    /// For the names of settings and of fields. Meant to be called while the store is empty.
    virtual void SetIgnoreCase(bool value);
    virtual void Load() {}
    virtual void Save() {}
    virtual void ResetToDefaults();
    void ClearSettings();

    bool AddRecordList(std::wstring_view name, std::wstring_view altName = {});
    bool AddRecordStringField(std::wstring_view listName, std::wstring_view fieldName, std::wstring_view defaultValue,
                              std::wstring_view altName = {});
    bool AddRecordIntField(std::wstring_view listName, std::wstring_view fieldName, std::int32_t defaultValue,
                           std::wstring_view altName = {});
    bool AddRecordBoolField(std::wstring_view listName, std::wstring_view fieldName, bool defaultValue,
                            std::wstring_view altName = {});

    /// Empty, 0 or false for whatever does not exist.
    std::wstring GetRecordString(std::wstring_view listName, std::wstring_view fieldName, int index);
    std::int32_t GetRecordInt(std::wstring_view listName, std::wstring_view fieldName, int index);
    bool GetRecordBool(std::wstring_view listName, std::wstring_view fieldName, int index);
    int GetSettingCount(std::wstring_view name);

protected:
    const TNamedSettings& Settings() const { return FSettings; }

private:
    TNamedSettings FSettings;
    TSetting* FLastFound = nullptr; ///< Reading a list asks for the same name over and over.
};

} // namespace rb
