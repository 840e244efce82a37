#pragma once

#include "plugin/vst3/Vst3Edit.h"
#include "runtime/Scope.h"
#include "runtime/Sync.h"

#include <atomic>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace rb {

struct TVst3Param {
    ParamID ID = 0;
    std::wstring Title;
    std::wstring Units;
    std::int32_t UnitID = kRootUnitId;
    bool IsProgramChange = false;
};

/// A controller's parameters, in its order, with a value for each that the controller has yet to hear of.
///
/// Any thread reads the table and marks values without a lock, so the audio thread never waits for another. A plugin
/// may have the table replaced at any moment and from any thread: the replacement waits until no reader still holds
/// the old table. A reader holds it only inside one operation here, never across a call to the plugin, so that wait
/// is short and no reader ever waits for it. Every operation accepts an index that does not exist.
class TVst3ParamTable {
public:
    struct TValue {
        ParamID ID;
        double Value;
    };

    TVst3ParamTable();
    TVst3ParamTable(const TVst3ParamTable&) = delete;
    TVst3ParamTable& operator=(const TVst3ParamTable&) = delete;
    ~TVst3ParamTable();

    /// The values still pending for ids that the new parameters keep stay pending; those of the others are dropped.
    void Replace(std::vector<TVst3Param> params);

    /// -1 when there is none.
    int IndexOf(ParamID id) const;
    int IndexOfProgramChange(std::int32_t unitID) const;

    std::optional<ParamID> IdAt(int index) const;
    std::wstring TitleAt(int index) const;
    std::wstring UnitsAt(int index) const;

    /// Any thread; allocates nothing. Stores the value, then marks it.
    void SetPending(ParamID id, double value);

    /// Calls `receiver(value)` for each marked value, after taking its mark. The receiver may call the plugin, which
    /// may replace the table meanwhile; the rest are then taken from the new one, from its start, since the values
    /// that it kept may stand anywhere in it. Each parameter is handed over once: one marked again meanwhile, as a
    /// plugin may do for the value that it hears of, waits for the next call. The value of `last`, if it is marked,
    /// comes after all the others.
    template <typename Receiver>
    void TakePending(Receiver receiver, std::optional<ParamID> last = std::nullopt) {
        std::vector<ParamID> handed;
        if (last)
            handed.push_back(*last);
        TValue value{};
        std::uint32_t serial = 0;
        for (int index = TakeNextPending(0, serial, handed, value); index >= 0;
             index = TakeNextPending(index + 1, serial, handed, value)) {
            handed.push_back(value.ID);
            HandOver(value, receiver);
        }
        if (const std::optional<TValue> own = last ? TakePendingOf(*last) : std::nullopt)
            HandOver(*own, receiver);
    }

    /// Whether this value of the parameter is being handed over by TakePending. A plugin that reports it back while
    /// it hears of it only echoes what it was told, so the echo need not be handed back to it.
    bool IsBeingHandedOver(ParamID id, double value) const;

private:
    struct TPendingValue {
        std::atomic<std::int32_t> Dirty = 0;
        std::atomic<double> Value = 0;
    };

    struct TTable {
        std::vector<TVst3Param> Params;
        std::unordered_map<ParamID, int> Indexes;
        /// One for each parameter. A replacement hands those of the ids that it keeps to the new table, so a value
        /// that a writer marks in either table is still marked in the new one.
        std::vector<std::shared_ptr<TPendingValue>> Pending;

        /// Each replacement numbers its table one higher.
        std::uint32_t Serial = 0;

        bool Has(int index) const { return index >= 0 && index < std::ssize(Params); }
        int IndexOf(ParamID id) const;
    };

    class TReading;

    /// A value on its way to the receiver of TakePending, for as long as the receiver runs.
    struct THandOver {
        TValue Value;
        THandOver* Next = nullptr;
    };

    /// Takes the mark of the first marked value from `index` on whose id is not `passed`, and answers its index; -1
    /// when there is none. `index` is one of the table numbered `serial`: in another, the search starts from the top,
    /// and `serial` becomes that table's.
    int TakeNextPending(int index, std::uint32_t& serial, std::span<const ParamID> passed, TValue& value);
    std::optional<TValue> TakePendingOf(ParamID id);

    template <typename Receiver>
    void HandOver(const TValue& value, Receiver& receiver) {
        THandOver handOver{value};
        BeginHandOver(handOver);
        const TFinally end([&] { EndHandOver(handOver); });
        receiver(value);
    }

    void BeginHandOver(THandOver& handOver);
    void EndHandOver(THandOver& handOver);

    std::atomic<TTable*> FTable;
    /// Each reader counts itself in under the parity of the generation; a replacement starts a generation and waits
    /// until the count of the one before is 0.
    mutable std::atomic<std::uint32_t> FGeneration = 0;
    mutable std::atomic<int> FReaders[2] = {0, 0};
    TCriticalSection FReplaceLock;
    /// Those of all threads. A thread may hand over a value while it is handing over another, as a plugin may ask for a
    /// value in the middle of hearing of another.
    THandOver* FHandOvers = nullptr;
    mutable TCriticalSection FHandOverLock;
};

} // namespace rb
