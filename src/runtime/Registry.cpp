#include "runtime/Registry.h"

#include "runtime/Exceptions.h"
#include "runtime/Format.h"
#include "runtime/Text.h"

namespace rb {
namespace {

constexpr DWORD LongestName = 16383;

template <typename Enumerate>
std::vector<std::wstring> CollectNames(Enumerate enumerate) {
    std::vector<std::wstring> names;
    std::vector<wchar_t> buffer(LongestName + 1);
    for (DWORD index = 0;; ++index) {
        DWORD length = LongestName + 1;
        if (enumerate(index, buffer.data(), &length) != ERROR_SUCCESS)
            return names;
        names.emplace_back(buffer.data(), length);
    }
}

} // namespace

TRegistryKey TRegistryKey::Open(HKEY root, const std::wstring& path, REGSAM access) {
    HKEY key = nullptr;
    return TRegistryKey(RegOpenKeyExW(root, path.c_str(), 0, access, &key) == ERROR_SUCCESS ? key : nullptr);
}

TRegistryKey TRegistryKey::Create(HKEY root, const std::wstring& path, REGSAM access) {
    HKEY key = nullptr;
    const LSTATUS status = RegCreateKeyExW(root, path.c_str(), 0, nullptr, 0, access, nullptr, &key, nullptr);
    return TRegistryKey(status == ERROR_SUCCESS ? key : nullptr);
}

std::vector<std::wstring> TRegistryKey::KeyNames() const {
    return CollectNames([this](DWORD index, wchar_t* name, DWORD* length) {
        return RegEnumKeyExW(Handle(), index, name, length, nullptr, nullptr, nullptr, nullptr);
    });
}

std::vector<std::wstring> TRegistryKey::ValueNames() const {
    return CollectNames([this](DWORD index, wchar_t* name, DWORD* length) {
        return RegEnumValueW(Handle(), index, name, length, nullptr, nullptr, nullptr, nullptr);
    });
}

std::optional<TRegistryKey::TValue> TRegistryKey::ReadValue(const std::wstring& name) const {
    constexpr DWORD UsualSize = 256;
    TValue value;
    DWORD size = UsualSize;
    LSTATUS status = FKey ? ERROR_MORE_DATA : ERROR_INVALID_HANDLE;
    while (status == ERROR_MORE_DATA) {
        value.Data.resize(size);
        status = RegQueryValueExW(Handle(), name.c_str(), nullptr, &value.Type, value.Data.data(), &size);
    }
    if (status != ERROR_SUCCESS)
        return std::nullopt;
    value.Data.resize(size);
    return value;
}

std::optional<std::wstring> TRegistryKey::ReadString(const std::wstring& name) const {
    const auto value = ReadValue(name);
    if (!value || (value->Type != REG_SZ && value->Type != REG_EXPAND_SZ))
        return std::nullopt;
    const std::wstring text = TByteReader(value->Data).ReadUtf16(std::ssize(value->Data) / 2);
    return text.substr(0, text.find(L'\0'));
}

std::optional<std::int32_t> TRegistryKey::ReadInteger(const std::wstring& name) const {
    if (const auto text = ReadString(name))
        return ParseInt(*text);
    const auto value = ReadValue(name);
    if (!value || value->Type != REG_DWORD || value->Data.size() != sizeof(std::int32_t))
        return std::nullopt;
    return TByteReader(value->Data).Read<std::int32_t>();
}

std::optional<TBytes> TRegistryKey::ReadBinary(const std::wstring& name) const {
    auto value = ReadValue(name);
    return value && value->Type == REG_BINARY ? std::optional(std::move(value->Data)) : std::nullopt;
}

void TRegistryKey::WriteValue(const std::wstring& name, DWORD type, TByteSpan data) const {
    if (RegSetValueExW(Handle(), name.c_str(), 0, type, data.data(), static_cast<DWORD>(data.size())) != ERROR_SUCCESS)
        throw ERegistryException(Format(L"Cannot write the registry value \"%s\"", name));
}

void TRegistryKey::WriteString(const std::wstring& name, const std::wstring& value) const {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(value.c_str());
    WriteValue(name, REG_SZ, {bytes, (value.size() + 1) * sizeof(wchar_t)});
}

void TRegistryKey::WriteInteger(const std::wstring& name, std::int32_t value) const {
    WriteValue(name, REG_DWORD, BytesOf(value));
}

void TRegistryKey::WriteBinary(const std::wstring& name, TByteSpan value) const {
    WriteValue(name, REG_BINARY, value);
}

bool TRegistryKey::DeleteValue(const std::wstring& name) const {
    return RegDeleteValueW(Handle(), name.c_str()) == ERROR_SUCCESS;
}

bool TRegistryKey::DeleteKey(const std::wstring& name) const {
    // An empty name would stand for this key itself.
    const TRegistryKey subKey = name.empty() ? TRegistryKey(nullptr) : Open(Handle(), name, KEY_ALL_ACCESS);
    return subKey && RegDeleteTreeW(subKey.Handle(), nullptr) == ERROR_SUCCESS &&
           RegDeleteKeyW(Handle(), name.c_str()) == ERROR_SUCCESS;
}

} // namespace rb
