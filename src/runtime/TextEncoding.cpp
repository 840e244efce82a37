/*
 * Converts text between UTF-16, UTF-8 and the ANSI code page. The UTF conversions pass through
 * single code points: a Take function removes one from the front of a view and an Append function
 * writes it in the other form. Each Take call consumes at least one unit, so the loops end, and it
 * answers Replacement for malformed input, so the Append functions receive only valid code points.
 * The ANSI and Wide functions have one version for Windows and one for other platforms.
 */
#include "runtime/Text.h"

#ifdef _WIN32
#include "runtime/Win32.h"
#endif

namespace rb {
namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t FirstSupplementary = 0x10000;
constexpr char32_t LastCodePoint = 0x10FFFF;
// High surrogates run from D800 to DBFF and low ones from DC00 to DFFF; SurrogatesEnd is the first
// value after both.
constexpr char32_t HighSurrogates = 0xD800;
constexpr char32_t LowSurrogates = 0xDC00;
constexpr char32_t SurrogatesEnd = 0xE000;

bool IsSurrogate(char32_t c) {
    return c >= HighSurrogates && c < SurrogatesEnd;
}
bool IsLowSurrogate(char32_t c) {
    return c >= LowSurrogates && c < SurrogatesEnd;
}
bool IsContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

char32_t TakeUtf16(std::wstring_view& text) {
    const char32_t first = text.front();
    text.remove_prefix(1);
    if (!IsSurrogate(first))
        return first;
    // A lone surrogate uses up only itself, so the unit after it is still decoded.
    if (IsLowSurrogate(first) || text.empty() || !IsLowSurrogate(text.front()))
        return Replacement;
    const char32_t second = text.front();
    text.remove_prefix(1);
    // Each half carries ten bits: D83D DE00 gives 10000 + (3D << 10 | 200) = 1F600, in
    // hexadecimal.
    return FirstSupplementary + ((first - HighSurrogates) << 10 | (second - LowSurrogates));
}

char32_t TakeUtf8(std::string_view& text) {
    // The lowest code point that needs 0, 1, 2 or 3 trail bytes. A lower result is an overlong
    // form, such as C0 80 for 0, and is replaced.
    constexpr char32_t SmallestWithTrail[] = {0, 0x80, 0x800, FirstSupplementary};
    const auto lead = static_cast<std::uint8_t>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;
    if (lead < 0xC0 || lead >= 0xF8)
        return Replacement;

    const int trail = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // The mask keeps the 5, 4 or 3 payload bits of the lead. For E2 82 AC, c starts as 2, then
    // becomes 82 and finally 20AC.
    char32_t c = lead & (0x3F >> trail);
    for (int i = 0; i < trail; ++i) {
        // The byte that breaks the sequence stays in the view, so E2 41 gives U+FFFD and then "A".
        if (text.empty() || !IsContinuation(text.front()))
            return Replacement;
        c = c << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return c < SmallestWithTrail[trail] || c > LastCodePoint || IsSurrogate(c) ? Replacement : c;
}

void AppendUtf8(std::string& text, char32_t c) {
    constexpr std::uint8_t LeadWithTrail[] = {0x00, 0xC0, 0xE0, 0xF0};
    int trail = c >= FirstSupplementary ? 3 : c >= 0x800 ? 2 : c >= 0x80 ? 1 : 0;
    // The lead takes the bits above those of the trail bytes, and the loop then emits six at a
    // time from the top: 20AC gives E2, 82, AC.
    text += static_cast<char>(LeadWithTrail[trail] | c >> 6 * trail);
    while (trail-- > 0)
        text += static_cast<char>(0x80 | (c >> 6 * trail & 0x3F));
}

void AppendUtf16(std::wstring& text, char32_t c) {
    if (c < FirstSupplementary) {
        text += static_cast<wchar_t>(c);
        return;
    }
    text += static_cast<wchar_t>(HighSurrogates + ((c - FirstSupplementary) >> 10));
    // Subtracting 10000 hexadecimal would not change the low ten bits, so c is used as it is.
    text += static_cast<wchar_t>(LowSurrogates + (c & 0x3FF));
}

std::wstring FromUtf16Bytes(std::span<const std::uint8_t> bytes, bool bigEndian) {
    std::wstring text;
    // An odd byte at the end is dropped.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        text += static_cast<wchar_t>(bigEndian ? bytes[i] << 8 | bytes[i + 1] : bytes[i + 1] << 8 | bytes[i]);
    return text;
}

} // namespace

std::string ToUtf8(std::wstring_view text) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty())
        AppendUtf8(result, TakeUtf16(text));
    return result;
}

