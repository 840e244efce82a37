#include "foundation/Files.h"
#include "foundation/Primitives.h"
#include "foundation/SharedFolders.h"
#include "foundation/SharedLibrary.h"
#include "foundation/ShellFolders.h"
#include "runtime/Files.h"
#include "runtime/Paths.h"
#include "runtime/System.h"
#include "support/PrivateRegistry.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

namespace rb {
namespace {

const std::wstring PathsKey = L"Software\\Korvell\\Shared\\Paths";
const std::wstring PathsKey32 = L"Software\\Wow6432Node\\Korvell\\Shared\\Paths";

/// A machine on which nothing is installed yet.
class Installation : public testing::Test {
protected:
    void SetUp() override {
        UnloadIppLibrary();
        DoneLibraryFolders();
        FRegistry.emplace();
    }

    void TearDown() override {
        UnloadIppLibrary();
        DoneLibraryFolders();
        FRegistry.reset();
        LoadIppLibrary();
    }

    static void Register(HKEY root, const wchar_t* name, const std::wstring& value,
                         const std::wstring& key = PathsKey) {
        TRegistryKey::Create(root, key).WriteString(name, value);
    }

    std::wstring Install(const std::wstring& relative) const {
        return Folder.Copy(FixturePath(L"sibling.dll"), relative);
    }

