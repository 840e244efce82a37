/*
 * Checks the catalogue entry that gathers the files of one plugin, from adding and walking them to
 * comparing two entries. Entry() feeds files made by File() through AddFile, which decides the
 * slot of each file and the class that the entry prefers. The tests then query the entry, change
 * its files through callbacks and compare the results.
 */
#include "catalogue/database/PluginPresetInfo.h"

#include <gtest/gtest.h>

namespace rb {
namespace {

using enum TVerifiedAnswer;

// Every file gets the same path, so entries differ only in class, bit size, flags and kind unless
// a test changes more.
TPluginFileInfo File(TPlugClass plugClass, TBitSize bitSize = bit64, TPluginFileScanFlags flags = 0,
                     TPluginKind kind = pkUndetermined) {
    return {
        .FileName = L"C:\\P\\Synth.dll", .PlugClass = plugClass, .Kind = kind, .BitSize = bitSize, .ScanFlags = flags};
}

TPluginPresetInfo Entry(std::initializer_list<TPluginFileInfo> files) {
    TPluginPresetInfo entry;
    for (const TPluginFileInfo& file : files)
        entry.AddFile(file);
    return entry;
}

TEST(PluginEntry, HoldsOneFileForEachSlotAndPrefersTheBestFamily) {
    // VST files have one slot for each bit size, which effect and generator share: a 32-bit effect
    // followed by a 32-bit generator leaves one file, and 32 and 64 bits leave two. DirectX and
    // AudioUnit share a single slot even when their bit sizes differ.
    const struct {
        TPluginPresetInfo Entry;
        int Count;
        // The order of adding does not decide this: native goes before VST3, and VST3 before VST
        // and AudioUnit. A class outside the known ones is counted as a file but never preferred.
        TPlugClass Preferred;
    } cases[] = {
        {Entry({File(pcVSTEffect, bit32), File(pcVSTGenerator, bit32)}), 1, pcVSTGenerator},
        {Entry({File(pcVSTEffect, bit32), File(pcVSTEffect, bit64)}), 2, pcVSTEffect},
        {Entry({File(pcDirectXEffect), File(pcAudioUnitEffect, bit32)}), 1, pcAudioUnitEffect},
        {Entry({File(pcVST3Effect), File(pcNativeEffect, bit32)}), 2, pcNativeEffect},
        {Entry({File(pcVST3Generator), File(pcVSTEffect), File(pcAudioUnitEffect)}), 3, pcVST3Generator},
        {Entry({File(pcDirectXGenerator)}), 1, pcDirectXGenerator},
        {Entry({File(static_cast<TPlugClass>(20), bit64, ScanFlagVerified)}), 1, pcNone},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(test.Entry.FileCount(), test.Count) << test.Preferred;
        EXPECT_EQ(test.Entry.PreferredClass, test.Preferred);
        // Without a preferred class the result is a file with an empty name, so callers have to
        // test the name.
        EXPECT_EQ(test.Entry.GetPreferredFile().FileName.empty(), test.Preferred == pcNone);
        EXPECT_EQ(test.Entry.Name, L"Synth");
    }
}

TEST(PluginEntry, KindAndBitSizeAreKnownOnlyOnceVerified) {
    const struct {
        TPluginFileInfo File;
        // Once a file is verified, a definite kind outweighs its class, so an effect class with
        // pkSynth counts as a generator. With an undetermined kind the class decides.
        TVerifiedAnswer Effect, Generator, Bits32;
    } cases[] = {
        {File(pcVSTEffect, bitUnknown), NotVerified, NotVerified, NotVerified},
        {File(pcVSTEffect, bit32, ScanFlagVerified), Yes, No, Yes},
        {File(pcVSTEffect, bit64, ScanFlagVerified, pkSynth), No, Yes, No},
        {File(pcVST3Generator, bit64, ScanFlagVerified), No, Yes, No},
    };
    for (const auto& test : cases) {
        const TPluginPresetInfo entry = Entry({test.File});
        EXPECT_EQ(std::tuple(entry.EffectState(), entry.GeneratorState(), entry.BitSizeState(bit32)),
                  std::tuple(test.Effect, test.Generator, test.Bits32))
            << &test - cases;
    }
}

TEST(PluginEntry, LabelsLeaveOutFailedFiles) {
    const auto labels = [](const TPluginPresetInfo& entry, bool compact) {
        const TPluginLabels texts = entry.GetLabels(compact);
        return texts.Formats + L'|' + texts.Kind + L'|' + texts.Bits;
    };
    // Neither file is verified, so the compact kind is a question mark. A failed file, as in the
    // next case, adds nothing to the formats, the kind or the bits.
    EXPECT_EQ(labels(Entry({File(pcVSTEffect, bit32), File(pcVST3Effect)}), true), L"VST+VST3|?|32+64");
    EXPECT_EQ(
        labels(Entry({File(pcVSTEffect, bit32, ScanFlagFailed), File(pcVST3Generator, bit64, ScanFlagVerified)}), true),
        L"VST3|Synth|64");
    EXPECT_EQ(labels(Entry({File(pcNativeGenerator), File(pcVSTEffect)}), false), L"TL + VST|Effect|64");
}

TEST(PluginEntry, WalksCanChangeFindAndRemoveFiles) {
    TPluginPresetInfo entry = Entry({File(pcVST3Effect), File(pcVSTEffect), File(pcVSTEffect, bit32)});
    // The walk follows the slots and not the order of adding: 32-bit VST is 0, 64-bit VST is 1 and
    // VST3 is 2. The change made at the stopping index still counts, so only VST3 keeps its long
    // name.
    entry.UpdateFiles([](int index, TPluginFileInfo& file, bool& stop) {
        file.FileName = std::to_wstring(index);
        stop = index == 1;
    });
    // GetFileName is content with the family, so it finds the effect for a generator, while
    // HasFile wants the exact class.
    EXPECT_EQ(entry.GetFileName(pcVSTGenerator, bit64), L"1");
    EXPECT_FALSE(entry.HasFile(pcVSTGenerator, bit64));
    EXPECT_EQ(entry.FindFileEx([](const std::wstring& name) { return name.size() > 1; })->PlugClass, pcVST3Effect);
    EXPECT_FALSE(entry.GetFileByIndex(3));
    EXPECT_TRUE(entry.HasUsableFile() && !entry.HasNewFile());

    // The callback may also change the files that stay, so the remaining 32-bit file carries the
    // new flags.
    entry.RemoveFilesWhere([](TPluginFileInfo& file) {
        file.ScanFlags = ScanFlagFailed | ScanFlagNew;
        return file.BitSize == bit64;
    });
    EXPECT_EQ(entry.FileCount(), 1);
    // The preferred class stays VST3 after that file has gone, so it is no proof that the entry
    // still holds such a file.
    EXPECT_EQ(entry.PreferredClass, pcVST3Effect);
    EXPECT_TRUE(!entry.HasUsableFile() && entry.HasNewFile());
}

TEST(PluginEntry, FilesMatchInWhatTheMaskNames) {
    const TPluginFileInfo file = File(pcVSTEffect);
    TPluginFileInfo other = File(pcVSTGenerator);
    // Paths are compared without regard to case, and effect and generator count as one family.
    other.FileName = L"c:\\p\\SYNTH.DLL";
    other.UniqueID = 5;
    EXPECT_TRUE(file.Matches(other, MatchFamily | MatchFileName | MatchBitSize | MatchName));
    EXPECT_FALSE(file.Matches(other, MatchIDs));

    // Extra files on the right do not matter, but an extra one on the left does, even with an
    // empty mask. Two empty entries are not the same.
    EXPECT_TRUE(Entry({file}).SameFilesAs(Entry({other, File(pcVST3Effect)}), MatchFileName));
    EXPECT_FALSE(Entry({file}).SameFilesAs(Entry({other}), MatchIDs));
    EXPECT_FALSE(Entry({file, File(pcVST3Effect)}).SameFilesAs(Entry({other}), 0));
    EXPECT_FALSE(Entry({}).SameFilesAs(Entry({}), 0));
}

} // namespace
} // namespace rb
