#include "catalogue/settings/Setting.h"

#include "catalogue/settings/RecordListSetting.h"

namespace rb {

namespace {

template <typename Type>
Type ValueAs(const TSettingValue& value) {
    const auto* typed = std::get_if<Type>(&value);
    return typed ? *typed : Type();
}

} // namespace

std::wstring TSetting::GetString(int index, std::wstring_view field) const {
    return ValueAs<std::wstring>(GetValue(index, field));
}

std::int32_t TSetting::GetInt(int index, std::wstring_view field) const {
    return ValueAs<std::int32_t>(GetValue(index, field));
}

bool TSetting::GetBool(int index, std::wstring_view field) const {
    return ValueAs<bool>(GetValue(index, field));
}

float TSetting::GetFloat(int index, std::wstring_view field) const {
    return ValueAs<float>(GetValue(index, field));
}

std::wstring TSetting::GetDefaultString(std::wstring_view field) const {
    return ValueAs<std::wstring>(GetDefault(field));
}

std::int32_t TSetting::GetDefaultInt(std::wstring_view field) const {
    return ValueAs<std::int32_t>(GetDefault(field));
}

bool TSetting::GetDefaultBool(std::wstring_view field) const {
    return ValueAs<bool>(GetDefault(field));
}

float TSetting::GetDefaultFloat(std::wstring_view field) const {
    return ValueAs<float>(GetDefault(field));
}

std::unique_ptr<TSetting> CreateSetting(TSettingKind kind) {
    switch (kind) {
    case skString:
        return std::make_unique<TStringSetting>();
    case skInt:
        return std::make_unique<TIntSetting>();
    case skBool:
        return std::make_unique<TBoolSetting>();
    case skFloat:
        return std::make_unique<TFloatSetting>();
    case skStringList:
        return std::make_unique<TStringListSetting>();
    case skIntList:
        return std::make_unique<TIntListSetting>();
    case skBoolList:
        return std::make_unique<TBoolListSetting>();
    case skFloatList:
        return std::make_unique<TFloatListSetting>();
    case skRecordList:
        return std::make_unique<TRecordListSetting>();
    default:
        return nullptr;
    }
}

} // namespace rb
