/*
 * Reads the plugin's description into the tables that the host works with, and takes the plugin
 * through setup, activation and reset. RefreshInfo does the whole reading, and Restart repeats the
 * parts that the plugin's flags call for before it notifies the host. Changes of sample rate,
 * block size and process mode all end in SetupProcessing, which stops an active plugin, configures
 * it and starts it again. The bus tables and their activity are guarded by FTableLock, which is
 * released before the plugin is called, so values are copied out first.
 */
#include "plugin/vst3/VST3Plugin.h"
#include "plugin/vst3/Vst3Calls.h"
#include "runtime/Text.h"

#include <mmsystem.h>
#include <mutex>

namespace rb {

namespace {

constexpr std::uint32_t CapsSample32 = 0x4000;
constexpr std::uint32_t CapsSample64 = 0x8000;
/// What the workstation expects of every VST 3 plugin. CapsProcessBuses is not among it.
constexpr std::uint32_t CapsOfEveryPlugin = CapsReplacing | CapsProcess | 0x47381E;

// Compares whole records byte by byte, so a new label counts as a change just as a new channel
// count does. The order of the buses matters too.
bool SameBuses(const std::vector<TPluginBus>& first, const std::vector<TPluginBus>& second) {
    return std::ranges::equal(first, second, [](const TPluginBus& a, const TPluginBus& b) {
        return std::ranges::equal(BytesOf(a), BytesOf(b));
    });
}

// One entry for each bus in table order, as the plugin matches arrangements to its buses by
// position.
std::vector<SpeakerArrangement> ArrangementsOf(const std::vector<TPluginBus>& buses) {
    std::vector<SpeakerArrangement> arrangements(buses.size());
    std::ranges::transform(buses, arrangements.begin(),
                           [](const TPluginBus& bus) { return bus.ChannelCount == 1 ? kMono : kStereo; });
    return arrangements;
}

} // namespace

void TVST3Plugin::RefreshInfo() {
    TBaseAudioPlugin::RefreshInfo();
    // Of an invalid plugin nothing more is asked. The caps of 0 replace any from an earlier
    // refresh.
    if (!IsValid) {
        Caps = 0;
        return;
    }
    HasEditor = EditorCount() > 0;
    IsInstrument = LoadInfo.PlugClass == pcVST3Generator;
    IsEffect = !IsInstrument;
    ReadParameterInfo();
    ReadAudioBuses();
    ReadEventBuses();
    ReadLatency();
    ReadPrograms();
    WantsMidi = true;
    Caps = CapsOfEveryPlugin | MultiBusCaps() | SampleSizeCaps();
}

void TVST3Plugin::Restart(std::int32_t flags) {
    // A reload implies the other changes, so the tests below need not mention it. The added flags
    // lead to a full refresh and to the notifications for buses, latency and parameters.
    if (flags & kReloadComponent)
        flags |= kIoChanged | kParamValuesChanged | kLatencyChanged | kParamTitlesChanged;
    const bool paramsChanged = flags & (kParamValuesChanged | kParamTitlesChanged);

    // A plugin may build its program lists anew under any of these, without a word about them.
    const std::uint32_t programTables = FProgramTablesRead;
    if (flags & kIoChanged || paramsChanged)
        RefreshInfo();
    // True only if RefreshInfo ran and ReadPrograms found other tables than before, so the old
    // count has to be taken ahead of the refresh.
    const bool programsChanged = FProgramTablesRead != programTables;
    // New event buses have assignments too.
    if (flags & (kIoChanged | kMidiCCAssignmentChanged))
        MidiAssignmentsChanged();
    // The notifications follow the reading, so that whoever answers them finds the new tables.
    if (flags & kIoChanged)
        NotifyIOChanged();
    if (flags & kLatencyChanged) {
        ReadLatency();
        NotifyLatencyChanged();
    }
    // Both kinds go out in one call. If only the buses changed and the programs stayed the same,
    // there is none.
    if (paramsChanged || programsChanged)
        NotifyInfoChanged((paramsChanged ? InfoParams : 0) | (programsChanged ? InfoPrograms : 0), false);
}

void TVST3Plugin::ReadLatency() {
    Latency = FProcessor ? static_cast<int>(Guarded([&] { return FProcessor->getLatencySamples(); })) : 0;
}

std::uint32_t TVST3Plugin::SampleSizeCaps() {
    const auto canProcess = [&](TSymbolicSampleSize size) {
        return FProcessor && Guarded([&] { return FProcessor->canProcessSampleSize(size); }) == kResultOk;
    };
    // A plugin that takes both sizes gets 0xC000. The bit for 64-bit samples is information only,
    // as SetupProcessing and Process use 32-bit samples.
    return (canProcess(kSample32) ? CapsSample32 : 0) | (canProcess(kSample64) ? CapsSample64 : 0);
}

/// Also switches on the audio buses that are active by default.
std::vector<TPluginBus> TVST3Plugin::ReadBuses(TMediaType media, TBusDirection direction) {
    std::vector<TPluginBus> buses;
    const int count =
        FComponent ? AskCount(MaxVst3Buses, [&] { return FComponent->GetBusCount(media, direction); }) : 0;
    for (int index = 0; index < count; ++index) {
        BusInfo info{};
        if (Guarded([&] { return FComponent->GetBusInfo(media, direction, index, &info); }) != kResultOk)
            continue;
        TPluginBus& bus = buses.emplace_back();
        CopyUtf8(bus.LabelText, BoundedText(info.name));
        // Keeps a negative or huge answer out of the tables. TBlockBuses::Arrange adds these
        // counts up and steps through the channel pointers by them.
        bus.ChannelCount = std::clamp(info.channelCount, 0, MaxVst3BusChannels);
        bus.DefaultActive = (info.flags & kDefaultActive) != 0;
        if (media == kAudio && bus.DefaultActive)
            Guarded([&] { FComponent->ActivateBus(kAudio, direction, index, true); });
    }
    return buses;
}

void TVST3Plugin::ReadAudioBuses() {
    // The plugin is asked before any lock is taken.
    std::vector<TPluginBus> inputs = ReadBuses(kAudio, kInput);
    std::vector<TPluginBus> outputs = ReadBuses(kAudio, kOutput);
    const auto haveChanged = [&] {
        const TLock lock(FTableLock);
        return !SameBuses(inputs, InputBuses) || !SameBuses(outputs, OutputBuses);
    };
    // The host lays out its blocks by these tables too, so changing them takes its lock. Most restarts need not.
    if (haveChanged()) {
        // The table lock of haveChanged is already released here, so the host's lock is never
        // awaited while holding it. Code that needs both has to take them in this order.
        const TPluginLock hostLock(*this);
        const TLock lock(FTableLock);
        InputBuses.swap(inputs);
        OutputBuses.swap(outputs);
        InitBusActivity(static_cast<int>(inputs.size()), static_cast<int>(outputs.size()));
    }
    // Needed without a change too: ReadBuses has switched on the default buses, perhaps one that
    // the host had turned off, and this puts the recorded activity back.
    ApplyBusArrangements();
}

void TVST3Plugin::ReadEventBuses() {
    const std::vector<TPluginBus> inputs = ReadBuses(kEvent, kInput);
    const std::vector<TPluginBus> outputs = ReadBuses(kEvent, kOutput);
    const TLock lock(FTableLock);
    EventInputBuses = inputs;
    EventOutputBuses = outputs;
}

void TVST3Plugin::ApplyBusArrangements() {
    if (!FProcessor)
        return;
    // Everything is copied in one go, so buses and activity match. The lock is released before the
    // plugin is called, and SetBusActive takes it for itself.
    std::unique_lock lock(FTableLock);
    std::vector<SpeakerArrangement> inputs = ArrangementsOf(InputBuses);
    std::vector<SpeakerArrangement> outputs = ArrangementsOf(OutputBuses);
    const std::vector<TBusActivity> inputActivity = InputActive;
    const std::vector<TBusActivity> outputActivity = OutputActive;
    lock.unlock();

    Guarded([&] {
        FProcessor->setBusArrangements(inputs.data(), static_cast<int>(inputs.size()), outputs.data(),
                                       static_cast<int>(outputs.size()));
    });
    // The activity passed is the recorded one, so nothing counts as changed, and only the force
    // argument makes the call reach the plugin. The class name bypasses an override in a derived
    // class.
    for (int index = 0; index < std::ssize(inputActivity); ++index)
        TVST3Plugin::SetBusActive(true, index, inputActivity[index].Active, true);
    for (int index = 0; index < std::ssize(outputActivity); ++index)
        TVST3Plugin::SetBusActive(false, index, outputActivity[index].Active, true);
}

void TVST3Plugin::SetBusActive(bool isInput, int index, bool active, bool force) {
    std::unique_lock lock(FTableLock);
    const std::vector<TBusActivity>& activity = isInput ? InputActive : OutputActive;
    if (index < 0 || index >= std::ssize(activity))
        return;
    // Has to be read before the base class call, which records the new activity.
    const bool changed = (activity[index].Active != 0) != active;
    TBaseAudioPlugin::SetBusActive(isInput, index, active, force);
    lock.unlock();

    if ((changed || force) && FComponent)
        Guarded([&] { FComponent->ActivateBus(kAudio, isInput ? kInput : kOutput, index, active); });
}

void TVST3Plugin::SetActive(bool active) {
    TBaseAudioPlugin::SetActive(active);
    ActivateProcessing(active);
}

void TVST3Plugin::ActivateProcessing(bool on) {
    if (!FProcessor)
        return;
    if (on) {
        // Starting goes from arrangements to component to processing, and stopping takes the last
        // two in reverse, so that the processor never runs on an inactive component.
        ApplyBusArrangements();
        Guarded([&] {
            FComponent->SetActive(true);
            FProcessor->setProcessing(true);
        });
        // Each activation starts the system time and the continuous sample count of
        // MakeProcessContext from zero.
        FActivationTime = timeGetTime();
        FSamplesSinceActivation = 0;
    } else {
        Guarded([&] {
            FProcessor->setProcessing(false);
            FComponent->SetActive(false);
        });
    }
}

void TVST3Plugin::SetupProcessing() {
    if (!FProcessor)
        return;
    // VST 3 allows setupProcessing only while the component is inactive. ActivateProcessing leaves
    // Active as it is, so the second test below knows to start again, which happens even after a
    // failed setup.
    if (Active)
        ActivateProcessing(false);
    ProcessSetup setup{Vst3ProcessMode(), kSample32, BlockSize, static_cast<double>(SampleRate)};
    if (Guarded([&] { return FProcessor->setupProcessing(&setup); }) != kResultOk)
        Host.ShowHint(L"setup processing failed!", false);
    if (Active)
        ActivateProcessing(true);
}

void TVST3Plugin::Reset() {
    if (!Active || !FComponent)
        return;
    // Switching off and on makes the plugin drop its running sound, such as tails. The activation
    // time and the sample count are not touched, so the times given to the plugin run on.
    Guarded([&] {
        FComponent->SetActive(false);
        FComponent->SetActive(true);
    });
}

void TVST3Plugin::SetSampleRate(int rate) {
    // The base class comes first, as SetupProcessing reads SampleRate. The same order holds for
    // the block size and the process mode below.
    TBaseAudioPlugin::SetSampleRate(rate);
    SetupProcessing();
}

void TVST3Plugin::SetBlockSize(int frames) {
    TBaseAudioPlugin::SetBlockSize(frames);
    SetupProcessing();
}

void TVST3Plugin::SetProcessMode(std::int32_t flags) {
    TBaseAudioPlugin::SetProcessMode(flags);
    SetupProcessing();
}

void TVST3Plugin::SetPresentationLatency(int input, int output) {
    TBaseAudioPlugin::SetPresentationLatency(input, output);
    // The interface is optional, and a plugin without it is left alone.
    const auto receiver = FProcessor ? QueryObject<IAudioPresentationLatency>(*FProcessor) : nullptr;
    if (!receiver)
        return;
    for (const TBusDirection direction : {kInput, kOutput}) {
        const auto latency = static_cast<std::uint32_t>(direction == kInput ? input : output);
        const int count = AskCount(MaxVst3Buses, [&] { return FComponent->GetBusCount(kAudio, direction); });
        // Every audio bus of a direction is told the same latency, whether it is active or not.
        for (int bus = 0; bus < count; ++bus)
            Guarded([&] { receiver->setAudioPresentationLatencySamples(direction, bus, latency); });
    }
}

} // namespace rb
