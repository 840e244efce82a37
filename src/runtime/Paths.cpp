#include "runtime/Paths.h"

namespace rb {
namespace {

std::size_t NameStart(std::wstring_view path) {
    const std::size_t delimiter = path.find_last_of(L"\\:");
    return delimiter == std::wstring_view::npos ? 0 : delimiter + 1;
}

std::size_t ExtensionStart(std::wstring_view path) {
    const std::size_t dot = path.rfind(L'.');
    return dot == std::wstring_view::npos || dot < NameStart(path) ? path.size() : dot;
}

} // namespace

std::wstring ExtractFilePath(std::wstring_view path) {
    return std::wstring(path.substr(0, NameStart(path)));
}

std::wstring ExtractFileDir(std::wstring_view path) {
    const std::wstring folder = ExtractFilePath(path);
    return folder == L"\\" || folder.ends_with(L":\\") ? folder : ExcludeTrailingBackslash(folder);
}

std::wstring ExtractFileName(std::wstring_view path) {
    return std::wstring(path.substr(NameStart(path)));
}

std::wstring ExtractFileExt(std::wstring_view path) {
    return std::wstring(path.substr(ExtensionStart(path)));
}

std::wstring ChangeFileExt(std::wstring_view path, std::wstring_view extension) {
    return std::wstring(path.substr(0, ExtensionStart(path))).append(extension);
}

std::wstring IncludeTrailingBackslash(std::wstring_view folder) {
    return std::wstring(folder).append(folder.empty() || folder.ends_with(L'\\') ? L"" : L"\\");
}

std::wstring ExcludeTrailingBackslash(std::wstring_view folder) {
    return std::wstring(folder.substr(0, folder.size() - (folder.ends_with(L'\\') ? 1 : 0)));
}

} // namespace rb
