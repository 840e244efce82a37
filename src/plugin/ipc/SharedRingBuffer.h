#pragma once

#include "runtime/Sync.h"

#include <atomic>
#include <cstddef>
#include <string>

namespace rb {

/// The start of a ring's mapping. Each cursor is a slot index.
struct TRingHeader {
    std::int32_t Freed;     ///< The oldest slot that the reader has not given back.
    std::int32_t Read;      ///< The next slot that a reader will claim.
    std::int32_t Published; ///< The first slot that the writer has not published.
    std::int32_t Write;     ///< The next slot that a writer will claim.
};
static_assert(sizeof(TRingHeader) == 16);

/// The head of a slot; the message follows it.
struct TRingSlot {
    std::int32_t Index;
    std::int32_t Next;
    std::int32_t ReadDone; ///< 1 from the slot's return until the freed cursor passes it.
    std::int32_t Written;  ///< 1 from the slot's filling until the published cursor passes it.
    std::int64_t Size;

    std::uint8_t* Data() { return reinterpret_cast<std::uint8_t*>(this + 1); }
};
static_assert(sizeof(TRingSlot) == 24 && offsetof(TRingSlot, Size) == 16);

struct TRingGeometry {
    std::int64_t Stride = 0;
    std::int64_t MappingSize = 0;

    /// The mapping is sized without the header, so a ring is usable only where page rounding makes up for it.
    bool FitsMapping() const;
};

TRingGeometry RingSlotGeometry(std::int64_t itemSize, int count);

/// One side's view of a ring of fixed-size slots that two processes share; it holds one message fewer than it has
/// slots. Any number of readers and writers may use it: the cursors move only by compare-exchange.
class TLFSharedRingBuffer {
public:
    /// Resets the ring, so both sides must be open before a message travels. Raises EOSError without its events.
    TLFSharedRingBuffer(void* header, std::int64_t stride, int count, const std::wstring& spaceEventName,
                        const std::wstring& dataEventName);

    TRingSlot* Slot(int index);
    /// Chains the slots and puts the cursors at 0.
    void Reset();

    /// Claims the oldest published slot, or returns null on time-out, Wake or Abort.
    TRingSlot* AcquireRead(TMilliseconds timeout);
    /// Claims the next free slot, or returns null on time-out, Wake or Abort.
    TRingSlot* AcquireWrite(TMilliseconds timeout);
    void ReleaseRead(TRingSlot* slot);
    /// The slot becomes readable once all that were claimed before it are released too.
    void ReleaseWrite(TRingSlot* slot);

    /// Releases one wait of each direction: the current one, or else the next.
    void Wake();
    /// From now on no claim waits. A cursor that the peer has corrupted has the same effect.
    void Abort();
    bool Aborted() const { return FAborted; }
    bool IsOpen() const { return true; }

private:
    /// What the readers, or the writers, of this process wait on.
    struct TDirection {
        explicit TDirection(const std::wstring& readyEventName)
            : Ready(TResetMode::Automatic, readyEventName.c_str()) {}

        TEvent Ready;
        TEvent Abort{TResetMode::Manual};
        TEvent Wake;
    };

    TRingSlot* Claim(std::int32_t& cursor, std::int32_t& limit, int gap, const TDirection& direction,
                     TMilliseconds timeout);
    void Advance(std::int32_t& cursor, std::int32_t TRingSlot::*flag, const TEvent& advanced);
    bool WaitUntilReady(const TDirection& direction, TMilliseconds timeout) const;
    bool CheckIndex(int index);

    TRingHeader& FHeader;
    std::uint8_t* const FSlots;
    const std::int64_t FStride;
    const int FCount;
    const TDirection FReading;
    const TDirection FWriting;
    std::atomic<bool> FAborted = false;
};

} // namespace rb
