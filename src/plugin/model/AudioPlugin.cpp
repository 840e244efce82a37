/*
 * Supplies the behaviour that plugin back ends share. News from the plugin goes out through Host,
 * while the owner's setters store values in public fields for the back end to use. SamplesPerTick
 * is derived from sample rate, tempo and time signature, so a change to one of these must go
 * through its setter. Operations that a back end leaves alone fall back to a plain default here,
 * such as turning a note into a MIDI message. The editors belong to this class, and it tolerates
 * calls that come in while they are being freed.
 */
#include "plugin/model/AudioPlugin.h"

#include "foundation/DllHooks.h"
#include "runtime/Format.h"

#include <algorithm>

namespace rb {

namespace {

bool IsKnownOption(int option) {
    return option >= 0 && option < PluginOptionCount;
}

void InitActivity(std::vector<TBusActivity>& activity, const std::vector<TPluginBus>& buses, int first) {
    // Taken before the resize, so that entries which the resize adds count as new too. With 3 old
    // entries, 4 buses and `first` 2, entries 0 and 1 survive while 2 and 3 take their defaults. A
    // negative `first` must become 0 before the conversion to an unsigned type, or it would turn
    // into a huge number.
    const auto known = std::min<std::size_t>(std::max(first, 0), activity.size());
    activity.resize(buses.size());
    for (std::size_t bus = known; bus < buses.size(); ++bus)
        activity[bus] = {0, buses[bus].DefaultActive};
}

} // namespace

// FOwnHost is declared before Host and so is initialised first, which lets Host refer to it. Name
// likewise relies on LoadInfo being ready. The audio settings are only stored: SamplesPerTick
// keeps its initial 1 until a setter computes it.
TBaseAudioPlugin::TBaseAudioPlugin(TAudioPluginHostIf* host, const TPluginLoadInfo* loadInfo,
                                   const TPluginAudioSettings& settings)
    : FOwnHost(host ? nullptr : std::make_unique<TDummyHost>()), Host(host ? *host : *FOwnHost),
      LoadInfo(loadInfo ? *loadInfo : TPluginLoadInfo()), Name(LoadInfo.Name()), DisplayName(Name),
      SampleRate(settings.SampleRate), BlockSize(settings.BlockSize), Tempo(settings.Tempo),
      TimeSignature(settings.TimeSignature) {
    for (const TPluginOption option : {poAutomation, poLoopPositions, poIdleEditors, poWatchProgram})
        FOptions[option] = true;
}

TBaseAudioPlugin::~TBaseAudioPlugin() {
    // The back end's part of the object is already destroyed here, so a virtual call from a
    // closing editor reaches this class's version. A back end whose editors still need it must
    // free them in its own destructor.
    FreeEditors();
    RemoveDllHooks();
}

void TBaseAudioPlugin::NotifyEditorResized(bool redraw) {
    Host.EditorResized(redraw);
}

void TBaseAudioPlugin::NotifyParamAutomated(int index, float value) {
    Host.ParamAutomated(index, value);
}

void TBaseAudioPlugin::NotifyIdle() {
    Host.IdleRequested();
}

void TBaseAudioPlugin::ShowHint(std::wstring_view text, bool asStatus) {
    Host.ShowHint(text, asStatus);
}

void TBaseAudioPlugin::NotifyInfoChanged(int flags, bool reread) {
    Host.InfoChanged(flags, reread, 0);
}

void TBaseAudioPlugin::SendMidiOut(std::uint32_t message, bool raw) {
    Host.MidiOut(message, raw, 0);
}

void TBaseAudioPlugin::SendSysExOut(int port, int length, const void* data) {
    Host.SysExOut(port, length, data);
}

std::int32_t TBaseAudioPlugin::SendNoteOnOut(int bus, std::int32_t noteID, float initialPitch, float pitch,
                                             std::uint8_t velocity, std::uint8_t channel, int length,
                                             std::int32_t flags, int sampleOffset) {
    return Host.NoteOnOut(bus, noteID, initialPitch, pitch, velocity, channel, length, flags, sampleOffset, 0);
}

void TBaseAudioPlugin::SendNoteOffOut(int bus, std::int32_t noteID, float pitch, std::uint8_t velocity,
                                      std::uint8_t channel, std::int32_t flags, int sampleOffset) {
    Host.NoteOffOut(bus, noteID, pitch, velocity, channel, flags, sampleOffset);
}

void TBaseAudioPlugin::SendNoteValueOut(int bus, std::int32_t noteID, int kind, float value, int sampleOffset) {
    Host.NoteValueOut(bus, noteID, kind, value, sampleOffset);
}

void TBaseAudioPlugin::NotifyReady() {
    // Cleared first, so that a host which looks at the plugin from within PluginReady finds it
    // finished.
    BeingCreated = false;
    Host.PluginReady();
}

std::int32_t TBaseAudioPlugin::ConvertTime(TTimeConversion direction, std::int32_t value) {
    return Host.ConvertTime(direction, value);
}

void TBaseAudioPlugin::NotifyIOChanged() {
    Host.IOChanged();
}

void TBaseAudioPlugin::LockPlugin(bool enter) {
    Host.LockPlugin(enter);
}

void TBaseAudioPlugin::NotifyLatencyChanged() {
    Host.LatencyChanged();
}

bool TBaseAudioPlugin::CanAutomateParam(int index) {
    return Host.CanAutomateParam(index) && GetOption(poAutomation);
}

bool TBaseAudioPlugin::IsPinConnected(int index, bool isInput) {
    return Host.IsPinConnected(index, isInput, 0);
}

bool TBaseAudioPlugin::GetOption(int option) const {
    return IsKnownOption(option) && FOptions[option];
}

void TBaseAudioPlugin::SetOption(int option, bool on) {
    if (IsKnownOption(option))
        FOptions[option] = on;
}

TOptionBits TBaseAudioPlugin::GetOptionBits() const {
    // The full mask makes the result a complete set for SetOptionBits. The constructor's defaults,
    // options 1, 2, 8 and 9, give Bits 0x306.
    TOptionBits options{.Mask = -1};
    for (int option = 0; option < PluginOptionCount; ++option)
        options.Bits |= GetOption(option) << option;
    return options;
}

void TBaseAudioPlugin::SetOptionBits(std::int32_t mask, std::int32_t bits) {
    for (int option = 0; option < PluginOptionCount; ++option) {
        // Mask 0x6 with bits 0x2 turns option 1 on and option 2 off, and leaves the others alone.
        // Mask bits from 11 upwards have no effect.
        if (mask >> option & 1)
            SetOption(option, bits >> option & 1);
    }
}

void TBaseAudioPlugin::RequestRefresh(bool now) {
    // A request for later is dropped here; a back end that wants to defer the refresh has to
    // override this.
    if (now)
        RefreshInfo();
}

void TBaseAudioPlugin::HookPluginDll(HMODULE module) {
    if (LoadInfo.Flags & LoadQuietly)
        ApplyDllHooks(module);
}

void TBaseAudioPlugin::UnhookPluginDll() {
    RemoveDllHooks();
}

void TBaseAudioPlugin::ApplyDllHooks(HMODULE module) {
    SetSilentErrorMode(true);
    InstallDllHooks(module, true);
}

void TBaseAudioPlugin::NoteOn(int, std::int32_t, float, float pitch, std::uint8_t velocity, std::uint8_t channel, int,
                              std::int32_t, int sampleOffset) {
    // MIDI keeps the channel in the low four bits of the status byte, so `channel` must be 0 to 15
    // or it would change the kind of message. The length is not passed on: the note's end has to
    // come as a NoteOff.
    SendNoteAsMidi(MidiNoteOn | channel, pitch, velocity, sampleOffset);
}

void TBaseAudioPlugin::NoteOff(int, std::int32_t, float pitch, std::uint8_t velocity, std::uint8_t channel,
                               std::int32_t, int sampleOffset) {
    SendNoteAsMidi(MidiNoteOff | channel, pitch, velocity, sampleOffset);
}

void TBaseAudioPlugin::SendNoteAsMidi(std::uint8_t status, float pitch, std::uint8_t velocity, int sampleOffset) {
    // Held until the message has been handed over, and released by the destructor even if that
    // throws.
    const TPluginLock lock(*this);
    SendMidiMessage(0, PackMidiMessage(status, TMidiPitch(pitch).Key, velocity), sampleOffset);
}

void TBaseAudioPlugin::SetSampleRate(int rate) {
    SampleRate = rate;
    UpdateSamplesPerTick();
}

void TBaseAudioPlugin::SetBlockSize(int frames) {
    BlockSize = frames;
}

void TBaseAudioPlugin::SetTempo(double beatsPerMinute) {
    Tempo = beatsPerMinute;
    UpdateSamplesPerTick();
}

namespace {

/// A step is a whole number of ticks.
double WholeTicksPerStep(const TTimeSignature& signature) {
    // The integer division is intended to drop the fraction: 98 ticks over 4 steps give 24, not
    // 24.5.
    const int ticks = signature.TicksC / signature.TimeSigB;
    return ticks;
}

} // namespace

void TBaseAudioPlugin::SetTimeSignature(const TTimeSignature& signature) {
    TimeSignature = signature;
    // A TimeSigB of 0 would divide by zero, and fewer ticks than steps would round to 0 ticks per
    // step, by which UpdateSamplesPerTick then divides.
    if (signature.TimeSigB > 0 && signature.TicksC >= signature.TimeSigB)
        TicksPerStep = WholeTicksPerStep(signature);
    UpdateSamplesPerTick();
}

void TBaseAudioPlugin::UpdateSamplesPerTick() {
    // A step is a quarter of a beat.
    constexpr double StepSecondsAtOneBeatPerMinute = 60.0 / 4;
    // At 48000 samples per second, tempo 120 and 24 ticks per step this is 48000 * 15 / 2880 =
    // 250. A tempo of 0 or less keeps the previous value.
    if (Tempo > 0)
        SamplesPerTick = SampleRate * StepSecondsAtOneBeatPerMinute / (Tempo * TicksPerStep);
}

void TBaseAudioPlugin::SetPlaying(bool playing) {
    Playing = playing;
}

void TBaseAudioPlugin::SetSongPosition(std::int32_t position, bool jumped) {
    SongPosition = position;
    // Only ever set here, so that an ordinary position update does not wipe out a jump that the
    // plugin has yet to hear of.
    if (jumped)
        PositionJumped = true;
}

void TBaseAudioPlugin::SetProcessMode(std::int32_t flags) {
    ProcessMode = flags;
}

bool TBaseAudioPlugin::IsOffline() const {
    constexpr std::int32_t OfflineModes = 0x02 | 0x10;
    // Either bit is enough: 0x10 counts as offline, while the initial 0x200 does not.
    return (ProcessMode & OfflineModes) != 0;
}

void TBaseAudioPlugin::SetPresentationLatency(int input, int output) {
    LatencyIn = input;
    LatencyOut = output;
}

void TBaseAudioPlugin::SetParamValue(int index, float value, bool, bool report) {
    // No value is stored here; that is the back end's part. The report goes through the virtual
    // ParamAutomated, so an override sees it before the host does.
    if (report)
        ParamAutomated(index, value);
}

void TBaseAudioPlugin::ParamAutomated(int index, float value) {
    NotifyParamAutomated(index, value);
}

void TBaseAudioPlugin::SetProgramName(int, std::wstring&, bool notify) {
    if (notify)
        NotifyInfoChanged(InfoPrograms, true);
}

void TBaseAudioPlugin::SetActive(bool active) {
    Active = active;
}

void TBaseAudioPlugin::SetBusActive(bool isInput, int index, bool active, bool) {
    auto& activity = isInput ? InputActive : OutputActive;
    // The bound is the activity table and not the bus list, so a request made before
    // InitBusActivity has sized the table is dropped.
    if (index >= 0 && index < std::ssize(activity))
        activity[index].Active = active;
}

void TBaseAudioPlugin::InitBusActivity(int firstInput, int firstOutput) {
    InitActivity(InputActive, InputBuses, firstInput);
    InitActivity(OutputActive, OutputBuses, firstOutput);
}

std::uint32_t TBaseAudioPlugin::MultiBusCaps() const {
    // A single bus sets no bit: one input and two outputs give CapsMultiOut alone.
    return (InputBusCount() > 1 ? CapsMultiIn : 0) | (OutputBusCount() > 1 ? CapsMultiOut : 0);
}

void TBaseAudioPlugin::Log(std::wstring_view text, bool verbose, int step, bool show) {
    Host.LogMessage(text, verbose, step, show);
}

void TBaseAudioPlugin::ShowCrashAdvice(std::wstring_view text) {
    Host.ShowMessageBox(Format(L"%s\r\nYou are advised to restart TL Studio.\r\n"
                               L"Don't save your song now, or make sure you have a backup!",
                               text),
                        MessageBoxWarning);
}

TBaseAudioPluginEditor& TBaseAudioPlugin::AddEditor(std::unique_ptr<TBaseAudioPluginEditor> editor) {
    // The list holds pointers, so the returned reference stays good when more editors are added,
    // until FreeEditors runs.
    return *FEditors.emplace_back(std::move(editor));
}

TBaseAudioPluginEditor* TBaseAudioPlugin::GetEditor(int index) const {
    return index >= 0 && index < EditorCount() ? FEditors[index].get() : nullptr;
}

void TBaseAudioPlugin::FreeEditors() {
    // A closing editor may call back into the plugin, which must then find an empty place and not half an editor.
    for (auto& editor : FEditors)
        editor.reset();
    // The places go only after the loop, so the count and the indices hold still while editors
    // close.
    FEditors.clear();
}

void TBaseAudioPlugin::EditorsIdle(bool force) {
    for (const auto& editor : FEditors) {
        // A place is null while FreeEditors is at work, and an idle call may arrive just then.
        if (editor && (force || !editor->IdleOnlyWhenForced))
            editor->Idle();
    }
}

} // namespace rb
