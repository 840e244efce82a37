#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

namespace rb {

/// What the quick lists share: an array of pointer slots with a fixed growth rule, and a choice between removal that
/// keeps the order and removal in constant time. They serve hot paths, so nothing checks an index or takes a lock.
template <class TSlot>
class TCustomQuickList {
public:
    using TItem = typename std::pointer_traits<TSlot>::element_type;

    TCustomQuickList(const TCustomQuickList&) = delete;
    TCustomQuickList& operator=(const TCustomQuickList&) = delete;
    virtual ~TCustomQuickList() = default;

    int Count() const { return FCount; }
    int Capacity() const { return static_cast<int>(FSlots.size()); }

    TItem* GetItem(int index) const { return std::to_address(FSlots.begin()[index]); }
    TItem* operator[](int index) const { return GetItem(index); }
    auto begin() const { return FSlots.begin(); }
    auto end() const { return FSlots.begin() + FCount; }

    /// -1 when the item is not listed.
    int IndexOf(const TItem* item) const {
        const auto found =
            std::find_if(begin(), end(), [=](const TSlot& slot) { return std::to_address(slot) == item; });
        return found == end() ? -1 : static_cast<int>(found - begin());
    }

    /// Must not go below Count.
    void SetCapacity(int capacity) {
        const bool shrinks = capacity < Capacity();
        FSlots.reserve(static_cast<std::size_t>(capacity));
        FSlots.resize(static_cast<std::size_t>(capacity));
        if (shrinks)
            FSlots.shrink_to_fit();
    }

    /// Raises the capacity to exactly `count` when it is lower.
    virtual void SetCount(int count) {
        if (Capacity() < count)
            SetCapacity(count);
        FCount = count;
    }

    void Grow() { SetCapacity(Capacity() + (Capacity() <= SmallCapacity ? SmallStep : Capacity() / 4)); }

    /// Also gives the memory back; SetCount(0) keeps it.
    void Clear() {
        SetCount(0);
        SetCapacity(0);
    }

    /// In a list that is not ordered the last item fills the hole.
    virtual void Delete(int index) { Park(index, --FCount); }

    bool Ordered;

protected:
    explicit TCustomQuickList(bool ordered) : Ordered(ordered) {}

    TSlot& Slot(int index) { return FSlots.begin()[index]; }

    TSlot& AppendSlot() {
        if (FCount == Capacity())
            Grow();
        return Slot(FCount++);
    }

    /// Moves the item at `index` to slot `last` and closes the hole.
    void Park(int index, int last) {
        if (index >= last)
            return;
        if (Ordered)
            std::rotate(&Slot(index), &Slot(index) + 1, &Slot(last) + 1);
        else
            std::swap(Slot(index), Slot(last));
    }

private:
    static constexpr int SmallCapacity = 64;
    static constexpr int SmallStep = 16;

    std::vector<TSlot> FSlots;
    int FCount = 0;
};

/// A list of pointers to objects that someone else owns.
template <class T>
class TQuickList : public TCustomQuickList<T*> {
public:
    explicit TQuickList(bool ordered) : TCustomQuickList<T*>(ordered) {}

    void Add(T* item) { this->AppendSlot() = item; }
    void SetItem(int index, T* item) { this->Slot(index) = item; }
};

/// Keeps deleted objects parked behind its used part, so that a steady state creates none.
/// Count and iteration cover the parked objects too: their owner frees them like the rest.
template <class T>
class TQuickGrowList : public TQuickList<T> {
public:
    using TQuickList<T>::TQuickList;

    int UsedCount() const { return FUsedCount; }
    /// Parks everything from `count` on, without reordering. At most Count.
    void SetUsedCount(int count) { FUsedCount = count; }
    std::span<T* const> Used() const { return {this->begin(), this->begin() + FUsedCount}; }

    /// Takes the first parked object back into use, or returns null when there is none.
    T* Reuse() { return FUsedCount < this->Count() ? this->GetItem(FUsedCount++) : nullptr; }

    /// Puts a new object at the end of the used part.
    void Add(T* item) {
        T*& last = this->AppendSlot();
        last = item;
        std::swap(last, this->Slot(FUsedCount++));
    }

    void SetCount(int count) override {
        TQuickList<T>::SetCount(count);
        FUsedCount = count;
    }

    /// Parks the used object at `index`; Count stays.
    void Delete(int index) override { this->Park(index, --FUsedCount); }

private:
    int FUsedCount = 0;
};

/// Owns buffers of one type and recycles them. A buffer never moves, and a reused one keeps its old contents.
/// Only Clear, a lower capacity and the destructor free buffers.
template <class T>
class TBufList : public TCustomQuickList<std::unique_ptr<T>> {
    using TBase = TCustomQuickList<std::unique_ptr<T>>;

public:
    static constexpr int ItemSize = sizeof(T);

    explicit TBufList(bool ordered) : TBase(ordered) {}

    /// Returns the buffer of the new last item.
    T* Add() { return Filled(this->AppendSlot()); }

    /// Returns the buffer of the new item; those from `index` on move up.
    T* Insert(int index) {
        T* const buffer = Add();
        const int last = this->Count() - 1;
        if (index < last)
            std::rotate(&this->Slot(index), &this->Slot(last), &this->Slot(last) + 1);
        return buffer;
    }

    void SetCount(int count) override {
        const int oldCount = this->Count();
        TBase::SetCount(count);
        for (int index = oldCount; index < count; ++index)
            Filled(this->Slot(index));
    }

private:
    static std::unique_ptr<T> NewBuffer() { return std::make_unique<T>(); }

    static T* Filled(std::unique_ptr<T>& slot) {
        if (!slot)
            slot = NewBuffer();
        return slot.get();
    }
};

} // namespace rb
