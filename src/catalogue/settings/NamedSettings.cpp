#include "catalogue/settings/NamedSettings.h"

#include "runtime/Text.h"

#include <utility>

namespace rb {

TSetting* TNamedSettings::Find(std::wstring_view name) const {
    const auto found = FSettings.find(KeyOf(name));
    return found == FSettings.end() ? nullptr : found->second.get();
}

TSetting* TNamedSettings::FindOrAdd(std::wstring_view name, TSettingKind kind) {
    if (TSetting* existing = Find(name))
        return existing->Kind == kind ? existing : nullptr;
    std::unique_ptr<TSetting> setting = CreateSetting(kind);
    if (!setting)
        return nullptr;
    return FSettings.emplace(KeyOf(name), std::move(setting))->second.get();
}

void TNamedSettings::SetIgnoreCase(bool value) {
    FIgnoreCase = value;
    for (auto& [name, setting] : std::exchange(FSettings, {}))
        FSettings.emplace(KeyOf(name), std::move(setting));
}

std::wstring TNamedSettings::KeyOf(std::wstring_view name) const {
    return FIgnoreCase ? UpperCase(name) : std::wstring(name);
}

} // namespace rb
