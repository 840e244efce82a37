// What reaches the engine, and what comes back from it, seen through a probe in the engine's place.

#include "instrument/support/Product.h"

#include <bit>
#include <gtest/gtest.h>

namespace rb {
namespace {

using TMidi = std::vector<std::uint32_t>;

// Joins a product to the probe engine. Events go in through an instrument, and Board shows what
// the engine received.
class EngineLink : public testing::Test {
protected:
    // The probe has to be in the installation before the product is created from it, hence the
    // optional member that is filled here.
    EngineLink() {
        Installation.UseProbeEngine();
        Product.emplace(Installation.Path());
    }

    /// Events travel with the next block.
    TMidi MidiOf(TInstrument& instrument) const {
        RenderLeft(instrument, 16);
        return Board.TakeMidi();
    }

    // Fills the buffer with a known ground before rendering, so the result shows whether sound is
    // added to it or replaces it.
    static std::array<float, 2> LastFrameOver(TInstrument& instrument, float ground, int frames = 64) {
        std::vector<float> stereo(2 * frames, ground);
        instrument.Render(stereo);
        return {stereo.end()[-2], stereo.back()};
    }

    TInstallationCopy Installation;
    TProbeBoard Board;
    std::optional<TProduct> Product;
};

TEST_F(EngineLink, StartsWithTheBendRangeAndEveryParameter) {
    const auto instrument = Product->Create();
    EXPECT_EQ(Product->Host.MessageIds.at(0), 13);
    // The status is the low byte and the data bytes follow above it. Controllers 101 and 100
    // select the bend range, controller 6 sets it to 12 semitones, then come the centered bend and
    // the modulation wheel at 0.
    EXPECT_EQ(MidiOf(*instrument), (TMidi{0x65B0, 0x64B0, 0x0C06B0, 0x26B0, 0x4000E0, 0x01B0}));
    EXPECT_FLOAT_EQ(Board->Params[0], 0.5f);
    EXPECT_FLOAT_EQ(Board->Params[20], 14.f / 15);
    EXPECT_EQ(Board->Tempo, 140);
    EXPECT_STREQ(Board->HostProduct, "TL Riffblade GUI");

    // The tempo is a float that travels as its bits in an integer.
    instrument->ProcessEvent(TInstrument::Tempo, std::bit_cast<int>(93.5f));
    instrument->Dispatch(TInstrument::SetSampleRate, 0, 96000);
    instrument->Dispatch(TInstrument::Reset);
    // Controller 123, all notes off, comes last after a reset.
    EXPECT_EQ(MidiOf(*instrument).back(), 0x7BB0u);
    EXPECT_EQ(Board->Tempo, 93.5);
    EXPECT_EQ(Board->SampleRate, 96000);
}

TEST_F(EngineLink, VoicesAndBendsBecomeMidiWithinRange) {
    const auto instrument = Product->Create();
    // Takes away the messages of the start, which would otherwise precede those compared below.
    MidiOf(*instrument);

    const struct {
        float Note, Level;
        // Velocity, then note: 0x633C00 is note 60 at velocity 99. Notes and velocities beyond the
        // range end at 0 or 127.
        std::uint32_t Data;
    } voices[] = {{60, 1, 0x633C00}, {61, 0.5f, 0x4A3D00}, {-9, 9, 0x7F0000}, {130, 2.0551182f, 0x7F7F00}};
    for (const auto& row : voices) {
        const auto voice = instrument->TriggerVoice(row.Note, row.Level, 42);
        std::intptr_t released = 0;
        Product->Host.OnVoiceReleased = [&](std::intptr_t tag) {
            released = tag;
            // The host kills the voice while ReleaseVoice() is still running, so that call must
            // cope with losing it.
            instrument->KillVoice(voice);
        };
        instrument->ReleaseVoice(voice);
        EXPECT_EQ(released, 42);
        EXPECT_EQ(MidiOf(*instrument), (TMidi{row.Data | 0x90, row.Data | 0x80}));
    }
    for (const float level : {0.f, -0.05f, -7.f, NAN}) {
        instrument->TriggerVoice(60, level);
        // The shift drops the status; 60 alone means that the velocity above the note is 0, even
        // for a level that is not a number.
        EXPECT_EQ(MidiOf(*instrument).at(0) >> 8, 60u);
    }

    for (const int cents : {0, 100, -100, 1200, INT_MIN})
        instrument->ProcessEvent(TInstrument::Pitch, cents);
    // 1200 cents are the full 8192 steps on one side of the center. 100 cents are 682 steps, so
    // 8874, sent as 0x2A and 0x45 in seven bits each. The upper end is cut to 16383.
    EXPECT_EQ(MidiOf(*instrument), (TMidi{0x4000E0, 0x452AE0, 0x3A56E0, 0x7F7FE0, 0x0000E0}));
}

TEST_F(EngineLink, ParameterValuesAreScaledAndClamped) {
    const auto instrument = Product->Create();
    MidiOf(*instrument);
    // Scaled input runs to 65536 but the parameter to 65535; half of it rounds to 32768, which the
    // engine gets as 32768 / 65535.
    EXPECT_EQ(instrument->ProcessParam(3, 32768, TInstrument::Set | TInstrument::Scaled), 32768);
    instrument->Automate(4, 1 << 20);
    instrument->Automate(5, -3);
    for (const int value : {64, 300, -1})
        instrument->Automate(28, value);

    // Parameter 28 goes out as MIDI controller 1, clamped to 0 and 127.
    EXPECT_EQ(MidiOf(*instrument), (TMidi{0x4001B0, 0x7F01B0, 0x0001B0}));
    EXPECT_FLOAT_EQ(Board->Params[3], 0.5000076f);
    EXPECT_EQ(Board->Params[4], 1);
    EXPECT_EQ(Board->Params[5], 0);
}

TEST_F(EngineLink, ChannelsAreAddedToTheHostsBufferInPairs) {
    // Channel n yields n over a ground of 10. A channel without a partner goes to both sides: with
    // three, left is 10 + 1 + 3 and right 10 + 2 + 3.
    const std::pair<int, std::array<float, 2>> cases[] = {
        {0, {10, 10}}, {1, {11, 11}}, {2, {11, 12}}, {3, {14, 15}}, {6, {19, 22}}};
    for (const auto& [channels, expected] : cases) {
        Board->Channels = channels;
        const auto instrument = Product->Create();
        EXPECT_EQ(LastFrameOver(*instrument, 10), expected) << channels;
        EXPECT_EQ(LastFrameOver(*instrument, 10, 5000), expected) << channels;
    }
}

TEST_F(EngineLink, PanAndVolumeSetTheGainsAndAnInactiveEngineIsSilent) {
    const auto instrument = Product->Create();
    instrument->ProcessEvent(TInstrument::Volume, 0, std::bit_cast<int>(0.25f));
    instrument->ProcessEvent(TInstrument::Pan, 0, 32);
    EXPECT_EQ(LastFrameOver(*instrument, 0), (std::array{0.25f, 1.f}));

    instrument->Dispatch(TInstrument::SetActive, 0, 0);
    // The ground comes back unchanged, so nothing was added.
    EXPECT_EQ(LastFrameOver(*instrument, 3), (std::array{3.f, 3.f}));
}

} // namespace
} // namespace rb
