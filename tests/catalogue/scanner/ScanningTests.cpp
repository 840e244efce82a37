#include "catalogue/formats/FormatModules.h"
#include "catalogue/scanner/PluginScanner.h"
#include "fixtures/module/ModuleFixture.h"
#include "plugin/model/PluginFormat.h"
#include "runtime/Files.h"
#include "runtime/Format.h"
#include "runtime/Handles.h"
#include "runtime/Paths.h"
#include "runtime/Sync.h"
#include "runtime/Text.h"
#include "support/PrivateRegistry.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace rb {
namespace {

std::string TextOf(const std::wstring& path) {
    const TBytes bytes = ReadAllBytes(path);
    return {bytes.begin(), bytes.end()};
}

/// The process's scanner as the instrument sets it up: a host folder, and a user whose database is in a folder of its
/// own.
class PluginScanning : public testing::Test {
protected:
    PluginScanning() {
        TRegistryKey::Create(HKEY_CURRENT_USER, L"Software\\Korvell\\Shared\\Paths")
            .WriteString(L"Shared data", ExcludeTrailingBackslash(Shared.Path()));
    }
    ~PluginScanning() override {
        DonePluginScanning();
        DoneFormatModules();
    }

    std::wstring Database(std::wstring_view relative = {}) const {
        return Shared.Path(L"TL Studio\\Presets\\Plugin database\\") + std::wstring(relative);
    }

    std::wstring Plugin(std::wstring_view relative) const {
        return Host.Copy(FixturePath(L"vst2_plugin.dll"), relative);
    }

