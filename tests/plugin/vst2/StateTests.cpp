/*
 * Pins down the bytes in which TVSTPlugin saves its state, the older layouts that it still loads,
 * and what happens when a record or the plugin fails. Record builds the expected or old bytes by
 * hand, the rig passes them through SaveRestoreState, and Describe shows what arrived in the
 * plugin. In these records a negative first int is a version, -9 being the one written, and a
 * small positive one counts the values that follow. Failures are judged by the message to the
 * host, read by Told, and by WasChanged, which tells whether the plugin was touched.
 */
#include "plugin/vst2/Vst2Rig.h"
#include "runtime/ByteWriter.h"

namespace rb {
namespace {

struct TName {
    std::string_view Text;
};

/// A record written by hand: each field has the width of its type.
template <typename... Fields>
TBytes Record(const Fields&... fields) {
    TByteWriter writer;
    // The type of the argument decides the width, so literals must be typed with care: -9 takes
    // four bytes, std::uint8_t{4} one, NoChunk eight and a TName 25.
    const auto write = [&]<typename Field>(const Field& field) {
        if constexpr (std::is_same_v<Field, TName>)
            writer.WriteTextField(field.Text, 25);
        else
            writer.Write<Field>(field);
    };
    (write(fields), ...);
    return writer.TakeBytes();
}

// The flag bit of poKeepPrograms: the "chunks" plugin saves 13 with the option and 12 without.
constexpr std::uint8_t Keep = 1;
constexpr std::uint8_t NoFlags = 0;
// Eight bytes wide, as the size that follows the marker -2. Records without that marker have the
// size itself there, as an int.
constexpr std::int64_t NoChunk = 0;
constexpr int BankSize = sizeof(vst2_fixture::TBank);
constexpr vst2_fixture::TProgram OldProgram = {"Old", {1, 1, 1}};
constexpr vst2_fixture::TBank OldBank = {OldProgram, FactoryBank[1], FactoryBank[2], FactoryBank[3]};
constexpr TValues Ones = {1, 1, 1};

// Takes the messages out, so each call judges only what was reported since the last one, and fails
// on a second message.
bool Told(TVst2Rig& rig, std::wstring_view start) {
    const TTexts messages = std::exchange(rig.Host.Messages, {});
    return messages.size() == 1 && messages[0].starts_with(start);
}

// Leaves edits in programs 1 and 2 and ends on 2. Without keepPrograms, leaving program 1 undoes
// its edit and the name "Mine" is refused.
void Edit(TVst2Rig& rig, bool keepPrograms) {
    rig.Load().SetOption(poKeepPrograms, keepPrograms);
    rig->SetOption(poLoopPositions, false);
    rig->SelectProgram(1);
    rig->SetParamValue(0, 1, false, false);
    rig->SelectProgram(2);
    rig->SetParamValue(1, 0, false, false);
    std::wstring name = L"Mine";
    rig->SetProgramName(2, name, false);
}

TEST(Vst2State, ASavedStateRestoresAFreshInstance) {
    // The "vst1" plugin saves only its current program, which therefore lands in program 0 of the
    // fresh instance.
    const struct {
        const wchar_t* Kind;
        bool KeepPrograms;
        const char* Expected;
    } cases[] = {
        {L"effect", false, "Clean, Half, *Soft 0.25 0 1, Mute"},
        {L"effect", true, "Clean, Half 1 0.25 0.125, *Mine 0.25 0 1, Mute"},
        {L"chunks", false, "Clean, Half, *Soft 0.25 0 1, Mute"},
        {L"chunks", true, "Clean, Half 1 0.25 0.125, *Mine 0.25 0 1, Mute"},
        {L"vst1", false, "*Soft 0.25 0 1, Half, Soft, Mute"},
        {L"vst1", true, "*Mine 0.25 0 1, Half, Soft, Mute"},
    };
    for (const auto& test : cases) {
        TVst2Rig rig(test.Kind);
        Edit(rig, test.KeepPrograms);
        const std::string before = rig.Describe();
        TMemoryStream stream;
        // The numbers 111 and 222 enclose the state: restoring starts at position 4 and has to
        // stop exactly before the 222.
        stream.WriteValue<std::int32_t>(111);
        rig->SaveRestoreState(stream, true);
        stream.WriteValue<std::int32_t>(222);
        EXPECT_EQ(rig.Describe(), before);

        stream.SetPosition(4);
        rig.Load().SaveRestoreState(stream, false);
        EXPECT_EQ(rig.Describe(), test.Expected) << test.Kind;
        EXPECT_EQ(rig->GetOption(poKeepPrograms), test.KeepPrograms);
        EXPECT_FALSE(rig->GetOption(poLoopPositions));
        EXPECT_EQ(stream.ReadValue<std::int32_t>(), 222);
        EXPECT_EQ(rig.Host.TakeCalls(), TTexts{L"info 1"});
    }
}

TEST(Vst2State, TheRecordHasItsFixedLayout) {
    TVst2Rig effect(L"effect");
    // The record below has 66 bytes: version 4, flags 1, marker 4, size 8, program 4, value count
    // 4, three values 12, name count 4 and one name 25.
    effect.Load().SelectProgram(1);
    EXPECT_EQ(effect.SaveState(),
              Record(-9, std::uint8_t{4}, -2, NoChunk, 1, 3, FactoryBank[1].Values, 1, TName{"Half"}));

    TVst2Rig chunks(L"chunks");
    chunks.Load().SetOption(poKeepPrograms, true);
    EXPECT_EQ(chunks.SaveState(), Record(-9, std::uint8_t{13}, -2, std::int64_t{BankSize}, 0, FactoryBank));

    // Answer sets no data pointer, so even a size of 100 counts as no chunk. The record then holds
    // zero values and, as programs are kept, all four names.
    for (const std::intptr_t size : {0, -1, 100}) {
        chunks.Instead[effGetChunk] = Answer(size);
        EXPECT_EQ(chunks.SaveState(), Record(-9, std::uint8_t{13}, -2, NoChunk, 0, 0, 4, TName{"Clean"}, TName{"Half"},
                                             TName{"Soft"}, TName{"Mute"}));
    }
}

TEST(Vst2State, OldVersionsLoad) {
    // Each case starts on program 3, so a star on Mute means that the record named no program. Of
    // the value counts, 2 fills the start of program 0, 12 fills four programs of three, and 6
    // fits neither, so only its first three are used. Version -7 has one more int, here 999,
    // before the program if the plugin is of the "chunks" kind. Programs -5 and 4 do not exist and
    // end at program 0, and a fifth name is dropped.
    const struct {
        const wchar_t* Kind;
        TBytes State;
        const char* Expected;
    } cases[] = {
        {L"effect", Record(2, 0.f, 0.f), "Clean 0 0 0, Half, Soft, *Mute"},
        {L"effect", Record(12, Ones, Ones, Ones, Ones, 1, TName{"A"}), "A 1 1 1, Half 1 1 1, Soft 1 1 1, *Mute 1 1 1"},
        {L"effect", Record(6, Ones, TValues{}), "Clean 1 1 1, Half, Soft, *Mute"},
        {L"chunks", Record(-1, BankSize, OldBank), "Old 1 1 1, Half, Soft, *Mute"},
        {L"effect", Record(-2, 0, 3, Ones), "Clean 1 1 1, Half, Soft, *Mute"},
        {L"chunks", Record(-2, BankSize, OldBank, 1, 0.f), "Old 0 1 1, Half, Soft, *Mute"},
        {L"chunks", Record(-3, -2, std::int64_t{BankSize}, OldBank), "Old 1 1 1, Half, Soft, *Mute"},
        {L"chunks", Record(-4, 1, BankSize, OldBank), "Old 1 1 1, *Half, Soft, Mute"},
        {L"chunks", Record(-5, BankSize, 2, OldBank), "Old 1 1 1, Half, *Soft, Mute"},
        {L"effect", Record(-5, 0, 3, Ones, 2, TName{"A"}, TName{"B"}, 2), "A 1 1 1, B, *Soft, Mute"},
        {L"chunks", Record(-6, NoFlags, int{sizeof OldProgram}, 1, OldProgram), "Clean, *Old 1 1 1, Soft, Mute"},
        {L"chunks", Record(-6, Keep, BankSize, 1, OldBank), "Old 1 1 1, *Half, Soft, Mute"},
        {L"chunks", Record(-7, NoFlags, 0, 999, 1, 3, Ones), "Clean, *Half 1 1 1, Soft, Mute"},
        {L"effect", Record(-7, NoFlags, 0, 1, 3, Ones, 4, TName{"A"}), "Clean, *A 1 1 1, Soft, Mute"},
        {L"chunks", Record(-8, NoFlags, BankSize, 2, OldBank), "Old 1 1 1, Half, *Soft, Mute"},
        // A negative size other than -3 stands for neither a chunk nor values.
        {L"effect", Record(-5, -1), "Clean, Half, Soft, *Mute"},
        {L"effect", Record(-6, NoFlags, -1, 1), "Clean, *Half, Soft, Mute"},
        {L"effect", Record(-6, NoFlags, -3, 1, 3, Ones), "Clean, *Half 1 1 1, Soft, Mute"},
        // Programs that the plugin does not have.
        {L"effect", Record(-9, NoFlags, 0, -5, 3, Ones), "*Clean 1 1 1, Half, Soft, Mute"},
        {L"effect", Record(-9, Keep, 0, 4, 0, 5, TName{"A"}, TName{"B"}, TName{"C"}, TName{"D"}, TName{"E"}),
         "*A, B, C, D"},
    };
    for (const auto& test : cases) {
        TVst2Rig rig(test.Kind);
        rig.Load().SelectProgram(3);
        rig.RestoreState(test.State);
        EXPECT_EQ(rig.Describe(), test.Expected) << "case " << &test - cases;
        EXPECT_EQ(rig.Host.Messages, TTexts()) << "case " << &test - cases;
    }
}

TEST(Vst2State, AnEmptyOrLaterRecordLeavesProgramAndOptionsAlone) {
    TVst2Rig rig(L"effect");
    rig.Load().SelectProgram(2);
    // Both records are passed over without a message. The Keep flag and program 0 in the one of
    // version -10 must not take effect.
    for (const TBytes& state : {Record(123456), Record(-10, Keep, 0, 0, 3, Ones)}) {
        rig.RestoreState(state);
        EXPECT_EQ(rig.Describe(), "Clean, Half, *Soft, Mute");
        EXPECT_FALSE(rig->GetOption(poKeepPrograms));
    }
    rig.Host.Calls.clear();
    // Updates are held back during a restore, so this one reaches the host only if the skipped
    // restores have ended properly.
    rig.AskHost(audioMasterUpdateDisplay);
    EXPECT_EQ(rig.Host.Calls, TTexts{L"info 7"}) << "still busy";
}

TEST(Vst2State, ACutOrOversizedRecordIsReportedAndChangesNothing) {
    TVst2Rig rig(L"chunks");
    const TBytes whole = (rig.Load(), rig.SaveState());
    // Each of these promises more than it holds, such as four values with three present, or a size
    // or count near the limit of its type. The loop below adds every shorter beginning of a good
    // record, down to no bytes at all.
    std::vector<TBytes> states = {
        Record(-9, NoFlags, -2, INT64_MAX, 0, OldBank),
        Record(-2, BankSize, OldBank),
        Record(-9, NoFlags, 0, 0, MaxInt, Ones),
        Record(-9, Keep, 0, 0, 3, Ones, MaxInt, TName{"A"}),
        Record(4, Ones),
    };
    for (std::size_t size = 0; size < whole.size(); ++size)
        states.emplace_back(whole.begin(), whole.begin() + size);

    rig->SelectProgram(1);
    // Discards the opcodes of SelectProgram, which WasChanged would otherwise blame on the first
    // record.
    rig.TakeOpcodes();
    for (const TBytes& state : states) {
        rig.RestoreState(state);
        EXPECT_TRUE(Told(rig, L"Error|An error occurred reading the state of the plugin \"chunks\".")) << state.size();
        EXPECT_FALSE(rig.WasChanged()) << state.size();
    }
}

TEST(Vst2State, DisplayUpdatesWaitForTheChunkOrTheRestore) {
    TVst2Rig rig(L"chunks");
    rig.Load();
    const auto updateDisplay = [&](TCall& call) {
        // The chunk of a single program comes through this hook as well, and must not announce
        // another update.
        if (call.Index != kVstBankChunk)
            return;
        rig.AskHost(audioMasterUpdateDisplay);
        EXPECT_EQ(rig.Host.Calls, TTexts());
    };
    rig.Before = {{effGetChunk, updateDisplay}, {effSetChunk, updateDisplay}};

    // The update finds another program, and fetches its chunk into the buffer that held the bank's.
    rig.State().Program = 3;
    const TBytes state = rig.SaveState();
    EXPECT_EQ(rig.Host.TakeCalls(), TTexts{L"info 7"});
    EXPECT_EQ(state, Record(-9, std::uint8_t{12}, -2, std::int64_t{BankSize}, 3, FactoryBank));

    // The host hears of the restore first and then, once, of the update that was held back
    // meanwhile.
    rig.RestoreState(state);
    EXPECT_EQ(rig.Host.TakeCalls(), (TTexts{L"info 1", L"info 7"}));
}

TEST(Vst2State, TheUserHearsOfAPluginThatFails) {
    TVst2Rig rig(L"chunks");
    const TBytes state = (rig.Load(), rig.SaveState());
    // Points at real memory but claims 2^40 bytes, so the failure comes from the size and not from
    // the pointer.
    const auto overstate = [](TCall& call) -> std::intptr_t {
        *static_cast<void**>(call.Data) = call.Effect;
        return std::intptr_t{1} << 40;
    };
    // The plus signs turn the function and the lambda into pointers of one type, which the braced
    // list needs.
    for (const std::function<std::intptr_t(TCall&)> failure : {+Crash, +overstate}) {
        rig.Instead = {{effGetChunk, failure}};
        // Only the version and the flags, 4 + 1 bytes, were written before the chunk was asked
        // for.
        EXPECT_EQ(rig.SaveState().size(), 5u);
        EXPECT_TRUE(Told(rig, L"Error|There was an error retrieving the settings from the VST plugin \"chunks\"."));
    }

    rig.Instead = {{effSetChunk, Crash}};
    rig.RestoreState(state);
    EXPECT_TRUE(Told(rig, L"Error|There was an error sending the settings to the vst plugin \"chunks\"."));
    EXPECT_FALSE(rig->GetOption(poKeepPrograms));

    rig.Instead = {{effBeginSetProgram, Crash}};
    rig.RestoreState(Record(3, Ones));
    EXPECT_TRUE(Told(rig, L"Error|There was an error loading the settings for the plugin \"chunks\"."));
}

TEST(Vst2State, AHalfWrittenChunkIsNeverTakenForAWholeOne) {
    struct TFailingStream : TMemoryStream {
        // Short fields pass whole, but a chunk written in one go is cut after 100 bytes.
        std::int64_t Write(const void* buffer, std::int64_t count) override {
            return TMemoryStream::Write(buffer, std::min<std::int64_t>(count, 100));
        }
    } stream;
    TVst2Rig rig(L"chunks");
    rig.Load().SaveRestoreState(stream, true);
    EXPECT_TRUE(Told(rig, L"Error|There was an error writing the settings for the vst plugin \"chunks\"."));

    TBytes withMoreBehind = stream.Bytes();
    // Puts zeros behind the cut chunk, as if the stream went on after the state. A reader that
    // went by the remaining length could take them for the rest of the chunk.
    withMoreBehind.resize(1000);
    rig.TakeOpcodes();
    rig.RestoreState(withMoreBehind);
    EXPECT_TRUE(Told(rig, L"Error|An error occurred reading"));
    EXPECT_FALSE(rig.WasChanged());
}

} // namespace
} // namespace rb
