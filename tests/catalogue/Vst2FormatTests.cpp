/*
 * Checks the built-in VST 2 format against real files: its registration, the file search beneath
 * it, the details it reads from each library, how it compares files and where it looks for them.
 * The tests build small folder trees in a temporary folder, mixing a real 64-bit plugin with files
 * that are no libraries at all. Some steps depend on the ones before them, such as the registry
 * values that are replaced one by one and the search that goes on from the last place found.
 */
#include "catalogue/formats/PluginFiles.h"
#include "catalogue/formats/PluginFormatVST2.h"
#include "foundation/Files.h"
#include "runtime/Handles.h"
#include "support/PrivateRegistry.h"
#include "support/RecordingHost.h"
#include "support/TestFiles.h"
#include "support/UnixLink.h"

#include <gtest/gtest.h>

namespace rb {
namespace {

TEST(PluginFormats, TheBuiltInFormatIsRegisteredAndKeepsItsID) {
    TPluginFormat* format = PluginFormats().FindByPluginType(pcVSTGenerator);
    ASSERT_TRUE(format);
    EXPECT_EQ(std::tuple(format->Name, format->FormatID, format->Flags), std::tuple(L"VST", 0, 0xF3));
    // A second format with the same ID is refused, and the registered one stays, so pointers to it
    // remain valid.
    EXPECT_FALSE(PluginFormats().Add(std::make_unique<TPluginFormatVST2>()));
    EXPECT_EQ(PluginFormats().FindByID(0), format);
    EXPECT_EQ(PluginFormats().FindByPluginType(pcDirectXEffect), nullptr);
    EXPECT_EQ(PluginFormats().FindByPluginType(pcNone), nullptr);

    TPluginLoadInfo info;
    info.SetFileName(FixturePath(L"vst2_plugin.dll"));
    EXPECT_TRUE(format->CreatePlugin(nullptr, info, TestAudioSettings)->IsValid);
}

TEST(SearchFiles, OptionsChooseWhatIsListedAndHow) {
    const TTempFolder folder;
    // Only the name with a leading dot gets the hidden attribute, so it appears only when
    // ScanHidden is set.
    for (const wchar_t* name : {L"a.dll", L"b.txt", L"sub\\deep\\c.DLL", L".hidden.dll"})
        SetFileAttributesW(folder.Write(name).c_str(), name[0] == L'.' ? FILE_ATTRIBUTE_HIDDEN : FILE_ATTRIBUTE_NORMAL);
    // The link leads from the subfolder back to the top. A search that followed it would list
    // a.dll again under sub\loop and go round in circles.
    const TUnixLink loop(UnixName(folder.Path(L"sub")) + "/loop", folder.Path());

    // Without options the names are full paths and subfolders are left out. The extension matches
    // in any case, so .DLL finds a.dll. ScanTestOnly reports that something was found but lists
    // nothing.
    const std::pair<int, TTexts> cases[] = {
        {0, {folder.Path(L"a.dll")}},
        {ScanRelativeNames | ScanSubfolders, {L"a.dll", L"sub\\deep\\c.DLL"}},
        {ScanRelativeNames | ScanDropExtensions | ScanHidden, {L".hidden", L"a"}},
        {ScanTestOnly | ScanSubfolders, {}},
    };
    for (const auto& [options, expected] : cases) {
        std::vector<TFoundFile> found;
        EXPECT_TRUE(SearchFiles(folder.Path(), {L".DLL"}, found, options));
        TTexts names;
        for (const TFoundFile& file : found)
            names.push_back(file.Name);
        // The order in which a folder lists its files is not fixed.
        std::ranges::sort(names);
        EXPECT_EQ(names, expected) << options;
    }

    std::vector<TFoundFile> none;
    // The result is false when nothing matches and also when the folder is empty text.
    EXPECT_FALSE(SearchFiles(folder.Path(), {L".VST3"}, none, ScanSubfolders));
    EXPECT_FALSE(SearchFiles(L"", {}, none, 0));
}

TEST(Vst2Format, ListsEveryLibraryWithItsBitSizeAndDate) {
    const TTempFolder folder;
    // Five bytes that are no library. The file is still listed, and counts as 32-bit.
    const std::wstring text = folder.Write(L"Broken.dll", "12345");
    const std::wstring real = folder.Copy(FixturePath(L"vst2_plugin.dll"), L"sub\\Synth_x64.dll");
    {
        // The time is set as local noon and converted, because file times are stored in UTC. The
        // expected 36526.5 is the number of days from 30 December 1899 to 1 January 2000, plus
        // half a day, and holds in every time zone.
        const SYSTEMTIME localNoon{.wYear = 2000, .wMonth = 1, .wDay = 1, .wHour = 12};
        FILETIME local;
        FILETIME time;
        SystemTimeToFileTime(&localNoon, &local);
        LocalFileTimeToFileTime(&local, &time);
        // Opened without sharing, so the handle has to be closed by the end of this block before
        // the format reads the file.
        const TKernelHandle file(CreateFileW(text.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        SetFileTime(file.get(), nullptr, nullptr, &time);
    }

    TPluginFormatVST2 format;
    std::vector<TPluginFileInfo> files;
    format.FindPlugins(folder.Path(), pcVSTGenerator, files);
    std::ranges::sort(files, {}, &TPluginFileInfo::Name);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0], (TPluginFileInfo{.Name = L"Broken",
                                         .FileName = text,
                                         .PlugClass = pcVSTGenerator,
                                         .BitSize = bit32,
                                         .FileDate = 36526.5,
                                         .FileSize = 5,
                                         .BaseName = L"Broken"}));
    EXPECT_EQ(std::tuple(files[1].FileName, files[1].BaseName, files[1].BitSize), std::tuple(real, L"Synth", bit64));

    EXPECT_EQ(format.GetFileSize(files[0]), 5);
    DeleteFileW(text.c_str());
    EXPECT_FALSE(format.PluginExists(files[0]));
    EXPECT_EQ(format.GetFileDate(files[0]), 0);
    // Without its flags the format no longer asks the disk: the deleted file counts as present,
    // and the file that does exist has no date.
    format.Flags = 0;
    EXPECT_TRUE(format.PluginExists(files[0]));
    EXPECT_EQ(format.GetFileDate(files[1]), 0);
}

TEST(Vst2Format, FilesAreComparedByWhatBothSidesKnow) {
    const TPluginFormatVST2 format;
    const TPluginFileInfo a{
        .FileName = L"C:\\\u00C4.dll", .UniqueID = 5, .BaseName = L"Synth", .ScanFlags = ScanFlagVerified};
    // The left side is verified, has the ID 5 and has a path, so each case shows what happens when
    // the right side lacks one of these or differs in it.
    const struct {
        TPluginFileInfo B;
        // Needs the same family and the same base name, including case. Different IDs count only
        // when both sides are verified, so an unverified 6 still matches 5 and a verified 6 does
        // not.
        bool SamePlugin;
        bool SameFile;
    } cases[] = {
        {{.FileName = L"c:\\\u00E4.DLL", .PlugClass = pcVSTGenerator, .BaseName = L"Synth"}, true, true},
        {{.UniqueID = 6, .BaseName = L"Synth"}, true, false},
        {{.UniqueID = 6, .BaseName = L"Synth", .ScanFlags = ScanFlagVerified}, false, false},
        {{.UniqueID = 5, .BaseName = L"synth"}, false, true},
        {{.FileName = L"C:\\B.dll", .BaseName = L"Synth"}, true, false},
        {{.PlugClass = pcVST3Effect, .BaseName = L"Synth"}, false, false},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(format.IsSamePlugin(a, test.B, 0), test.SamePlugin) << &test - cases;
        EXPECT_EQ(format.IsSameFile(a, test.B), test.SameFile) << &test - cases;
    }
    // The ID is written as a signed number, and an ID of zero gives no text.
    EXPECT_EQ(format.GetIDText({.UniqueID = -5}) + format.GetIDText({}), L"-5");
}

TEST(Vst2Format, DefaultFoldersComeFromTheRegistryAndTheHostWhenTheyExist) {
    const TPrivateRegistry registry;
    const TTempFolder folder;
    TPluginFormatVST2 format;
    // The machine may have default folders of its own, so only those below the temporary folder
    // are kept, each of them once.
    const auto folders = [&] {
        std::vector<TDefaultPluginSearchPathInfo> list;
        format.GetDefaultSearchPaths(list);
        TTexts paths;
        for (const auto& entry : list) {
            if (entry.Path.starts_with(folder.Path()) && std::ranges::count(paths, entry.Path) == 0)
                paths.push_back(entry.Path);
        }
        return paths;
    };
    const auto vst = TRegistryKey::Create(HKEY_LOCAL_MACHINE, L"Software\\VST");
    const auto application = TRegistryKey::Create(
        HKEY_LOCAL_MACHINE, L"Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Cubase.exe");

    // Neither value counts yet: the vst folder does not exist, and the other path names a file
    // instead of a folder.
    vst.WriteString(L"VSTPluginsPath", folder.Path(L"vst"));
    application.WriteString(L"", folder.Write(L"app\\program.exe"));
    EXPECT_EQ(folders(), TTexts());

    application.WriteString(L"", folder.Path(L"app"));
    EXPECT_EQ(folders(), TTexts{folder.Path(L"app")});

    // Writing the file creates the vst folder. From then on the application's folder is no longer
    // listed, although its value is still in the registry, so it serves only as a fallback. The
    // host's own folder comes last.
    folder.Write(L"vst\\x.dll");
    format.BaseFolder = folder.Path();
    EXPECT_EQ(folders(), (TTexts{folder.Path(L"vst"), folder.Path(L"Plugins\\VST\\")}));
}

TEST(Vst2Format, AMovedPluginIsFoundByNameAndBitSize) {
    const TTempFolder folder;
    // An empty file counts as 32-bit, so it shares its name with the real plugin but not its bit
    // size.
    const std::wstring narrow = folder.Write(L"one\\Synth.dll");
    const std::wstring wide = folder.Copy(FixturePath(L"vst2_plugin.dll"), L"two\\deep\\Synth.dll");
    const std::wstring neighbour = folder.Write(L"two\\deep\\Bass.dll");
    const TTexts folders = {folder.Path(L"one"), folder.Path(L"two\\")};
    TPluginFormatVST2 format;
    TPluginLocation location;

    EXPECT_EQ(format.LocatePlugin(folders, {.FileName = L"Synth.dll", .BitSize = bit32}, location), narrow);
    // The name may come without its extension. The 32-bit file in the first folder is passed over,
    // and the class and ID wanted here are handed on in the location.
    const TPluginFileInfo synth{.FileName = L"Synth", .PlugClass = pcVSTGenerator, .BitSize = bit64, .UniqueID = 7};
    EXPECT_TRUE(SameText(format.LocatePlugin(folders, synth, location), wide));
    EXPECT_EQ(std::tuple(location.PlugClass, location.UniqueID, location.BitSize),
              std::tuple(pcVSTGenerator, 7, bit64));

    // There are no folders to search, so this succeeds only because the call before it found a
    // plugin in the same folder. A wanted file with a unique ID is not accepted that way, and the
    // failure resets the class in the location.
    EXPECT_EQ(format.LocatePlugin({}, {.FileName = L"Bass.dll"}, location), neighbour);
    EXPECT_EQ(format.LocatePlugin({}, {.FileName = L"Bass.dll", .UniqueID = 7}, location), L"");
    EXPECT_EQ(location.PlugClass, pcNone);
}

} // namespace
} // namespace rb
