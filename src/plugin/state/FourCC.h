#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Four-character codes have their first character in the most significant byte.

namespace rb {

/// Of the first four characters; missing ones count as 0.
constexpr std::int32_t MakeFourCC(std::string_view text) {
    std::uint32_t code = 0;
    for (std::size_t i = 0; i < 4; ++i)
        code = code << 8 | (i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0);
    return static_cast<std::int32_t>(code);
}

inline std::wstring FourCCToText(std::int32_t code) {
    std::wstring text;
    for (const int shift : {24, 16, 8, 0})
        text += static_cast<wchar_t>(code >> shift & 0xFF);
    return text;
}

} // namespace rb
