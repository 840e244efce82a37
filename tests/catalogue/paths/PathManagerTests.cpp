/*
 * Checks how folder IDs and root kinds are turned into paths and back, and how files are listed,
 * picked, visited and found below them. The first fixture registers a small table of roots and
 * folders over a temporary directory and also acts as the receiver and visitor, collecting
 * callbacks as text that the tests compare. Tests that need files create them explicitly, since
 * some first check the empty state. The second fixture checks the host's own folder table, with
 * its shared paths read from a private registry.
 */
#include "catalogue/paths/TLPathManager.h"
#include "foundation/Files.h"
#include "runtime/Exceptions.h"
#include "runtime/Files.h"
#include "runtime/System.h"
#include "runtime/Text.h"
#include "support/PrivateRegistry.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <set>

namespace rb {
namespace {

using TNames = std::vector<std::string>;

/// Root kinds 3 and 1, in that order, whose folders are U\ and F\.
class PathManager : public testing::Test, protected IFileReceiver, protected IFileVisitor {
protected:
    // The IDs run from 10 to 14 and appear as plain numbers in the expected texts below, so
    // inserting one in the middle changes those expectations.
    enum : std::uint32_t { Everywhere = 10, FirstOnly, FactoryOnly, RootItself, Nested };

    // Paths are matched to root kinds by position: the first belongs to kind 3 and the second to
    // kind 1, so the kinds must be registered before the root set. The third root has no kind and
    // is passed over. Some paths end in a backslash and some do not, yet the results must not
    // differ. The accented name checks that text passes through UTF-8 intact.
    PathManager() {
        Paths.AddRootKind(3);
        Paths.AddRootKind(1);
        Paths.AddRootSet({Temp.Path(L"U"), Temp.Path(L"F\\"), L"ignored"});
        Paths.AddFolder(Everywhere, {L"Sé", L"Sé\\"}, 0, FolderInEveryRoot);
        Paths.AddFolder(FirstOnly, {L"Sé", L"Sé"}, 0, 0);
        Paths.AddFolder(FactoryOnly, {L"", L"Sé"}, 0, 0);
        Paths.AddFolder(RootItself, {L""}, 0, FolderIsRootItself);
        Paths.AddFolder(Nested, {L"Sé\\Sub"}, 0, 0);
    }

    // Not called by the constructor, because some tests look at missing folders first. The set
    // includes a hidden file, extensions in both cases and a folder with a dot in its name, which
    // could be mistaken for an extension.
    void WriteFiles() const {
        for (const wchar_t* name : {L"U\\Sé\\b.wav", L"U\\Sé\\h.wav", L"U\\Sé\\t.txt", L"U\\Sé\\Sub.d\\d.wav",
                                    L"F\\Sé\\a.WAV", L"F\\Sé\\C.ogg"})
            Temp.Write(name);
        SetFileAttributesW(Temp.Path(L"U\\Sé\\h.wav").c_str(), FILE_ATTRIBUTE_HIDDEN);
    }

    std::string Full(const std::string& relative) const { return ToUtf8(Temp.Path()) + relative; }
    /// With "~" for the temporary folder.
    std::string Short(const char* path) const { return ToUtf8(ReplaceAll(FromUtf8(path), Temp.Path(), L"~")); }
    // A call that finds something must return -1 and leave text, and one that finds nothing must
    // return 0 and leave the buffer empty. The call is an argument, so the buffer is already
    // filled when this body runs.
    std::string Outcome(TLongBool found) const {
        EXPECT_EQ(found, Result[0] ? -1 : 0);
        return Short(Result);
    }

    void Receive(const char* fileName, std::intptr_t tag) override {
        Seen.push_back(Short(fileName) + ' ' + std::to_string(tag));
    }

    // Each visit is recorded as kind, folder and name. With StopAfter at its initial -1 the
    // comparison can't hold, so the walk runs to its end.
    void Visit(std::uint8_t rootKind, const char* name, const char* folder, std::int32_t, double modified,
               TLongBool& stop) override {
        Seen.push_back(std::to_string(rootKind) + ' ' + Short(folder) + '|' + name);
        Modified = modified;
        stop = std::ssize(Seen) == StopAfter;
    }

