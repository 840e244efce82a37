#include "plugin/vst3/Vst3ParamTable.h"

#include <algorithm>
#include <utility>

namespace rb {

void TVst3ParamTable::Replace(std::vector<TVst3Param> params) {
    std::unordered_map<ParamID, int> indexes;
    for (int index = 0; index < std::ssize(params); ++index)
        indexes.try_emplace(params[index].ID, index);

    // Swapped, so that the audio thread does not wait while the old tables are freed.
    const TLock lock(FLock);
    FParams.swap(params);
    FIndexes.swap(indexes);
}

int TVst3ParamTable::IndexOf(ParamID id) const {
    const TLock lock(FLock);
    const auto entry = FIndexes.find(id);
    return entry != FIndexes.end() ? entry->second : -1;
}

int TVst3ParamTable::IndexOfProgramChange(std::int32_t unitID) const {
    const TLock lock(FLock);
    const auto param = std::ranges::find_if(
        FParams, [=](const TVst3Param& candidate) { return candidate.IsProgramChange && candidate.UnitID == unitID; });
    return param != FParams.end() ? static_cast<int>(param - FParams.begin()) : -1;
}

std::optional<ParamID> TVst3ParamTable::IdAt(int index) const {
    const TLock lock(FLock);
    return Has(index) ? std::optional(FParams[index].ID) : std::nullopt;
}

std::wstring TVst3ParamTable::TitleAt(int index) const {
    const TLock lock(FLock);
    return Has(index) ? FParams[index].Title : std::wstring();
}

std::wstring TVst3ParamTable::UnitsAt(int index) const {
    const TLock lock(FLock);
    return Has(index) ? FParams[index].Units : std::wstring();
}

void TVst3ParamTable::SetPending(ParamID id, double value) {
    const TLock lock(FLock);
    if (const int index = IndexOf(id); index >= 0) {
        FParams[index].PendingValue = value;
        FHasPending = true;
    }
}

std::vector<TVst3ParamTable::TValue> TVst3ParamTable::TakePending() {
    std::vector<TValue> values;
    const TLock lock(FLock);
    if (!std::exchange(FHasPending, false))
        return values;
    for (TVst3Param& param : FParams) {
        if (const std::optional<double> value = std::exchange(param.PendingValue, std::nullopt))
            values.push_back({param.ID, *value});
    }
    return values;
}

} // namespace rb
