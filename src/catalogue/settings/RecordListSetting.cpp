#include "catalogue/settings/RecordListSetting.h"

namespace rb {

TSetting* TRecordListSetting::GetRecordField(int index, std::wstring_view field) const {
    return Has(index) ? FRecords[index]->Find(field) : nullptr;
}

void TRecordListSetting::SetIgnoreCase(bool value) {
    Fields.SetIgnoreCase(value);
    for (const auto& record : FRecords)
        record->SetIgnoreCase(value);
}

void TRecordListSetting::SetCount(int count) {
    count = std::clamp(count, 0, MaxSettingCount);
    while (GetCount() < count)
        FRecords.push_back(MakeRecord());
    FRecords.resize(count);
}

std::unique_ptr<TNamedSettings> TRecordListSetting::MakeRecord() const {
    auto record = std::make_unique<TNamedSettings>();
    record->SetIgnoreCase(Fields.IgnoreCase());
    for (const auto& [field, model] : Fields) {
        if (TSetting* setting = record->FindOrAdd(field, model->Kind)) {
            setting->Name = model->Name;
            setting->AltName = model->AltName;
            setting->SetValue(0, {}, model->GetDefault({}));
        }
    }
    return record;
}

void TRecordListSetting::Delete(int index) {
    if (Has(index))
        FRecords.erase(FRecords.begin() + index);
}

TSettingValue TRecordListSetting::GetValue(int index, std::wstring_view field) const {
    const TSetting* setting = GetRecordField(index, field);
    return setting ? setting->GetValue(0, {}) : TSettingValue();
}

void TRecordListSetting::SetValue(int index, std::wstring_view field, const TSettingValue& value) {
    if (TSetting* setting = GetRecordField(index, field))
        setting->SetValue(0, {}, value);
}

TSettingValue TRecordListSetting::GetDefault(std::wstring_view field) const {
    const TSetting* model = Fields.Find(field);
    return model ? model->GetDefault({}) : TSettingValue();
}

void TRecordListSetting::SetDefault(std::wstring_view field, const TSettingValue& value) {
    if (TSetting* model = Fields.Find(field))
        model->SetDefault({}, value);
}

} // namespace rb
