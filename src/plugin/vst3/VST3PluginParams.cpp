#include "foundation/Processor.h"
#include "plugin/vst3/VST3Plugin.h"
#include "plugin/vst3/Vst3Calls.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"

#include <algorithm>

namespace rb {

void TVST3Plugin::ReadParameterInfo() {
    const int count = FController ? AskCount(MaxVst3Params, [&] { return FController->getParameterCount(); }) : 0;
    std::vector<TVst3Param> params(count);
    for (int index = 0; index < count; ++index) {
        ParameterInfo info{};
        Guarded([&] { FController->getParameterInfo(index, &info); });
        TVst3Param& param = params[index];
        param.ID = info.id;
        param.Title = BoundedText(info.title);
        param.Units = BoundedText(info.units);
        param.UnitID = info.unitId;
        param.IsProgramChange = info.flags & ParameterInfo::kIsProgramChange;
    }
    FParams.Replace(std::move(params));
    ParamCount = count;
}

/// To the processor with the next block, and unless `toController` is false, to the controller with the next
/// SyncEditorParams.
void TVST3Plugin::QueueParamChange(ParamID id, int sampleOffset, double value, bool toController) {
    ResetFloatingPointState();
    // The upper half of the ids is not for plugins, and includes the one that stands for no parameter.
    if (id > ParamID{MaxInt})
        return;
    const TLock lock(FEditLock);
    FInputChanges.Add(id, sampleOffset, value);
    if (toController)
        FParams.SetPending(id, value);
}

void TVST3Plugin::ControllerEdited(ParamID id, double value) {
    if (const int index = ParamIndexOfId(id); index >= 0 && CanAutomateParam(index))
        ParamAutomated(index, static_cast<float>(value));
    // A controller that reports the value that it is being told, and restarts on it, would otherwise hear of it again
    // at every SyncEditorParams, for ever.
    QueueParamChange(id, 0, value, !FParams.IsBeingHandedOver(id, value));
}

float TVST3Plugin::GetParamValue(int index) {
    const std::optional<ParamID> id = FParams.IdAt(index);
    return id && FController ? static_cast<float>(Guarded([&] { return FController->getParamNormalized(*id); })) : 0;
}

std::wstring TVST3Plugin::GetParamDisplay(int index, bool) {
    const std::optional<ParamID> id = FParams.IdAt(index);
    if (!id || !FController)
        return {};
    const float value = GetParamValue(index);
    String128 text = {};
    if (Guarded([&] { return FController->getParamStringByValue(*id, value, text); }) != kResultOk)
        return {};
    return std::wstring(BoundedText(text));
}

void TVST3Plugin::SetParamValue(int index, float value, bool refreshEditors, bool report) {
    if (const std::optional<ParamID> id = FParams.IdAt(index)) {
        QueueParamChange(*id, 0, value);
        HandEditToController(*id);
    }
    EditorsIdle(false);
    TBaseAudioPlugin::SetParamValue(index, value, refreshEditors, report);
}

void TVST3Plugin::SyncEditorParams() {
    TBaseAudioPlugin::SyncEditorParams();
    ReadStaleMidiAssignments();
    HandPendingValuesToController();
}

void TVST3Plugin::HandPendingValuesToController() {
    if (!FController)
        return;
    FParams.TakePending([&](const TVst3ParamTable::TValue& param) { HandToController(param); });
}

void TVST3Plugin::HandToController(const TVst3ParamTable::TValue& param) {
    if (FController)
        Guarded([&] { FController->setParamNormalized(param.ID, param.Value); });
}

void TVST3Plugin::HandEditToController(ParamID id) {
    // The values set on other threads come first, as the host made those calls before this one.
    if (FController && GetCurrentThreadId() == FControllerThread)
        FParams.TakePending([&](const TVst3ParamTable::TValue& param) { HandToController(param); }, id);
}

std::vector<TVst3ParamTable::TValue> TVST3Plugin::SetEditsAside() {
    std::vector<TVst3ParamTable::TValue> marked;
    const TLock lock(FEditLock);
    FInputChanges.SetAsideWritten();
    FParams.TakePending([&](const TVst3ParamTable::TValue& value) { marked.push_back(value); });
    return marked;
}

void TVST3Plugin::PutEditsBack(std::span<const TVst3ParamTable::TValue> marked) {
    const TLock lock(FEditLock);
    // A parameter edited meanwhile has had its newer value marked for the controller, and the processor ends with it
    // too. The others are marked again as they were, so that the controller hears of no value twice.
    std::vector<ParamID> editedMeanwhile;
    FInputChanges.ForEachLastPoint([&](ParamID id, const TVST3ParamValue&) { editedMeanwhile.push_back(id); });
    FInputChanges.EndSetAside(false);
    for (const TVst3ParamTable::TValue& value : marked) {
        if (std::ranges::find(editedMeanwhile, value.ID) == editedMeanwhile.end())
            FParams.SetPending(value.ID, value.Value);
    }
}

void TVST3Plugin::DropEditsSetAside() {
    const TLock lock(FEditLock);
    FInputChanges.EndSetAside(true);
}

} // namespace rb
