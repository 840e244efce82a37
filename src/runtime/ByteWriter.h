#pragma once

#include "runtime/ByteReader.h"

#include <string_view>

namespace rb {

/// Builds a file or a record in memory: the counterpart of TByteReader.
class TByteWriter {
public:
    std::int64_t Size() const { return std::ssize(FBytes); }
    const TBytes& Bytes() const { return FBytes; }
    TBytes TakeBytes() { return std::move(FBytes); }

    void WriteBytes(TByteSpan bytes);
    void WriteZeros(std::size_t count);

    /// A little-endian number or a pinned record. Name the type, so that the width shows: `Write<std::int32_t>(n)`.
    template <typename Value>
    void Write(const std::type_identity_t<Value>& value) {
        WriteBytes(BytesOf(value));
    }

    template <typename Number>
    void WriteBigEndian(std::type_identity_t<Number> value) {
        Write<Number>(SwapBytes(value));
    }

    /// Replaces a value written earlier, such as a size that is known only afterwards.
    template <typename Value>
    void Patch(std::int64_t position, const std::type_identity_t<Value>& value) {
        std::ranges::copy(BytesOf(value), FBytes.begin() + static_cast<std::ptrdiff_t>(position));
    }

    /// The characters alone, without a terminator.
    void WriteText(std::string_view text);
    void WriteUtf16(std::wstring_view text);
    /// A field of `size` bytes: as much of the text as fits, then zeros.
    void WriteTextField(std::string_view text, std::size_t size);

private:
    TBytes FBytes;
};

} // namespace rb
