#pragma once

#include "runtime/Handles.h"

#include <cstdint>
#include <span>
#include <string>

namespace rb {

/// The bytes of a shared mapping. They stay mapped while any copy of the view lives, so a peer that resizes a share
/// cannot pull the memory from under a reader. Every access is checked, because offsets and counts come from the peer.
class TSharedView {
public:
    TSharedView() = default;
    TSharedView(TMappedView view, std::int64_t size) : FView(std::move(view)), FSize(size) {}

    std::int64_t Size() const { return FSize; }
    std::uint8_t* Base() const { return static_cast<std::uint8_t*>(FView.get()); }
    std::span<std::uint8_t> Bytes() const { return {Base(), static_cast<std::size_t>(FSize)}; }

    /// As many of `count` records from `offset` on as lie wholly inside the view.
    template <typename Record>
    std::span<Record> Records(std::int64_t offset, std::int64_t count) const {
        if (offset < 0 || offset > FSize || count <= 0)
            return {};
        const std::int64_t room = (FSize - offset) / std::int64_t{sizeof(Record)};
        return {reinterpret_cast<Record*>(Base() + offset), static_cast<std::size_t>(count < room ? count : room)};
    }

    /// The record at the start of the view; null when it does not fit.
    template <typename Record>
    Record* As() const {
        return FSize >= std::int64_t{sizeof(Record)} ? reinterpret_cast<Record*>(Base()) : nullptr;
    }

private:
    std::shared_ptr<void> FView;
    std::int64_t FSize = 0;
};

/// A named block of memory in the page file, which the first process to open it creates.
class TSharedMemory {
public:
    /// Maps exactly `size` bytes. After a failure the block is closed.
    bool Open(const std::wstring& name, std::int64_t size);
    /// Gives up the name, so that the block can be made anew with another size once the peer has closed it too.
    void Close();

    /// Empty while closed.
    const std::wstring& Name() const { return FName; }
    const TSharedView& View() const { return FView; }

private:
    std::wstring FName;
    TKernelHandle FMapping;
    TSharedView FView;
};

} // namespace rb
