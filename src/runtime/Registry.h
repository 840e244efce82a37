#pragma once

#include "runtime/ByteReader.h"
#include "runtime/Handles.h"

#include <optional>
#include <string>
#include <vector>

namespace rb {

/// An open registry key. A key that could not be opened is false and reads as empty, so a read with a default is one
/// expression: `TRegistryKey::Open(root, path).ReadString(name).value_or(L"")`. Writes raise ERegistryException.
class TRegistryKey {
public:
    /// `access` may add a view such as KEY_WOW64_32KEY.
    static TRegistryKey Open(HKEY root, const std::wstring& path, REGSAM access = KEY_READ);
    /// Opens the key for reading and writing, creating it when it is missing.
    static TRegistryKey Create(HKEY root, const std::wstring& path, REGSAM access = KEY_READ | KEY_WRITE);

    explicit operator bool() const { return FKey != nullptr; }
    HKEY Handle() const { return FKey.get(); }

    std::vector<std::wstring> KeyNames() const;
    std::vector<std::wstring> ValueNames() const;
    bool HasValue(const std::wstring& name) const { return ReadValue(name).has_value(); }

    /// Nothing when the value is missing or of another type. An integer is a DWORD or a text that holds a number.
    std::optional<std::wstring> ReadString(const std::wstring& name) const;
    std::optional<std::int32_t> ReadInteger(const std::wstring& name) const;
    std::optional<TBytes> ReadBinary(const std::wstring& name) const;

    void WriteString(const std::wstring& name, const std::wstring& value) const;
    void WriteInteger(const std::wstring& name, std::int32_t value) const;
    void WriteBinary(const std::wstring& name, TByteSpan value) const;

    /// These answer whether something was deleted. A sub-key goes with all that is below it.
    bool DeleteValue(const std::wstring& name) const;
    bool DeleteKey(const std::wstring& name) const;

private:
    struct TValue {
        DWORD Type = REG_NONE;
        TBytes Data;
    };

    explicit TRegistryKey(HKEY key) : FKey(key) {}
    std::optional<TValue> ReadValue(const std::wstring& name) const;
    void WriteValue(const std::wstring& name, DWORD type, TByteSpan data) const;

    TKeyHandle FKey;
};

} // namespace rb
