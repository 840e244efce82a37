#include "foundation/KeyValue.h"

#include "runtime/Text.h"

#include <algorithm>

namespace rb {

TKeyValue SplitKeyValue(std::wstring_view line) {
    const std::size_t equals = line.find(L'=');
    if (line.starts_with(L'\'') || equals == std::wstring_view::npos || equals + 1 == line.size())
        return {};
    return {std::wstring(line.substr(0, equals)), std::wstring(line.substr(equals + 1))};
}

std::wstring GetKeyValue(std::wstring_view line, std::wstring_view key) {
    TKeyValue pair = SplitKeyValue(line);
    return SameText(pair.Key, key) ? std::move(pair.Value) : std::wstring();
}

std::wstring TakeToken(std::wstring& text) {
    std::wstring token = text.substr(0, text.find(L','));
    text.erase(0, token.size() + 1);
    return token;
}

int IndexOfText(std::wstring_view text, std::span<const std::wstring_view> values) {
    const auto found = std::ranges::find(values, text);
    return found == values.end() ? -1 : static_cast<int>(found - values.begin());
}

} // namespace rb
