#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace rb {

using TBytes = std::vector<std::uint8_t>;
using TByteSpan = std::span<const std::uint8_t>;

/// The bytes of a number or a pinned record.
template <typename Value>
requires std::is_trivially_copyable_v<Value> TByteSpan BytesOf(const Value& value) {
    return {reinterpret_cast<const std::uint8_t*>(&value), sizeof value};
}

/// The number with its bytes in the opposite order.
template <typename Number>
requires std::is_arithmetic_v<Number> Number SwapBytes(Number value) {
    auto* bytes = reinterpret_cast<std::uint8_t*>(&value);
    std::reverse(bytes, bytes + sizeof value);
    return value;
}

/// Reads bytes that came from outside. Every size, count and offset that it is given may be hostile: one that is
/// negative or reaches past the end raises EReadError and leaves the position where it was.
class TByteReader {
public:
    explicit TByteReader(TByteSpan bytes) : FBytes(bytes) {}

    std::int64_t Size() const { return std::ssize(FBytes); }
    std::int64_t Position() const { return FPosition; }
    std::int64_t Remaining() const { return Size() - FPosition; }
    bool AtEnd() const { return Remaining() == 0; }

    /// Whether `count` items of `itemSize` bytes are left. Cannot overflow.
    bool Has(std::int64_t count, std::int64_t itemSize = 1) const {
        return count >= 0 && itemSize >= 0 && (itemSize == 0 || count <= Remaining() / itemSize);
    }

    void Seek(std::int64_t position);
    void Skip(std::int64_t count) { Take(count); }

    /// The next bytes, without a copy.
    TByteSpan Take(std::int64_t count);
    TByteSpan TakeRest() { return Take(Remaining()); }

    /// A little-endian number or a pinned record.
    template <typename Value>
    requires std::is_trivially_copyable_v<Value> Value Read() {
        Value value;
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

    template <typename Number>
    Number ReadBigEndian() {
        return SwapBytes(Read<Number>());
    }

    /// A field of `size` 8-bit characters; the text ends at its first zero.
    std::string ReadText(std::int64_t size);
    /// Exactly `count` little-endian UTF-16 code units.
    std::wstring ReadUtf16(std::int64_t count);

private:
    TByteSpan FBytes;
    std::int64_t FPosition = 0;
};

/// Raises the EReadError that a short read gives.
[[noreturn]] void RaiseReadError();

} // namespace rb
