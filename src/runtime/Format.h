#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace rb {

/// One argument of Format: a text, an integer or an enumeration member.
struct TFormatArg {
    std::wstring_view Text;
    std::int64_t Signed = 0;
    std::uint64_t Unsigned = 0; ///< The same bits without sign extension.
    bool IsText = false;

    TFormatArg(std::wstring_view text) : Text(text), IsText(true) {}
    template <std::integral Integer>
    TFormatArg(Integer value) : Signed(value), Unsigned(static_cast<std::make_unsigned_t<Integer>>(value)) {}
    template <typename Enum>
    requires std::is_enum_v<Enum> TFormatArg(Enum value)
        : TFormatArg(static_cast<std::underlying_type_t<Enum>>(value)) {}
};

std::wstring FormatList(std::wstring_view pattern, std::initializer_list<TFormatArg> args);

/// Fills in %s, %d, %u and %x (upper-case digits); %% is a percent sign. A width pads with blanks and a precision
/// with zeros, so "%.4x" has four digits. Raises EConvertError when pattern and arguments do not match.
template <typename... Args>
std::wstring Format(std::wstring_view pattern, const Args&... args) {
    return FormatList(pattern, {TFormatArg(args)...});
}

} // namespace rb