    TTempFolder Temp;
    TPathManager Paths;
    // The initial text makes it visible when a call leaves the buffer alone instead of clearing
    // it.
    char Result[PathBufferSize] = "untouched";
    TNames Seen;
    double Modified = 0;
    int StopAfter = -1;
};

TEST_F(PathManager, AnIdHasAFolderWhereItHasAPath) {
    // An unknown root set leaves the buffer untouched, while an unknown kind in a known set clears
    // it. That is why this call does not go through Outcome.
    EXPECT_EQ(Paths.GetRootFolder(1, 1, Result), 0);
    EXPECT_STREQ(Result, "untouched");
    EXPECT_EQ(Outcome(Paths.GetRootFolder(3, 0, Result)), "~U\\");
    EXPECT_EQ(Outcome(Paths.GetRootFolder(2, 0, Result)), "");
    EXPECT_EQ(Outcome(Paths.GetFolder(FactoryOnly, 1, Result)), "~F\\Sé\\");
    EXPECT_EQ(Outcome(Paths.GetFolder(FactoryOnly, 3, Result)), "");
    // An empty path normally means that the ID has no folder for that kind; the root-itself flag
    // makes it mean the root folder. Kind 1 has no entry for this ID at all, so it stays empty.
    EXPECT_EQ(Outcome(Paths.GetFolder(RootItself, 3, Result)), "~U\\");
    EXPECT_EQ(Outcome(Paths.GetFolder(RootItself, 1, Result)), "");
    EXPECT_EQ(Outcome(Paths.GetFolder(99, 3, Result)), "");

    // Adding an existing ID updates it. The path is now longer than the buffer, so it is cut to
    // 1023 bytes, which with the terminating zero make 1024.
    Paths.AddFolder(Everywhere, {std::wstring(2000, L'x')}, 0, 0);
    Paths.GetFolder(Everywhere, 3, Result);
    EXPECT_EQ(std::strlen(Result), 1023u);
    EXPECT_EQ(Outcome(Paths.GetFolder(Everywhere, 1, Result)), "~F\\Sé\\") << "an update keeps the other kind";
}

TEST_F(PathManager, AFaultyTableRaises) {
    // A folder may name a root set that does not exist yet; the error comes only when the folder
    // is asked for.
    Paths.AddFolder(20, {L"a"}, 1, 0);
    EXPECT_THROW(Paths.GetFolder(20, 3, Result), EListError);
    // A repeated kind is accepted and takes index 2, but giving it a root raises. The failed set
    // is not counted, so the next one gets number 1, right after the constructor's set 0.
    EXPECT_EQ(Paths.AddRootKind(3), 2);
    EXPECT_THROW(Paths.AddRootSet({L"a", L"b", L"c"}), EListError);
    EXPECT_EQ(Paths.AddRootSet({L"a", L"b"}), 1);
}

// Matching ignores case, even for the accented letter. A relative path is refused when nothing
// would remain or when it starts with "..", though SplitPath still returns both. Without its final
// backslash "U\Sé" counts as an entry in the root, hence ID 13. For "U\Sé\Sub\a" SplitPath settles
// for ID 10, whereas FindBestID picks the deeper folder, ID 14.
TEST_F(PathManager, PathsAreTracedBackToTheirFolders) {
    const struct {
        const char* Path;
        int Root;
        const char* Relative;
        const char* Split;
        const char* Best;
    } cases[] = {
        {"f\\SÉ\\a.wav", 1, "a.wav", "10 1 a.wav", "10 1"}, {"U\\Sé\\Sub\\a", 3, "Sub\\a", "10 3 Sub\\a", "14 3"},
        {"U\\Sé\\", 3, "~U\\Sé\\", "10 3 ", "10 3"},        {"U\\Sé\\..\\a", 3, "~U\\Sé\\..\\a", "10 3 ..\\a", "10 3"},
        {"U\\Sé", 255, "~U\\Sé", "13 3 Sé", "13 3"},        {"Other\\a", 255, "~Other\\a", "0 255 ~Other\\a", "0 255"},
    };
    for (const auto& row : cases) {
        const std::string path = Full(row.Path);
        // The 77s show that both values are overwritten even when no folder matches, in which case
        // they become 0 and 255.
        std::uint32_t id = 77;
        std::uint8_t kind = 77;
        const auto place = [&] { return std::to_string(id) + ' ' + std::to_string(kind); };
        EXPECT_EQ(Paths.GetRootOfPath(Everywhere, path.c_str()), row.Root);
        Paths.MakeRelative(Everywhere, path.c_str(), Result);
        EXPECT_EQ(Short(Result), row.Relative);
        const TLongBool inside = Paths.SplitPath(path.c_str(), id, kind, Result);
        EXPECT_EQ(inside, id ? -1 : 0);
        EXPECT_EQ(place() + ' ' + Short(Result), row.Split);
        id = kind = 77;
        Paths.FindBestID(path.c_str(), id, kind);
        EXPECT_EQ(place(), row.Best);
    }
}

// The mask has one bit per root kind, so 1 << 1 admits kind 1, and 0 sets no limit. Depending on
// the flags, the tag is a running index, the root kind, or both: 16777217 is kind 1 shifted left
// by 24 bits plus index 1. The last row expects success although nothing reaches the receiver.
TEST_F(PathManager, ListsFilesAsTheFlagsSay) {
    WriteFiles();
    const struct {
        std::uint32_t ID;
        std::uint32_t Flags;
        std::int32_t Mask;
        TNames Files;
    } cases[] = {
        {Everywhere, 0, 0, {"~U\\Sé\\b.wav 0", "~F\\Sé\\a.WAV 1", "~F\\Sé\\C.ogg 2"}},
        {Everywhere, 0xC7, 0, {"a 1", "b 3", "C 1"}},
        {Everywhere, 0x46, 1 << 1, {"a 16777216", "C 16777217"}},
        {FirstOnly, 0x2A, 0, {"Sub.d\\d.wav 0", "b.wav 1", "h.wav 2"}},
        {FirstOnly, 0x06, 1 << 1, {"a 0", "C 1"}},
        {Everywhere, 0x10, 0, {}},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(Paths.ListFiles(row.ID, "", ".WAV|.OGG", this, row.Flags, row.Mask, nullptr), -1);
        EXPECT_EQ(std::exchange(Seen, {}), row.Files) << row.Flags;
    }
    // The extension list has to be in upper case: ".WAV" takes both b.wav and a.WAV, while ".wav"
    // finds nothing.
    EXPECT_EQ(Paths.ListFiles(Everywhere, "", ".wav", this, 0, 0, nullptr), 0);
    EXPECT_EQ(Paths.ListFiles(99, "", "", this, 0, 0, nullptr), 0);

    // The tagger receives the tag already set and adds to it: kind 3 at index 0 gives 3 + 300 + 10
    // = 313. For a full path without an ID the tags stay 0, so the tagger has no effect there.
    struct : IFileTagger {
        void Tag(std::int32_t index, std::uint8_t rootKind, const char*, std::intptr_t& tag) override {
            tag += 100 * rootKind + 10 * (index + 1);
        }
    } tagger;
    Paths.ListFiles(Everywhere, "Sub.d", "", this, ListRelative | ListTagRoot, 0, &tagger);
    Paths.ListFiles(NoFolderID, Full("F\\Sé").c_str(), "", this, ListRelative, 0, &tagger);
    EXPECT_EQ(Seen, (TNames{"d.wav 313", "a.WAV 0", "C.ogg 0"}));
}

TEST_F(PathManager, PicksAFileByFractionOrByChance) {
    const auto pick = [&](double fraction) {
        Paths.PickFile(Everywhere, "", "", 0x0F, 0, fraction, Result);
        return std::string(Result);
    };
    EXPECT_EQ(pick(0), "");
    WriteFiles();
    // Five files qualify, in the order d, b, t, a, C, so one half lands on t, the third. One and
    // anything above it must stop at the last file rather than run past the end.
    EXPECT_EQ((TNames{pick(0), pick(0.5), pick(1), pick(1e300)}), (TNames{"Sub.d\\d", "t", "C", "C"}));
    std::set<std::string> picked;
    // A negative fraction picks at random. The loop ends once all five files have turned up; the
    // limit of 1000 tries only keeps a faulty pick from looping forever.
    for (int tries = 0; tries < 1000 && picked.size() < 5; ++tries)
        picked.insert(pick(-1));
    EXPECT_EQ(picked, (std::set<std::string>{"Sub.d\\d", "b", "t", "a", "C"}));
}

TEST_F(PathManager, VisitsEntriesAsTheFlagsSay) {
    WriteFiles();
    const struct {
        std::uint32_t ID;
        const char* NameMask;
        std::int32_t Attributes;
        std::uint32_t Flags;
        TNames Visits;
    } cases[] = {
        {Everywhere, "*.wav", 0, 0, {"1 ~F\\Sé\\|a.WAV", "3 ~U\\Sé\\|b.wav"}},
        {FirstOnly, "*.wav", 0, 0x2E, {"3 Sub.d\\|d", "3 |b", "3 |h"}},
        {FirstOnly, "*", FILE_ATTRIBUTE_DIRECTORY, 0x06, {"3 |Sub.d", "3 |b", "3 |t"}},
        {Everywhere, "*.wav", 0, 0x1A, {"3 |b.wav"}},
    };
    for (const auto& row : cases) {
        Paths.ForEachFile(row.ID, "", row.NameMask, row.Attributes, this, 0, row.Flags);
        // These rows check which entries are visited and not their order, so the texts are sorted
        // before comparing.
        std::ranges::sort(Seen);
        EXPECT_EQ(std::exchange(Seen, {}), row.Visits) << row.Flags;
    }

    // Three files match, so stopping at two must also keep the walk out of the second root. The
    // result is left unsorted here: a folder's own files come before those in its subfolders, the
    // reverse of ListFiles.
    StopAfter = 2;
    Paths.ForEachFile(Everywhere, "", "*.wav", 0, this, 0, ListSubfolders | ListRelative);
    EXPECT_EQ(Seen, (TNames{"3 |b.wav", "3 Sub.d\\|d.wav"}));
}

TEST_F(PathManager, AVisitTellsTheLocalTimeInDays) {
    const SYSTEMTIME evening{.wYear = 2000, .wMonth = 1, .wDay = 1, .wHour = 18};
    FILETIME local{};
    FILETIME universal{};
    // File times are kept in universal time, so the wanted local hour is converted before it is
    // set. The visit has to convert it back: 1 January 2000 is day 36526 counted from 30 December
    // 1899, and 18:00 adds 0.75.
    SystemTimeToFileTime(&evening, &local);
    LocalFileTimeToFileTime(&local, &universal);
    const TKernelHandle file(
        CreateFileW(Temp.Write(L"Any\\old").c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    SetFileTime(file.get(), nullptr, nullptr, &universal);

    Paths.ForEachFile(NoFolderID, Full("Any").c_str(), "*", 0, this, 0, 0);
    EXPECT_EQ(Seen, TNames{"255 ~Any\\|old"});
    EXPECT_EQ(Modified, 36526.75);
}

TEST_F(PathManager, SearchesTreesAsFarAsTheIdAllows) {
    const auto find = [&](std::uint32_t id, const std::string& name, TBitFilter filter = TBitFilter::Any,
                          IPathManager::TAbortTest abort = nullptr) {
        return Outcome(Paths.FindFileInFolders(id, name.c_str(), abort, static_cast<int>(filter), 0, Result));
    };
    // An executable image under the name d.wav gives the bit filter something to accept. The d.wav
    // made by WriteFiles is no such image, so the 64-bit search passes over it and goes on to the
    // second root.
    Temp.Copy(ModuleFileName(GetModuleHandleW(L"version.dll")), L"F\\Sé\\Deep\\d.wav");
    EXPECT_EQ(find(FirstOnly, "d.wav"), "~F\\Sé\\Deep\\d.wav") << "the first folder does not exist yet";

    WriteFiles();
    EXPECT_EQ(find(Everywhere, "d.wav"), "~U\\Sé\\Sub.d\\d.wav");
    EXPECT_EQ(find(Everywhere, "d.wav", TBitFilter::Only64), "~F\\Sé\\Deep\\d.wav");
    EXPECT_EQ(find(Everywhere, "d.wav", TBitFilter::Any, [] { return true; }), "");
    // Once the first root has the folder, this ID is searched there alone. Before WriteFiles the
    // folder was missing, and the same ID led to the second root.
    EXPECT_EQ(find(FirstOnly, "C.ogg"), "");
    EXPECT_EQ(find(NoFolderID, Full("F\\C.ogg")), "~F\\Sé\\C.ogg");
}

// Unlike the tree search, FindFile goes on to the next root when the file is missing from the
// first, and it accepts a folder as a match. Each creating flag works for one kind of call:
// FindCreatesFolder with an ID, FindCreatesFolderOfFullPath without one. An unchecked search
// creates nothing.
TEST_F(PathManager, FindsAFileOrMakesRoomForIt) {
    WriteFiles();
    const auto find = [&](std::uint32_t id, const std::string& name, std::int32_t flags, std::int32_t mask = 0) {
        return Outcome(Paths.FindFile(id, name.c_str(), mask, flags, Result));
    };
    EXPECT_EQ(find(FirstOnly, "C.ogg", 0), "~F\\Sé\\C.ogg");
    EXPECT_EQ(find(FirstOnly, "C.ogg", 0, 1 << 3), "");
    EXPECT_EQ(find(FirstOnly, "Sub.d", 0), "~U\\Sé\\Sub.d");
    EXPECT_EQ(find(FactoryOnly, "New\\x", FindUnchecked | FindCreatesFolder), "~F\\Sé\\New\\x");
    EXPECT_EQ(find(FactoryOnly, "New\\x", FindCreatesFolderOfFullPath), "");
    EXPECT_EQ(find(NoFolderID, Full("F\\Sé\\New\\"), FindCreatesFolder), "");
    // This has to come before the next call, which creates that very folder.
    EXPECT_FALSE(DirectoryExists(Temp.Path(L"F\\Sé\\New")));

    EXPECT_EQ(find(FactoryOnly, "New\\Deep\\x", FindCreatesFolder), "~F\\Sé\\New\\Deep\\x");
    EXPECT_EQ(find(NoFolderID, Full("Own\\Deep\\"), FindCreatesFolderOfFullPath), "~Own\\Deep\\");
    EXPECT_TRUE(DirectoryExists(Temp.Path(L"F\\Sé\\New\\Deep")) && DirectoryExists(Temp.Path(L"Own\\Deep")));
    EXPECT_FALSE(DirectoryExists(Temp.Path(L"F\\Sé\\New\\Deep\\x")));
}

TEST_F(PathManager, FindsAFileByAnotherExtensionInAnyRoot) {
    WriteFiles();
    const auto find = [&](std::uint32_t id, const std::string& name, const char* extension, std::int32_t flags) {
        // The mask names kind 3 only, yet files of kind 1 are found, so the mask does not restrict
        // this search.
        return Outcome(Paths.FindFileWithExt(id, name.c_str(), extension, 1 << 3, flags, Result));
    };
    // A final backslash is dropped before the extension is replaced. In the next call "Sub" with
    // ".d" names an existing folder, which does not count here, unlike in FindFile.
    EXPECT_EQ(find(FirstOnly, "C.wav\\", ".ogg", 0), "~F\\Sé\\C.ogg");
    EXPECT_EQ(find(FirstOnly, "Sub", ".d", 0), "");
    EXPECT_EQ(find(FactoryOnly, "x", ".nfo", FindUnchecked), "~F\\Sé\\x.nfo");
    EXPECT_EQ(find(NoFolderID, Full("U\\Sé\\b"), ".wav", 0), "~U\\Sé\\b.wav");
    EXPECT_EQ(find(FirstOnly, "New\\x", ".nfo", FindCreatesFolder | FindCreatesFolderOfFullPath), "");
    EXPECT_FALSE(DirectoryExists(Temp.Path(L"U\\Sé\\New")));
}

class HostFolders : public testing::Test {
protected:
    HostFolders() { SharedPaths.WriteString(L"Shared data", L"S:"); }

    // Taking the manager as a temporary lets a test build one per check. The zeroed buffer yields
    // an empty string even if the call writes nothing.
    static std::string RootOf(TPathManager&& paths, std::uint8_t rootKind, int rootSet) {
        char result[PathBufferSize] = {};
        paths.GetRootFolder(rootKind, rootSet, result);
        return result;
    }

    // Declared before the key so that the private registry is in place when the key is created,
    // and is removed only after the key has been closed.
    TPrivateRegistry Registry;
    TRegistryKey SharedPaths = TRegistryKey::Create(HKEY_CURRENT_USER, L"Software\\Korvell\\Shared\\Paths");
};

TEST_F(HostFolders, EachIdHasAUsersAndAnInstallationsSide) {
    TTLPathManager paths(L"H:\\");
    const TPathManagerWrapper wrapper(&paths);
    const std::tuple<std::uint32_t, std::wstring, std::wstring> cases[] = {
        {1001, L"S:\\TL Studio\\Projects\\Backup\\", L"H:\\System\\Config\\Browser\\Infos\\Backup\\"},
        {1005, L"", L"H:\\System\\Internet\\About\\"},
        {1019, L"S:\\", L"H:\\Plugins\\Tessa\\Effects\\"},
        {1020, L"S:\\", L"H:\\Plugins\\Tessa\\Generators\\"},
        {1021, L"S:\\TL Studio\\Settings\\Internet\\", L"H:\\System\\Internet\\"},
        {1022, L"S:\\TL Studio\\Presets\\Plugin database\\", L"H:\\Data\\Patches\\Plugin database\\"},
    };
    for (const auto& [id, user, installation] : cases)
        EXPECT_EQ(std::pair(wrapper.GetPath(id, 0), wrapper.GetPath(id, 1)), std::pair(user, installation));

    // The range reaches one ID past each end of the table, so 999 and 1036 mark its limits, and
    // 1004 and 1014 are the gaps inside it.
    std::vector<std::uint32_t> unused;
    for (std::uint32_t id = 999; id <= 1036; ++id) {
        if (wrapper.GetPath(id, InstallationRootKind).empty())
            unused.push_back(id);
    }
    EXPECT_EQ(unused, (std::vector<std::uint32_t>{999, 1004, 1014, 1036}));
}

TEST_F(HostFolders, TheRootsFollowTheVariantTheVersionAndTheRegisteredEngine) {
    TTLPathManager flat(L"H:\\", {}, TPluginFolderVariant::HostFolder);
    EXPECT_EQ(TPathManagerWrapper(&flat).GetPath(1019, 1), L"H:\\");
    EXPECT_EQ(RootOf(TTLPathManager(L"H:\\"), 1, PluginRootSet), "H:\\Plugins\\Tessa\\");
    EXPECT_EQ(RootOf(TTLPathManager(L"H:\\", L"21.0"), 0, VersionSettingsRootSet), "S:\\TL Studio\\Settings\\21\\");
    EXPECT_EQ(RootOf(TTLPathManager(L"H:\\"), 0, VersionSettingsRootSet), "");
    // Must run before the engine is registered below: with no host folder given and no engine
    // known, there is no root. Afterwards the folder of the registered file takes the place of the
    // empty host folder.
    EXPECT_EQ(RootOf(TTLPathManager(L""), 1, ProductRootSet), "");

    const TTempFolder host;
    SharedPaths.WriteString(L"TL Studio engine", host.Write(L"TLEngine_x64.dll"));
    EXPECT_EQ(RootOf(TTLPathManager(L""), 1, SettingsRootSet), ToUtf8(host.Path()));
}

} // namespace
} // namespace rb
