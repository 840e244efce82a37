#include "plugin/modules/FormatModule.h"
#include "plugin/modules/GenericPlugin.h"
#include "plugin/modules/GenericPluginStream.h"

// The operations that go straight to one slot of the module's plugin object.

namespace rb {

namespace {

constexpr std::int32_t NoDetail = 0;

std::int32_t ToModuleKeyFlags(std::int32_t shiftFlags) {
    constexpr std::int32_t Alt = 0x2;
    constexpr std::int32_t Ctrl = 0x4;
    constexpr std::int32_t KeptInPlace = 0x7FF & ~(Alt | Ctrl);
    return (shiftFlags & KeptInPlace) | (shiftFlags & Alt ? Ctrl : 0) | (shiftFlags & Ctrl ? Alt : 0);
}

bool IsLive(std::int32_t noteFlags) {
    return noteFlags & NoteIsLive;
}

} // namespace

void TGenericPlugin::SetActive(bool active) {
    Call(&IModulePlugin::SetActive, active);
    Active = IsTrue(Call(&IModulePlugin::IsActive));
}

void TGenericPlugin::Reset() {
    Call(&IModulePlugin::Reset);
}

void TGenericPlugin::ProcessBuses(TAudioBuffers inputs, TAudioBuffers outputs, int frames) {
    Call(&IModulePlugin::ProcessBuses, inputs.data(), outputs.data(), frames);
}

void TGenericPlugin::Process(TAudioBuffers inputs, TAudioBuffers outputs, int frames) {
    Call(&IModulePlugin::Process, inputs.data(), outputs.data(), frames);
}

void TGenericPlugin::SendMidiMessage(int bus, std::uint32_t message, int sampleOffset) {
    Call(&IModulePlugin::SendMidiMessage, bus, message, sampleOffset);
}

void TGenericPlugin::NoteOn(int bus, std::int32_t noteID, float initialPitch, float pitch, std::uint8_t velocity,
                            std::uint8_t channel, int length, std::int32_t flags, int sampleOffset) {
    Call(&IModulePlugin::NoteOn, bus, noteID, initialPitch, pitch, velocity, channel, length, IsLive(flags),
         sampleOffset);
}

void TGenericPlugin::NoteOff(int bus, std::int32_t noteID, float pitch, std::uint8_t velocity, std::uint8_t channel,
                             std::int32_t flags, int sampleOffset) {
    Call(&IModulePlugin::NoteOff, bus, noteID, pitch, velocity, channel, IsLive(flags), sampleOffset);
}

void TGenericPlugin::NoteValueChange(int bus, std::int32_t noteID, int kind, float value, int sampleOffset) {
    Call(&IModulePlugin::NoteValueChange, bus, noteID, kind, value, sampleOffset);
}

void TGenericPlugin::PitchBend(int bus, std::uint8_t channel, int cents, int sampleOffset) {
    Call(&IModulePlugin::PitchBend, bus, channel, cents, sampleOffset);
}

void TGenericPlugin::SetPitchBendRange(int semitones) {
    Call(&IModulePlugin::SetPitchBendRange, semitones);
}

void TGenericPlugin::SetSampleRate(int rate) {
    TBaseAudioPlugin::SetSampleRate(rate);
    Call(&IModulePlugin::SetSampleRate, rate);
}

void TGenericPlugin::SetBlockSize(int frames) {
    TBaseAudioPlugin::SetBlockSize(frames);
    Call(&IModulePlugin::SetBlockSize, frames);
}

void TGenericPlugin::SetTempo(double beatsPerMinute) {
    TBaseAudioPlugin::SetTempo(beatsPerMinute);
    Call(&IModulePlugin::SetTempo, beatsPerMinute);
}

void TGenericPlugin::SetTimeSignature(const TTimeSignature& signature) {
    TBaseAudioPlugin::SetTimeSignature(signature);
    TTimeSignature copy = signature;
    Call(&IModulePlugin::SetTimeSignature, &copy);
}

void TGenericPlugin::SetPlaying(bool playing) {
    TBaseAudioPlugin::SetPlaying(playing);
    Call(&IModulePlugin::SetPlaying, playing);
}

void TGenericPlugin::SetSongPosition(std::int32_t position, bool jumped) {
    TBaseAudioPlugin::SetSongPosition(position, jumped);
    Call(&IModulePlugin::SetSongPosition, position, jumped);
}

void TGenericPlugin::SetPresentationLatency(int input, int output) {
    TBaseAudioPlugin::SetPresentationLatency(input, output);
    Call(&IModulePlugin::SetPresentationLatency, input, output);
}

std::wstring TGenericPlugin::GetParamName(int index) {
    return ReadModuleText([&](char* buffer) { Call(&IModulePlugin::GetParamName, index, buffer, ModuleTextSize); });
}

std::wstring TGenericPlugin::GetParamDisplay(int index, bool graphic) {
    return ReadModuleText(
        [&](char* buffer) { Call(&IModulePlugin::GetParamDisplay, index, buffer, ModuleTextSize, graphic); });
}

std::wstring TGenericPlugin::GetParamLabel(int index) {
    return ReadModuleText([&](char* buffer) { Call(&IModulePlugin::GetParamLabel, index, buffer, ModuleTextSize); });
}

float TGenericPlugin::GetParamValue(int index) {
    return Call(&IModulePlugin::GetParamValue, index);
}

void TGenericPlugin::SetParamValue(int index, float value, bool refreshEditors, bool report) {
    Call(&IModulePlugin::SetParamValue, index, value, refreshEditors, report);
}

void TGenericPlugin::RefreshParamInfo(bool now) {
    Call(&IModulePlugin::RefreshParamInfo, now);
}

int TGenericPlugin::GetCurrentProgram() {
    return Call(&IModulePlugin::GetCurrentProgram);
}

std::wstring TGenericPlugin::GetProgramName(int index) {
    return ReadModuleText(
        [&](char* buffer) { Call(&IModulePlugin::GetProgramName, index, NoDetail, buffer, ModuleTextSize); });
}

void TGenericPlugin::SelectProgram(int index) {
    Call(&IModulePlugin::SelectProgram, index);
}

void TGenericPlugin::SetProgramName(int index, std::wstring& name, bool notify) {
    Call(&IModulePlugin::SetProgramName, index, ToUtf8(name).c_str(), notify);
    name = GetProgramName(index);
}

void TGenericPlugin::SaveRestoreState(TStream& stream, bool save) {
    if (save) {
        TGenericPluginStream state;
        Call(&IModulePlugin::SaveState, &state);
        state.WriteTo(stream);
    } else {
        TGenericPluginStream state(stream);
        Call(&IModulePlugin::RestoreState, &state, NoDetail);
    }
}

void TGenericPlugin::LoadCubasePreset(TStream& stream) {
    TGenericPluginStream preset(stream);
    Call(&IModulePlugin::LoadCubasePreset, &preset);
}

void TGenericPlugin::SaveCubasePreset(TStream& stream, bool bank) {
    TGenericPluginStream preset;
    Call(&IModulePlugin::SaveCubasePreset, &preset, bank);
    preset.WriteTo(stream);
}

void TGenericPlugin::LoadVstPreset(TStream& stream) {
    TGenericPluginStream preset(stream);
    Call(&IModulePlugin::LoadVstPreset, &preset);
}

void TGenericPlugin::StoreStateSnapshot() {
    Call(&IModulePlugin::StoreStateSnapshot);
}

void TGenericPlugin::RestoreStateSnapshot() {
    Call(&IModulePlugin::RestoreStateSnapshot);
}

void TGenericPlugin::Idle() {
    Call(&IModulePlugin::Idle);
}

bool TGenericPlugin::EditorKeyDown(int virtualKey, std::int32_t shiftFlags) {
    return IsTrue(Call(&IModulePlugin::EditorKeyDown, virtualKey, ToModuleKeyFlags(shiftFlags), NoDetail));
}

bool TGenericPlugin::EditorKeyUp(int virtualKey, std::int32_t shiftFlags) {
    return IsTrue(Call(&IModulePlugin::EditorKeyUp, virtualKey, ToModuleKeyFlags(shiftFlags), NoDetail));
}

bool TGenericPlugin::EditorMouseWheel(int delta) {
    return IsTrue(Call(&IModulePlugin::EditorMouseWheel, delta));
}

void TGenericPlugin::Op25() {
    Call(&IModulePlugin::Op25);
}

void TGenericPlugin::Op28() {
    Call(&IModulePlugin::Op28);
}

void TGenericPlugin::Op33() {
    Call(&IModulePlugin::Op33);
}

void TGenericPlugin::Op43(float value) {
    TBaseAudioPlugin::Op43(value);
    Call(&IModulePlugin::Op43, value);
}

void TGenericPlugin::Op44(std::int32_t first, std::int32_t second) {
    Call(&IModulePlugin::Op44, first, second);
}

void TGenericPlugin::Op45(std::int32_t first, std::int32_t second) {
    Call(&IModulePlugin::Op45, first, second);
}

void TGenericPlugin::Op48(std::int32_t value) {
    TBaseAudioPlugin::Op48(value);
    Call(&IModulePlugin::Op48, value);
}

std::int32_t TGenericPlugin::Op59() {
    return Call(&IModulePlugin::Op59);
}

bool TGenericPlugin::Op71(std::wstring_view text) {
    return IsTrue(Call(&IModulePlugin::Op71, ToUtf8(text).c_str()));
}

void TGenericPlugin::Op81(std::int32_t value) {
    TBaseAudioPlugin::Op81(value);
    Call(&IModulePlugin::Op81, value);
}

void TGenericPlugin::Op82() {
    Call(&IModulePlugin::Op82);
}

bool TGenericPlugin::Op84() {
    return IsTrue(Call(&IModulePlugin::Op84));
}

void TGenericPlugin::Op90() {
    Call(&IModulePlugin::Op90);
}

void TGenericPlugin::Op93() {
    Call(&IModulePlugin::Op93);
}

void TGenericPlugin::Op94() {
    Call(&IModulePlugin::Op94);
}

bool TGenericPlugin::Op96(std::int32_t first, std::int32_t second, std::int32_t shiftFlags) {
    return IsTrue(Call(&IModulePlugin::Op96, first, second, ToModuleKeyFlags(shiftFlags)));
}

} // namespace rb
