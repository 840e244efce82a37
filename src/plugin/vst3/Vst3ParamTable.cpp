/*
 * Keeps a controller's parameters and pending values readable while another thread replaces them.
 * A read counts itself in through TReading, works on one table and counts itself out; Replace
 * publishes a new table, then waits for the earlier readers before the old one is freed. Both
 * tables share the pending values of the ids that stay. A taker clears the mark before it reads
 * the value, and the value is listed as a hand-over while the receiver runs, so that an echo can
 * be recognised.
 */
#include "plugin/vst3/Vst3ParamTable.h"

#include <algorithm>
#include <utility>

namespace rb {

// An atomic with a lock inside could make the audio thread wait in SetPending.
static_assert(std::atomic<double>::is_always_lock_free);

/// Keeps the current table alive for as long as it lives.
class TVst3ParamTable::TReading {
public:
    explicit TReading(const TVst3ParamTable& owner) {
        for (;;) {
            // With generation 6, a reader counts in FReaders[0]; a replacement moves on to 7 and
            // waits for that count, while later readers use FReaders[1].
            const std::uint32_t generation = owner.FGeneration;
            FCount = &owner.FReaders[generation % 2];
            ++*FCount;
            if (owner.FGeneration == generation)
                break;
            // A replacement began meanwhile, and may not have seen this reader: count in under the new generation.
            --*FCount;
        }
        // Loaded only once the count is settled, as a table found earlier could be freed already.
        Table = owner.FTable;
    }

    TReading(const TReading&) = delete;
    TReading& operator=(const TReading&) = delete;
    ~TReading() { --*FCount; }

    const TTable* Table;

private:
    std::atomic<int>* FCount;
};

int TVst3ParamTable::TTable::IndexOf(ParamID id) const {
    const auto entry = Indexes.find(id);
    return entry != Indexes.end() ? entry->second : -1;
}

TVst3ParamTable::TVst3ParamTable() : FTable(new TTable) {}

TVst3ParamTable::~TVst3ParamTable() {
    // Nothing waits for readers here, so no other thread may still be using the table.
    delete FTable.load();
}

void TVst3ParamTable::Replace(std::vector<TVst3Param> params) {
    auto table = std::make_unique<TTable>();
    // Of two parameters with the same id, the first keeps the index. The loop must come before the
    // move below, which empties params.
    for (int index = 0; index < std::ssize(params); ++index)
        table->Indexes.try_emplace(params[index].ID, index);
    table->Params = std::move(params);

    // Declared before the lock, so the old table is freed after the lock is released.
    std::unique_ptr<TTable> old;
    const TLock lock(FReplaceLock);
    // Only a replacement frees a table, so the current one stays while this holds the lock.
    const TTable& current = *FTable;
    table->Serial = current.Serial + 1;
    table->Pending.reserve(table->Params.size());
    for (const TVst3Param& param : table->Params) {
        const int kept = current.IndexOf(param.ID);
        table->Pending.push_back(kept >= 0 ? current.Pending[kept] : std::make_shared<TPendingValue>());
    }
    old.reset(FTable.exchange(table.release()));
    // Readers of the new generation can only have found the new table.
    const std::uint32_t generation = FGeneration++;
    while (FReaders[generation % 2] != 0)
        SwitchToThread();
}

int TVst3ParamTable::IndexOf(ParamID id) const {
    const TReading reading(*this);
    return reading.Table->IndexOf(id);
}

int TVst3ParamTable::IndexOfProgramChange(std::int32_t unitID) const {
    const TReading reading(*this);
    const std::vector<TVst3Param>& params = reading.Table->Params;
    const auto param = std::ranges::find_if(
        params, [=](const TVst3Param& candidate) { return candidate.IsProgramChange && candidate.UnitID == unitID; });
    return param != params.end() ? static_cast<int>(param - params.begin()) : -1;
}

std::optional<ParamID> TVst3ParamTable::IdAt(int index) const {
    const TReading reading(*this);
    return reading.Table->Has(index) ? std::optional(reading.Table->Params[index].ID) : std::nullopt;
}

std::wstring TVst3ParamTable::TitleAt(int index) const {
    const TReading reading(*this);
    return reading.Table->Has(index) ? reading.Table->Params[index].Title : std::wstring();
}

std::wstring TVst3ParamTable::UnitsAt(int index) const {
    const TReading reading(*this);
    return reading.Table->Has(index) ? reading.Table->Params[index].Units : std::wstring();
}

void TVst3ParamTable::SetPending(ParamID id, double value) {
    const TReading reading(*this);
    if (const int index = reading.Table->IndexOf(id); index >= 0) {
        TPendingValue& pending = *reading.Table->Pending[index];
        // The exchange that sets the mark publishes this store, and the one that clears the mark
        // acquires it. So whoever takes the mark reads this value or a later one.
        pending.Value.store(value, std::memory_order_relaxed);
        pending.Dirty.exchange(1);
    }
}

std::optional<TVst3ParamTable::TValue> TVst3ParamTable::TakePendingOf(ParamID id) {
    const TReading reading(*this);
    const int index = reading.Table->IndexOf(id);
    if (index < 0)
        return std::nullopt;
    TPendingValue& pending = *reading.Table->Pending[index];
    if (pending.Dirty.exchange(0) == 0)
        return std::nullopt;
    return TValue{id, pending.Value.load(std::memory_order_relaxed)};
}

int TVst3ParamTable::TakeNextPending(int index, std::uint32_t& serial, std::span<const ParamID> passed, TValue& value) {
    const TReading reading(*this);
    const TTable& table = *reading.Table;
    // If the walk stood at index 5 of table 3 and table 4 is now current, it starts again at 0,
    // and `passed` keeps out what was handed over before.
    if (table.Serial != serial) {
        serial = table.Serial;
        index = 0;
    }
    for (; index < std::ssize(table.Params); ++index) {
        TPendingValue& pending = *table.Pending[index];
        // A plain load passes over unmarked values cheaply. The exchange below decides, as another
        // thread may take the mark in between.
        if (pending.Dirty.load(std::memory_order_relaxed) == 0 ||
            std::ranges::find(passed, table.Params[index].ID) != passed.end())
            continue;
        if (pending.Dirty.exchange(0) != 0) {
            value = {table.Params[index].ID, pending.Value.load(std::memory_order_relaxed)};
            return index;
        }
    }
    return -1;
}

bool TVst3ParamTable::IsBeingHandedOver(ParamID id, double value) const {
    const TLock lock(FHandOverLock);
    for (const THandOver* handOver = FHandOvers; handOver; handOver = handOver->Next) {
        // The comparison is exact, so a value that the plugin has rounded does not count as an
        // echo.
        if (handOver->Value.ID == id && handOver->Value.Value == value)
            return true;
    }
    return false;
}

void TVst3ParamTable::BeginHandOver(THandOver& handOver) {
    const TLock lock(FHandOverLock);
    handOver.Next = std::exchange(FHandOvers, &handOver);
}

void TVst3ParamTable::EndHandOver(THandOver& handOver) {
    const TLock lock(FHandOverLock);
    // Hand-overs on several threads end in any order.
    THandOver** link = &FHandOvers;
    // The loop has no end test, so the hand-over must still be in the list.
    while (*link != &handOver)
        link = &(*link)->Next;
    *link = handOver.Next;
}

} // namespace rb
