#pragma once

#include "catalogue/settings/NamedSettings.h"

namespace rb {

/// A list of records whose fields are scalar settings. A field that does not exist reads as empty, 0 or false.
class TRecordListSetting final : public TSetting {
public:
    TRecordListSetting() : TSetting(skRecordList) {}

    /// The templates, which carry each field's kind and default. A record has those that were here when it was made.
    TNamedSettings Fields;

    /// Null when there is no such record, or it lacks the field.
    TSetting* GetRecordField(int index, std::wstring_view field) const;
    /// For the field names of the templates and of all records.
    void SetIgnoreCase(bool value);

    int GetCount() const override { return static_cast<int>(FRecords.size()); }
    void SetCount(int count) override;
    void Delete(int index) override;
    TSettingValue GetValue(int index, std::wstring_view field) const override;
    void SetValue(int index, std::wstring_view field, const TSettingValue& value) override;
    TSettingValue GetDefault(std::wstring_view field) const override;
    void SetDefault(std::wstring_view field, const TSettingValue& value) override;

private:
    bool Has(int index) const { return index >= 0 && index < GetCount(); }
    std::unique_ptr<TNamedSettings> MakeRecord() const;

    std::vector<std::unique_ptr<TNamedSettings>> FRecords;
};

} // namespace rb
