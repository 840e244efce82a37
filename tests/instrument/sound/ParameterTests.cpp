/*
 * Checks the instrument's parameters and saved state against a table of names, defaults and
 * ranges. OtherValues() derives a second set of values from that table, and State() writes values
 * in the saved format, so the tests can compare whole states and see which values a restore has
 * touched. The last test kills the engine process to show that the values don't depend on it.
 */
#include "instrument/support/Product.h"
#include "runtime/ByteWriter.h"
#include "support/MessagePump.h"

#include <gtest/gtest.h>

namespace rb {
namespace {

// The position in the table is the parameter's index, so the rows without a name must stay to keep
// the later ones in place.
constexpr struct {
    const wchar_t* Name;
    int Default;
    int Max = 65535;
} Params[] = {
    {L"String", 3, 6},
    {L"Coils", 1, 2},
    {L"Pickup position", 17695},
    {L"Tone", 30147},
    {L"Slap Level", 0},
    {L"Fret Level", 65535},
    {L"Harmonic", 9175},
    {L"Damp", 0},
    {L"Velocity VScale", 655},
    {L"Velocity DScale", 0},
    {nullptr, 0},
    {nullptr, 0},
    {L"Amp Type", 1, 3},
    {L"Drive", 32768},
    {L"Presence", 32768},
    {L"Feedback", 0},
    {L"EQ Low", 36700},
    {L"EQ Mid", 30147},
    {L"EQ High", 26870},
    {L"Cabinet Type", 2, 3},
    {L"FX", 14, 15},
    {L"FX Parameter 1", 7864},
    {L"FX Parameter 2", 27525},
    {nullptr, 0},
    {L"Aid", 2, 5},
    {L"Timing", 0},
    {L"Latch", 0, 1},
    {L"Glissando source", 0, 1},
    {L"Pitchbend 2", 0, 127},
};
constexpr int Tone = 3;
constexpr int ModCoarse = 28;

using TValues = std::vector<std::int32_t>;

TValues ValuesOf(TInstrument& instrument) {
    TValues values;
    for (int i = 0; i < instrument.ParamCount(); ++i)
        values.push_back(instrument.Param(i));
    return values;
}

/// Values that differ from every default.
TValues OtherValues() {
    TValues values;
    // The maximum serves unless it is the default, as for the Fret Level, which gets 1.
    for (const auto& param : Params)
        values.push_back(param.Default == param.Max ? 1 : param.Max);
    return values;
}

// Writes the version and then the values, 32 bits each, in the order of the parameters.
TBytes State(std::int32_t version, std::span<const std::int32_t> values) {
    TByteWriter state;
    state.Write<std::int32_t>(version);
    for (const std::int32_t value : values)
        state.Write<std::int32_t>(value);
    return state.TakeBytes();
}

TEST(InstrumentParameters, HaveTheirNamesDefaultsAndRanges) {
    TProduct product;
    const auto instrument = product.Create();
    EXPECT_EQ(instrument->LongName(), L"TL Riffblade");
    ASSERT_EQ(instrument->ParamCount(), std::ssize(Params));
    for (int i = 0; i < instrument->ParamCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(instrument->Name(TInstrument::ParamNames, i),
                  Params[i].Name ? std::wstring(L"^b^a") + Params[i].Name : L"");
        EXPECT_EQ(instrument->Param(i), Params[i].Default);
        // The flag Set is missing, so this just asks what full scale means: 65536 becomes the
        // parameter's own maximum, such as 6 for the String.
        EXPECT_EQ(instrument->ProcessParam(i, 65536, TInstrument::Scaled), Params[i].Max);
    }
    // 29 is the first index past the table. Such a value comes back as it was, and the name is
    // emptied.
    for (const int outside : {-1, 29, INT_MIN}) {
        EXPECT_EQ(instrument->ProcessParam(outside, 77, 0x31), 77);
        EXPECT_EQ(instrument->Name(TInstrument::ParamNames, outside, "kept"), L"");
        EXPECT_EQ(instrument->Name(TInstrument::ProgramNames, outside, "kept"), L"");
    }
    // For an unknown section the buffer isn't written at all, so the text in it stays.
    EXPECT_EQ(instrument->Name(static_cast<TInstrument::TNameSection>(3), 0, "kept"), L"kept");
    EXPECT_TRUE(product.Host.ParamChanges.empty());
}

TEST(InstrumentParameters, FollowTheEnginesProgram) {
    TProduct product;
    const auto instrument = product.Create();
    EXPECT_EQ(instrument->Name(TInstrument::ProgramNames, 1), L"Glass clean");
    instrument->Dispatch(TInstrument::SelectProgram, 1);
    // Choosing a program in the engine must also change the values that the instrument reports.
    EXPECT_EQ(instrument->Param(0), 0);
    EXPECT_EQ(instrument->Param(Tone), 55705);
}

TEST(InstrumentState, IsAVersionAndTheValues) {
    TProduct product;
    const auto first = product.Create(), second = product.Create();
    const TValues values = OtherValues();
    for (int i = 0; i < first->ParamCount(); ++i)
        first->Automate(i, values[i]);

    EXPECT_EQ(first->SaveState(), State(1, values));
    // The second instance shares the library but not the values, so the restore below has
    // something to change.
    EXPECT_NE(ValuesOf(*second), values);
    second->RestoreState(first->SaveState());
    EXPECT_EQ(ValuesOf(*second), values);
}

TEST(InstrumentState, OldShortAndUnknownOnesChangeOnlyWhatTheyHold) {
    TProduct product;
    const auto instrument = product.Create();
    // Differs from the default 0, so that a later change of this one value can be seen.
    instrument->Automate(ModCoarse, 9);
    TValues expected = ValuesOf(*instrument);
    const TValues other = OtherValues();

    // Nothing at all, too few bytes for a version, and a version that isn't known: none of them
    // may change a value.
    for (const TBytes& useless : {TBytes(), TBytes{0, 0}, State(5, other)}) {
        instrument->RestoreState(useless);
        EXPECT_EQ(ValuesOf(*instrument), expected);
    }

    TBytes cut = State(1, other);
    // Keeps the version, two whole values and one stray byte, 13 bytes in all. The two values are
    // taken and the stray byte is ignored.
    cut.resize(4 + 2 * 4 + 1);
    instrument->RestoreState(cut);
    std::copy_n(other.begin(), 2, expected.begin());
    EXPECT_EQ(ValuesOf(*instrument), expected);

    instrument->RestoreState(State(0, other));
    expected = other;
    // A state of version 0 sets this value to 0, neither keeping the 9 from before nor taking the
    // 127 that the state holds here.
    expected[ModCoarse] = 0;
    EXPECT_EQ(ValuesOf(*instrument), expected);
}

TEST(InstrumentState, SurvivesTheLossOfTheEngineNoticedOrNot) {
    for (const bool noticed : {false, true}) {
        TProduct product;
        const auto instrument = product.Create();
        // The engine runs in a process of its own, which ends here while the instrument lives on.
        Kill(BridgeProcesses().at(0));
        if (noticed) {
            // Without an engine there is no program name to write.
            ASSERT_TRUE(PumpUntil([&] { return instrument->Name(TInstrument::ProgramNames, 1, "kept") == L"kept"; }));
        }
        // When the loss is not yet noticed, this call is the first to meet the dead engine. The
        // values must be stored in either case.
        instrument->RestoreState(State(1, OtherValues()));
        // There is no engine left to supply a program, so the restored values have to stay.
        instrument->Dispatch(TInstrument::SelectProgram, 1);
        EXPECT_EQ(instrument->SaveState(), State(1, OtherValues()));
    }
}

} // namespace
} // namespace rb
