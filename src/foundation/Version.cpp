#include "foundation/Version.h"

#include "runtime/Format.h"
#include "runtime/Text.h"
#include "runtime/Win32.h"

#include <vector>

namespace rb {
namespace {

constexpr std::wstring_view ValueNames[] = {
    L"CompanyName",     L"FileDescription",  L"FileVersion", L"InternalName",   L"LegalCopyright",
    L"LegalTradeMarks", L"OriginalFilename", L"ProductName", L"ProductVersion", L"Comments",
};

struct TTranslation {
    std::uint16_t Language;
    std::uint16_t CodePage;
};

std::vector<std::uint8_t> ReadVersionResource(const std::wstring& path) {
    std::vector<std::uint8_t> block(GetFileVersionInfoSizeW(path.c_str(), nullptr));
    if (block.empty() || !GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(block.size()), block.data()))
        return {};
    return block;
}

/// Our decimal separator is "." whatever the user's locale (see Text.h), so only commas and blanks need attention.
std::wstring NormalizeVersionText(std::wstring_view text) {
    std::wstring normalized;
    for (const wchar_t character : text) {
        if (character != L' ')
            normalized += character == L',' ? L'.' : character;
    }
    return normalized;
}

} // namespace

TVersionWords ParseVersionWords(std::wstring_view text) {
    std::vector<std::wstring> parts = Split(text, L'.');
    parts.resize(4);
    const auto word = [&](std::size_t index) { return static_cast<std::uint16_t>(ParseInt(parts[index]).value_or(0)); };
    return {word(0), word(1), word(2), word(3)};
}

std::wstring FormatVersionWords(std::wstring_view text) {
    const TVersionWords version = ParseVersionWords(text);
    std::wstring formatted = Format(L"%d.%d", version.Major, version.Minor);
    if (version.Release != 0 || version.Build != 0)
        formatted += Format(L".%d", version.Release);
    if (version.Build != 0)
        formatted += Format(L".%d", version.Build);
    return formatted;
}

std::wstring GetFileVersionValue(std::wstring_view fileName, TVersionValue value) {
    std::vector<std::uint8_t> block = ReadVersionResource(std::wstring(fileName));
    void* found = nullptr;
    UINT length = 0;
    if (block.empty() || !VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", &found, &length) ||
        length < sizeof(TTranslation))
        return {};

    const TTranslation first = *static_cast<const TTranslation*>(found);
    const std::wstring path = Format(L"\\StringFileInfo\\%.4x%.4x\\%s", first.Language, first.CodePage,
                                     ValueNames[static_cast<int>(value) - 1]);
    if (!VerQueryValueW(block.data(), path.c_str(), &found, &length) || length == 0)
        return {};
    return std::wstring(BoundedText(static_cast<const wchar_t*>(found), length));
}

std::wstring GetFileVersionText(std::wstring_view fileName, int flags) {
    std::wstring text = GetFileVersionValue(fileName, TVersionValue::FileVersion);
    if (flags & VersionNormalized)
        text = NormalizeVersionText(text);
    return flags & VersionFormatted && !text.empty() ? FormatVersionWords(text) : text;
}

} // namespace rb
