#pragma once

#include <array>
#include <cmath>
#include <iterator>

namespace engine {

// clang-format off
/// In the order of the editor's controls. Those from Effect onwards, and the spares, are only stored.
enum TParam {
    String, Coils, Pickup, Tone, Slap, Fret, Harmonic, Damp, VelocityVolume, VelocityDamp, Spare1, Spare2,
    AmpType, Drive, Presence, Feedback, Low, Mid, High, Cabinet,
    Effect, Effect1, Effect2, Spare3, Aid, Timing, Latch, Glissando,
    ParamCount
};

inline constexpr const char* ParamNames[ParamCount] = {
    "String", "Coils", "Pickup", "Tone", "Slap", "Fret", "Harmonc", "Damp", "Vel vol", "Vel dmp", "Spare 1", "Spare 2",
    "Amp", "Drive", "Presnce", "Feedbck", "Low", "Mid", "High", "Cabinet",
    "FX", "FX 1", "FX 2", "Spare 3", "Aid", "Timing", "Latch", "Gliss"};

// clang-format on

/// Every value runs from 0 to 1.
using TSettings = std::array<float, ParamCount>;

/// The row of a table that a selector's value stands for.
template <typename Row, std::size_t Count>
const Row& Choose(const Row (&rows)[Count], float value) {
    return rows[std::lround(value * (Count - 1))];
}

// clang-format off
/// What the editor shows before anything is changed.
inline constexpr TSettings DefaultSettings = {
    3 / 6.f, 1 / 2.f, .27f, .46f, 0, 1, .14f, 0, .01f, 0, 0, 0,
    1 / 3.f, .5f, .5f, 0, .56f, .46f, .41f, 2 / 3.f,
    14 / 15.f, .12f, .42f, 0, 2 / 5.f, 0, 0, 0};

// clang-format on

struct TProgram {
    const char* Name;
    TSettings Settings;
};

constexpr TSettings DefaultsWith(std::initializer_list<std::pair<TParam, float>> changes) {
    TSettings settings = DefaultSettings;
    for (const auto& [param, value] : changes)
        settings[param] = value;
    return settings;
}

inline constexpr TProgram Programs[] = {
    {"Crunch rhythm", DefaultSettings},
    {"Glass clean", DefaultsWith({{String, 0}, {Coils, 0}, {Tone, .85f}, {AmpType, 0}, {Drive, .15f}, {Cabinet, 0}})},
    {"Neck jazz", DefaultsWith({{String, 5 / 6.f}, {Pickup, .9f}, {Tone, .25f}, {AmpType, 0}, {Drive, .1f}})},
    {"Palm mute", DefaultsWith({{Pickup, .1f}, {Damp, .75f}, {AmpType, 1}, {Drive, .7f}, {Low, .8f}, {Mid, .25f}})},
    {"Singing lead", DefaultsWith({{Harmonic, .4f}, {AmpType, 2 / 3.f}, {Drive, .85f}, {Feedback, .8f}, {Mid, .7f}})},
};
inline constexpr int ProgramCount = std::size(Programs);

} // namespace engine
