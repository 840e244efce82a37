#include "foundation/FileNames.h"

#include "runtime/Paths.h"
#include "runtime/Text.h"

#include <optional>

namespace rb {
namespace {

std::optional<int> LeadingNumber(std::wstring_view name) {
    constexpr std::size_t MaxDigits = 9;
    const std::wstring_view start = name.substr(0, MaxDigits);
    return ParseInt(start.substr(0, start.find_first_not_of(L"0123456789")));
}

} // namespace

void AddTrailingBackslash(std::wstring& path) {
    path = IncludeTrailingBackslash(path);
}

void RemoveTrailingBackslash(std::wstring& path) {
    if (path.ends_with(L'\\'))
        path.pop_back();
}

std::wstring FileNameWithoutExt(std::wstring_view fileName) {
    return ChangeFileExt(ExtractFileName(fileName), L"");
}

std::wstring MakeX64DllName(std::wstring_view fileName) {
    constexpr std::wstring_view Suffix = L"_x64";
    std::wstring name = ChangeFileExt(fileName, L"");
    if (EndsWithText(name, Suffix))
        name.resize(name.size() - Suffix.size());
    return name.append(Suffix).append(L".dll");
}

bool IsSubfolderName(std::wstring_view name) {
    return name != L"." && name != L"..";
}

int CompareNatural(std::wstring_view a, std::wstring_view b) {
    const std::optional<int> numberA = LeadingNumber(a);
    const std::optional<int> numberB = LeadingNumber(b);
    return numberA && numberB ? *numberA - *numberB : CompareText(a, b);
}

} // namespace rb
