#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-16 in a std::wstring. Everything here builds on any platform.

namespace rb {

/// Malformed input becomes U+FFFD.
std::string ToUtf8(std::wstring_view text);
std::wstring FromUtf8(std::string_view text);

/// In the system's ANSI code page (Latin-1 where there is none). A character that it lacks becomes '?'.
std::string ToAnsi(std::wstring_view text);
std::wstring FromAnsi(std::string_view text);

/// The content of a text file: UTF-8 or UTF-16 when a byte-order mark says so, else ANSI.
std::wstring DecodeTextFile(std::span<const std::uint8_t> bytes);

/// The text in a fixed buffer, up to its terminator or, when a foreign writer left none, to its end.
template <typename Char>
constexpr std::basic_string_view<Char> BoundedText(const Char* buffer, std::size_t capacity) {
    return {buffer, std::find(buffer, buffer + capacity, Char())};
}
template <typename Char, std::size_t Capacity>
constexpr std::basic_string_view<Char> BoundedText(const Char (&buffer)[Capacity]) {
    return BoundedText(buffer, Capacity);
}

/// Copies as much of the text as fits before a terminator, which is always written unless the buffer is empty.
void CopyText(std::span<char> buffer, std::string_view text);
void CopyText(std::span<wchar_t> buffer, std::wstring_view text);
/// The same as UTF-8, never cutting a character in two.
void CopyUtf8(std::span<char> buffer, std::wstring_view text);

/// These treat only a to z as letters, so they give the same answer in every locale.
std::wstring UpperCase(std::wstring_view text);
std::wstring LowerCase(std::wstring_view text);
int CompareText(std::wstring_view a, std::wstring_view b);
bool SameText(std::wstring_view a, std::wstring_view b);
bool StartsWithText(std::wstring_view text, std::wstring_view prefix);
bool EndsWithText(std::wstring_view text, std::wstring_view suffix);
bool ContainsText(std::wstring_view text, std::wstring_view part);

/// These know every alphabet, as the file system does.
std::wstring WideUpperCase(std::wstring_view text);
std::wstring WideLowerCase(std::wstring_view text);
bool WideSameText(std::wstring_view a, std::wstring_view b);

/// Without the blanks and control characters at both ends.
std::wstring Trim(std::wstring_view text);
std::wstring ReplaceAll(std::wstring_view text, std::wstring_view from, std::wstring_view to);

/// Every part between separators, empty ones too. An empty text has no parts.
std::vector<std::wstring> Split(std::wstring_view text, wchar_t separator);
/// Lines end in CR LF, LF or CR; a final line break adds no empty line.
std::vector<std::wstring> SplitLines(std::wstring_view text);

/// Decimal, or hexadecimal after "$" or "0x", with an optional sign and leading blanks. Nothing for any other text
/// or a number out of range; hexadecimal digits may fill the sign bit.
std::optional<std::int32_t> ParseInt(std::wstring_view text);
std::optional<std::int64_t> ParseInt64(std::wstring_view text);

/// Numbers always have "." as their decimal separator and no thousands separator, whatever the user's locale.
std::optional<double> ParseFloat(std::wstring_view text);
/// The shortest text with up to 15 significant digits.
std::wstring FloatToStr(double value);

} // namespace rb
