#pragma once

#include "instrument/TessaPlug.h"
#include "plugin/model/PluginRecords.h"

#include <algorithm>

// The host's voices and events as short MIDI messages on channel 1.

namespace rb {

enum TMidiController : std::uint8_t {
    ccModulation = 1,
    ccDataCoarse = 6,
    ccDataFine = 38,
    ccRegisteredFine = 100,
    ccRegisteredCoarse = 101,
    ccAllNotesOff = 123,
};

/// The range that the engine is told to bend over.
constexpr int PitchBendSemitones = 12;

constexpr std::uint32_t ControllerMessage(TMidiController controller, int value) {
    return PackMidiMessage(0xB0, controller, static_cast<std::uint8_t>(std::clamp(value, 0, 127)));
}

std::uint32_t PitchBendMessage(int cents);

/// Key and velocity; the status byte is left 0.
std::uint32_t NoteMessage(const TTessaPlugVoiceParams& params);

} // namespace rb
