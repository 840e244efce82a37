#pragma once

#include "runtime/Handles.h"
#include "runtime/Stream.h"

namespace rb {

using TGlobalHandle = TUniqueHandle<HGLOBAL, &GlobalFree>;

/// A movable block with a copy of the bytes, as the clipboard wants it. Raises std::bad_alloc.
TGlobalHandle NewGlobalBlock(TByteSpan bytes);

/// Reads a global memory block in place. It keeps the block locked while it lives, and never frees it.
/// A handle that cannot be locked reads as an empty block.
class TGlobalMemoryStream : public TStream {
public:
    explicit TGlobalMemoryStream(HGLOBAL handle);
    ~TGlobalMemoryStream() override;

    std::int64_t Read(void* buffer, std::int64_t count) override;
    std::int64_t Write(const void*, std::int64_t) override { return 0; }
    /// Stays inside the block.
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;

    TByteSpan Bytes() const { return FBytes; }

private:
    HGLOBAL FHandle;
    TByteSpan FBytes;
    std::int64_t FPosition = 0;
};

} // namespace rb
