/*
 * Parses a class id by eating the text from the front: eight, four and four digits as numbers,
 * then the last sixteen as byte pairs.
 */
#include "plugin/vst3/FUID.h"

#include "runtime/Text.h"

#include <algorithm>
#include <charconv>

namespace rb {

namespace {

constexpr std::size_t TextLength = 32;

/// Takes the number's digits off the front of `text`.
template <typename Number>
Number TakeHex(std::wstring_view& text) {
    const std::wstring digits(text.substr(0, 2 * sizeof(Number)));
    text.remove_prefix(digits.size());
    return static_cast<Number>(ParseInt(L"$" + digits).value_or(0));
}

} // namespace

void HexPairsToBytes(std::string_view pairs, std::span<std::uint8_t> bytes) {
    constexpr int Base = 16;
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        // Clamping the start keeps substr from throwing once the text has run out; the pair is
        // then empty and gives 0.
        const std::string_view pair = pairs.substr(std::min(2 * index, pairs.size()), 2);
        unsigned value = 0;
        const auto [end, error] = std::from_chars(pair.data(), pair.data() + pair.size(), value, Base);
        // Checking `end` rejects half-valid pairs: "4G" parses as 4 but stops after one digit, so
        // it gives 0.
        bytes[index] = pair.size() == 2 && error == std::errc() && end == pair.data() + 2 ? value : 0;
    }
}

bool FUID::FromString(std::wstring_view text) {
    if (text.size() != TextLength)
        return false;
    // Each call shortens `text`, so these must stay in field order.
    Data.Data1 = TakeHex<std::uint32_t>(text);
    Data.Data2 = TakeHex<std::uint16_t>(text);
    Data.Data3 = TakeHex<std::uint16_t>(text);
    HexPairsToBytes(ToAnsi(text), Data.Data4);
    return true;
}

} // namespace rb
