#include "runtime/Stream.h"

#include "runtime/Exceptions.h"

namespace rb {

std::int64_t TStream::Size() {
    const std::int64_t position = Position();
    const std::int64_t size = Seek(0, soEnd);
    SetPosition(position);
    return size;
}

void TStream::ReadBuffer(void* buffer, std::int64_t count) {
    if (count != 0 && Read(buffer, count) != count)
        RaiseReadError();
}

void TStream::WriteBuffer(const void* buffer, std::int64_t count) {
    if (count != 0 && Write(buffer, count) != count)
        throw EWriteError(L"Stream write error");
}

TBytes TStream::ReadBytes(std::int64_t count) {
    if (count < 0 || count > Remaining())
        RaiseReadError();
    TBytes bytes(static_cast<std::size_t>(count));
    ReadBuffer(bytes.data(), count);
    return bytes;
}

std::int64_t TMemoryStream::Read(void* buffer, std::int64_t count) {
    count = std::min(count, Size() - FPosition);
    if (count <= 0)
        return 0;
    std::memcpy(buffer, FBytes.data() + FPosition, static_cast<std::size_t>(count));
    FPosition += count;
    return count;
}

std::int64_t TMemoryStream::Write(const void* buffer, std::int64_t count) {
    if (count <= 0 || count > static_cast<std::int64_t>(FBytes.max_size()) - FPosition)
        return 0;
    if (FPosition + count > Size())
        SetSize(FPosition + count);
    std::memcpy(FBytes.data() + FPosition, buffer, static_cast<std::size_t>(count));
    FPosition += count;
    return count;
}

std::int64_t TMemoryStream::Seek(std::int64_t offset, TSeekOrigin origin) {
    const std::int64_t base = origin == soBeginning ? 0 : origin == soCurrent ? FPosition : Size();
    if (std::int64_t target = 0; !__builtin_add_overflow(base, offset, &target) && target >= 0)
        FPosition = target;
    return FPosition;
}

void TMemoryStream::SetSize(std::int64_t size) {
    FBytes.resize(static_cast<std::size_t>(std::max<std::int64_t>(size, 0)));
    FPosition = std::min(FPosition, Size());
}

} // namespace rb
