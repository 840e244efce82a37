#include "catalogue/formats/PluginFiles.h"
#include "catalogue/scanner/PluginScanner.h"
#include "foundation/Files.h"
#include "runtime/Exceptions.h"
#include "runtime/Files.h"
#include "runtime/Format.h"
#include "runtime/Handles.h"
#include "runtime/Logging.h"
#include "runtime/Paths.h"
#include "runtime/Text.h"
#include "support/MessagePump.h"
#include "support/PrivateRegistry.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <span>

namespace rb {
namespace {

using TTexts = std::vector<std::wstring>;

class TLogLines final : public TLogger {
public:
    void Log(std::wstring_view text, int, int, std::uint32_t) override {
        const TLock lock(FLock);
        FLines.emplace_back(text);
    }

    /// The lines since this was last asked.
    TTexts Take() {
        const TLock lock(FLock);
        return std::exchange(FLines, {});
    }

private:
    TCriticalSection FLock;
    TTexts FLines;
};

int CountStarting(const TTexts& lines, std::wstring_view start) {
    return static_cast<int>(
        std::ranges::count_if(lines, [=](const std::wstring& line) { return line.starts_with(start); }));
}

/// A host folder, a user's database and a tree of plugins, each in a folder of its own, with a private registry that
/// says where the user's side is.
class PluginScan : public testing::Test {
protected:
    PluginScan() {
        TRegistryKey::Create(HKEY_CURRENT_USER, L"Software\\Korvell\\Shared\\Paths")
            .WriteString(L"Shared data", ExcludeTrailingBackslash(Shared.Path()));
        Scanner.SetFolders(Host.Path());
        Scanner.Logger = &Log;
        Scanner.ReloadSearchPaths = false;
        Scanner.SearchPaths.RemoveClass(pcNone);
    }

    void SearchIn(const std::wstring& folder, TPlugClass plugClass) {
        Scanner.SearchPaths.Add({.Path = folder, .PlugClass = plugClass});
    }

    std::wstring Plugin(std::wstring_view relative) const {
        return Tree.Copy(FixturePath(L"vst2_plugin.dll"), relative);
    }

    std::wstring Installed(std::wstring_view relative = {}) const {
        return Scanner.DatabaseFolder() + L"Installed\\" + std::wstring(relative);
    }

    /// What the stored database holds, with the size of each file.
    std::map<std::wstring, TBytes> StoredFiles() const {
        std::vector<TFoundFile> found;
        SearchFiles(Installed(), {}, found, ScanSubfolders | ScanHidden | ScanRelativeNames);
        std::map<std::wstring, TBytes> files;
        for (const TFoundFile& file : found)
            files[file.Name] = ReadAllBytes(Installed(file.Name));
        return files;
    }

    TTexts StoredNames() const {
        TTexts names;
        for (const auto& [name, bytes] : StoredFiles())
            names.push_back(name);
        return names;
    }

    /// Name, scan flags and file name of every entry, sorted by name.
    std::vector<std::tuple<std::wstring, int, std::wstring>> Entries() const {
        std::vector<std::tuple<std::wstring, int, std::wstring>> entries;
        for (const TPluginPresetInfo& entry : Scanner.Presets.Entries)
            entries.emplace_back(entry.Name, entry.GetScanFlags(), ExtractFileName(entry.GetPreferredFile().FileName));
        std::ranges::sort(entries);
        return entries;
    }

    /// Of each entry, sorted: what a description file keeps.
    static TTexts Summaries(const TPluginPresetList& list) {
        TTexts summaries;
        for (const TPluginPresetInfo& entry : list.Entries) {
            std::wstring summary = entry.Name + L" (" + ExtractFileName(entry.PresetFileName) + L"):";
            for (const TPluginFileInfo& file : entry.Files())
                summary += Format(L" %s|%s|%d|%d|%d|%x|%d|%s|%s|%s;", file.Name, file.FileName, file.PlugClass,
                                  file.Kind, file.BitSize, file.UniqueID, file.ScanFlags & ~ScanFlagNew,
                                  FloatToStr(file.FileDate), file.VendorName, file.Category);
            summaries.push_back(summary);
        }
        std::ranges::sort(summaries);
        return summaries;
    }

