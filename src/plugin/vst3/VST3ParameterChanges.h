#pragma once

#include "plugin/vst3/Vst3Audio.h"
#include "plugin/vst3/Vst3Object.h"
#include "runtime/Sync.h"

#include <span>
#include <vector>

// The parameter changes of a block. Queues and their points are kept for reuse, so a steady stream allocates nothing.

namespace rb {

struct TVST3ParamValue {
    std::int32_t SampleOffset = 0;
    double Value = 0;
};

/// One parameter's values, by rising offset and with at most one for each offset.
class TVST3ParamValueQueue final : public TVst3Object<IParamValueQueue> {
public:
    ParamID ID = 0;

    ParamID GetParameterId() override { return ID; }
    std::int32_t GetPointCount() override { return static_cast<std::int32_t>(FPoints.size()); }
    tresult GetPoint(std::int32_t index, std::int32_t* sampleOffset, double* value) override;
    tresult AddPoint(std::int32_t sampleOffset, double value, std::int32_t* index) override;

    std::span<const TVST3ParamValue> Points() const { return FPoints; }
    void ClearPoints() { FPoints.clear(); }

private:
    std::vector<TVST3ParamValue> FPoints;
};

/// A queue for each parameter that changes. The queues are handed out without a reference.
class TVST3ParameterChanges final : public TVst3Object<IParameterChanges> {
public:
    using TQueuePtr = TInterfacePtr<TVST3ParamValueQueue>;

    std::int32_t GetParameterCount() override { return FUsedCount; }
    IParamValueQueue* GetParameterData(std::int32_t index) override;
    /// The parameter's queue, which is empty when this block had none for it yet.
    IParamValueQueue* AddParameterData(const ParamID& id, std::int32_t* index) override;

    std::span<const TQueuePtr> UsedQueues() const { return std::span(FQueues).first(FUsedCount); }
    void Clear() { FUsedCount = 0; }

private:
    std::vector<TQueuePtr> FQueues; ///< Those past the used ones are parked.
    std::int32_t FUsedCount = 0;
};

/// Two sets of changes that trade places at each block, so that the plugin never sees a set that a thread is filling,
/// and a third for those set aside while a state is taken.
class TVST3ChangePair {
public:
    /// Any thread.
    void Add(ParamID id, std::int32_t sampleOffset, double value);

    /// Any thread, for one state at a time. Sets aside what was written since the last block. What is written from
    /// now on stays out of the blocks until EndSetAside, so that it cannot reach the processor before the state.
    void SetAsideWritten();
    /// What was set aside is dropped, or else put back in front of what was written since.
    void EndSetAside(bool drop);

    /// Audio thread. The set that was being written becomes the one to process, and is returned; while changes are
    /// set aside, an empty one is.
    TVST3ParameterChanges& Swap();

    /// Calls `receiver(id, point)` with the last point of each parameter in the set that is not being processed.
    template <typename Receiver>
    void ForEachLastPoint(Receiver receiver) {
        const TLock lock(FLock);
        for (const auto& queue : FWriting->UsedQueues()) {
            if (!queue->Points().empty())
                receiver(queue->ID, queue->Points().back());
        }
    }

private:
    TCriticalSection FLock;
    TInterfacePtr<TVST3ParameterChanges> FWriting = MakeVst3Object<TVST3ParameterChanges>();
    TInterfacePtr<TVST3ParameterChanges> FProcessing = MakeVst3Object<TVST3ParameterChanges>();
    TInterfacePtr<TVST3ParameterChanges> FSetAside = MakeVst3Object<TVST3ParameterChanges>();
    bool FHoldingBack = false;
};

} // namespace rb
