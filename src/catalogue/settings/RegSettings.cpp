#include "catalogue/settings/RegSettings.h"

#include "catalogue/settings/RecordListSetting.h"
#include "runtime/Exceptions.h"
#include "runtime/Format.h"
#include "runtime/Paths.h"
#include "runtime/Registry.h"
#include "runtime/Text.h"

namespace rb {

namespace {

constexpr wchar_t CountName[] = L"Count";

/// Windows refuses a key path that starts with a backslash.
std::wstring BelowRoot(const std::wstring& path) {
    return ExcludeTrailingBackslash(path.starts_with(L'\\') ? path.substr(1) : path);
}

std::wstring ListKeyPath(const TRegistryPath& path) {
    return BelowRoot(IncludeTrailingBackslash(path.KeyPath) + path.ValueName);
}

std::int32_t ReadIntegerDef(const TRegistryKey& key, const std::wstring& name, std::int32_t fallback) {
    // The key would also take a text for a number.
    return key.ReadString(name) ? fallback : key.ReadInteger(name).value_or(fallback);
}

bool ReadBoolDef(const TRegistryKey& key, const std::wstring& name, bool fallback) {
    return ReadIntegerDef(key, name, fallback) != 0;
}

float ReadFloatDef(const TRegistryKey& key, const std::wstring& name, float fallback) {
    const auto bytes = key.ReadBinary(name);
    return bytes && bytes->size() == sizeof(double) ? static_cast<float>(TByteReader(*bytes).Read<double>()) : fallback;
}

std::wstring ReadText(const TRegistryKey& key, const std::wstring& name) {
    if (auto text = key.ReadString(name))
        return std::move(*text);
    if (key.HasValue(name))
        throw ERegistryException(Format(L"The registry value \"%s\" is not a text", name));
    return {};
}

/// A value of the fallback's type. A text never falls back: a missing one is empty.
TSettingValue ReadValue(const TRegistryKey& key, const std::wstring& name, const TSettingValue& fallback) {
    if (const auto* number = std::get_if<std::int32_t>(&fallback))
        return ReadIntegerDef(key, name, *number);
    if (const auto* flag = std::get_if<bool>(&fallback))
        return ReadBoolDef(key, name, *flag);
    if (const auto* real = std::get_if<float>(&fallback))
        return ReadFloatDef(key, name, *real);
    return ReadText(key, name);
}

void WriteValue(const TRegistryKey& key, const std::wstring& name, const TSettingValue& value) {
    if (const auto* text = std::get_if<std::wstring>(&value))
        key.WriteString(name, *text);
    else if (const auto* number = std::get_if<std::int32_t>(&value))
        key.WriteInteger(name, *number);
    else if (const auto* flag = std::get_if<bool>(&value))
        key.WriteInteger(name, *flag);
    else if (const auto* real = std::get_if<float>(&value))
        key.WriteBinary(name, BytesOf(double{*real}));
}

} // namespace

TRegistryPath TRegSettings::ResolvePath(std::wstring_view name) const {
    if (name.empty())
        return {RootKey, BaseKey, {}};

    HKEY root = RootKey;
    std::wstring path(name);
    if (name.starts_with(L"\\\\")) {
        name.remove_prefix(2);
        const std::size_t rootEnd = name.find(L'\\');
        root = SameText(name.substr(0, rootEnd), L"HKLM") ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
        path = rootEnd == name.npos ? std::wstring_view() : name.substr(rootEnd + 1);
    } else if (!name.starts_with(L'\\')) {
        path = IncludeTrailingBackslash(BaseKey) + path;
    }
    return {root, ExtractFilePath(path), ExtractFileName(path)};
}

void TRegSettings::Load() {
    ResetToDefaults();
    for (const auto& [name, setting] : Settings()) {
        const auto load = IsScalarKind(setting->Kind) ? &TRegSettings::LoadScalar : &TRegSettings::LoadList;
        if (!(this->*load)(*setting, setting->Name) && !setting->AltName.empty())
            (this->*load)(*setting, setting->AltName);
    }
}

bool TRegSettings::LoadScalar(TSetting& setting, std::wstring_view name) const {
    const TRegistryPath path = ResolvePath(name);
    const TRegistryKey key = TRegistryKey::Open(path.Root, BelowRoot(path.KeyPath));
    if (!key.HasValue(path.ValueName))
        return false;
    try {
        setting.SetValue(0, {}, ReadValue(key, path.ValueName, setting.GetDefault({})));
    } catch (const ERegistryException&) {
        setting.Reset();
    }
    return true;
}

bool TRegSettings::LoadList(TSetting& list, std::wstring_view name) const {
    const TRegistryPath path = ResolvePath(name);
    const TRegistryKey key = TRegistryKey::Open(path.Root, ListKeyPath(path));
    if (!key)
        return false;
    list.SetCount(ReadIntegerDef(key, CountName, 0));
    auto* records = dynamic_cast<TRecordListSetting*>(&list);
    for (int index = 0; index < list.GetCount(); ++index) {
        if (records)
            LoadRecord(*records, key, index);
        else
            list.SetValue(index, {}, ReadValue(key, std::to_wstring(index), list.GetDefault({})));
    }
    return true;
}

void TRegSettings::LoadRecord(TRecordListSetting& list, const TRegistryKey& listKey, int index) {
    const TRegistryKey key = TRegistryKey::Open(listKey.Handle(), std::to_wstring(index));
    if (!key)
        return;
    for (const auto& [field, model] : list.Fields) {
        const bool useAltName = !model->AltName.empty() && !key.HasValue(field) && key.HasValue(model->AltName);
        list.SetValue(index, field, ReadValue(key, useAltName ? model->AltName : field, model->GetDefault({})));
    }
}

void TRegSettings::Save() {
    for (const auto& [name, setting] : Settings()) {
        if (IsScalarKind(setting->Kind))
            SaveScalar(*setting);
        else
            SaveList(*setting);
    }
}

void TRegSettings::SaveScalar(const TSetting& setting) const {
    const TRegistryPath path = ResolvePath(setting.Name);
    if (const TRegistryKey key = TRegistryKey::Create(path.Root, BelowRoot(path.KeyPath)))
        WriteValue(key, path.ValueName, setting.GetValue(0, {}));
}

void TRegSettings::SaveList(const TSetting& list) const {
    const TRegistryPath path = ResolvePath(list.Name);
    const TRegistryKey key = TRegistryKey::Create(path.Root, ListKeyPath(path));
    if (!key)
        return;
    key.WriteInteger(CountName, list.GetCount());
    const auto* records = dynamic_cast<const TRecordListSetting*>(&list);
    for (int index = 0; index < list.GetCount(); ++index) {
        if (records)
            SaveRecord(*records, key, index);
        else
            WriteValue(key, std::to_wstring(index), list.GetValue(index, {}));
    }
}

void TRegSettings::SaveRecord(const TRecordListSetting& list, const TRegistryKey& listKey, int index) {
    const std::wstring name = std::to_wstring(index);
    listKey.DeleteKey(name);
    const TRegistryKey key = TRegistryKey::Create(listKey.Handle(), name);
    if (!key)
        return;
    for (const auto& [field, model] : list.Fields)
        WriteValue(key, field, list.GetValue(index, field));
}

} // namespace rb
