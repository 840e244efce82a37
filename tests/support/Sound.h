#pragma once

#include <span>

// Measuring what was played.

namespace rb {

/// The largest magnitude; infinite when a sample is not finite.
float Peak(std::span<const float> samples);

/// The fundamental of a steady note, as a MIDI note number with a fraction. It needs a tenth of a second of sound.
double MeasureNote(std::span<const float> samples, double sampleRate);

} // namespace rb