    TPrivateRegistry Registry;
    TTempFolder Shared;
    TTempFolder Host;
    TTempFolder Tree;
    TLogLines Log;
    TPluginScanner Scanner{Host.Path()};
};

constexpr TScanFlags VerifyAndStore = ScanInProcess | ScanVerify | ScanStore;

TEST_F(PluginScan, AMixedTreeGivesOneEntryForEachPluginAndStoresThem) {
    Plugin(L"VST\\Effect_x64.dll");
    Plugin(L"VST\\synth.dll");
    Plugin(L"VST\\Bundle\\shell.dll");
    Plugin(L"VST\\crash.dll");
    Tree.Write(L"VST\\Text32.dll", "no module");
    const TBytes plugin = ReadAllBytes(FixturePath(L"vst2_plugin.dll"));
    Tree.Write(L"VST\\Truncated.dll", TByteSpan(plugin).first(1024));
    Tree.Write(L"Native\\Amp\\Amp_x64.dll", "loaded by the host alone");
    SearchIn(Tree.Path(L"VST\\"), pcVSTEffect);
    SearchIn(Tree.Path(L"Native\\"), pcNativeEffect);

    Scanner.StartPluginScan(VerifyAndStore);

    constexpr int Verified = ScanFlagVerified | ScanFlagNew;
    constexpr int Failed = ScanFlagFailed | ScanFlagNew;
    EXPECT_EQ(Entries(), (std::vector<std::tuple<std::wstring, int, std::wstring>>{
                             {L"Amp", ScanFlagVerified, L"Amp_x64.dll"},
                             {L"Effect_x64 [64bit]", Verified, L"Effect_x64.dll"},
                             {L"Text32", 0, L"Text32.dll"},
                             {L"Truncated [64bit]", Failed, L"Truncated.dll"},
                             {L"Zither [64bit]", Verified, L"shell.dll"},
                             {L"anvil [64bit]", Verified, L"shell.dll"},
                             {L"crash [64bit]", Failed, L"crash.dll"},
                             {L"synth [64bit]", Verified, L"synth.dll"},
                         }));
    const TTexts lines = Log.Take();
    EXPECT_EQ(CountStarting(lines, L"[verified] \"anvil\" idx=0"), 1);
    EXPECT_EQ(CountStarting(lines, L"[verified] \"Zither\" idx=1"), 1);
    EXPECT_EQ(CountStarting(lines, L"Failed to load plugin"), 2);

    // A verified plugin is stored under its kind, any other under both; failed ones get no preset, and only new ones
    // are copied to New.
    EXPECT_EQ(StoredNames(), (TTexts{
                                 L"Effects\\New\\Effect_x64 [64bit].nfo",
                                 L"Effects\\New\\Effect_x64 [64bit].tss",
                                 L"Effects\\New\\Zither [64bit].nfo",
                                 L"Effects\\New\\Zither [64bit].tss",
                                 L"Effects\\New\\anvil [64bit].nfo",
                                 L"Effects\\New\\anvil [64bit].tss",
                                 L"Effects\\Tessa\\Amp.nfo",
                                 L"Effects\\Tessa\\Amp.tss",
                                 L"Effects\\VST\\Effect_x64 [64bit].nfo",
                                 L"Effects\\VST\\Effect_x64 [64bit].tss",
                                 L"Effects\\VST\\Text32.nfo",
                                 L"Effects\\VST\\Text32.tss",
                                 L"Effects\\VST\\Truncated [64bit].nfo",
                                 L"Effects\\VST\\Zither [64bit].nfo",
                                 L"Effects\\VST\\Zither [64bit].tss",
                                 L"Effects\\VST\\anvil [64bit].nfo",
                                 L"Effects\\VST\\anvil [64bit].tss",
                                 L"Effects\\VST\\crash [64bit].nfo",
                                 L"Generators\\New\\synth [64bit].nfo",
                                 L"Generators\\New\\synth [64bit].tss",
                                 L"Generators\\VST\\Text32.nfo",
                                 L"Generators\\VST\\Text32.tss",
                                 L"Generators\\VST\\Truncated [64bit].nfo",
                                 L"Generators\\VST\\crash [64bit].nfo",
                                 L"Generators\\VST\\synth [64bit].nfo",
                                 L"Generators\\VST\\synth [64bit].tss",
                                 L"VerifiedIDs.nfo",
                             }));
    // The copies in New hold what their originals hold, and description files are hidden.
    const std::map<std::wstring, TBytes> stored = StoredFiles();
    for (const wchar_t* name : {L"Effects\\%s\\Zither [64bit].tss", L"Effects\\%s\\Zither [64bit].nfo",
                                L"Generators\\%s\\synth [64bit].tss", L"Generators\\%s\\synth [64bit].nfo"})
        EXPECT_EQ(stored.at(Format(name, L"New")), stored.at(Format(name, L"VST"))) << name;
    for (const auto& [name, bytes] : stored) {
        const bool hidden = GetFileAttributesW(Installed(name).c_str()) & FILE_ATTRIBUTE_HIDDEN;
        EXPECT_EQ(hidden, ExtractFileExt(name) == L".nfo") << name;
    }

    // What was stored reads back as it was, but for what only one scan needs to know.
    const TTexts scanned = Summaries(Scanner.Presets);
    Scanner.Presets.LoadExistingPresets(true);
    EXPECT_EQ(Summaries(Scanner.Presets), scanned);
}

TEST_F(PluginScan, ARescanFollowsChangedRemovedAndRepairedPluginsAndLoadsNothingElse) {
    const std::wstring effect = Plugin(L"Effect_x64.dll");
    const std::wstring synth = Plugin(L"synth.dll");
    const TBytes plugin = ReadAllBytes(FixturePath(L"vst2_plugin.dll"));
    const std::wstring broken = Tree.Write(L"Repaired_x64.dll", TByteSpan(plugin).first(1024));
    Plugin(L"Steady_x64.dll");
    SearchIn(Tree.Path(), pcVSTEffect);
    Scanner.StartPluginScan(VerifyAndStore);
    Log.Take();

    Scanner.StartPluginScan(VerifyAndStore);
    EXPECT_EQ(CountStarting(Log.Take(), L"Verify plugin - "), 0) << "nothing changed";

    DeleteFileW(synth.c_str());
    {
        const TKernelHandle file(CreateFileW(effect.c_str(), FILE_APPEND_DATA, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        DWORD written = 0;
        WriteFile(file.get(), "more", 4, &written, nullptr);
    }
    // The repaired plugin is only loaded again when failed ones are retried.
    CopyFileW(FixturePath(L"vst2_plugin.dll").c_str(), broken.c_str(), false);
    Scanner.StartPluginScan(VerifyAndStore);
    TTexts lines = Log.Take();
    EXPECT_EQ(CountStarting(lines, L"file removed: " + synth), 1);
    EXPECT_EQ(CountStarting(lines, L"Verify plugin - "), 1);
    EXPECT_EQ(CountStarting(lines, L"Verify plugin - " + effect), 1);

    Scanner.StartPluginScan(VerifyAndStore | ScanRetryFailed);
    lines = Log.Take();
    EXPECT_EQ(CountStarting(lines, L"Verify plugin - "), 1);
    EXPECT_EQ(CountStarting(lines, L"Verify plugin - " + broken), 1);
    EXPECT_EQ(Entries(), (std::vector<std::tuple<std::wstring, int, std::wstring>>{
                             {L"Effect_x64 [64bit]", ScanFlagVerified, L"Effect_x64.dll"},
                             {L"Repaired_x64 [64bit]", ScanFlagVerified | ScanFlagNew, L"Repaired_x64.dll"},
                             {L"Steady_x64 [64bit]", ScanFlagVerified, L"Steady_x64.dll"},
                         }));
    EXPECT_EQ(Scanner.Presets.Entries[0].GetPreferredFile().FileSize, std::ssize(ReadAllBytes(effect)));

    TPluginPresetList stored = Scanner.Presets;
    stored.LoadExistingPresets(true);
    EXPECT_EQ(stored.Entries.size(), 3u);
}

TEST_F(PluginScan, HostileNamesAndACyrillicFolderStayInsideTheDatabase) {
    const std::wstring cyrillic = Tree.Path(L"\u041f\u043b\u0430\u0433\u0438\u043d\u044b\\");
    const std::wstring hostile = Plugin(L"\u041f\u043b\u0430\u0433\u0438\u043d\u044b\\hostile_x64.dll");
    Plugin(L"\u041f\u043b\u0430\u0433\u0438\u043d\u044b\\\u0413\u0438\u0442\u0430\u0440\u0430_x64.dll");
    SearchIn(cyrillic, pcVSTEffect);
    Scanner.StartPluginScan(VerifyAndStore);

    // Nothing beside the database, and no device names or line breaks in it.
    std::vector<TFoundFile> everywhere;
    EXPECT_FALSE(SearchFiles(Host.Path(), {}, everywhere, ScanSubfolders | ScanHidden));
    SearchFiles(Shared.Path(), {}, everywhere, ScanSubfolders | ScanHidden | ScanRelativeNames);
    const std::wstring database = Installed().substr(Shared.Path().size());
    for (const TFoundFile& file : everywhere) {
        EXPECT_TRUE(file.Name.starts_with(database)) << file.Name;
        EXPECT_EQ(file.Name.find_first_of(L"\r\n"), file.Name.npos);
        EXPECT_EQ(file.Name.find(L"\\CON"), file.Name.npos) << file.Name;
    }

    TPluginPresetList reloaded = Scanner.Presets;
    reloaded.LoadExistingPresets(true);
    TTexts paths;
    for (const TPluginPresetInfo& entry : reloaded.Entries)
        paths.push_back(entry.GetPreferredFile().FileName);
    std::ranges::sort(paths);
    EXPECT_EQ(paths, (TTexts{hostile, cyrillic + L"\u0413\u0438\u0442\u0430\u0440\u0430_x64.dll"}));
    // An effect each, its copy in New, and the list of ids.
    const TTexts stored = StoredNames();
    EXPECT_EQ(stored.size(), 9u);
    EXPECT_EQ(std::ranges::count(stored, L"Effects\\VST\\-.-..-CON--ps_file_filename_0=C--Evil.dll [64bit].nfo"), 1);
}

TEST_F(PluginScan, AFailedOrCancelledStoreLeavesTheOldDatabaseWhole) {
    Plugin(L"Effect_x64.dll");
    SearchIn(Tree.Path(), pcVSTEffect);
    Scanner.StartPluginScan(VerifyAndStore);
    const auto before = StoredFiles();
    ASSERT_EQ(before.size(), 5u);

    Plugin(L"Second_x64.dll");
    const auto cancel = [this](TObject*) { Scanner.Running = false; };
    Scanner.OnStoring = TNotifyEvent::Of(cancel);
    Scanner.StartPluginScan(VerifyAndStore);
    EXPECT_EQ(StoredFiles(), before);

    // A factory preset that cannot be read fails the store part way.
    Scanner.OnStoring = nullptr;
    const std::wstring factory = Host.Write(L"Data\\System\\Default\\Second_x64 [64bit].TSS", "factory");
    const TKernelHandle locked(CreateFileW(factory.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(locked);
    EXPECT_ANY_THROW(Scanner.StartPluginScan(VerifyAndStore));
    EXPECT_FALSE(Scanner.Running);
    EXPECT_EQ(StoredFiles(), before);
}

TEST_F(PluginScan, AChangedShellKeepsEachOfItsPluginsInItsOwnEntry) {
    const std::wstring shell = Plugin(L"shell.dll");
    SearchIn(Tree.Path(), pcVSTEffect);
    Scanner.StartPluginScan(VerifyAndStore);
    const auto identities = [this] {
        std::map<std::wstring, std::int32_t> ids;
        for (const TPluginPresetInfo& entry : Scanner.Presets.Entries)
            ids[entry.Name] = entry.GetPreferredFile().UniqueID;
        return ids;
    };
    const auto before = identities();
    ASSERT_EQ(before.size(), 2u);
    ASSERT_NE(before.begin()->second, before.rbegin()->second);

    {
        const TKernelHandle file(CreateFileW(shell.c_str(), FILE_APPEND_DATA, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        DWORD written = 0;
        WriteFile(file.get(), "more", 4, &written, nullptr);
    }
    Log.Take();
    Scanner.StartPluginScan(VerifyAndStore);
    EXPECT_GE(CountStarting(Log.Take(), L"Verify plugin - " + shell), 1);
    EXPECT_EQ(identities(), before);
    for (const TPluginPresetInfo& entry : Scanner.Presets.Entries)
        EXPECT_EQ(entry.GetPreferredFile().FileSize, std::ssize(ReadAllBytes(shell))) << entry.Name;
}

TEST_F(PluginScan, ABackgroundScanWorksOnItsThreadAndEndsOnTheMainOne) {
    Plugin(L"Effect_x64.dll");
    SearchIn(Tree.Path(), pcVSTEffect);
    const DWORD mainThread = GetCurrentThreadId();
    std::atomic<DWORD> checkedOn = 0;
    DWORD finishedOn = 0;
    int finished = 0;
    const auto check = [&](TObject*, const TPluginFileInfo&) { checkedOn = GetCurrentThreadId(); };
    const auto finish = [&](TObject*) {
        finishedOn = GetCurrentThreadId();
        ++finished;
    };
    Scanner.OnFileChecked = decltype(Scanner.OnFileChecked)::Of(check);
    Scanner.OnFinished = TNotifyEvent::Of(finish);

    Scanner.StartPluginScan(VerifyAndStore | ScanOnWorker);
    ASSERT_TRUE(PumpUntil([&] { return finished > 0; }));
    EXPECT_NE(checkedOn, 0u);
    EXPECT_NE(checkedOn, mainThread);
    EXPECT_EQ(finishedOn, mainThread);
    EXPECT_FALSE(Scanner.Running);
    EXPECT_EQ(Entries().size(), 1u);

    // A crash on the worker is reported, and the scanner is ready again.
    std::wstring crash;
    const auto fail = [](TObject*, const TPluginFileInfo&) { throw Exception(L"handler"); };
    const auto report = [&](const std::exception_ptr& error) { crash = ExceptionMessage(error); };
    Scanner.OnFileChecked = decltype(Scanner.OnFileChecked)::Of(fail);
    Scanner.OnThreadCrashed = decltype(Scanner.OnThreadCrashed)::Of(report);
    Scanner.StartPluginScan(ScanInProcess | ScanOnWorker | ScanFromScratch);
    // A change of folders waits for the scan.
    Scanner.SetFolders(Host.Path());
    ASSERT_TRUE(PumpUntil([&] { return finished > 1; }));
    EXPECT_EQ(crash, L"handler");
    EXPECT_EQ(CountStarting(Log.Take(), L"Thread crashed: handler"), 1);
    EXPECT_FALSE(Scanner.Running);
}

TEST(SearchPaths, TheUsersPathsJoinTheDefaultsOnceAndTheOlderKeyOnlyStandsIn) {
    const TPrivateRegistry registry;
    const auto writePaths = [](const std::wstring& listKey, std::span<const TPluginSearchPath> paths) {
        const TRegistryKey list = TRegistryKey::Create(HKEY_CURRENT_USER, listKey);
        list.WriteInteger(L"Count", static_cast<int>(paths.size()));
        for (std::size_t index = 0; index < paths.size(); ++index) {
            const TRegistryKey record = TRegistryKey::Create(list.Handle(), std::to_wstring(index));
            record.WriteString(L"path", paths[index].Path);
            record.WriteInteger(L"plugclass", paths[index].PlugClass);
            record.WriteInteger(L"selected", paths[index].Selected);
            record.WriteInteger(L"custom", paths[index].Custom);
        }
    };
    const std::wstring newKey = L"Software\\Korvell\\Shared\\Plugin search paths\\List";
    const TPluginSearchPath users[] = {
        {.Path = L"%TLPath%\\Extra", .PlugClass = pcVSTGenerator, .Custom = true},
        {.Path = L"D:\\Default\\", .PlugClass = pcVSTEffect, .Custom = true, .Selected = false},
    };
    writePaths(newKey, users);
    const TPluginSearchPath older[] = {{.Path = L"E:\\Older\\", .PlugClass = pcVSTEffect}};
    writePaths(L"Software\\Korvell\\TL Plugin Scanner\\Search paths", older);

    TPluginSearchPathList list;
    list.SetBaseFolder(L"H:\\");
    list.Add({.Path = L"D:\\Default", .PlugClass = pcVSTEffect, .Custom = false});
    LoadSearchPaths(list);
    LoadSearchPaths(list);
    TTexts loaded;
    for (const TPluginSearchPath& path : list)
        loaded.push_back(
            Format(L"%s %d custom=%d selected=%d", path.Path, path.PlugClass, int{path.Custom}, int{path.Selected}));
    EXPECT_EQ(loaded, (TTexts{L"D:\\Default\\ 0 custom=0 selected=0", L"h:\\Extra\\ 0 custom=1 selected=1"}));

    TRegistryKey::Create(HKEY_CURRENT_USER, newKey).WriteInteger(L"Count", 0);
    LoadSearchPaths(list);
    EXPECT_EQ(list.IndexOf(pcVSTEffect, L"E:\\Older"), 2);
}

TEST(PluginScanner, WithoutAHostFolderNothingBelowTheCurrentDirectoryCounts) {
    const TPrivateRegistry registry;
    const TTempFolder shared;
    TRegistryKey::Create(HKEY_CURRENT_USER, L"Software\\Korvell\\Shared\\Paths")
        .WriteString(L"Shared data", ExcludeTrailingBackslash(shared.Path()));
    // What an installation would hold, were the current directory one.
    const TTempFolder current;
    current.Write(L"Data\\Patches\\Plugin database\\Effects.nfo", "ps_name=Factory");
    current.Copy(FixturePath(L"vst2_plugin.dll"), L"Plugins\\Tessa\\Effects\\Amp\\Amp_x64.dll");
    const auto listing = [&] {
        std::vector<TFoundFile> found;
        SearchFiles(current.Path(), {}, found, ScanSubfolders | ScanHidden | ScanRelativeNames);
        return found;
    };
    const std::vector<TFoundFile> before = listing();

    wchar_t previous[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, previous);
    SetCurrentDirectoryW(current.Path().c_str());
    TPluginScanner scanner(L"");
    scanner.ReloadSearchPaths = false;
    EXPECT_EQ(scanner.FactoryDatabaseFolder(), L"");
    EXPECT_EQ(scanner.SearchPaths.IndexOfClass(pcNativeEffect), -1);
    scanner.StartPluginScan(ScanInProcess | ScanVerify | ScanStore);
    SetCurrentDirectoryW(previous);

    EXPECT_TRUE(scanner.Presets.Entries.empty());
    EXPECT_EQ(listing(), before);
    EXPECT_TRUE(DirectoryExists(scanner.DatabaseFolder() + L"Installed\\"));
    EXPECT_FALSE(FileExists(scanner.DatabaseFolder() + L"Effects.nfo"));
}

} // namespace
} // namespace rb
