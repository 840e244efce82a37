#include "plugin/ipc/MultiMessagePipe.h"

#include "runtime/Exceptions.h"

#include <algorithm>

namespace rb {

bool TMultiMessagePipe::Open(const std::wstring& name, std::int64_t itemSize, int count) {
    Close();
    const TRingGeometry geometry = RingSlotGeometry(itemSize, count);
    FSize = geometry.Stride;
    if (!geometry.FitsMapping() || !OpenMemory(name, geometry.MappingSize))
        return false;
    try {
        FRing.emplace(FMemory.View().Base(), geometry.Stride, count, FName + L"_evt_available", FName + L"_evt_signal");
        return true;
    } catch (const EOSError&) {
        Close();
        return false;
    }
}

void TMultiMessagePipe::Close() {
    FRing.reset();
    CloseMemory();
}

void TMultiMessagePipe::Abort() {
    if (FRing)
        FRing->Abort();
}

void TMultiMessagePipe::Wake() {
    if (FRing)
        FRing->Wake();
}

std::int64_t TMultiMessageReader::Read(std::span<std::uint8_t> buffer, TMilliseconds timeout) {
    TRingSlot* const slot = FRing && buffer.data() ? FRing->AcquireRead(timeout) : nullptr;
    if (!slot)
        return 0;
    const std::int64_t announced = slot->Size;
    const auto count = std::clamp<std::int64_t>(announced, 0, std::min<std::int64_t>(std::ssize(buffer), ItemSize()));
    std::copy_n(slot->Data(), count, buffer.data());
    FRing->ReleaseRead(slot);
    return count;
}

std::int64_t TMultiMessageWriter::Write(std::span<const std::uint8_t> message, TMilliseconds timeout) {
    TRingSlot* const slot = FRing && !message.empty() ? FRing->AcquireWrite(timeout) : nullptr;
    if (!slot)
        return 0;
    const auto count = std::min<std::int64_t>(std::ssize(message), ItemSize());
    std::copy_n(message.data(), count, slot->Data());
    slot->Size = count;
    FRing->ReleaseWrite(slot);
    return count;
}

} // namespace rb
