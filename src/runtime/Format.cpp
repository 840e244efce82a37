/*
 * Expands a pattern from left to right. FormatList copies the literal text and cuts a placeholder
 * off the front of what remains; Render turns the next argument into digits or text with its
 * precision, and the width is applied last. The helpers shorten the caller's view as they parse,
 * so the scan resumes right behind the placeholder.
 */
#include "runtime/Format.h"

#include "runtime/Exceptions.h"
#include "runtime/Text.h"

#include <charconv>

namespace rb {
namespace {

/// What stands between a percent sign and the end of its placeholder.
struct TPlaceholder {
    std::size_t Width = 0;
    std::size_t Precision = 0;
    wchar_t Kind = 0;
};

// Answers 0 when no digit is in front, so a missing width or precision pads nothing.
std::size_t TakeNumber(std::wstring_view& pattern) {
    std::size_t number = 0;
    for (; !pattern.empty() && pattern.front() >= L'0' && pattern.front() <= L'9'; pattern.remove_prefix(1))
        number = number * 10 + (pattern.front() - L'0');
    return number;
}

TPlaceholder TakePlaceholder(std::wstring_view& pattern) {
    // "8.4x" gives Width 8, Precision 4 and Kind x. A pattern that ends too soon leaves Kind at 0,
    // which Render refuses.
    TPlaceholder placeholder{.Width = TakeNumber(pattern)};
    if (pattern.starts_with(L'.')) {
        pattern.remove_prefix(1);
        placeholder.Precision = TakeNumber(pattern);
    }
    if (!pattern.empty()) {
        placeholder.Kind = pattern.front();
        pattern.remove_prefix(1);
    }
    return placeholder;
}

std::wstring PadLeft(std::wstring text, std::size_t size, wchar_t filler) {
    // The min keeps the subtraction from wrapping: a text longer than size gets no filler and is
    // not cut.
    text.insert(0, size - std::min(size, text.size()), filler);
    return text;
}

std::wstring Digits(std::uint64_t value, int base, std::size_t atLeast) {
    // The largest 64-bit value has 20 decimal or 16 hexadecimal digits, so the buffer suffices for
    // both bases used here.
    char buffer[24];
    char* end = std::to_chars(buffer, std::end(buffer), value, base).ptr;
    return PadLeft(UpperCase(std::wstring(buffer, end)), atLeast, L'0');
}

std::optional<std::wstring> Render(const TPlaceholder& placeholder, const TFormatArg& arg) {
    if (arg.IsText)
        return placeholder.Kind == L's' ? std::optional(std::wstring(arg.Text)) : std::nullopt;
    switch (placeholder.Kind) {
    case L'd':
        // Negating as unsigned also works for the lowest 64-bit value, which has no positive
        // signed counterpart. With precision 3, -5 becomes "-005".
        if (arg.Signed < 0)
            return L'-' + Digits(0 - static_cast<std::uint64_t>(arg.Signed), 10, placeholder.Precision);
        [[fallthrough]];
    case L'u':
        return Digits(arg.Unsigned, 10, placeholder.Precision);
    case L'x':
        // Unsigned keeps the argument's own width, so a 32-bit -1 gives FFFFFFFF, not sixteen
        // digits.
        return Digits(arg.Unsigned, 16, placeholder.Precision);
    default:
        return std::nullopt;
    }
}

} // namespace

std::wstring FormatList(std::wstring_view pattern, std::initializer_list<TFormatArg> args) {
    std::wstring result;
    const TFormatArg* next = args.begin();
    std::wstring_view rest = pattern;
    for (auto at = rest.find(L'%'); at != std::wstring_view::npos; at = rest.find(L'%')) {
        result += rest.substr(0, at);
        rest.remove_prefix(at + 1);
        const TPlaceholder placeholder = TakePlaceholder(rest);
        if (placeholder.Kind == L'%') {
            result += L'%';
            continue;
        }
        // A missing argument and one of the wrong kind both give an empty optional, and so the
        // same error.
        const auto text = next != args.end() ? Render(placeholder, *next++) : std::nullopt;
        if (!text)
            throw EConvertError(L"The format \"" + std::wstring(pattern) + L"\" does not match its arguments");
        result += PadLeft(*text, placeholder.Width, L' ');
    }
    return result.append(rest);
}

} // namespace rb
