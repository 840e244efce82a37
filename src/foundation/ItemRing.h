#pragma once

#include <atomic>
#include <concepts>
#include <limits>
#include <memory>
#include <vector>

namespace rb {

/// The base of what a TLFFIFO carries; a descendant adds the payload.
struct TLFFIFOItem {
    TLFFIFOItem* Next = nullptr;
};

/// A queue between exactly one producer thread and one consumer thread that takes no lock.
/// Its items form a ring and are reused. A full ring grows by one item, so the producer neither waits nor overwrites,
/// at the price of an allocation. Waking the consumer is the caller's job.
template <std::derived_from<TLFFIFOItem> TItem>
class TLFFIFO {
public:
    explicit TLFFIFO(int initialCount) { Build(initialCount); }

    /// Replaces the ring by an empty one of `itemCount` items, at least one. Only while neither thread uses it.
    void Build(int itemCount) {
        Clear();
        TItem* const anchor = NewItem();
        anchor->Next = anchor;
        for (int made = 1; made < itemCount; ++made)
            InsertItemAfter(*anchor);
        FReadPos = anchor;
        FWritePos = anchor;
    }

    /// Frees every item; the queue takes nothing until the next Build. Only while neither thread uses it.
    void Clear() {
        FItems.clear();
        FReadPos = nullptr;
        FWritePos = nullptr;
    }

    /// Producer: the number of items beyond the first.
    int Count() const { return FItems.empty() ? 0 : static_cast<int>(FItems.size()) - 1; }

    /// Producer: the item to fill and then Publish, or null when the ring is full and has reached MaxCount.
    TItem* NextWriteItem() {
        TItem* const last = FWritePos.load(std::memory_order_relaxed);
        if (!last)
            return nullptr;
        const bool full = last->Next == FReadPos.load(std::memory_order_acquire);
        return !full || InsertItemAfter(*last) ? Following(*last) : nullptr;
    }

    /// Producer: hands the item from NextWriteItem to the consumer.
    void Publish(TItem* item) { FWritePos.store(item, std::memory_order_release); }

    /// Consumer: the oldest published item, or null. It stays untouched until a later item is taken.
    TItem* NextReadItem() {
        TItem* const last = FReadPos.load(std::memory_order_relaxed);
        if (last == FWritePos.load(std::memory_order_acquire))
            return nullptr;
        TItem* const item = Following(*last);
        FReadPos.store(item, std::memory_order_release);
        return item;
    }

    int MaxCount = std::numeric_limits<int>::max(); ///< Count does not grow beyond this.

private:
    static TItem* Following(const TItem& item) { return static_cast<TItem*>(item.Next); }

    TItem* NewItem() { return FItems.emplace_back(std::make_unique<TItem>()).get(); }

    bool InsertItemAfter(TItem& item) {
        if (Count() >= MaxCount)
            return false;
        TItem* const added = NewItem();
        added->Next = item.Next;
        item.Next = added;
        return true;
    }

    std::vector<std::unique_ptr<TItem>> FItems; // The consumer only follows links, so the producer may grow this.
    std::atomic<TItem*> FReadPos = nullptr;     // The item taken last.
    std::atomic<TItem*> FWritePos = nullptr;    // The item published last.
};

} // namespace rb
