/*
 * Checks how plugin descriptions are parsed and written, how the preset list joins, names and
 * stores its entries, and how a file is written over an existing one. The parsing tests feed
 * literal text through two small helpers and compare the lines or file records that come out. The
 * list tests share a fixture with a temporary database folder: they fill the list by loading, by
 * adding found files or by pushing entries directly. Those that store write into a staged folder,
 * commit it and only then read the results back from the installed folder.
 */
#include "catalogue/database/FileReplacing.h"
#include "catalogue/database/NfoLines.h"
#include "catalogue/database/PluginPresetList.h"
#include "catalogue/database/PresetNfoLayout.h"
#include "catalogue/database/StagedFolder.h"
#include "runtime/Exceptions.h"
#include "runtime/Files.h"
#include "runtime/Text.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace rb {
namespace {

using TTexts = std::vector<std::wstring>;

// The text is viewed as raw bytes without a copy, and its length rather than a terminating zero
// marks the end.
TNfoLines LinesOf(std::string_view text) {
    TNfoLines lines;
    lines.Parse(TByteSpan(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    return lines;
}

TPresetDescription DescriptionOf(std::string_view text) {
    return ParsePresetNfo(TByteSpan(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

TEST(DescriptionFile, KeysIgnoreCaseCommentsAndEmptyValues) {
    const TNfoLines lines = LinesOf("'Size=1\r\nNAME=Big\r\nvendor=\r\nvendor=Korvell\r\nflag=\r\n");
    EXPECT_EQ(lines.ReadString(L"name"), L"Big");
    EXPECT_EQ(lines.ReadInt(L"size", 7), 7) << "a comment is never read";
    EXPECT_EQ(lines.ReadString(L"Vendor"), L"Korvell") << "an empty value gives way to a later line";

    // A line whose only "=" ends it has no key, so replacing appends.
    TNfoLines replaced = lines;
    // Replacing finds a key whatever its case and rewrites the line where it stands, with the key
    // as the caller spells it: the second line NAME=Big becomes name=Small. A key that is not
    // found gets a new line at the end.
    replaced.WriteMode = TNfoWriteMode::Replace;
    replaced.PutValue(L"flag", L"1");
    replaced.PutValue(L"name", L"Small");
    EXPECT_EQ(replaced.Lines(),
              (TTexts{L"'Size=1", L"name=Small", L"vendor=", L"vendor=Korvell", L"flag=", L"flag=1"}));

    TNfoLines written;
    // A zero number leaves no line at all, whereas flags that come to zero after masking are still
    // written, as new=0 shows.
    written.WriteFloat(L"none", 0.0);
    // A floating-point value is stored as the decimal form of its 64-bit pattern: 1.0 is
    // 0x3FF0000000000000, which is 4607182418800017408. Reading it back must undo exactly this,
    // not parse a decimal fraction.
    written.WriteFloat(L"date", 1.0);
    written.WriteScanFlags(L"new", ScanFlagNew, ScanFlagVerified);
    written.WriteScanFlags(L"all", ScanFlagVerified | ScanFlagFailed | ScanFlagKept | ScanFlagNew);
    EXPECT_EQ(written.Lines(), (TTexts{L"date=4607182418800017408", L"new=0", L"all=19"}));
    EXPECT_EQ(LinesOf("date=4607182418800017408").ReadFloat(L"date"), 1.0);
}

// In version 2 a file without a class is dropped, so two announced files give one, and a missing
// bit size means 32. The huge count must end with the files actually described. Text without a
// version uses the older keys: Amp.dll also yields Amp_x64.dll as its 64-bit partner, and a VST 3
// path turns class 4 into 8. Version 3 gives no files.
TEST(DescriptionFile, VersionsGiveTheirFilesAndACountIsBoundedByTheFile) {
    const struct {
        std::string_view Text;
        TTexts Files; ///< Path, class and bit size of each.
    } cases[] = {
        {"fileversion=2\r\nps_files=2\r\nps_file_filename_0=C:\\A.dll\r\nps_file_plugclass_0=4\r\n"
         "ps_file_bitsize_0=64\r\nps_file_filename_1=C:\\B.dll\r\n",
         {L"C:\\A.dll 4 64"}},
        {"fileversion=2\r\nps_files=2000000000\r\nps_file_filename_0=C:\\A.dll\r\nps_file_plugclass_0=0\r\n",
         {L"C:\\A.dll 0 32"}},
        {"ps_plugclass=3\r\nps_scanflags=9\r\nps_pluginfilename_tl=C:\\Amp\\Amp.dll\r\n",
         {L"C:\\Amp\\Amp.dll 3 32", L"C:\\Amp\\Amp_x64.dll 3 64"}},
        {"ps_plugclass=4\r\nps_pluginfilename_vst_64=C:\\S.dll\r\nps_pluginfilename_vst3_32=C:\\S.vst3\r\n",
         {L"C:\\S.dll 4 64", L"C:\\S.vst3 8 32"}},
        {"fileversion=3\r\nps_files=1\r\nps_file_filename_0=C:\\A.dll\r\nps_file_plugclass_0=0\r\n", {}},
    };
    for (const auto& test : cases) {
        TTexts files;
        // Looping over a data member of the returned temporary is valid because the range
        // reference keeps the whole description alive until the loop ends.
        for (const TPluginFileInfo& file : DescriptionOf(test.Text).Files)
            files.push_back(file.FileName + L' ' + std::to_wstring(file.PlugClass) + L' ' +
                            (file.BitSize == bit64 ? L"64" : L"32"));
        EXPECT_EQ(files, test.Files) << test.Text;
    }
}

/// A database folder with its "Installed\" folder, for the list's own routines.
class PresetList : public testing::Test {
protected:
    // The folders end in a backslash because the tests, such as those reading stored descriptions,
    // append relative names to them directly.
    PresetList() {
        List.DatabaseFolder = Database.Path();
        List.InstalledFolder = Database.Path(L"Installed\\");
        List.HostFolder = L"C:\\Host\\";
    }

    // Name, base name and unique ID are the same for each file made here, so files differ only in
    // path, class, bit size and flags. That makes them look like one plugin to the joining code.
    static TPluginFileInfo Vst2File(std::wstring_view path, TPlugClass plugClass, TPluginFileScanFlags flags) {
        return {.Name = L"Synth",
                .FileName = std::wstring(path),
                .PlugClass = plugClass,
                .BitSize = bit64,
                .UniqueID = 1234,
                .BaseName = L"Synth",
                .ScanFlags = flags};
    }

    TTempFolder Database;
    TPluginPresetList List;
};

// Four descriptions are written and one entry is expected. The invalid GUID costs Bad.nfo its
// place without stopping the load, and neither the second copy of Good in the New folder nor
// Other.nfo may add an entry.
TEST_F(PresetList, AMalformedFileIsPassedOverAndTheRestLoadsWithItsBaseNames) {
    constexpr std::string_view Good = "fileversion=2\r\nps_name=Good\r\nps_files=1\r\n"
                                      "ps_file_filename_0=%TLPath%\\Plugins\\Good_x64.dll\r\nps_file_plugclass_0=0\r\n";
    Database.Write(L"Installed\\Effects\\VST\\Good.nfo", Good);
    Database.Write(L"Installed\\Effects\\VST\\Bad.nfo", "fileversion=2\r\nps_name=Bad\r\nps_files=1\r\n"
                                                        "ps_file_filename_0=C:\\Bad.dll\r\nps_file_plugclass_0=0\r\n"
                                                        "ps_file_guid_0={not a guid}\r\n");
    Database.Write(L"Installed\\Effects\\New\\Good.nfo", Good);
    Database.Write(L"Installed\\Effects\\Renew\\Other.nfo",
                   "ps_name=Other\r\nps_pluginfilename_vst_64=C:\\Other.dll\r\n");

    List.LoadExistingPresets(true);
    ASSERT_EQ(List.Entries.size(), 1u);
    const TPluginFileInfo file = List.Entries[0].GetPreferredFile();
    // The placeholder becomes the host folder in lower case, and the backslash that ends the
    // folder and the one that follows the placeholder merge into one.
    EXPECT_EQ(file.FileName, L"c:\\host\\Plugins\\Good_x64.dll");
    EXPECT_EQ(file.BaseName, L"Good") << "so that a rescan finds the file in this entry";
}

TEST_F(PresetList, AFoundFileJoinsByItsSlotAndNeverDuplicatesAStoredOne) {
    const TPluginFileInfo verified = Vst2File(L"C:\\VST\\Synth_x64.dll", pcVSTGenerator, ScanFlagVerified);
    List.AddFoundFile(verified, 0x03);

    // The effect variant of the same file shares the generator's slot, and does not replace what was verified there.
    List.AddFoundFile(Vst2File(L"C:\\VST\\Synth_x64.dll", pcVSTEffect, 0), 0x03);
    ASSERT_EQ(List.Entries.size(), 1u);
    // Comparing the whole record shows that class and scan flags also stayed as they were: the
    // unverified effect variant left no trace.
    EXPECT_EQ(List.Entries[0].GetPreferredFile(), verified);

    // A second entry of the plugin with another file in that slot does not make the match found in the first one void.
    TPluginPresetInfo other;
    other.AddFile(Vst2File(L"D:\\Copy\\Synth_x64.dll", pcVSTGenerator, ScanFlagVerified));
    // The entry is pushed directly because AddFoundFile might join it to the first one, and the
    // case needs two entries of the same plugin.
    List.Entries.push_back(other);
    List.AddFoundFile(verified, 0x03);
    EXPECT_EQ(List.Entries.size(), 2u);

    // A 32-bit file joins across bit sizes only when the combine flags allow it, since the format does not.
    TPluginFileInfo file32 = Vst2File(L"C:\\VST\\Synth.dll", pcVSTGenerator, ScanFlagVerified);
    file32.BitSize = bit32;
    // The two calls differ only in bit 0x01. Without it the 32-bit file opens a third entry; with
    // it the file joins the first entry, although the third already holds it, and the count stays
    // at three.
    List.AddFoundFile(file32, 0x02);
    EXPECT_EQ(List.Entries.size(), 3u);
    List.AddFoundFile(file32, 0x03);
    EXPECT_EQ(List.Entries.size(), 3u);
    EXPECT_TRUE(List.Entries[0].HasFile(pcVSTGenerator, bit32));
}

// The three entries hold the same file, so only the stored name decides. A mark is recognised even
// with a number behind it, as in "Synth [64bit]_2". The unmarked name is rebuilt from the file:
// Synth_x64.dll gives "Synth_x64 [64bit]".
TEST_F(PresetList, AStoredNameMarkedAs64BitIsNotMarkedAgain) {
    for (const std::wstring_view name : {L"Synth [64bit]", L"Synth [64bit]_2", L"Synth"}) {
        TPluginPresetInfo entry;
        entry.AddFile(Vst2File(L"C:\\VST\\Synth_x64.dll", pcVSTGenerator, ScanFlagVerified));
        entry.Name = name;
        List.Entries.push_back(entry);
    }
    List.CleanUpNames();
    TTexts names;
    for (const TPluginPresetInfo& entry : List.Entries)
        names.push_back(entry.Name);
    EXPECT_EQ(names, (TTexts{L"Synth [64bit]", L"Synth [64bit]_2", L"Synth_x64 [64bit]"}));
}

TEST_F(PresetList, ANameIsFreeOnlyWhenNeitherItsPresetNorItsDescriptionIsTaken) {
    // The first entry failed, so it gets a description file but no preset.
    TPluginPresetInfo failed;
    failed.AddFile(Vst2File(L"C:\\VST\\Broken_x64.dll", pcVSTEffect, ScanFlagFailed));
    TPluginPresetInfo verified;
    verified.AddFile(Vst2File(L"C:\\VST\\Working_x64.dll", pcVSTEffect, ScanFlagVerified));
    // Both entries have the same class, so they compete for one name in one folder. The list
    // receives copies, which is why the stored name is later read from List.Entries and not from
    // these locals.
    for (TPluginPresetInfo* entry : {&failed, &verified}) {
        entry->Name = L"Same";
        List.Entries.push_back(*entry);
    }

    TStagedFolder installed(List.InstalledFolder);
    List.StoreAllPresets(installed);
    installed.Commit();
    EXPECT_FALSE(FileExists(List.InstalledFolder + L"Effects\\VST\\Same.tss"));
    TNfoLines description;
    // The path inside Same.nfo tells which entry owns the name: the failed one, which came first.
    // The verified entry then falls back to its file's name for preset and description alike, so
    // the pair stays together.
    description.Parse(ReadAllBytes(List.InstalledFolder + L"Effects\\VST\\Same.nfo"));
    EXPECT_EQ(description.ReadString(L"ps_file_filename_0"), L"C:\\VST\\Broken_x64.dll");
    EXPECT_TRUE(FileExists(List.InstalledFolder + L"Effects\\VST\\Working_x64.tss"));
    EXPECT_TRUE(FileExists(List.InstalledFolder + L"Effects\\VST\\Working_x64.nfo"));
    // The entry must record the final location under the installed folder, not a path inside the
    // staging area.
    EXPECT_EQ(List.Entries[1].PresetFileName, List.InstalledFolder + L"Effects\\VST\\Working_x64.tss");
}

TEST_F(PresetList, NewPluginsOfOneNameInTwoClassFoldersEachGetACopyInNew) {
    // A plugin built as both VST 2 and VST 3, whose editions did not join: its names clash only in "New\".
    for (const auto& [path, plugClass] :
         {std::pair(L"C:\\VST\\Synth_x64.dll", pcVSTGenerator), std::pair(L"C:\\VST3\\Synth.vst3", pcVST3Generator)}) {
        TPluginPresetInfo entry;
        entry.AddFile(Vst2File(path, plugClass, ScanFlagVerified | ScanFlagNew));
        entry.Name = L"Synth";
        List.Entries.push_back(entry);
    }

    TStagedFolder installed(List.InstalledFolder);
    List.StoreAllPresets(installed);
    installed.Commit();
    // Reads back the plugin path in a stored description, which identifies the entry that wrote it
    // even where the file names are alike.
    const auto storedFile = [this](std::wstring_view description) {
        TNfoLines lines;
        lines.Parse(ReadAllBytes(List.InstalledFolder + L"Generators\\" + std::wstring(description)));
        return lines.ReadString(L"ps_file_filename_0");
    };
    EXPECT_EQ(storedFile(L"VST\\Synth.nfo"), L"C:\\VST\\Synth_x64.dll");
    EXPECT_EQ(storedFile(L"VST3\\Synth.nfo"), L"C:\\VST3\\Synth.vst3");
    EXPECT_EQ(storedFile(L"New\\Synth.nfo"), L"C:\\VST\\Synth_x64.dll");
    EXPECT_EQ(storedFile(L"New\\Synth_2.nfo"), L"C:\\VST3\\Synth.vst3");
    // The number is added to the file name only; the preset in the New folder stays byte for byte
    // the one in the class folder.
    EXPECT_EQ(ReadAllBytes(List.InstalledFolder + L"Generators\\New\\Synth_2.tss"),
              ReadAllBytes(List.InstalledFolder + L"Generators\\VST3\\Synth.tss"));
    // The entry itself keeps the name in its class folder.
    EXPECT_EQ(List.Entries[1].PresetFileName, List.InstalledFolder + L"Generators\\VST3\\Synth.tss");
}

TEST(FileReplacing, AFileIsWrittenOverWhateverItsAttributesAndHiddenOnRequest) {
    const TTempFolder folder;
    const auto text = [](std::string_view bytes) {
        return TByteSpan(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    };
    const auto hidden = [](const std::wstring& path) {
        return (GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_HIDDEN) != 0;
    };
    // Pairs a writing function with whether the file must be hidden afterwards. For the plain
    // writer the hidden attribute is left unchecked.
    struct TWriter {
        void (*Write)(const std::wstring&, TByteSpan);
        bool Hides;
    };
    // Each new file is shorter than the one it replaces, so that a file that was not truncated shows its old tail.
    for (const DWORD attributes : {FILE_ATTRIBUTE_NORMAL, FILE_ATTRIBUTE_HIDDEN, FILE_ATTRIBUTE_READONLY,
                                   FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY}) {
        for (const TWriter writer : {TWriter{WriteFileOver, false}, TWriter{WriteHiddenFileOver, true}}) {
            const std::wstring path = folder.Path(L"file.nfo");
            WriteHiddenFileOver(path, text("the longer old file"));
            EXPECT_TRUE(hidden(path));
            // This replaces the attributes as a whole, so the hidden one set by the preceding
            // write remains only where the case includes it.
            SetFileAttributesW(path.c_str(), attributes);
            writer.Write(path, text("short"));
            EXPECT_EQ(ReadAllBytes(path), TBytes(text("short").begin(), text("short").end()))
                << attributes << " hidden writer " << writer.Hides;
            if (writer.Hides) {
                EXPECT_TRUE(hidden(path)) << attributes;
            }
            // Windows refuses to delete a read-only file, so the attributes are reset first.
            // Otherwise the old file would still be there in the next round.
            SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileW(path.c_str());
        }
    }
    // A missing parent folder is not created; it raises the creation error, distinct from the
    // write error expected below.
    EXPECT_THROW(WriteFileOver(folder.Path(L"missing\\file.nfo"), text("x")), EFCreateError);

    // Bytes that cannot be read make the write itself fail, after the file was created.
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    // The page is committed but may not be read, so the system call that writes from it reports an
    // error. The span is only formed here, and its 16 bytes lie within the page.
    void* const unreadable = VirtualAlloc(nullptr, system.dwPageSize, MEM_RESERVE | MEM_COMMIT, PAGE_NOACCESS);
    ASSERT_NE(unreadable, nullptr);
    // A try block is used instead of EXPECT_THROW because the message must name the file.
    // ADD_FAILURE does not leave the test, so the page is released below in that case too.
    try {
        WriteFileOver(folder.Path(L"unwritten.nfo"), TByteSpan(static_cast<const std::uint8_t*>(unreadable), 16));
        ADD_FAILURE() << "the write did not fail";
    } catch (const EWriteError& error) {
        EXPECT_NE(error.Message().find(L"unwritten.nfo"), std::wstring::npos) << ToUtf8(error.Message());
    }
    VirtualFree(unreadable, 0, MEM_RELEASE);
}

} // namespace
} // namespace rb
