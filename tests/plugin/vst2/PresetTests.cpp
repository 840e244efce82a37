/*
 * Checks that programs and banks survive a trip through files, what the bytes of those files are,
 * and which files are refused. The helpers save to and load from memory; Describe marks the
 * current program with a star and gives values where a program differs from the factory bank, so
 * one text shows the whole state. A refused file must leave the plugin unchanged.
 */
#include "plugin/state/BStream.h"
#include "plugin/state/Fxb.h"
#include "plugin/state/PresetBuilder.h"
#include "plugin/vst2/VSTPresetFakeComponent.h"
#include "plugin/vst2/Vst2Rig.h"

namespace rb {
namespace {

using namespace std::string_literals;
using vst2_fixture::UniqueID;

TBytes Save(TVst2Rig& rig, bool bank) {
    TMemoryStream stream;
    rig->SaveCubasePreset(stream, bank);
    return stream.Bytes();
}

void Load(TVst2Rig& rig, const TBytes& file) {
    TMemoryStream stream(file);
    rig.TakeOpcodes();
    rig->LoadCubasePreset(stream);
}

TFxbRecord Program(std::wstring name, std::vector<float> values, std::int32_t pluginID = UniqueID) {
    return {.PluginID = pluginID, .Name = std::move(name), .Params = std::move(values)};
}

TEST(Vst2Presets, ProgramAndBankFilesRestoreAFreshInstance) {
    for (const wchar_t* kind : {L"effect", L"chunks", L"vst1"}) {
        TVst2Rig rig(kind);
        rig.Load().SelectProgram(2);
        rig.Values(1)[0] = 1;
        rig.Values(2)[1] = 0;
        const TBytes program = Save(rig, false);
        const TBytes bank = Save(rig, true);
        EXPECT_EQ(rig->GetCurrentProgram(), 2);

        // A program file goes to the current program: saved from slot 2, it lands in slot 3 here
        // and leaves slot 2 as the factory made it.
        rig.Load().SelectProgram(3);
        Load(rig, program);
        rig->SelectProgram(0);
        EXPECT_EQ(rig.Describe(), "*Clean, Half, Soft, Soft 0.25 0 1") << kind;

        rig.Load().SetOption(poKeepPrograms, true);
        Load(rig, bank);
        rig->SelectProgram(1);
        EXPECT_EQ(rig.Describe(), "Clean, *Half 1 0.25 0.125, Soft 0.25 0 1, Mute") << kind;
    }
}

TEST(Vst2Presets, FilesHaveThePublishedLayout) {
    const auto head = [](const TBytes& file, std::size_t size) {
        return std::string(file.begin(), file.begin() + size);
    };
    TVst2Rig rig(L"effect");
    rig.Load();
    const TBytes program = Save(rig, false);
    // The size field leaves out the first 8 bytes: 0x3C is 60, and the file has 28 of header, 28
    // of name and 3 floats, 68 in all. Numbers are big-endian, so 1.0 is 3F 80 00 00.
    EXPECT_EQ(head(program, program.size()), "CcnK\0\0\0\x3C"
                                             "FxCk\0\0\0\1Fixt\0\0\0\7\0\0\0\3Clean"s +
                                                 std::string(23, '\0') + "\x3F\x80\0\0\x3F\0\0\0\0\0\0\0"s);
    const TBytes bank = Save(rig, true);
    EXPECT_EQ(head(bank, 28), "CcnK\0\0\x01\xA4"
                              "FxBk\0\0\0\1Fixt\0\0\0\7\0\0\0\4"s);
    // After 156 bytes, 28 of header and 128 more, whole program files follow, so the bank takes
    // 156 + 4 * 68 or 428 bytes, which is 0x1A4 plus 8.
    EXPECT_TRUE(std::ranges::equal(std::span(bank).subspan(156, 68), program));
    EXPECT_EQ(bank.size(), 156u + 4 * 68);

    TVst2Rig chunks(L"chunks");
    chunks.Load();
    EXPECT_EQ(head(Save(chunks, false), 60), "CcnK\0\0\0\x80"
                                             "FPCh\0\0\0\1Fixt\0\0\0\7\0\0\0\1Clean"s +
                                                 std::string(26, '\0') + "\x4C");
    EXPECT_EQ(head(Save(chunks, true), 160), "CcnK\0\0\x01\xC8"
                                             "FBCh\0\0\0\1Fixt\0\0\0\7\0\0\0\4"s +
                                                 std::string(130, '\0') + "\x01\x30");
}

TEST(Vst2Presets, TheReaderSkipsJunkAndTakesTheRestForAnOpenChunkSize) {
    const TFxbRecord record{.Kind = TFxbKind::ProgramChunk, .Name = L"Caf\u00E9", .Chunk = {1, 2, 3}};
    TBytes file = WriteFxbChunks({&record, 1});
    // Clears the low byte of the chunk's length, turning 3 into 0, which the reader takes as open:
    // the chunk runs to the end of the file.
    file[59] = 0;
    // Holds a magic of its own with an unknown kind after it, so finding the magic alone is not
    // enough to start a record.
    const std::string_view junk = "RIFFCcnK1234Whatjunk";
    file.insert(file.begin(), junk.begin(), junk.end());
    EXPECT_EQ(ReadFxbChunks(file), std::vector{record});
}

TEST(Vst2Presets, AFileForAnotherPluginLoadsNothingAndOneWithoutIDAsksFirst) {
    TVst2Rig rig(L"effect");
    rig.Load();
    // A wrong ID, no ID, and a chunk for a plugin that doesn't use chunks. Only the second asks,
    // and with no yes given it is refused like the others.
    const TFxbRecord refused[] = {Program(L"Other", {0, 0, 0}, 77),
                                  Program(L"Unsure", {0, 0, 0}, 0),
                                  {.Kind = TFxbKind::BankChunk, .PluginID = UniqueID, .Chunk = {1}}};
    for (const TFxbRecord& record : refused) {
        Load(rig, WriteFxbChunks({&record, 1}));
        EXPECT_EQ(rig.Host.TakeCalls(), TTexts{L"hint ^eThis preset is not for this plugin"});
        EXPECT_FALSE(rig.WasChanged());
    }
    EXPECT_EQ(rig.Host.Messages, TTexts{L"This preset has an invalid ID. Do you want to try to load it anyway?"});

    rig.Host.MessageAnswer = IDYES;
    Load(rig, WriteFxbChunks({&refused[1], 1}));
    EXPECT_EQ(rig.Describe(), "*Unsure 0 0 0, Half, Soft, Mute");
    EXPECT_EQ(rig.Host.TakeCalls(), (TTexts{L"automate 0 0", L"automate 1 0", L"automate 2 0", L"info 1"}));
}

TEST(Vst2Presets, SurplusProgramsAndValuesAreDropped) {
    TVst2Rig rig(L"effect");
    rig.Load().SelectProgram(1);
    // Five programs for four slots: E is dropped, as is the fourth value of B, while A keeps 0.5
    // and 0 where the file gives no values. The current program stays 1.
    const TFxbRecord bank[] = {{.Kind = TFxbKind::Bank, .PluginID = UniqueID, .ProgramCount = 5},
                               Program(L"A", {0}),
                               Program(L"B", {1, 1, 1, 0}),
                               Program(L"C", {}),
                               Program(L"D", {}),
                               Program(L"E", {1, 1, 1})};
    Load(rig, WriteFxbChunks(bank));
    EXPECT_EQ(rig.Describe(), "A 0 0.5 0, *B 1 1 1, C, D");
}

TEST(Vst2Presets, ACutOrOversizedFileIsReportedAndChangesNothing) {
    for (const wchar_t* kind : {L"effect", L"chunks"}) {
        TVst2Rig rig(kind);
        rig.Load();
        std::vector<TBytes> files;
        for (const TBytes& whole : {Save(rig, false), Save(rig, true)}) {
            // Starts at 4, the first length that has the whole magic, and tries every cut from
            // there up to one byte short.
            for (std::size_t size = 4; size < whole.size(); ++size)
                files.emplace_back(whole.begin(), whole.begin() + size);
        }
        // The place of the top byte of the chunk length or of the parameter count, both
        // big-endian: 0x7F makes the number huge and 0xFF negative.
        const std::size_t countPlace = rig->Effect().HasFlag(effFlagsProgramChunks) ? 56 : 24;
        for (const std::uint8_t highByte : {0x7F, 0xFF})
            files.emplace_back(Save(rig, false))[countPlace] = highByte;

        for (const TBytes& file : files) {
            Load(rig, file);
            EXPECT_EQ(std::exchange(rig.Host.Messages, {}).size(), 1u) << kind << file.size();
            EXPECT_FALSE(rig.WasChanged()) << kind << file.size();
        }
    }
}

TEST(Vst2Presets, AVst3PresetLoadsUnderTheDerivedOrTheReportedClassID) {
    vst2_fixture::TBank bank = FactoryBank;
    bank[1] = {"New", {1, 1, 1}};
    const std::string_view chunk(reinterpret_cast<const char*>(&bank), sizeof bank);
    TMemoryStream derived(BuildVstPreset("565354466978746368756E6B73000000", {{"Comp", chunk}}));
    TMemoryStream reported(BuildVstPreset("00000001000000000000000000000002", {{"Comp", chunk}}));

    TVst2Rig rig(L"some chunks");
    // The name is answered in capitals, although the derived ID was made from it in lower case, so
    // its case must not matter.
    rig.Instead[effGetEffectName] = AnswerText("CHUNKS");
    rig.Load().LoadVstPreset(reported);
    EXPECT_EQ(rig.Describe(), "*Clean, Half, Soft, Mute");
    rig->LoadVstPreset(derived);
    EXPECT_EQ(rig.Describe(), "*Clean, New 1 1 1, Soft, Mute");

    // Reports the ID for which the other file was refused above; that file now loads.
    rig.Instead[effVendorSpecific] = [](TCall& call) {
        *static_cast<TUID*>(call.Data) = MakeTUID(1, 0, 0, 2);
        return call.Index == FourCC("stCa") && call.Value == FourCC("FUID");
    };
    rig.Load().LoadVstPreset(reported);
    EXPECT_EQ(rig.Describe(), "*Clean, New 1 1 1, Soft, Mute");

    TMemoryStream written;
    TVSTPresetFakeComponent component(rig->Effect(), {});
    // The component writes the plugin's bank as it is, with no header before it, so the bytes
    // equal the chunk loaded above.
    EXPECT_EQ(component.GetState(MakeVst3Object<TBStream>(&written, 0, 0, false).Get()), kResultOk);
    EXPECT_TRUE(std::ranges::equal(written.Bytes(), BytesOf(bank)));
}

} // namespace
} // namespace rb
