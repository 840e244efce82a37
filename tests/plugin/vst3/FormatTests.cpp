/*
 * Checks the VST3 format from the outside: its registration, the folders it searches, the modules
 * it finds in a bundle, its rule for equal plugins and the classes it reads from a factory. The
 * folder and bundle tests build a tree in a temporary folder and compare the format's answers with
 * paths taken from that tree. The factory test opens the fixture module through the rig and
 * questions its factory directly, without loading a plugin.
 */
#include "catalogue/formats/PluginFormatVST3.h"
#include "plugin/vst3/Vst3Classes.h"
#include "plugin/vst3/Vst3Rig.h"
#include "runtime/Files.h"
#include "support/PrivateRegistry.h"

#include <gtest/gtest.h>

namespace rb {
namespace {

using namespace vst3_fixture;

TEST(Vst3Format, IsRegisteredAndCreatesPlugins) {
    TPluginFormat* const format = PluginFormats().FindByPluginType(pcVST3Generator);
    ASSERT_TRUE(format);
    EXPECT_EQ(std::tuple(format->Name, format->FormatID, format->Flags), std::tuple(L"VST3", 7, 0x93));
    // The two texts are joined and compared with a single ID, so a set ClassID must give the
    // braced form and an unset one must add nothing.
    EXPECT_EQ(format->GetIDText({.ClassID = ComponentID}) + format->GetIDText({}),
              L"{01234567-89AB-CDEF-0011-223344556677}");

    TPluginLoadInfo info;
    info.SetFileName(FixturePath(L"vst3_plugin.dll"));
    EXPECT_EQ(format->CreatePlugin(nullptr, info, TestAudioSettings)->Name, L"Fixture");
}

TEST(Vst3Format, DefaultFoldersAreThoseThatExist) {
    // Must exist before the key is created, because the values below are written under the
    // machine-wide key that names the program folders.
    const TPrivateRegistry registry;
    const TTempFolder folder;
    const auto key = TRegistryKey::Create(HKEY_LOCAL_MACHINE, L"Software\\Microsoft\\Windows\\CurrentVersion");
    for (const wchar_t* value :
         {L"ProgramFilesDir (x86)", L"ProgramFilesDir", L"CommonFilesDir (x86)", L"CommonFilesDir"}) {
        key.WriteString(value, folder.Path(value));
        ForceDirectories(folder.Path(value));
    }
    // ProgramFilesDir (x86) exists but gets no VST3 folder inside it, so four registry values lead
    // to three expected paths. The vectors are compared whole, which fixes their order too.
    std::vector<TDefaultPluginSearchPathInfo> expected;
    for (const wchar_t* path :
         {L"ProgramFilesDir\\VST3\\", L"CommonFilesDir (x86)\\VST3\\", L"CommonFilesDir\\VST3\\"}) {
        ForceDirectories(folder.Path(path));
        expected.push_back({folder.Path(path), pcVST3Effect});
    }
    std::vector<TDefaultPluginSearchPathInfo> list;
    TPluginFormatVST3().GetDefaultSearchPaths(list);
    EXPECT_EQ(list, expected);
}

TEST(Vst3Format, FindsAndLocatesTheModulesOfABundle) {
    const TTempFolder folder;
    // Both modules of the bundle share the base name X and are told apart by bit size. The loose
    // DLL beside the bundle must not be reported.
    const std::wstring narrow = folder.Write(L"X.vst3\\Contents\\x86-win\\X.vst3");
    const std::wstring wide = folder.Copy(FixturePath(L"vst3_plugin.dll"), L"X.vst3\\Contents\\x86_64-win\\X.vst3");
    folder.Write(L"Other.dll");
    TPluginFormatVST3 format;

    std::vector<TPluginFileInfo> files;
    format.FindPlugins(folder.Path(), pcVST3Effect, files);
    // Puts the 32-bit module at index 0 whatever order the search returns.
    std::ranges::sort(files, {}, &TPluginFileInfo::BitSize);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(std::tuple(files[0].FileName, files[0].BitSize, files[0].BaseName), std::tuple(narrow, bit32, L"X"));
    EXPECT_EQ(std::tuple(files[1].FileName, files[1].BitSize, files[1].BaseName), std::tuple(wide, bit64, L"X"));

    TPluginLocation location;
    EXPECT_TRUE(SameText(format.LocatePlugin({folder.Path()}, {.FileName = L"X", .BitSize = bit64}, location), wide));
    EXPECT_EQ(std::tuple(location.PlugClass, location.BitSize), std::tuple(pcVST3Effect, bit64));
    // With no folders given, the 64-bit request still yields the module, while the 32-bit one
    // yields an empty text. The failed lookup also sets PlugClass to pcNone, so the result of the
    // earlier success does not linger in the shared location.
    EXPECT_EQ(format.LocatePlugin({}, {.FileName = L"X.vst3", .BitSize = bit64}, location), wide);
    EXPECT_EQ(format.LocatePlugin({}, {.FileName = L"X.vst3", .BitSize = bit32}, location), L"");
    EXPECT_EQ(location.PlugClass, pcNone);
}

TEST(Vst3Format, VerifiedFilesMatchByClassIDAndOthersByBaseName) {
    // The ID is computed from the name Synth and the number 5, so a VST2 entry with both can be
    // recognised as the same plugin, while one numbered 6 cannot.
    const TGuid id = VST2IDToClassID(L"Synth", 5, false);
    const TPluginFileInfo a{
        .PlugClass = pcVST3Effect, .ClassID = id, .BaseName = L"Synth", .ScanFlags = ScanFlagVerified};
    const auto vst2 = [](std::int32_t uniqueID, const wchar_t* vendor) {
        return TPluginFileInfo{
            .Name = L"Synth", .UniqueID = uniqueID, .ScanFlags = ScanFlagVerified, .VendorName = vendor};
    };
    // When both sides are verified, the class ID decides and the base name is ignored. When B is
    // unverified, the base name decides, with its case, even if the class IDs agree. Flags 3 let
    // the matching VST2 entry through. Flags 4 let it through for the vendor WAVES but not for
    // Ripples.
    const struct {
        TPluginFileInfo B;
        std::uint8_t CombineFlags;
        bool Same;
    } cases[] = {
        {{.PlugClass = pcVST3Generator, .ClassID = id, .BaseName = L"Other", .ScanFlags = ScanFlagVerified}, 0, true},
        {{.PlugClass = pcVST3Effect, .ClassID = ZitherID, .BaseName = L"Synth", .ScanFlags = ScanFlagVerified},
         3,
         false},
        {{.PlugClass = pcVST3Effect, .BaseName = L"Synth"}, 0, true},
        {{.PlugClass = pcVST3Effect, .ClassID = id, .BaseName = L"synth"}, 0, false},
        {{.PlugClass = pcVSTEffect, .BaseName = L"Synth"}, 3, false},
        {{.PlugClass = pcNativeEffect, .ClassID = id, .ScanFlags = ScanFlagVerified}, 3, false},
        {vst2(5, L""), 3, true},
        {vst2(6, L""), 3, false},
        {vst2(5, L"Waves"), 0, false},
        {vst2(5, L"WAVES"), 4, true},
        {vst2(5, L"Ripples"), 4, false},
    };
    for (const auto& test : cases)
        EXPECT_EQ(TPluginFormatVST3().IsSamePlugin(a, test.B, test.CombineFlags), test.Same) << &test - cases;
}

TEST(Vst3Format, ListsTheAudioClassesOfAFactory) {
    const std::tuple<const wchar_t*, TPlugClass, TPluginKind> cases[] = {{L"", pcVST3Effect, pkEffect},
                                                                         {L"synth", pcVST3Generator, pkSynth},
                                                                         {L"old synth", pcVST3Effect, pkUndetermined}};
    for (const auto& [words, plugClass, kind] : cases) {
        TVst3Rig rig(words);
        TVst3Module module;
        ASSERT_TRUE(module.Open(rig.LoadInfo.FileName()));
        std::vector<TPluginFileInfo> list;
        EXPECT_TRUE(ListVST3FactoryClasses(module.Factory(), L"path", list, true));
        // Class 1 now fails and the same list is passed again. The call must return false, yet the
        // list must still hold exactly one entry, neither lost nor doubled.
        rig.AnswerWith(L"factory.getClassInfo 1", kResultFalse);
        EXPECT_FALSE(ListVST3FactoryClasses(module.Factory(), L"path", list, true));
        const TPluginFileInfo expected{.Name = L"Fixture",
                                       .FileName = L"path",
                                       .PlugClass = plugClass,
                                       .Kind = kind,
                                       .BitSize = bit64,
                                       .ClassID = ComponentID,
                                       .ScanFlags = ScanFlagVerified};
        EXPECT_EQ(list, std::vector{expected});
    }
}

} // namespace
} // namespace rb
