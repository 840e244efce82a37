/*
 * Compares, searches, splits and converts text, mostly by narrowing string views. The comparisons
 * build on each other: CompareText folds a to z, SameText adds a length test, and the prefix and
 * suffix tests call SameText. SkipPrefix turns the prefix test into a scanning step, with which
 * SplitLines and the number parsers move through their input. Numbers are narrowed to UTF-8 and
 * read by std::from_chars, which ignores the locale.
 */
#include "runtime/Text.h"

#include <charconv>
#include <limits>

namespace rb {
namespace {

wchar_t UpperLetter(wchar_t c) {
    return c >= L'a' && c <= L'z' ? c - L'a' + L'A' : c;
}
wchar_t LowerLetter(wchar_t c) {
    return c >= L'A' && c <= L'Z' ? c - L'A' + L'a' : c;
}

std::wstring Mapped(std::wstring_view text, wchar_t (*map)(wchar_t)) {
    std::wstring result(text);
    std::ranges::transform(result, result.begin(), map);
    return result;
}

template <typename Char>
void CopyTerminated(std::span<Char> buffer, std::basic_string_view<Char> text) {
    // One place is kept for the terminator. The copy answers how many characters it moved, which
    // is the terminator's index: "hello" into 4 places gives "hel" and a 0 at index 3.
    if (!buffer.empty())
        buffer[text.copy(buffer.data(), buffer.size() - 1)] = 0;
}

bool SkipPrefix(std::wstring_view& text, std::wstring_view prefix) {
    if (!StartsWithText(text, prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

// The number must fill the whole text: "12x" stops at the x and gives nothing, as do an empty text
// and a value that Number cannot hold. Integers pass a base; floating point passes none.
template <typename Number, typename... Base>
std::optional<Number> ParseWhole(std::wstring_view text, Base... base) {
    const std::string narrow = ToUtf8(text);
    const char* end = narrow.data() + narrow.size();
    Number value{};
    const auto [stop, error] = std::from_chars(narrow.data(), end, value, base...);
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

// The magnitude is parsed as unsigned and the sign applied afterwards, so that -2147483648 can be
// read although 2147483648 does not fit in 32 signed bits.
template <typename Signed>
std::optional<Signed> ParseInteger(std::wstring_view text) {
    using TUnsigned = std::make_unsigned_t<Signed>;
    text.remove_prefix(std::min(text.find_first_not_of(L' '), text.size()));
    const bool negative = SkipPrefix(text, L"-");
    if (!negative)
        SkipPrefix(text, L"+");
    const bool hex = SkipPrefix(text, L"$") || SkipPrefix(text, L"0x");

    const auto magnitude = ParseWhole<TUnsigned>(text, hex ? 16 : 10);
    // In 32 bits, decimal may reach 2147483647, or 2147483648 after a minus. Hexadecimal skips
    // this limit, so "$FFFFFFFF" gives -1.
    const TUnsigned limit = TUnsigned{std::numeric_limits<Signed>::max()} + (negative ? 1 : 0);
    if (!magnitude || (!hex && *magnitude > limit))
        return std::nullopt;
    return static_cast<Signed>(negative ? 0 - *magnitude : *magnitude);
}

} // namespace

void CopyText(std::span<char> buffer, std::string_view text) {
    CopyTerminated(buffer, text);
}
void CopyText(std::span<wchar_t> buffer, std::wstring_view text) {
    CopyTerminated(buffer, text);
}

std::wstring UpperCase(std::wstring_view text) {
    return Mapped(text, UpperLetter);
}
std::wstring LowerCase(std::wstring_view text) {
    return Mapped(text, LowerLetter);
}

// Orders by the first letters that differ once folded to upper case, else by length: "ab" against
// "ABC" gives -1. Because folding goes up, "_" sorts after the letters.
int CompareText(std::wstring_view a, std::wstring_view b) {
    const auto [inA, inB] = std::ranges::mismatch(a, b, {}, UpperLetter, UpperLetter);
    if (inA == a.end() || inB == b.end())
        return static_cast<int>(a.size()) - static_cast<int>(b.size());
    return UpperLetter(*inA) - UpperLetter(*inB);
}

bool SameText(std::wstring_view a, std::wstring_view b) {
    return a.size() == b.size() && CompareText(a, b) == 0;
}

// The substr stops at the end of the text, so a text shorter than the prefix fails the length test
// in SameText.
bool StartsWithText(std::wstring_view text, std::wstring_view prefix) {
    return SameText(text.substr(0, prefix.size()), prefix);
}

bool EndsWithText(std::wstring_view text, std::wstring_view suffix) {
    return text.size() >= suffix.size() && SameText(text.substr(text.size() - suffix.size()), suffix);
}

bool ContainsText(std::wstring_view text, std::wstring_view part) {
    return UpperCase(text).find(UpperCase(part)) != std::wstring::npos;
}

bool WideSameText(std::wstring_view a, std::wstring_view b) {
    return a.size() == b.size() && WideUpperCase(a) == WideUpperCase(b);
}

std::wstring Trim(std::wstring_view text) {
    while (!text.empty() && text.front() <= L' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() <= L' ')
        text.remove_suffix(1);
    return std::wstring(text);
}

std::wstring ReplaceAll(std::wstring_view text, std::wstring_view from, std::wstring_view to) {
    std::wstring result;
    // Each search starts after the last match, so inserted text is not searched again: replacing
    // "aa" by "b" in "aaa" gives "ba". An empty search text would match forever, so it leaves the
    // text unchanged.
    for (auto at = text.find(from); !from.empty() && at != std::wstring_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::wstring> Split(std::wstring_view text, wchar_t separator) {
    std::vector<std::wstring> parts;
    // A start equal to the size is still valid and yields the empty part after a final separator:
    // "a," gives "a" and "". The last part moves start to size + 1, which ends the loop.
    for (std::size_t start = 0; !text.empty() && start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::vector<std::wstring> SplitLines(std::wstring_view text) {
    std::vector<std::wstring> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of(L"\r\n"), text.size());
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(end);
        // Taking CR and then LF makes CR LF a single break, while LF CR counts as two.
        SkipPrefix(text, L"\r");
        SkipPrefix(text, L"\n");
    }
    return lines;
}

std::optional<std::int32_t> ParseInt(std::wstring_view text) {
    return ParseInteger<std::int32_t>(text);
}
std::optional<std::int64_t> ParseInt64(std::wstring_view text) {
    return ParseInteger<std::int64_t>(text);
}

std::optional<double> ParseFloat(std::wstring_view text) {
    const std::wstring trimmed = Trim(text);
    std::wstring_view number = trimmed;
    // The from_chars function accepts a leading minus but no plus.
    SkipPrefix(number, L"+");
    return ParseWhole<double>(number);
}

std::wstring FloatToStr(double value) {
    constexpr int SignificantDigits = 15;
    char buffer[32];
    // Stopping at 15 digits hides binary rounding, so 0.1 + 0.2 gives "0.3". Upper case then turns
    // "1e+20" into "1E+20".
    const auto result = std::to_chars(buffer, std::end(buffer), value, std::chars_format::general, SignificantDigits);
    return UpperCase(std::wstring(buffer, result.ptr));
}

} // namespace rb
