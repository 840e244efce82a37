/*
 * Saves and restores the plugin's state, which has two parts: the component's and the
 * controller's. The state travels through a project stream, a snapshot in memory or a preset file.
 * A new component state goes through TakeComponentState, which keeps edits queued earlier from
 * overriding it; only an empty snapshot bypasses this. The component comes before the controller,
 * since the controller is shown the component's state and then gets its own.
 */
#include "plugin/state/VSTPresetFile.h"
#include "plugin/state/Vst3State.h"
#include "plugin/vst3/VST3Plugin.h"
#include "runtime/Format.h"
#include "runtime/Guard.h"

namespace rb {

namespace {

constexpr std::wstring_view ComponentPart = L"component";
constexpr std::wstring_view ControllerPart = L"controller";

} // namespace

void TVST3Plugin::SaveRestoreState(TStream& stream, bool save) {
    if (!FComponent)
        return;
    if (save)
        SaveState(stream);
    else
        RestoreState(stream);
}

// Returns false both when the plugin declines and when an exception is caught, but only the
// exception shows a message. The caller then leaves that part out.
template <typename Source>
bool TVST3Plugin::FetchState(Source& source, tresult (Source::*getState)(IBStream*), TVST3BStream& state) {
    try {
        return Guarded([&] { return (source.*getState)(&state); }) == kResultOk;
    } catch (const Exception&) {
        Host.ShowMessageBox(Format(L"Error|There was an error getting the state of the VST3 plugin \"%s\".\r\n"
                                   L"The state wasn't saved.",
                                   Name),
                            MessageBoxWarning);
        return false;
    }
}

template <typename Take>
bool TVST3Plugin::TakeComponentState(Take take) {
    // Older values go to the controller first, so that none of them arrives after the new state.
    HandPendingValuesToController();
    // Edits queued so far are kept apart from those made while the state is loading. If a
    // parameter was set to 0.3 and the state brings 0.7, success drops the 0.3. A refusal or an
    // exception puts it back, unless a newer edit has replaced it.
    const std::vector<TVst3ParamTable::TValue> marked = SetEditsAside();
    bool taken = false;
    try {
        taken = take();
    } catch (...) {
        PutEditsBack(marked);
        throw;
    }
    if (taken)
        DropEditsSetAside();
    else
        PutEditsBack(marked);
    return taken;
}

// The controller shows the state only when the component took it, so that both show the same values.
void TVST3Plugin::SetComponentState(TVST3BStream& state, bool controllerToo) {
    const bool taken =
        TakeComponentState([&] { return Guarded([&] { return FComponent->SetState(state.Rewind()); }) == kResultOk; });
    // The component has already read the stream, so it is rewound again for the controller.
    if (taken && controllerToo)
        Guarded([&] { FController->setComponentState(state.Rewind()); });
}

void TVST3Plugin::SetControllerState(TVST3BStream& state) {
    Guarded([&] { FController->setState(state.Rewind()); });
}

std::wstring TVST3Plugin::RestoreFailureText(std::wstring_view part) const {
    return Format(L"Error|There was an error setting the state of the VST3 plugin \"%s\".\r\n"
                  L"The %s state wasn't restored.",
                  Name, part);
}

void TVST3Plugin::SaveState(TStream& stream) {
    TVst3State state;
    state.LoopPositions = GetOption(poLoopPositions);
    // A part that can't be fetched stays unset, and RestoreState then skips it instead of loading
    // an empty one.
    if (const auto data = MakeVst3Object<TVST3BStream>(); FetchState(*FComponent, &IComponent::GetState, *data))
        state.Component = data->Bytes();
    if (const auto data = MakeVst3Object<TVST3BStream>(); FetchState(*FController, &IEditController::getState, *data))
        state.Controller = data->Bytes();
    WriteVst3State(stream, state);
}

void TVST3Plugin::RestoreState(TStream& stream) {
    bool userKnows = false;
    // Each part has its own handler, so a component that fails doesn't keep the controller from
    // getting its state.
    const auto restore = [&](std::wstring_view part, const std::optional<TBytes>& bytes, auto apply) {
        try {
            if (bytes)
                apply(*MakeVst3Object<TVST3BStream>(*bytes));
        } catch (const Exception& failure) {
            const std::wstring text = RestoreFailureText(part);
            // Only the first failure opens a message box, while the log receives each one.
            if (!std::exchange(userKnows, true))
                Host.ShowMessageBox(text, MessageBoxWarning);
            Log(text, false, LogPlain, true);
            Log(L"  Exception message: " + failure.Message(), false, LogPlain, true);
        }
    };

    // Read outside the handlers: an exception from a damaged stream goes to the caller before
    // anything in the plugin has changed.
    const TVst3State state = ReadVst3State(stream);
    // A controller's state alone comes after the values set before it too, but replaces none of them.
    if (!state.Component && state.Controller)
        HandPendingValuesToController();
    if (state.LoopPositions)
        SetOption(poLoopPositions, *state.LoopPositions);
    restore(ComponentPart, state.Component, [&](TVST3BStream& data) { SetComponentState(data, !FSingleComponent); });
    // Comes last, so that the controller's own state isn't overwritten by the component state
    // shown to it before.
    restore(ControllerPart, state.Controller, [&](TVST3BStream& data) { SetControllerState(data); });
}

void TVST3Plugin::StoreStateSnapshot() {
    if (!FComponent)
        return;
    FComponentSnapshot = MakeVst3Object<TVST3BStream>();
    // Without this, a failed fetch below would leave the controller state of an earlier snapshot
    // beside the new component state.
    FControllerSnapshot.Reset();
    bool stored = FetchState(*FComponent, &IComponent::GetState, *FComponentSnapshot);
    // A controller state without the component's that it belongs to would be no snapshot.
    if (stored && FController) {
        FControllerSnapshot = MakeVst3Object<TVST3BStream>();
        stored = FetchState(*FController, &IEditController::getState, *FControllerSnapshot);
    }
    // A plugin without a controller has a full snapshot with the component's state alone. If
    // either fetch fails, the option is turned off.
    SetOption(poHasSnapshot, stored);
}

void TVST3Plugin::RestoreStateSnapshot() {
    // Unlike in RestoreState, each failed part shows its own message and nothing is logged.
    const auto restore = [&](std::wstring_view part, auto apply) {
        try {
            apply();
        } catch (const Exception&) {
            Host.ShowMessageBox(RestoreFailureText(part), MessageBoxWarning);
        }
    };

    if (!FComponent || !FComponentSnapshot)
        return;
    // A snapshot that holds nothing leaves the values set before it.
    if (FComponentSnapshot->Bytes().empty())
        restore(ComponentPart, [&] { Guarded([&] { FComponent->SetState(FComponentSnapshot->Rewind()); }); });
    else
        restore(ComponentPart, [&] { SetComponentState(*FComponentSnapshot, true); });
    // An empty stream is what a controller leaves that wrote no state, and it is not handed back.
    if (FControllerSnapshot && !FControllerSnapshot->Bytes().empty())
        restore(ControllerPart, [&] { SetControllerState(*FControllerSnapshot); });
}

void TVST3Plugin::LoadVstPreset(TStream& stream) {
    if (!FComponent)
        return;
    // The controller hears of the file only when the component took its state.
    TVSTPresetFile file(stream);
    // The tests run from left to right, so a preset for another class changes nothing and doesn't
    // even touch the queued edits.
    if (file.IsPresetFor(ClassID) && TakeComponentState([&] { return file.LoadComponentState(*FComponent); }) &&
        FController)
        file.LoadControllerParts(*FController);
}

} // namespace rb
