#pragma once

#include <span>
#include <string>
#include <string_view>

// Lines of the form key=value, and comma-separated tokens. A line that begins with an apostrophe is a comment.

namespace rb {

struct TKeyValue {
    std::wstring Key;
    std::wstring Value;
};

/// Splits at the first "=". Both parts are empty for a comment, a line without "=" and a line without a value.
TKeyValue SplitKeyValue(std::wstring_view line);

/// The value of `line` when its key is `key` in any letter case, else empty.
std::wstring GetKeyValue(std::wstring_view line, std::wstring_view key);

/// Cuts the text before the first comma, and that comma, off `text`. Without a comma it takes everything.
std::wstring TakeToken(std::wstring& text);

/// The first exact match, or -1.
int IndexOfText(std::wstring_view text, std::span<const std::wstring_view> values);

} // namespace rb
