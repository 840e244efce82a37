/*
 * Asks the loaded effect what it is and what it can do, and turns the answers into fields and
 * texts. RefreshInfo is the centre: it runs the base class first, stops there for an invalid
 * plugin, and otherwise refills the counts, buses, flags and capabilities. GetCategoryText relies
 * on the IsInstrument flag that it sets, and the processing code on its Caps and WantsMidi.
 */
#include "plugin/vst2/VSTPlugin.h"

#include "foundation/Version.h"
#include "plugin/model/PluginFileInfo.h"
#include "plugin/state/FourCC.h"
#include "runtime/Format.h"
#include "runtime/Text.h"

namespace rb {

namespace {

/// The maker's own effect flag: the plugin takes one buffer for each bus.
constexpr auto effFlagsProcessBuses = static_cast<std::int32_t>(0x80000000);

/// What holds for every plugin of this back end.
constexpr std::uint32_t VstCaps = 0x44581D | CapsProcess;

/// Ends the listing of a shell that never ends it.
constexpr int MaxShellPlugins = 1 << 14;

std::wstring VstCategoryText(std::intptr_t category, bool isSynth) {
    constexpr std::wstring_view Texts[] = {L"effect",      L"synth",   L"analysis",    L"mastering",
                                           L"spacializer", L"room fx", L"surround fx", L"restoration",
                                           L"offline",     L"shell",   L"generator"};
    // A category outside the table, such as 0, would index out of bounds, so the synth flag picks
    // one instead. The texts follow the order of the kPlugCateg values: 2 gives index 1, "synth".
    if (category < kPlugCategEffect || category > kPlugCategGenerator)
        category = isSynth ? kPlugCategSynth : kPlugCategEffect;
    return std::wstring(Texts[category - kPlugCategEffect]);
}

} // namespace

void TVSTPlugin::RefreshInfo() {
    // Cleared before the validity check, so that an invalid plugin does not keep capabilities from
    // an earlier refresh.
    Caps = 0;
    TBaseAudioPlugin::RefreshInfo();
    if (!IsValid)
        return;

    ParamCount = FEffect.ParamCount();
    // Both counts are taken before the bus lists are replaced, since InitBusActivity is to get the
    // earlier ones.
    const int knownInputs = InputBusCount();
    const int knownOutputs = OutputBusCount();
    InputBuses = FEffect.ReadVstPinProperties(true);
    OutputBuses = FEffect.ReadVstPinProperties(false);
    InitBusActivity(knownInputs, knownOutputs);

    NoOwnEditor = !FEffect.HasFlag(effFlagsHasEditor);
    HasEditor = !NoOwnEditor || EditorCount() > 0;
    IsInstrument = FEffect.HasFlag(effFlagsIsSynth);
    IsEffect = !IsInstrument;
    Caps = VstCaps | MultiBusCaps() | (FEffect.HasFlag(effFlagsProcessBuses) ? CapsProcessBuses : 0) |
           (FEffect.HasFlag(effFlagsCanReplacing) ? CapsReplacing : 0);
    Latency = FEffect.Record()->initialDelay;
    ProgramCount = FEffect.ProgramCount();
    // Only an answer below 0 is a plain no. A plugin that answers 0, for "don't know", still gets
    // MIDI.
    WantsMidi = FEffect.CanDo("receiveVstMidiEvent") >= 0 || FMidiWanted;
}

void TVSTPlugin::ReadShellPlugins() {
    // Each request moves the plugin on to its next entry, so a list that has been filled is not
    // read again.
    if (ShellPlugins.Count() > 0)
        return;
    for (int i = 0; i < MaxShellPlugins; ++i) {
        const auto next = FEffect.AskText(effShellGetNextPlugin);
        const auto uniqueID = static_cast<std::int32_t>(next.Result);
        if (uniqueID == 0 || next.Text.empty())
            return;
        ShellPlugins.Add(next.Text, LoadInfo.PlugClass, uniqueID, {}, InputBusCount(), OutputBusCount());
    }
}

std::wstring TVSTPlugin::GetVersionText() {
    if (!FEffect)
        return {};
    const auto version = static_cast<std::int32_t>(FEffect.Dispatch(effGetVstVersion));
    if (version <= 2)
        return version == 2 ? L"2.0" : L"1.0";
    // A version of 2400 splits into 2, 4, 0 and 0.
    return FormatVersionWords(
        Format(L"%d.%d.%d.%d", version / 1000, version % 1000 / 100, version % 100 / 10, version % 10));
}

std::wstring TVSTPlugin::GetCategoryText() {
    return VstCategoryText(FEffect.Dispatch(effGetPlugCategory), IsInstrument);
}

std::int32_t TVSTPlugin::GetUniqueID() {
    return FEffect ? FEffect.Record()->uniqueID : 0;
}

bool TVSTPlugin::IsSamePlugin(const TPluginLoadInfo& loadInfo) {
    // Plugins of one shell share a file, so the unique ID has to match as well.
    return IsVST2Class(loadInfo.PlugClass) && WideSameText(loadInfo.FileName(), LoadInfo.FileName()) &&
           loadInfo.UniqueID == LoadInfo.UniqueID;
}

void TVSTPlugin::SendMakerCommand(std::int32_t command) {
    constexpr std::intptr_t CommandRequest = 7;
    FEffect.Dispatch(effVendorSpecific, MakeFourCC("KVVS"), CommandRequest, &command);
}

TGuid TVSTPlugin::GetVst3ClassID() {
    TGuid classID;
    if (FEffect.Dispatch(effVendorSpecific, MakeFourCC("stCa"), MakeFourCC("FUID"), &classID) != 0)
        return classID;
    return VST2IDToClassID(Name, FCurrentID, false);
}

} // namespace rb
