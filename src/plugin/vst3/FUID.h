#pragma once

#include "runtime/Guid.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace rb {

/// An interface id or a class id. On Windows, VST 3 keeps its sixteen bytes in the order of a GUID.
using TUID = TGuid;

/// `a` becomes the most significant byte.
constexpr std::uint32_t MakeInt32(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
    return std::uint32_t{a} << 24 | b << 16 | c << 8 | d;
}

/// The id whose text form is these four words.
constexpr TUID MakeTUID(std::uint32_t first, std::uint32_t second, std::uint32_t third, std::uint32_t fourth) {
    TUID id{first, static_cast<std::uint16_t>(second >> 16), static_cast<std::uint16_t>(second)};
    for (int i = 0; i < 4; ++i) {
        id.Data4[i] = static_cast<std::uint8_t>(third >> (24 - 8 * i));
        id.Data4[i + 4] = static_cast<std::uint8_t>(fourth >> (24 - 8 * i));
    }
    return id;
}

/// Fills each byte from the next two hexadecimal digits of `pairs`. A pair that is not one, or is missing, gives 0.
void HexPairsToBytes(std::string_view pairs, std::span<std::uint8_t> bytes);

/// A class id with its text form: 32 hexadecimal digits, without braces or dashes.
class FUID {
public:
    TUID Data{};

    /// False, and nothing changes, for a text of another length. A group that is not hexadecimal gives 0.
    bool FromString(std::wstring_view text);

    bool IsEqual(const TUID& id) const { return Data == id; }
    TUID& ToTUID(TUID& id) const { return id = Data; }
    const std::uint8_t* Bytes() const { return reinterpret_cast<const std::uint8_t*>(&Data); }

    /// The four words of the text form.
    std::uint32_t Dword1() const { return Data.Data1; }
    std::uint32_t Dword2() const { return std::uint32_t{Data.Data2} << 16 | Data.Data3; }
    std::uint32_t Dword3() const { return MakeInt32(Data.Data4[0], Data.Data4[1], Data.Data4[2], Data.Data4[3]); }
    std::uint32_t Dword4() const { return MakeInt32(Data.Data4[4], Data.Data4[5], Data.Data4[6], Data.Data4[7]); }
};

} // namespace rb
