/*
 * Drives the built engine library through its VST 2 interface and judges it by the sound that it
 * renders. A TEngine loads the library, creates an effect of its own and sets the sample rate;
 * Midi then sends one message and Play renders the time that follows. The effect keeps its state
 * between calls, so the order of Midi and Play is the timeline of a test. Pitch is measured as a
 * note number, loudness as a peak.
 */
#include "plugin/vst2/Vst2Abi.h"
#include "runtime/Handles.h"
#include "runtime/System.h"
#include "support/Sound.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>
#include <random>

namespace rb {
namespace {

/// The staged engine, called directly.
class TEngine {
public:
    explicit TEngine(float sampleRate = 44100) : FSampleRate(sampleRate) {
        Effect->dispatcher(Effect, effSetSampleRate, 0, 0, nullptr, sampleRate);
    }
    ~TEngine() { Effect->dispatcher(Effect, effClose, 0, 0, nullptr, 0); }

    // The offset counts samples into the block rendered next. The event and its list live on the
    // stack, so the pointers handed over hold for this call and no longer.
    void Midi(int status, int data1, int data2, int offset = 0) {
        VstMidiEvent event{.type = kVstMidiType, .deltaFrames = offset};
        std::ranges::copy(std::array{status, data1, data2}, event.midiData);
        VstEvents events{.numEvents = 1, .events = {reinterpret_cast<VstEvent*>(&event)}};
        Effect->dispatcher(Effect, effProcessEvents, 0, 0, &events, 0);
    }

    // Renders the whole time as one block, 4410 samples for 0.1 seconds at 44100, and returns the
    // left channel.
    std::vector<float> Play(double seconds) {
        std::vector<float> left(static_cast<std::size_t>(seconds * FSampleRate)), right(left.size());
        float* outputs[] = {left.data(), right.data()};
        Effect->processReplacing(Effect, nullptr, outputs, static_cast<int>(left.size()));
        return left;
    }

