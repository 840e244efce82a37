/*
 * Copies bytes into global memory and reads such memory back through a stream, whose position
 * stays between 0 and the block's size.
 */
#include "windowing/drawing/GlobalMemory.h"

#include <new>

namespace rb {

TGlobalHandle NewGlobalBlock(TByteSpan bytes) {
    TGlobalHandle block(GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes.size()));
    if (!block)
        throw std::bad_alloc();
    if (auto* const memory = static_cast<std::uint8_t*>(GlobalLock(block.get()))) {
        std::ranges::copy(bytes, memory);
        GlobalUnlock(block.get());
    }
    return block;
}

TGlobalMemoryStream::TGlobalMemoryStream(HGLOBAL handle) : FHandle(handle) {
    if (const auto* const memory = static_cast<const std::uint8_t*>(GlobalLock(handle)))
        FBytes = {memory, GlobalSize(handle)};
}

TGlobalMemoryStream::~TGlobalMemoryStream() {
    // The pointer is null when the lock failed, so only a lock that was taken is released.
    if (FBytes.data())
        GlobalUnlock(FHandle);
}

std::int64_t TGlobalMemoryStream::Read(void* buffer, std::int64_t count) {
    // A negative count reads nothing, and one beyond the end is cut to what is left.
    count = std::clamp<std::int64_t>(count, 0, std::ssize(FBytes) - FPosition);
    std::copy_n(FBytes.begin() + FPosition, count, static_cast<std::uint8_t*>(buffer));
    FPosition += count;
    return count;
}

std::int64_t TGlobalMemoryStream::Seek(std::int64_t offset, TSeekOrigin origin) {
    const std::int64_t size = std::ssize(FBytes);
    const std::int64_t base = origin == soBeginning ? 0 : origin == soCurrent ? FPosition : size;
    // With size 10 and position 4, an offset of 20 from the current position is cut to 6 and ends
    // at 10; one of -5 would pass the start, so the position stays 4.
    if (offset >= -base)
        FPosition = base + std::min(offset, size - base);
    return FPosition;
}

} // namespace rb