    TTempFolder Folder;

private:
    std::optional<TPrivateRegistry> FRegistry;
};

TEST_F(Installation, TheUsersValueHidesTheMachinesUnlessItIsEmpty) {
    EXPECT_EQ(GetHostEngineFolder(), L"");
    EXPECT_TRUE(GetSharedDataFolder().ends_with(L"Korvell\\"));
    Register(HKEY_LOCAL_MACHINE, L"Shared data", L"D:\\Machine");
    Register(HKEY_CURRENT_USER, L"Shared data", L"");
    EXPECT_EQ(GetSharedDataFolder(), L"D:\\Machine\\");
    Register(HKEY_CURRENT_USER, L"Shared data", L"D:\\User\\");
    EXPECT_EQ(GetSharedDataFolder(), L"D:\\User\\");
}

TEST_F(Installation, TheMachinesLibraryFolderComesFromThe32BitView) {
    Register(HKEY_LOCAL_MACHINE, L"Shared DLLs", L"D:\\Wrong");
    Register(HKEY_LOCAL_MACHINE, L"Shared DLLs", L"D:\\Right", PathsKey32);
    EXPECT_EQ(GetSharedDllFolder(), L"D:\\Right\\");
}

TEST_F(Installation, SettingsFolderFollowsVersionAndFlags) {
    Register(HKEY_CURRENT_USER, L"Shared data", L"D:\\Shared");
    const struct {
        const wchar_t* Version;
        int Flags;
        const wchar_t* Expected;
    } cases[] = {
        {L"21.2.3", SettingsInSharedData, L"D:\\Shared\\TL Studio\\Settings\\21\\"},
        {L"", SettingsInSharedData | SettingsWithoutVersion, L"D:\\Shared\\TL Studio\\Settings\\"},
        {L"20.9", SettingsBeta | SettingsWithoutProduct, L"Settings\\20.9 beta\\"},
        {L"12.8", 0, L"TL Studio\\Settings\\12\\"},
        {L"0.0", SettingsInSharedData, L""},
    };
    for (const auto& test : cases)
        EXPECT_EQ(GetHostSettingsFolder(L"", test.Version, test.Flags), test.Expected);

    Install(L"host\\TLEngine_x64.dll");
    Folder.Write(L"unversioned\\TLEngine_x64.dll");
    EXPECT_EQ(GetHostSettingsFolder(Folder.Path(L"host"), L"", 0), L"TL Studio\\Settings\\10\\");
    Register(HKEY_CURRENT_USER, L"TL Studio engine", Folder.Path(L"host\\TLEngine.dll"));
    EXPECT_EQ(GetHostSettingsFolder(L"", L"0.5", 0), L"TL Studio\\Settings\\10\\");
    EXPECT_EQ(GetHostSettingsFolder(Folder.Path(L"unversioned"), L"", 0), L"");
}

TEST_F(Installation, ALibraryLoadsFromTheFirstFolderThatHasIt) {
    const std::wstring name = NewGuidString(); // Other tests share the executable's folder.
    const std::wstring file = name + L"_x64.dll";
    const std::wstring copies[] = {Install(L"shared\\" + file), Install(L"engine\\" + file),
                                   ExtractFilePath(ModuleFileName(nullptr)) + file};
    WriteAllBytes(copies[2], ReadAllBytes(copies[0]));
    Register(HKEY_CURRENT_USER, L"Shared DLLs", Folder.Path(L"shared"));
    Register(HKEY_CURRENT_USER, L"TL Studio engine", Folder.Path(L"engine\\Any.dll"));

    for (const std::wstring& copy : copies) {
        TLibraryHandle library(LoadSharedLibrary(L"ignored\\" + name + L".dll", true));
        EXPECT_EQ(ModuleFileName(library.get()), copy);
        library.reset();
        EXPECT_TRUE(DeleteFileW(copy.c_str()));
    }
    EXPECT_EQ(LoadSharedLibrary(name, true), nullptr);
    EXPECT_EQ(FindLibraryFile(name, true), file);
    EXPECT_EQ(FindLibraryFile(L"Foo_X64.DLL", true), L"Foo_X64.DLL");
    EXPECT_EQ(FindLibraryFile(L"Foo_x64", true), L"Foo_x64.dll");
    EXPECT_EQ(FindLibraryFile(L"Foo", false), L"Foo.dll");
}

TEST_F(Installation, WithoutThePrimitiveLibraryNoSlotIsCalled) {
    EXPECT_FALSE(LoadIppLibrary());
    EXPECT_FALSE(RequiredPrimitivesBound());
    std::uint8_t bytes[] = {1, 2};
    EXPECT_EQ(Ipp.ippsZero_8u(bytes, 2), ippStsNotSupportedModeErr);
    ZeroMemoryFast(bytes, 1);
    EXPECT_EQ(bytes[0], 0);
    EXPECT_EQ(bytes[1], 2);
}

TEST_F(Installation, AnIncompleteLibraryBindsWhatItHasUnderEitherName) {
    Install(L"sigprim_x64.dll");
    Register(HKEY_CURRENT_USER, L"TL Studio engine", Folder.Path(L"Any.dll"));
    EXPECT_FALSE(LoadIppLibrary());
    EXPECT_TRUE(LoadIppLibrary()) << "the work is done only once";
    EXPECT_FALSE(RequiredPrimitivesBound());
    EXPECT_EQ(Ipp.ippsZero_8u(nullptr, 0), 1) << "found behind the prefix";
    EXPECT_EQ(Ipp.ippsCopy_8u(nullptr, nullptr, 0), 2) << "the plain name comes first";

    FARPROC slot = nullptr;
    EXPECT_FALSE(BindIppEntry(slot, "ippsMove_8u", true));
    EXPECT_EQ(GetIppLibraryHandle(), nullptr);
    EXPECT_FALSE(Ipp.ippsZero_8u);
}

TEST(Primitives, TheStagedLibraryHasAllThatIsRequired) {
    EXPECT_TRUE(RequiredPrimitivesBound());
    EXPECT_EQ(ModuleFileName(GetIppLibraryHandle()), StagePath(L"Shared\\sigprim_x64.dll"));
}

TEST(ShellFolders, EndInABackslashAndHave32BitTwins) {
    for (const std::wstring& folder : {GetDocumentsFolder(), GetAppDataFolder(), GetCommonAppDataFolder()})
        EXPECT_TRUE(folder.ends_with(L'\\') && DirectoryExists(folder)) << folder;
    EXPECT_EQ(GetSharedDataFolder(), GetDocumentsFolder() + L"Korvell\\");
    EXPECT_EQ(GetProgramFilesFolder(CsidlProgramFiles, true), L"C:\\Program Files\\");
    EXPECT_EQ(GetProgramFilesFolder(CsidlCommonFiles, false), L"C:\\Program Files (x86)\\Common Files\\");

    constexpr int NoSuchFolder = 0xFE;
    wchar_t temporary[MAX_PATH];
    GetTempPathW(MAX_PATH, temporary);
    EXPECT_EQ(GetSpecialFolderPath(NoSuchFolder), L"");
    EXPECT_EQ(GetShellFolder(NoSuchFolder), temporary);
}

} // namespace
} // namespace rb
