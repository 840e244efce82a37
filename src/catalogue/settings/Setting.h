#pragma once

#include "runtime/Object.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rb {

enum TSettingKind : std::int32_t {
    skNone,
    skString,
    skInt,
    skBool,
    skFloat,
    skStringList,
    skIntList,
    skBoolList,
    skFloatList,
    skRecordList,
};

constexpr bool IsScalarKind(TSettingKind kind) {
    return kind >= skString && kind <= skFloat;
}

/// The most items or records of a list.
constexpr int MaxSettingCount = 0x10000;

/// A value of one of the scalar kinds, or none.
using TSettingValue = std::variant<std::monostate, std::wstring, std::int32_t, bool, float>;

/// A value or a list of values with its default, in a shape that lets a store handle all kinds alike.
/// `index` matters only to the lists, and `field` only to a record list. Asked for a type that it does not hold, a
/// setting answers empty, 0 or false, and ignores what it is given.
class TSetting : public TObject {
public:
    explicit TSetting(TSettingKind kind = skNone) : Kind(kind) {}

    std::wstring Name;
    std::wstring AltName; ///< An older name under which the value may still be stored.
    const TSettingKind Kind;

    virtual int GetCount() const { return 1; }
    /// Limited to 0..MaxSettingCount. New items take the default.
    virtual void SetCount(int /*count*/) {}
    /// A scalar takes its default, and a list becomes empty.
    virtual void Reset() { Clear(); }
    /// An index outside the list is ignored.
    virtual void Delete(int /*index*/) {}
    void Clear() { SetCount(0); }

    virtual TSettingValue GetValue(int /*index*/, std::wstring_view /*field*/) const { return {}; }
    virtual void SetValue(int /*index*/, std::wstring_view /*field*/, const TSettingValue& /*value*/) {}
    virtual TSettingValue GetDefault(std::wstring_view /*field*/) const { return {}; }
    virtual void SetDefault(std::wstring_view /*field*/, const TSettingValue& /*value*/) {}

    std::wstring GetString(int index = 0, std::wstring_view field = {}) const;
    std::int32_t GetInt(int index = 0, std::wstring_view field = {}) const;
    bool GetBool(int index = 0, std::wstring_view field = {}) const;
    float GetFloat(int index = 0, std::wstring_view field = {}) const;
    void SetString(int index, std::wstring_view field, const std::wstring& value) { SetValue(index, field, value); }
    void SetInt(int index, std::wstring_view field, std::int32_t value) { SetValue(index, field, value); }
    void SetBool(int index, std::wstring_view field, bool value) { SetValue(index, field, value); }
    void SetFloat(int index, std::wstring_view field, float value) { SetValue(index, field, value); }

    std::wstring GetDefaultString(std::wstring_view field = {}) const;
    std::int32_t GetDefaultInt(std::wstring_view field = {}) const;
    bool GetDefaultBool(std::wstring_view field = {}) const;
    float GetDefaultFloat(std::wstring_view field = {}) const;
    void SetDefaultString(std::wstring_view field, const std::wstring& value) { SetDefault(field, value); }
    void SetDefaultInt(std::wstring_view field, std::int32_t value) { SetDefault(field, value); }
    void SetDefaultBool(std::wstring_view field, bool value) { SetDefault(field, value); }
    void SetDefaultFloat(std::wstring_view field, float value) { SetDefault(field, value); }
};

/// Null for skNone and for a number that is no kind.
std::unique_ptr<TSetting> CreateSetting(TSettingKind kind);

/// What the scalars and the plain lists share: one default, of one type.
template <typename Type>
class TTypedSetting : public TSetting {
public:
    using TSetting::TSetting;

    Type DefaultValue{};

    TSettingValue GetDefault(std::wstring_view) const override { return DefaultValue; }
    void SetDefault(std::wstring_view, const TSettingValue& value) override {
        if (const auto* typed = std::get_if<Type>(&value))
            DefaultValue = *typed;
    }
};

template <typename Type, TSettingKind OwnKind>
class TScalarSetting final : public TTypedSetting<Type> {
public:
    TScalarSetting() : TTypedSetting<Type>(OwnKind) {}

    Type Value{};

    void Reset() override { Value = this->DefaultValue; }
    TSettingValue GetValue(int, std::wstring_view) const override { return Value; }
    void SetValue(int, std::wstring_view, const TSettingValue& value) override {
        if (const auto* typed = std::get_if<Type>(&value))
            Value = *typed;
    }
};

/// Outside the list, every item reads as the default.
template <typename Type, TSettingKind OwnKind>
class TListSetting final : public TTypedSetting<Type> {
public:
    TListSetting() : TTypedSetting<Type>(OwnKind) {}

    std::vector<Type> Items;

    int GetCount() const override { return static_cast<int>(Items.size()); }
    void SetCount(int count) override { Items.resize(std::clamp(count, 0, MaxSettingCount), this->DefaultValue); }
    void Delete(int index) override {
        if (Has(index))
            Items.erase(Items.begin() + index);
    }
    TSettingValue GetValue(int index, std::wstring_view) const override {
        return Has(index) ? Items[index] : this->DefaultValue;
    }
    void SetValue(int index, std::wstring_view, const TSettingValue& value) override {
        if (const auto* typed = std::get_if<Type>(&value); typed && Has(index))
            Items[index] = *typed;
    }

private:
    bool Has(int index) const { return index >= 0 && index < GetCount(); }
};

using TStringSetting = TScalarSetting<std::wstring, skString>;
using TIntSetting = TScalarSetting<std::int32_t, skInt>;
using TBoolSetting = TScalarSetting<bool, skBool>;
using TFloatSetting = TScalarSetting<float, skFloat>;
using TStringListSetting = TListSetting<std::wstring, skStringList>;
using TIntListSetting = TListSetting<std::int32_t, skIntList>;
using TBoolListSetting = TListSetting<bool, skBoolList>;
using TFloatListSetting = TListSetting<float, skFloatList>;

} // namespace rb
