#include "engine/Guitar.h"

#include <algorithm>
#include <tuple>

namespace engine {
namespace {

enum TStatus { NoteOffStatus = 0x80, NoteOnStatus = 0x90, ControllerStatus = 0xB0, PitchBendStatus = 0xE0 };
enum TController {
    Modulation = 1,
    DataCoarse = 6,
    DataFine = 38,
    RegisteredFine = 100,
    RegisteredCoarse = 101,
    AllSoundOff = 120,
    AllNotesOff = 123
};

constexpr int KindBits = 0xF0;
constexpr int DataBits = 7;
constexpr float WheelCentre = 8192;
constexpr float MaxData = 127;
constexpr float LeverSemitones = 2;
constexpr int CentsInSemitone = 100;

} // namespace

void TGuitar::Midi(int status, int data1, int data2) {
    const int kind = status & KindBits;
    if (kind == NoteOnStatus && data2 > 0)
        NoteOn(data1, data2);
    else if (kind == NoteOnStatus || kind == NoteOffStatus)
        NoteOff(data1);
    else if (kind == ControllerStatus)
        Controller(data1, data2);
    else if (kind == PitchBendStatus)
        FWheel = static_cast<float>(data2 << DataBits | data1) / WheelCentre - 1;
}

void TGuitar::Render(float* output, int frames) {
    std::fill_n(output, frames, 0.f);
    for (TVoice& voice : FVoices) {
        if (voice.String.Sounding())
            voice.String.AddTo(output, frames, Bend(), Settings, SampleRate);
    }
    FAmplifier.Process(output, frames, Settings, SampleRate);
}

void TGuitar::Silence() {
    for (TVoice& voice : FVoices)
        voice.String.Silence();
    FAmplifier = {};
}

void TGuitar::NoteOn(int note, int velocity) {
    TVoice& leastMissed = *std::ranges::min_element(FVoices, {}, [](const TVoice& voice) {
        return std::tuple(voice.String.Sounding(), voice.String.Held(), voice.Serial);
    });
    leastMissed.Serial = ++FLastSerial;
    leastMissed.String.Pluck(note, static_cast<float>(velocity) / MaxData, Bend(), Settings, SampleRate);
}

void TGuitar::NoteOff(int note) {
    const auto holds = [&](const TVoice& voice) { return voice.String.Held() && voice.String.Note() == note; };
    TVoice& oldest = *std::ranges::min_element(
        FVoices, {}, [&](const TVoice& voice) { return std::tuple(!holds(voice), voice.Serial); });
    if (holds(oldest))
        oldest.String.Release();
}

void TGuitar::Controller(int number, int value) {
    const bool bendRangeChosen = FRegisteredParam[0] == 0 && FRegisteredParam[1] == 0;
    switch (number) {
    case Modulation:
        FLever = static_cast<float>(value) / MaxData;
        break;
    case RegisteredFine:
    case RegisteredCoarse:
        FRegisteredParam[number - RegisteredFine] = value;
        break;
    case DataCoarse:
    case DataFine:
        if (bendRangeChosen)
            (number == DataCoarse ? FRangeSemitones : FRangeCents) = value;
        break;
    case AllSoundOff:
        Silence();
        break;
    case AllNotesOff:
        for (TVoice& voice : FVoices)
            voice.String.Release();
        break;
    default:
        break;
    }
}

float TGuitar::Bend() const {
    return FWheel * static_cast<float>(FRangeSemitones * CentsInSemitone + FRangeCents) / CentsInSemitone +
           FLever * LeverSemitones;
}

} // namespace engine
