#include "catalogue/settings/CustomSettings.h"

#include "catalogue/settings/RecordListSetting.h"

namespace rb {

namespace {

bool GiveDefault(TSetting* field, const TSettingValue& value) {
    if (field)
        field->SetDefault({}, value);
    return field != nullptr;
}

} // namespace

TSetting* TCustomSettings::AddSetting(std::wstring_view name, std::wstring_view altName, TSettingKind kind) {
    TSetting* setting = FSettings.FindOrAdd(name, kind);
    if (setting) {
        setting->Name = name;
        setting->AltName = altName;
    }
    return setting;
}

TSetting* TCustomSettings::AddRecordField(std::wstring_view listName, std::wstring_view fieldName,
                                          std::wstring_view altName, TSettingKind kind) {
    auto* list = dynamic_cast<TRecordListSetting*>(FindSetting(listName));
    if (!list || !IsScalarKind(kind))
        return nullptr;
    const bool isNew = !list->Fields.Find(fieldName);
    TSetting* field = list->Fields.FindOrAdd(fieldName, kind);
    if (field && isNew)
        field->AltName = altName;
    return field;
}

TSetting* TCustomSettings::FindSetting(std::wstring_view name) {
    if (FLastFound && FLastFound->Name == name)
        return FLastFound;
    TSetting* setting = FSettings.Find(name);
    if (setting)
        FLastFound = setting;
    return setting;
}

void TCustomSettings::SetIgnoreCase(bool value) {
    if (value == IgnoreCase())
        return;
    FSettings.SetIgnoreCase(value);
    for (const auto& [name, setting] : FSettings) {
        if (auto* list = dynamic_cast<TRecordListSetting*>(setting.get()))
            list->SetIgnoreCase(value);
    }
}

void TCustomSettings::ResetToDefaults() {
    for (const auto& [name, setting] : FSettings)
        setting->Reset();
}

void TCustomSettings::ClearSettings() {
    FLastFound = nullptr;
    FSettings.Clear();
}

bool TCustomSettings::AddRecordList(std::wstring_view name, std::wstring_view altName) {
    auto* list = dynamic_cast<TRecordListSetting*>(AddSetting(name, altName, skRecordList));
    if (list)
        list->SetIgnoreCase(IgnoreCase());
    return list != nullptr;
}

bool TCustomSettings::AddRecordStringField(std::wstring_view listName, std::wstring_view fieldName,
                                           std::wstring_view defaultValue, std::wstring_view altName) {
    return GiveDefault(AddRecordField(listName, fieldName, altName, skString), std::wstring(defaultValue));
}

bool TCustomSettings::AddRecordIntField(std::wstring_view listName, std::wstring_view fieldName,
                                        std::int32_t defaultValue, std::wstring_view altName) {
    return GiveDefault(AddRecordField(listName, fieldName, altName, skInt), defaultValue);
}

bool TCustomSettings::AddRecordBoolField(std::wstring_view listName, std::wstring_view fieldName, bool defaultValue,
                                         std::wstring_view altName) {
    return GiveDefault(AddRecordField(listName, fieldName, altName, skBool), defaultValue);
}

std::wstring TCustomSettings::GetRecordString(std::wstring_view listName, std::wstring_view fieldName, int index) {
    const TSetting* list = FindSetting(listName);
    return list ? list->GetString(index, fieldName) : std::wstring();
}

std::int32_t TCustomSettings::GetRecordInt(std::wstring_view listName, std::wstring_view fieldName, int index) {
    const TSetting* list = FindSetting(listName);
    return list ? list->GetInt(index, fieldName) : 0;
}

bool TCustomSettings::GetRecordBool(std::wstring_view listName, std::wstring_view fieldName, int index) {
    const TSetting* list = FindSetting(listName);
    return list && list->GetBool(index, fieldName);
}

int TCustomSettings::GetSettingCount(std::wstring_view name) {
    const TSetting* setting = FindSetting(name);
    return setting ? setting->GetCount() : 0;
}

} // namespace rb
