// Voices, events and audio blocks.

#include "instrument/HostCall.h"
#include "instrument/Midi.h"
#include "instrument/TestPlug.h"

#include <bit>

namespace rb {

// An engine without CapsProcess still gets its Process call, with an empty channel set and the
// same frame count.
void TTestPlug::Render(float* buffer, std::int32_t& length) noexcept {
    if (FRenderDisabled || length <= 0)
        return;
    const auto engine = FEngine.Use();
    if (!engine || !engine->Active)
        return;
    try {
        const TAudioBuffers channels =
            engine->Caps & CapsProcess ? FOutputs.Prepare(length, Host.Scratch) : TAudioBuffers();
        engine->Process({}, channels, length);
        MixOutputsToStereo(channels, buffer, length, FLeftGain, FRightGain);
    } catch (...) {
        // Set before the hint goes out; while it is set, Render returns at its first check.
        FRenderDisabled = true;
        Shielded(L"Render", [this] { PostHint(L"^e^hAn error occurred while processing. Disabled."); });
    }
}

TTessaPlug::TVoiceHandle TTestPlug::TriggerVoice(const TTessaPlugVoiceParams* params, std::intptr_t voiceTag) noexcept {
    return Shielded(L"TriggerVoice", [&] {
        // The voice's address becomes the handle, so an entry must stay in place while FVoices
        // grows.
        TVoice* voice = [this] {
            const TLock lock(FLock);
            return FVoices.Add();
        }();
        *voice = {voiceTag, NoteMessage(*params)};
        // The stored message carries no note status, so that release can OR in its own. Had 0x90
        // been stored, OR-ing 0x80 on release would still give 0x90, another note-on.
        SendMidi(voice->NoteMessage | MidiNoteOn);
        return reinterpret_cast<TVoiceHandle>(voice);
    });
}

void TTestPlug::ReleaseVoice(TVoiceHandle handle) noexcept {
    if (const auto* voice = reinterpret_cast<const TVoice*>(handle)) {
        Shielded(L"ReleaseVoice", [&] { SendMidi(voice->NoteMessage | MidiNoteOff); });
        // The voice is not read after this call; it stays in FVoices until KillVoice.
        Host.NotifyVoice(voice->VoiceTag, VoiceReleased);
    }
}

void TTestPlug::KillVoice(TVoiceHandle handle) noexcept {
    const TLock lock(FLock);
    if (const int index = FVoices.IndexOf(reinterpret_cast<const TVoice*>(handle)); index >= 0)
        FVoices.Delete(index);
}

std::int32_t TTestPlug::ProcessEvent(std::int32_t id, std::int32_t value, std::int32_t flags) noexcept {
    ShieldedWithFpuReset(L"ProcessEvent", [&] {
        switch (id) {
        case PlugEventTempo:
            // The float travels as its bit pattern: 0x42F00000 arrives as 120.0. It is kept even
            // when no engine is there to take it.
            FTempo = std::bit_cast<float>(value);
            if (const auto engine = FEngine.Use())
                engine->SetTempo(FTempo);
            break;
        case PlugEventChannelPan:
            // Pan and volume come in flags, not in value. Each is stored before UpdateGains, which
            // reads both fields.
            FChannelPan = flags;
            UpdateGains();
            break;
        case PlugEventChannelVolume:
            // Bits 0x3F000000 are 0.5, which is stored as 1.0.
            FChannelVolume = std::bit_cast<float>(flags) * 2;
            UpdateGains();
            break;
        case PlugEventPitch:
            FPitchBendMessage = PitchBendMessage(value);
            SendMidi(FPitchBendMessage);
            break;
        case PlugEvent1:
            TNimbicTessaPlug::ProcessEvent(id, value, flags);
            break;
        default:
            break;
        }
    });
    return 0;
}

void TTestPlug::Reset() {
    if (const auto engine = FEngine.Use())
        engine->Reset();
    SendMidi(ControllerMessage(ccAllNotesOff, 0));
}

void TTestPlug::UpdateGains() {
    const THostLock lock(Host);
    Host.ComputeGains(FLeftGain, FRightGain, FChannelPan, FChannelVolume);
}

void TTestPlug::SendMidi(std::uint32_t message) {
    if (const auto engine = FEngine.Use())
        engine->SendMidiMessage(0, message, 0);
}

void TTestPlug::SendPitchBendRange() {
    // The two zeros select registered parameter 0, the pitch bend range. They come first because
    // data entry applies to whichever parameter is selected.
    SendMidi(ControllerMessage(ccRegisteredCoarse, 0));
    SendMidi(ControllerMessage(ccRegisteredFine, 0));
    SendMidi(ControllerMessage(ccDataCoarse, PitchBendSemitones));
    SendMidi(ControllerMessage(ccDataFine, 0));
}

} // namespace rb
