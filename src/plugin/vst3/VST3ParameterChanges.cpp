/*
 * Stores parameter points by id and sample offset, and passes whole sets between threads by
 * swapping pointers. Writers fill one set under the lock, and Swap hands it over for processing;
 * it has to be emptied before the next call. While changes are set aside, Swap trades nothing
 * until EndSetAside.
 */
#include "plugin/vst3/VST3ParameterChanges.h"

#include <algorithm>

namespace rb {

tresult TVST3ParamValueQueue::GetPoint(std::int32_t index, std::int32_t* sampleOffset, double* value) {
    if (index < 0 || index >= GetPointCount())
        return kResultFalse;
    StoreResult(sampleOffset, FPoints[index].SampleOffset);
    StoreResult(value, FPoints[index].Value);
    return kResultOk;
}

tresult TVST3ParamValueQueue::AddPoint(std::int32_t sampleOffset, double value, std::int32_t* index) {
    // The binary search needs and keeps rising offsets: with points at 0 and 64, adding 32 inserts
    // at index 1, while adding 64 again overwrites that point's value.
    auto place = std::ranges::lower_bound(FPoints, sampleOffset, {}, &TVST3ParamValue::SampleOffset);
    if (place != FPoints.end() && place->SampleOffset == sampleOffset)
        place->Value = value;
    else
        place = FPoints.insert(place, {sampleOffset, value});
    StoreResult(index, static_cast<std::int32_t>(place - FPoints.begin()));
    return kResultOk;
}

IParamValueQueue* TVST3ParameterChanges::GetParameterData(std::int32_t index) {
    return index >= 0 && index < FUsedCount ? FQueues[index].Get() : nullptr;
}

IParamValueQueue* TVST3ParameterChanges::AddParameterData(const ParamID& id, std::int32_t* index) {
    const std::span used = UsedQueues();
    const auto place = static_cast<std::int32_t>(std::ranges::find(used, id, &TVST3ParamValueQueue::ID) - used.begin());
    // An unknown id yields the used count. A parked queue is taken over if there is one, so its
    // old id and points must go.
    if (place == FUsedCount) {
        if (place == std::ssize(FQueues))
            FQueues.push_back(MakeVst3Object<TVST3ParamValueQueue>());
        FQueues[place]->ID = id;
        FQueues[place]->ClearPoints();
        ++FUsedCount;
    }
    StoreResult(index, place);
    return FQueues[place].Get();
}

void TVST3ChangePair::Add(ParamID id, std::int32_t sampleOffset, double value) {
    const TLock lock(FLock);
    FWriting->AddParameterData(id, nullptr)->AddPoint(sampleOffset, value, nullptr);
}

void TVST3ChangePair::SetAsideWritten() {
    const TLock lock(FLock);
    // Relies on FSetAside being empty, as EndSetAside leaves it.
    std::swap(FWriting, FSetAside);
    FHoldingBack = true;
}

void TVST3ChangePair::EndSetAside(bool drop) {
    const TLock lock(FLock);
    if (!drop) {
        // Newer points are added over the older ones and win at an equal offset: 0.2 set aside and
        // 0.7 written since, both at 10, leave 0.7.
        for (const auto& queue : FWriting->UsedQueues()) {
            IParamValueQueue* const kept = FSetAside->AddParameterData(queue->ID, nullptr);
            for (const TVST3ParamValue& point : queue->Points())
                kept->AddPoint(point.SampleOffset, point.Value, nullptr);
        }
        std::swap(FWriting, FSetAside);
    }
    FSetAside->Clear();
    FHoldingBack = false;
}

TVST3ParameterChanges& TVST3ChangePair::Swap() {
    const TLock lock(FLock);
    // The set being processed was emptied at the end of the block before.
    if (!FHoldingBack)
        std::swap(FWriting, FProcessing);
    return *FProcessing;
}

} // namespace rb