    // Throws away the first 0.1 seconds so that the attack does not disturb the measurement. Each
    // call moves the engine on by 0.2 seconds.
    double SettledNote() {
        Play(0.1);
        return MeasureNote(Play(0.1), FSampleRate);
    }

private:
    float FSampleRate;
    TLibraryHandle FLibrary{
        LoadLibraryW(StagePath(L"Plugins\\Tessa\\Generators\\Riffblade\\Riffblade_Engine.dll").c_str())};

public:
    // Must be declared after FLibrary, since members are initialised in that order and this one
    // calls into the library. The destructor's body closes the effect before the library handle
    // goes.
    AEffect* const Effect = FindExport<TVstEntryProc>(FLibrary.get(), "VSTPluginMain")(nullptr);
};

// In note numbers, where 1 is a semitone of 100 cents.
constexpr double ThreeCents = 0.03;

TEST(Engine, StaysInTune) {
    for (const float rate : {44100.f, 96000.f}) {
        for (const int note : {28, 40, 57, 69, 83, 88}) {
            TEngine engine(rate);
            engine.Midi(0x90, note, 100);
            EXPECT_NEAR(engine.SettledNote(), note, ThreeCents) << rate;
        }
    }
}

TEST(Engine, BendsOverTheRangeThatItWasGiven) {
    TEngine engine;
    engine.Midi(0x90, 57, 100);
    // The lowest position of the pitch wheel: two semitones down from 57 with the range that the
    // engine starts with.
    engine.Midi(0xE0, 0, 0);
    EXPECT_NEAR(engine.SettledNote(), 55, ThreeCents);

    // Controllers 101 and 100 select registered parameter 0, the bend range, and controller 6 then
    // sets it to 12 semitones; the selection has to come first.
    engine.Midi(0xB0, 101, 0);
    engine.Midi(0xB0, 100, 0);
    engine.Midi(0xB0, 6, 12);
    // The wheel's centre is 64 in the high byte, so 96 is halfway up: half of 12 semitones above
    // 57 is 63.
    engine.Midi(0xE0, 0, 96);
    EXPECT_NEAR(engine.SettledNote(), 63, ThreeCents);
}

TEST(Engine, NotesStartAtTheirOffsetAndEndInSilence) {
    // Two ways to end the note: its own note-off, and controller 123, which ends all notes.
    for (const auto& [status, data] : {std::pair(0x80, 52), std::pair(0xB0, 123)}) {
        TEngine engine;
        engine.Midi(0x90, 52, 100, 300);
        const auto start = engine.Play(0.1);
        // Exactly zero before the offset, and clearly audible within the next 300 samples.
        EXPECT_EQ(Peak(std::span(start).first(300)), 0);
        EXPECT_GT(Peak(std::span(start).subspan(300, 300)), 0.05);

        engine.Midi(status, data, 0);
        engine.Play(1);
        EXPECT_LT(Peak(engine.Play(0.1)), 1e-9);
    }
}

TEST(Engine, RingsSeveralNotesAtOnce) {
    TEngine engine;
    engine.Midi(0x90, 45, 100);
    engine.Midi(0x90, 57, 100);
    engine.Play(0.1);
    engine.Midi(0x80, 57, 0);
    engine.Play(1);
    EXPECT_NEAR(engine.SettledNote(), 45, ThreeCents) << "the second note took the first one's string";
}

TEST(Engine, FollowsVelocityAndNeverClipsAtTheDefaults) {
    TEngine soft, hard;
    soft.Midi(0x90, 45, 20);
    hard.Midi(0x90, 45, 127);
    EXPECT_LT(2 * Peak(soft.Play(0.2)), Peak(hard.Play(0.2)));

    // No note is released, so up to 24 more of them pile up on the first one at full velocity.
    for (int note = 28; note < 100; note += 3) {
        hard.Midi(0x90, note, 127);
        EXPECT_LT(Peak(hard.Play(0.05)), 1);
    }
}

TEST(Engine, StringPickupAndAmplifierParametersAreAudible) {
    ASSERT_EQ(TEngine().Effect->numParams, 28) << "the instrument sends its first 28 parameters to the engine";
    const auto playWith = [](int param, float value) {
        TEngine engine;
        engine.Effect->setParameter(engine.Effect, param, value);
        engine.Midi(0x90, 45, 80);
        return engine.Play(0.3);
    };
    // Compares the two ends of a parameter's range, sample by sample, on fresh engines that play
    // the same note. Parameters 10, 11 and 20 to 27 are not compared.
    for (const int param : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15, 16, 17, 18, 19}) {
        auto difference = playWith(param, 0);
        std::ranges::transform(difference, playWith(param, 1), difference.begin(), std::minus());
        EXPECT_GT(Peak(difference), 0.002) << param;
    }
    // Two engines with equal settings must give identical samples; otherwise the differences above
    // could be chance and not the parameter.
    EXPECT_EQ(playWith(3, 0.5f), playWith(3, 0.5f));
}

TEST(Engine, StaysFiniteAtExtremeSettings) {
    // A fixed seed, so that a failure comes back on the next run.
    std::minstd_rand random(1);
    for (const float rate : {8000.f, 44100.f, 192000.f}) {
        TEngine engine(rate);
        for (int round = 0; round < 200; ++round) {
            // Besides the two ends of the range, a parameter may get 7, which is beyond it, or
            // NaN. One engine lives through all 200 rounds, so trouble left by one setting can
            // still show up later.
            for (int param = 0; param < engine.Effect->numParams; ++param)
                engine.Effect->setParameter(engine.Effect, param, std::array{0.f, 1.f, 7.f, NAN}[random() % 4]);
            engine.Midi(0x90, random() % 128, 127);
            engine.Midi(0xE0, 0, random() % 128);
            ASSERT_LT(Peak(engine.Play(0.01)), 20);
        }
    }
}

} // namespace
} // namespace rb