std::wstring FromUtf8(std::string_view text) {
    std::wstring result;
    // This is enough for any input, since no sequence gives more units than it has bytes.
    result.reserve(text.size());
    while (!text.empty())
        AppendUtf16(result, TakeUtf8(text));
    return result;
}

void CopyUtf8(std::span<char> buffer, std::wstring_view text) {
    if (buffer.empty())
        return;
    const std::string utf8 = ToUtf8(text);
    std::size_t length = std::min(utf8.size(), buffer.size() - 1);
    // The byte at length is the first one left out. If it continues a character, the end moves
    // back to that character's lead: "a€" takes 4 bytes, so a buffer of 4 gets only "a". When
    // everything fits, this byte is the string's own terminator and the loop does not run.
    while (length > 0 && IsContinuation(utf8[length]))
        --length;
    CopyText(buffer, std::string_view(utf8).substr(0, length));
}

std::wstring DecodeTextFile(std::span<const std::uint8_t> bytes) {
    const std::string_view narrow(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (narrow.starts_with("\xEF\xBB\xBF"))
        return FromUtf8(narrow.substr(3));
    if (narrow.starts_with("\xFF\xFE") || narrow.starts_with("\xFE\xFF"))
        return FromUtf16Bytes(bytes.subspan(2), bytes[0] == 0xFE);
    return FromAnsi(narrow);
}

#ifdef _WIN32

std::string ToAnsi(std::wstring_view text) {
    const auto convert = [&](char* to, std::size_t size) {
        return WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), to, static_cast<int>(size),
                                   nullptr, nullptr);
    };
    // The first call only measures, because one UTF-16 unit may need several bytes.
    std::string result(convert(nullptr, 0), '\0');
    convert(result.data(), result.size());
    return result;
}

std::wstring FromAnsi(std::string_view text) {
    // No byte gives more than one unit, so a single call is enough and resize cuts the surplus.
    std::wstring result(text.size(), L'\0');
    const int size = static_cast<int>(text.size());
    result.resize(MultiByteToWideChar(CP_ACP, 0, text.data(), size, result.data(), size));
    return result;
}

std::wstring WideUpperCase(std::wstring_view text) {
    std::wstring result(text);
    CharUpperBuffW(result.data(), static_cast<DWORD>(result.size()));
    return result;
}

std::wstring WideLowerCase(std::wstring_view text) {
    std::wstring result(text);
    CharLowerBuffW(result.data(), static_cast<DWORD>(result.size()));
    return result;
}

#else // The file parsers also build for Linux, to be fuzzed.

std::string ToAnsi(std::wstring_view text) {
    std::string result;
    for (const wchar_t c : text)
        result += c <= 0xFF ? static_cast<char>(c) : '?';
    return result;
}

// The cast prevents sign extension of bytes from 80 up: E9 becomes U+00E9.
std::wstring FromAnsi(std::string_view text) {
    std::wstring result;
    for (const char c : text)
        result += static_cast<std::uint8_t>(c);
    return result;
}

// Only a to z change here, so WideSameText keeps "é" and "É" apart on these platforms.
std::wstring WideUpperCase(std::wstring_view text) {
    return UpperCase(text);
}
std::wstring WideLowerCase(std::wstring_view text) {
    return LowerCase(text);
}

#endif

} // namespace rb
