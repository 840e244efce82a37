/*
 * Appends bytes, zeros and text to the end of one growing buffer.
 */
#include "runtime/ByteWriter.h"

namespace rb {

void TByteWriter::WriteBytes(TByteSpan bytes) {
    FBytes.insert(FBytes.end(), bytes.begin(), bytes.end());
}

void TByteWriter::WriteZeros(std::size_t count) {
    FBytes.resize(FBytes.size() + count);
}

void TByteWriter::WriteText(std::string_view text) {
    FBytes.insert(FBytes.end(), text.begin(), text.end());
}

void TByteWriter::WriteUtf16(std::wstring_view text) {
    for (const wchar_t unit : text)
        Write<std::uint16_t>(static_cast<std::uint16_t>(unit));
}

void TByteWriter::WriteTextField(std::string_view text, std::size_t size) {
    // The cut keeps the subtraction below from wrapping: "abc" in 5 bytes is followed by two
    // zeros, and "abcdef" becomes "abcde" with no zero after it.
    const std::string_view fitting = text.substr(0, size);
    WriteText(fitting);
    WriteZeros(size - fitting.size());
}

} // namespace rb
