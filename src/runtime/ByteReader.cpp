/*
 * Reads from a span of bytes by moving a position, which changes only after the bounds check has
 * passed.
 */
#include "runtime/ByteReader.h"

#include "runtime/Exceptions.h"

namespace rb {

void RaiseReadError() {
    throw EReadError(L"Stream read error");
}

void TByteReader::Seek(std::int64_t position) {
    // The end itself is a valid position, where nothing remains to be read.
    if (position < 0 || position > Size())
        RaiseReadError();
    FPosition = position;
}

TByteSpan TByteReader::Take(std::int64_t count) {
    if (count < 0 || count > Remaining())
        RaiseReadError();
    const TByteSpan taken = FBytes.subspan(static_cast<std::size_t>(FPosition), static_cast<std::size_t>(count));
    FPosition += count;
    return taken;
}

std::string TByteReader::ReadText(std::int64_t size) {
    const TByteSpan field = Take(size);
    return {field.begin(), std::ranges::find(field, 0)};
}

std::wstring TByteReader::ReadUtf16(std::int64_t count) {
    // Checked before the text is allocated, so a false count cannot claim memory for more units
    // than are left.
    if (!Has(count, sizeof(std::uint16_t)))
        RaiseReadError();
    std::wstring text(static_cast<std::size_t>(count), L'\0');
    for (wchar_t& unit : text)
        unit = Read<std::uint16_t>();
    return text;
}

} // namespace rb