    TPrivateRegistry Registry;
    TTempFolder Shared;
    TTempFolder Host;
};

TEST_F(PluginScanning, StartUpRegistersTheModulesAndSetsUpTheScannerWithoutScanning) {
    Host.Copy(FixturePath(L"format_module.dll"), L"System\\Plugin Formats\\Fixture_x64.dll");
    Host.Write(L"System\\Plugin Formats\\formats.txt", "fixture=Fixture.dll\r\n");
    Host.Write(L"Plugins\\Tessa\\Effects\\Amp\\Amp_x64.dll", "loaded by the host alone");
    Plugin(L"Plugins\\VST\\Effect_x64.dll");
    Host.Write(L"Data\\Patches\\Plugin database\\Effects.nfo", "ps_name=Factory\r\n");

    InitPluginScanning(ExcludeTrailingBackslash(Host.Path()), false);
    TPluginScanner& scanner = PluginScanner();
    EXPECT_EQ(scanner.HostFolder(), Host.Path());
    EXPECT_EQ(scanner.DatabaseFolder(), Database());
    EXPECT_EQ(scanner.FactoryDatabaseFolder(), Host.Path(L"Data\\Patches\\Plugin database\\"));
    EXPECT_EQ(scanner.Presets.InstalledFolder, Database(L"Installed\\"));
    EXPECT_EQ(scanner.Presets.HostFolder, Host.Path());
    const TPluginFormat* module = PluginFormats().FindByID(module_fixture::FormatID);
    ASSERT_TRUE(module);
    for (const auto& format : PluginFormats())
        EXPECT_EQ(format->BaseFolder, Host.Path()) << format->Name;
    EXPECT_NE(scanner.SearchPaths.IndexOf(pcNativeEffect, Host.Path(L"Plugins\\Tessa\\Effects\\")), -1);
    EXPECT_NE(scanner.SearchPaths.IndexOf(pcVSTEffect, Host.Path(L"Plugins\\VST\\")), -1);
    // Nothing is scanned, and nothing is written: not even the factory database is copied.
    EXPECT_FALSE(scanner.Running);
    EXPECT_TRUE(scanner.Presets.Entries.empty());
    EXPECT_FALSE(DirectoryExists(Database()));

    // The next instance of the instrument: the same scanner, with the folders of its own call.
    const TTempFolder other;
    InitPluginScanning(other.Path(), false);
    EXPECT_EQ(&PluginScanner(), &scanner);
    EXPECT_EQ(scanner.HostFolder(), other.Path());
    EXPECT_EQ(scanner.FactoryDatabaseFolder(), other.Path(L"Data\\Patches\\Plugin database\\"));
    EXPECT_EQ(PluginFormats().FindByID(module_fixture::FormatID), module);
    EXPECT_EQ(module->BaseFolder, other.Path());
    EXPECT_FALSE(DirectoryExists(Database()));
}

TEST_F(PluginScanning, WithRescanAFirstDatabaseIsMadeInPlaceWithoutVerifyingOnlyWhenTheUserHasNone) {
    Host.Write(L"Plugins\\Tessa\\Effects\\Amp\\Amp_x64.dll", "loaded by the host alone");
    const std::wstring effect = Plugin(L"Plugins\\VST\\Effect_x64.dll");
    // The user's own presets are no database: one is made beside them.
    Shared.Write(L"TL Studio\\Presets\\Plugin database\\Generators\\Mine.tss", "the user's own");

    InitPluginScanning(Host.Path(), true);
    TPluginScanner& scanner = PluginScanner();
    EXPECT_FALSE(scanner.Running);
    ASSERT_EQ(scanner.Presets.Entries.size(), 2u);
    std::map<std::wstring, int> flags;
    for (const TPluginPresetInfo& entry : scanner.Presets.Entries) {
        flags[ExtractFileName(entry.GetPreferredFile().FileName)] = entry.GetScanFlags();
        EXPECT_TRUE(FileExists(entry.PresetFileName)) << entry.Name;
    }
    // The native plugin needs no loading; the VST 2 one was not loaded.
    EXPECT_EQ(flags,
              (std::map<std::wstring, int>{{L"Amp_x64.dll", ScanFlagVerified}, {L"Effect_x64.dll", ScanFlagNew}}));
    EXPECT_TRUE(FileExists(Database(L"Installed\\Effects\\Tessa\\Amp.nfo")));
    EXPECT_TRUE(FileExists(Database(L"Installed\\VerifiedIDs.nfo")));
    EXPECT_EQ(TextOf(Database(L"Generators\\Mine.tss")), "the user's own");

    // Once the user has a database, it stays as it is.
    Host.Write(L"Plugins\\Tessa\\Effects\\Bass\\Bass_x64.dll", "loaded by the host alone");
    InitPluginScanning(Host.Path(), true);
    EXPECT_EQ(scanner.Presets.Entries.size(), 2u);
    EXPECT_FALSE(FileExists(Database(L"Installed\\Effects\\Tessa\\Bass.nfo")));
}

TEST_F(PluginScanning, AScanThatVerifiesOutsideTheProcessIsHandedToTheScanningProgram) {
    const std::wstring program =
        Host.Copy(FixturePath(L"command_recorder.exe"), L"System\\Tools\\Plug Depot\\PlugDepot.exe");
    const std::wstring eventName = Format(L"Riffblade.PlugDepotTest.%u.%u", GetCurrentProcessId(), GetTickCount());
    Host.Write(L"System\\Tools\\Plug Depot\\PlugDepot.exe.event", ToUtf8(eventName));
    const TEvent started(TResetMode::Manual, eventName.c_str());
    Plugin(L"Plugins\\VST\\Effect_x64.dll");

    InitPluginScanning(Host.Path(), false);
    TPluginScanner& scanner = PluginScanner();
    int finished = 0;
    const auto finish = [&](TObject*) { ++finished; };
    scanner.OnFinished = TNotifyEvent::Of(finish);
    TPluginPresetInfo kept;
    kept.Name = L"Kept";
    scanner.Presets.Entries.push_back(kept);

    RequestPluginScan(true, ScanStore);
    ASSERT_TRUE(started.Wait(60'000)) << "the scanning program was not started";
    // Its folder goes with the test.
    const DWORD programID = std::stoul(TextOf(program + L".pid"));
    if (const TKernelHandle process(OpenProcess(SYNCHRONIZE, false, programID)); process) {
        EXPECT_EQ(WaitForSingleObject(process.get(), 60'000), WAIT_OBJECT_0);
    }

    // The program is named first, as the shell quotes it; then come the launcher's arguments.
    const std::wstring commandLine = FromUtf8(TextOf(program + L".txt"));
    const std::wstring arguments = L"-tlpath \"" + Host.Path() + L"\" -deepscan";
    const bool quoted = commandLine.starts_with(L'"');
    const std::size_t programEnd = commandLine.find(quoted ? L'"' : L' ', 1);
    ASSERT_NE(programEnd, commandLine.npos) << commandLine;
    EXPECT_TRUE(SameText(ExtractFileName(commandLine.substr(quoted, programEnd - quoted)), L"PlugDepot.exe"))
        << commandLine;
    const std::size_t argumentsStart = commandLine.find_first_not_of(L' ', programEnd + quoted);
    ASSERT_NE(argumentsStart, commandLine.npos) << commandLine;
    EXPECT_EQ(commandLine.substr(argumentsStart), arguments);

    // Nothing ran here, and the database in memory was left alone.
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(scanner.Running);
    ASSERT_EQ(scanner.Presets.Entries.size(), 1u);
    EXPECT_EQ(scanner.Presets.Entries[0].Name, L"Kept");
    EXPECT_FALSE(DirectoryExists(Database(L"Installed\\")));
}

TEST_F(PluginScanning, AScanFirstGivesTheUsersDatabaseWhatItLacksOfTheFactoryOne) {
    const std::wstring factory = L"Data\\Patches\\Plugin database\\";
    Plugin(L"Plugins\\Factory\\Factory_x64.dll");
    Host.Write(factory + L"Installed\\Effects\\VST\\Factory.nfo",
               "fileversion=2\r\nps_name=Factory\r\nps_files=1\r\n"
               "ps_file_filename_0=%TLPath%\\Plugins\\Factory\\Factory_x64.dll\r\nps_file_plugclass_0=0\r\n"
               "ps_file_type_0=1\r\nps_file_bitsize_0=64\r\nps_file_scanflags_0=1\r\n");
    Host.Write(factory + L"Effects\\Bass.tss", "factory bass");
    Host.Write(factory + L"Generators\\Theirs.tss", "factory generator");
    Host.Write(factory + L"Generators.nfo", "ps_name=Generators\r\n");
    InitPluginScanning(Host.Path(), false);
    Shared.Write(L"TL Studio\\Presets\\Plugin database\\Generators\\Mine.tss", "the user's own");

    RequestPluginScan(false, 0);

    // The factory's entries were in place before the stored ones were read.
    TPluginScanner& scanner = PluginScanner();
    ASSERT_EQ(scanner.Presets.Entries.size(), 1u);
    EXPECT_EQ(ExtractFileName(scanner.Presets.Entries[0].GetPreferredFile().FileName), L"Factory_x64.dll");
    EXPECT_TRUE(FileExists(Database(L"Installed\\Effects\\VST\\Factory.nfo")));
    EXPECT_EQ(TextOf(Database(L"Effects\\Bass.tss")), "factory bass");
    EXPECT_EQ(TextOf(Database(L"Generators.nfo")), "ps_name=Generators\r\n");
    // A folder that the user has is left as it is, and the factory has no description beside its effects.
    EXPECT_TRUE(FileExists(Database(L"Generators\\Mine.tss")));
    EXPECT_FALSE(FileExists(Database(L"Generators\\Theirs.tss")));
    EXPECT_FALSE(FileExists(Database(L"Effects.nfo")));
}

} // namespace
} // namespace rb
