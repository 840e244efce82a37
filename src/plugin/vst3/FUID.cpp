#include "plugin/vst3/FUID.h"

#include "runtime/Text.h"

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

bool FUID::FromString(std::wstring_view text) {
    if (text.size() != TextLength)
        return false;
    Data.Data1 = TakeHex<std::uint32_t>(text);
    Data.Data2 = TakeHex<std::uint16_t>(text);
    Data.Data3 = TakeHex<std::uint16_t>(text);
    for (std::uint8_t& byte : Data.Data4)
        byte = TakeHex<std::uint8_t>(text);
    return true;
}

} // namespace rb
