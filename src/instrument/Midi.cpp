#include "instrument/Midi.h"

#include "foundation/Numbers.h"
#include "runtime/Numbers.h"

#include <cmath>

namespace rb {
namespace {

constexpr float MaxData = 127;

/// NaN gives 0.
std::uint8_t DataByte(float value) {
    return value > 0 ? static_cast<std::uint8_t>(Round(std::min(value, MaxData))) : 0;
}

} // namespace

std::uint32_t PitchBendMessage(int cents) {
    constexpr int Centre = 8192;
    const auto bend = Clamp64(MulDiv64(cents, Centre, PitchBendSemitones * 100) + Centre, 0, 2 * Centre - 1);
    return PackMidiMessage(0xE0, bend & 0x7F, bend >> 7);
}

std::uint32_t NoteMessage(const TTessaPlugVoiceParams& params) {
    constexpr float MiddleCInCents = 6000;
    constexpr float LoudestLevel = 20.551182F; // Ten times the level that gives full velocity.
    const double loudness = std::log(double{params.Level * 10 + 1}) / std::log(double{LoudestLevel + 1});
    return PackMidiMessage(0, DataByte((params.Pitch + MiddleCInCents) * 0.01F),
                           DataByte(static_cast<float>(loudness) * MaxData));
}

} // namespace rb
