/*
 * Converts between a GUID and its braced text. The text has the highest digits of the three
 * numeric fields first, so the parser gathers bytes in reading order and then reads those fields
 * as big-endian.
 */
#include "runtime/Guid.h"

#include "runtime/ByteReader.h"
#include "runtime/Format.h"
#include "runtime/Text.h"

namespace rb {

std::wstring GuidToString(const TGuid& guid) {
    const auto& tail = guid.Data4;
    return Format(L"{%.8x-%.4x-%.4x-%.2x%.2x-%.2x%.2x%.2x%.2x%.2x%.2x}", guid.Data1, guid.Data2, guid.Data3, tail[0],
                  tail[1], tail[2], tail[3], tail[4], tail[5], tail[6], tail[7]);
}

std::optional<TGuid> ParseGuid(std::wstring_view text) {
    constexpr std::wstring_view Shape = L"{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}";
    constexpr std::wstring_view HexDigits = L"0123456789ABCDEF";
    if (text.size() != Shape.size())
        return std::nullopt;

    const std::wstring upper = UpperCase(text);
    std::array<std::uint8_t, sizeof(TGuid)> bytes{};
    // digits counts hexadecimal digits alone, two to a byte: 4 and then F make 0x04 and then 0x4F.
    for (std::size_t i = 0, digits = 0; i < Shape.size(); ++i) {
        const std::size_t digit = HexDigits.find(upper[i]);
        if (Shape[i] == L'x' && digit != std::wstring_view::npos) {
            std::uint8_t& byte = bytes[digits++ / 2];
            byte = static_cast<std::uint8_t>(byte << 4 | digit);
        } else if (upper[i] != Shape[i]) {
            return std::nullopt;
        }
    }

    // Braces evaluate from left to right, which keeps the reads in field order.
    TByteReader reader(bytes);
    return TGuid{reader.ReadBigEndian<std::uint32_t>(), reader.ReadBigEndian<std::uint16_t>(),
                 reader.ReadBigEndian<std::uint16_t>(), reader.Read<decltype(TGuid::Data4)>()};
}

} // namespace rb
