#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rb {

/// Laid out as Windows' GUID; std::bit_cast converts between the two.
struct TGuid {
    std::uint32_t Data1 = 0;
    std::uint16_t Data2 = 0;
    std::uint16_t Data3 = 0;
    std::array<std::uint8_t, 8> Data4{};

    constexpr bool IsNull() const { return *this == TGuid(); }
    friend constexpr bool operator==(const TGuid&, const TGuid&) = default;
};
static_assert(sizeof(TGuid) == 16);

/// "{01234567-89AB-CDEF-0123-456789ABCDEF}"
std::wstring GuidToString(const TGuid& guid);
/// Accepts that form alone, in either case.
std::optional<TGuid> ParseGuid(std::wstring_view text);

} // namespace rb
