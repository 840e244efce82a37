#include "catalogue/database/DatabaseNames.h"

#include "runtime/Format.h"
#include "runtime/Paths.h"
#include "runtime/Text.h"

#include <algorithm>

namespace rb {

namespace {

bool IsForbiddenInNames(wchar_t character) {
    constexpr std::wstring_view Forbidden = L"\\/|?*\"<>:";
    return character < L' ' || Forbidden.find(character) != Forbidden.npos;
}

/// Windows opens the device whatever extension, or blanks, follow its name.
bool NamesDevice(std::wstring_view name) {
    constexpr std::wstring_view Devices[] = {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"};
    constexpr std::wstring_view PortNumbers = L"0123456789\u00B9\u00B2\u00B3";

    std::wstring stem = UpperCase(name.substr(0, name.find(L'.')));
    stem.erase(stem.find_last_not_of(L' ') + 1);
    if (stem.size() == 4 && (stem.starts_with(L"COM") || stem.starts_with(L"LPT")))
        return PortNumbers.find(stem.back()) != PortNumbers.npos;
    return std::ranges::count(Devices, stem) > 0;
}

void CutName(std::wstring& name, std::size_t maxLength) {
    if (name.size() <= maxLength)
        return;
    const bool splitsPair = (name[maxLength] & 0xFC00) == 0xDC00;
    name.resize(maxLength - splitsPair);
}

} // namespace

std::wstring SanitizeFileName(std::wstring_view text, std::size_t maxLength) {
    std::wstring name(text);
    CutName(name, maxLength);
    std::ranges::replace_if(name, IsForbiddenInNames, L'-');
    if (name.starts_with(L'.'))
        name.front() = L'-';
    if (NamesDevice(name)) {
        name.insert(0, 1, L'-');
        CutName(name, maxLength);
    }
    return name;
}

std::wstring AddBitnessSuffix(std::wstring_view name, TBitSize bitSize) {
    return std::wstring(name).append(bitSize == bit64 && !EndsWithText(name, BitnessMarker) ? BitnessMarker : L"");
}

std::wstring MakeDBRelative(std::wstring_view databaseFolder, std::wstring_view path) {
    const std::wstring installed = UpperCase(IncludeTrailingBackslash(databaseFolder).append(InstalledFolderName));
    const std::size_t found = UpperCase(path).find(installed);
    return std::wstring(found == path.npos ? path : path.substr(found + installed.size()));
}

std::wstring MakeVerifiedIDKey(std::wstring_view idText, TPlugClass plugClass, TBitSize bitSize) {
    const std::wstring_view bits = bitSize == bit32 ? L"32" : bitSize == bit64 ? L"64" : L"";
    return Format(L"%s:%s:%s", PlugClassToText(EffectPlugClass(plugClass), true), bits, idText);
}

} // namespace rb
