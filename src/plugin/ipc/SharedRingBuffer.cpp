/*
 * Passes fixed-size messages between two processes through slots in shared memory, without a lock.
 * Claim moves the Read or Write cursor towards a limit that the opposite side's releases push on,
 * and waits on an event when it has caught up. Advance moves that limit over released slots in
 * ring order, so a slot released early stays hidden until its predecessors are done. The cursors
 * lie where the peer can write, so both methods check one before using it as an index.
 */
#include "plugin/ipc/SharedRingBuffer.h"

namespace rb {
namespace {

constexpr std::int64_t PageSize = 4096;

bool CompareExchange(std::int32_t& word, std::int32_t from, std::int32_t to) {
    return std::atomic_ref(word).compare_exchange_strong(from, to);
}

} // namespace

bool TRingGeometry::FitsMapping() const {
    // With 1000-byte items the stride is 1024: three slots use 3072 bytes and leave room for the
    // header, but four fill 4096 exactly, give 0 here and are refused.
    const std::int64_t usedOfLastPage = MappingSize % PageSize;
    return Stride > std::int64_t{sizeof(TRingSlot)} && usedOfLastPage > 0 &&
           usedOfLastPage + std::int64_t{sizeof(TRingHeader)} <= PageSize;
}

TRingGeometry RingSlotGeometry(std::int64_t itemSize, int count) {
    const std::int64_t stride = itemSize + std::int64_t{sizeof(TRingSlot)};
    // The peer sizes the mapping without the header too; page rounding supplies those 16 bytes.
    return {stride, count * stride};
}

TLFSharedRingBuffer::TLFSharedRingBuffer(void* header, std::int64_t stride, int count,
                                         const std::wstring& spaceEventName, const std::wstring& dataEventName)
    : FHeader(*static_cast<TRingHeader*>(header)), FSlots(static_cast<std::uint8_t*>(header) + sizeof(TRingHeader)),
      FStride(stride), FCount(count), FReading(dataEventName), FWriting(spaceEventName) {
    Reset();
}

TRingSlot* TLFSharedRingBuffer::Slot(int index) {
    auto* slot = reinterpret_cast<TRingSlot*>(FSlots + index * FStride);
    std::atomic_ref(slot->Index).store(index, std::memory_order_relaxed);
    return slot;
}

void TLFSharedRingBuffer::Reset() {
    for (int index = 0; index < FCount; ++index)
        Slot(index)->Next = (index + 1) % FCount;
    FHeader = {};
}

TRingSlot* TLFSharedRingBuffer::AcquireRead(TMilliseconds timeout) {
    return Claim(FHeader.Read, FHeader.Published, 0, FReading, timeout);
}

TRingSlot* TLFSharedRingBuffer::AcquireWrite(TMilliseconds timeout) {
    // One slot stays empty, or a full ring would look like an empty one.
    return Claim(FHeader.Write, FHeader.Freed, 1, FWriting, timeout);
}

void TLFSharedRingBuffer::ReleaseRead(TRingSlot* slot) {
    std::atomic_ref(slot->ReadDone).store(1);
    Advance(FHeader.Freed, &TRingSlot::ReadDone, FWriting.Ready);
}

void TLFSharedRingBuffer::ReleaseWrite(TRingSlot* slot) {
    // The flag goes up before Advance looks. If slot 1 is released before slot 0, Advance stops at
    // slot 0; releasing that one then publishes both.
    std::atomic_ref(slot->Written).store(1);
    Advance(FHeader.Published, &TRingSlot::Written, FReading.Ready);
}

void TLFSharedRingBuffer::Wake() {
    FReading.Wake.Set();
    FWriting.Wake.Set();
}

void TLFSharedRingBuffer::Abort() {
    FAborted = true;
    FReading.Abort.Set();
    FWriting.Abort.Set();
}

// Successors are computed here and in Advance, not read from the slots, which the peer can overwrite.
TRingSlot* TLFSharedRingBuffer::Claim(std::int32_t& cursor, std::int32_t& limit, int gap, const TDirection& direction,
                                      TMilliseconds timeout) {
    for (;;) {
        const int index = std::atomic_ref(cursor).load();
        if (!CheckIndex(index))
            return nullptr;
        // With 4 slots, Freed at 0 and Write at 3, a gap of 1 gives 0, so the writer waits behind
        // three messages.
        if ((index + gap) % FCount == std::atomic_ref(limit).load()) {
            // A signal is only a hint: another thread may claim the slot first, so the loop checks
            // again, and a further wait gets the full timeout.
            if (!WaitUntilReady(direction, timeout))
                return nullptr;
        } else if (CompareExchange(cursor, index, (index + 1) % FCount)) {
            return Slot(index);
        }
    }
}

void TLFSharedRingBuffer::Advance(std::int32_t& cursor, std::int32_t TRingSlot::*flag, const TEvent& advanced) {
    for (;;) {
        const int index = std::atomic_ref(cursor).load();
        // Taking the flag from 1 to 0 keeps two threads from moving the cursor for the same
        // release.
        if (!CheckIndex(index) || !CompareExchange(Slot(index)->*flag, 1, 0))
            return;
        if (CompareExchange(cursor, index, (index + 1) % FCount))
            advanced.Set();
        else // This thread slept through a lap of the ring: the flag is a later message's, which would be stranded.
            std::atomic_ref(Slot(index)->*flag).store(1);
    }
}

bool TLFSharedRingBuffer::WaitUntilReady(const TDirection& direction, TMilliseconds timeout) const {
    const HANDLE events[] = {direction.Ready.Handle(), direction.Abort.Handle(), direction.Wake.Handle()};
    // The lowest signalled index is returned, so Ready hides an Abort that is set as well; hence
    // the separate test of FAborted.
    return WaitForMultipleObjects(std::size(events), events, FALSE, timeout) == WAIT_OBJECT_0 && !FAborted;
}

bool TLFSharedRingBuffer::CheckIndex(int index) {
    if (index >= 0 && index < FCount)
        return true;
    Abort();
    return false;
}

} // namespace rb
