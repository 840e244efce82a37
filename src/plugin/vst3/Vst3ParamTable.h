#pragma once

#include "plugin/vst3/Vst3Edit.h"
#include "runtime/Sync.h"

#include <optional>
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
    std::optional<double> PendingValue; ///< The controller has yet to hear of it.
};

/// A controller's parameters, in its order. A plugin may have them replaced at any moment and from any thread, so each
/// operation takes a short lock, hands out copies, and accepts an index that does not exist.
class TVst3ParamTable {
public:
    struct TValue {
        ParamID ID;
        double Value;
    };

    /// Also drops the pending values.
    void Replace(std::vector<TVst3Param> params);

    /// -1 when there is none.
    int IndexOf(ParamID id) const;
    int IndexOfProgramChange(std::int32_t unitID) const;

    std::optional<ParamID> IdAt(int index) const;
    std::wstring TitleAt(int index) const;
    std::wstring UnitsAt(int index) const;

    void SetPending(ParamID id, double value);
    std::vector<TValue> TakePending();

private:
    bool Has(int index) const { return index >= 0 && index < std::ssize(FParams); }

    mutable TCriticalSection FLock;
    std::vector<TVst3Param> FParams;
    std::unordered_map<ParamID, int> FIndexes;
    bool FHasPending = false;
};

} // namespace rb
