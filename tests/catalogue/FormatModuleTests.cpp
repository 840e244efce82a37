/*
 * Checks how format modules are listed, loaded and turned into plugin formats, down to creating a
 * plugin from one. The tests copy a recording module into a temporary host folder, steer it
 * through its probe and read back the calls and live objects that it counted. The loaded formats
 * live in a registry shared by the whole process, so the fixture empties it before each test. Some
 * tests go through that registry with LoadFormatModules, and others initialise a single format
 * directly from a module's path.
 */
#include "catalogue/formats/FormatModules.h"
#include "catalogue/formats/PluginFormatGeneric.h"
#include "fixtures/module/ModuleFixture.h"
#include "plugin/modules/FormatModule.h"
#include "plugin/modules/GenericPlugin.h"
#include "runtime/System.h"
#include "support/RecordingHost.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>

namespace rb {
namespace {

using TTexts = std::vector<std::wstring>;

/// A host installation whose folder of format modules holds copies of the recording module. Each copy has a probe of
/// its own, which stays readable because the test keeps the copy loaded.
class FormatModules : public testing::Test {
protected:
    // A load without the force argument does nothing once one has taken place. Without this reset,
    // a test that loads unforced would depend on which test ran before it.
    FormatModules() { DoneFormatModules(); }

    std::wstring ModuleFolder() const { return Host.Path(L"System\\Plugin Formats\\"); }

    // The reference points into the loaded copy itself, so it is valid only while the entry in
    // Libraries holds that copy. The file name is the key, so each module of a test needs a name
    // of its own.
    module_fixture::TProbe& AddModule(const std::wstring& fileName) {
        const std::wstring path = Host.Copy(FixturePath(L"format_module.dll"), L"System\\Plugin Formats\\" + fileName);
        TLibraryHandle& library = Libraries[fileName] = LoadFormatModule(path);
        return *FindExport<module_fixture::TProbe*>(library.get(), "Probe");
    }

    void ListModules(std::string_view lines) const { Host.Write(L"System\\Plugin Formats\\formats.txt", lines); }

    // Declared before Libraries and therefore destroyed after it: the modules are unloaded first,
    // because Windows does not delete a DLL that is still loaded.
    TTempFolder Host;
    std::map<std::wstring, TLibraryHandle> Libraries;
};

TEST_F(FormatModules, TheListNamesTheSixtyFourBitFilesThatExist) {
    AddModule(L"Extra_x64.dll");
    AddModule(L"Old_x64.dll");
    // Extra.dll becomes Extra_x64.dll, while a name that already has the suffix stays as it is, so
    // the same path comes out twice and is not merged. Old_x64.dll exists, so only the leading
    // quote keeps it out. Gone.dll has no file, and the last two lines have no value.
    ListModules("mod=Extra.dll\r\n'old=Old.dll\r\nsame=Extra_x64.dll\r\ngone=Gone.dll\r\nno value\r\nempty=\r\n");

    EXPECT_EQ(ReadFormatModuleList(Host.Path()),
              (TTexts{ModuleFolder() + L"Extra_x64.dll", ModuleFolder() + L"Extra_x64.dll"}));
    EXPECT_EQ(ReadFormatModuleList(L""), TTexts{});
    const TTempFolder withoutList;
    EXPECT_EQ(ReadFormatModuleList(withoutList.Path()), TTexts{});
}

TEST_F(FormatModules, TheFirstModuleToOfferAnIDKeepsItAndTheOthersAreLetGo) {
    module_fixture::TProbe& first = AddModule(L"First_x64.dll");
    module_fixture::TProbe& second = AddModule(L"Second_x64.dll");
    module_fixture::TProbe& clash = AddModule(L"Clash_x64.dll");
    // This ID already belongs to the VST3 format, so the clashing module must lose to it just as
    // the second module loses to the first.
    clash.OfferedID = pcVST3Effect;
    ListModules("a=First.dll\r\nb=Second.dll\r\nc=Clash.dll\r\n");

    // Nothing relative to the current directory, but that was the first time.
    LoadFormatModules(L"");
    LoadFormatModules(Host.Path());
    EXPECT_TRUE(first.Calls.empty());
    EXPECT_EQ(PluginFormats().FindByID(module_fixture::FormatID), nullptr);
    // The force argument repeats the load after the first one. Until then the module has not been
    // called at all.
    LoadFormatModules(Host.Path(), true);

    const TPluginFormat* format = PluginFormats().FindByID(module_fixture::FormatID);
    ASSERT_TRUE(format);
    EXPECT_EQ(std::tuple(format->Name, format->Flags, format->BaseFolder), std::tuple(L"Fixture", 0x83, Host.Path()));
    EXPECT_EQ(PluginFormats().FindByPluginType(static_cast<TPlugClass>(module_fixture::FormatID)), format);
    EXPECT_EQ(PluginFormats().FindByID(module_fixture::FormatID + 1), nullptr) << "it has no plugin list";
    EXPECT_EQ(PluginFormats().FindByID(pcVST3Effect)->Name, L"VST3");
    // Counted first, then opened once for each format that it offers.
    EXPECT_EQ(std::ranges::count(second.Calls, "CreateFormatList"), 4);
    // The list and the plugin list of the format that was kept.
    EXPECT_EQ(std::tuple(first.LiveObjects, second.LiveObjects, clash.LiveObjects), std::tuple(2, 0, 0));

    // The second module now offers a free ID, but an unforced load does not call it again, so the
    // change goes unnoticed until the forced load below.
    second.OfferedID = 14;
    second.Calls.clear();
    LoadFormatModules(Host.Path());
    EXPECT_TRUE(second.Calls.empty());
    EXPECT_EQ(PluginFormats().FindByID(14), nullptr);

    LoadFormatModules(Host.Path(), true);
    EXPECT_NE(PluginFormats().FindByID(14), nullptr);
    // A forced load leaves the formats that were already kept in place: the pointer from before is
    // still the registered one, and the first module still has its two live objects.
    EXPECT_EQ(PluginFormats().FindByID(module_fixture::FormatID), format);
    EXPECT_EQ(std::tuple(first.LiveObjects, second.LiveObjects), std::tuple(2, 2));
}

TEST_F(FormatModules, AFormatIsMadeOnlyOfWhatTheModuleOffers) {
    module_fixture::TProbe& probe = AddModule(L"Formats_x64.dll");
    const std::wstring path = ModuleFolder() + L"Formats_x64.dll";
    // This module yields a usable format only at index 0. The other indices have to fail without
    // an exception.
    for (const int index : {1, 2, 3}) {
        TPluginFormatGeneric format;
        EXPECT_FALSE(format.InitFromModule(path, index)) << index;
    }
    // One path has no file, and the other has a file of two bytes that cannot be loaded as a
    // library.
    for (const std::wstring& other : {ModuleFolder() + L"Missing_x64.dll", Host.Write(L"NoModule_x64.dll", "MZ")}) {
        TPluginFormatGeneric format;
        EXPECT_FALSE(format.InitFromModule(other, 0));
    }
    // A failed initialisation must release whatever it had already created in the module.
    EXPECT_EQ(probe.LiveObjects, 0);

    // The module's own bits are kept, and the module's mark is added.
    for (const auto& [moduleFlags, flags] : {std::pair(0x00, 0x80), std::pair(0x03, 0x83), std::pair(0x7F, 0xFF)}) {
        probe.FormatFlags = static_cast<std::uint8_t>(moduleFlags);
        TPluginFormatGeneric format;
        ASSERT_TRUE(format.InitFromModule(path, 0));
        EXPECT_EQ(format.Flags, flags) << moduleFlags;
    }
}

TEST_F(FormatModules, AFormatTakesBothVariantsOfItsClass) {
    module_fixture::TProbe& probe = AddModule(L"Classes_x64.dll");
    const std::pair<int, TTexts> cases[] = {
        {pcVSTEffect, {L"0", L"4"}},
        {pcDirectXEffect, {L"1", L"5"}},
        {module_fixture::FormatID, {L"12"}},
    };
    // The effect and generator classes of a built-in family are four apart, so ID 0 accepts 0 and
    // 4, and ID 1 accepts 1 and 5. An ID outside these families accepts only itself.
    for (const auto& [formatID, accepted] : cases) {
        probe.OfferedID = formatID;
        TPluginFormatGeneric format;
        ASSERT_TRUE(format.InitFromModule(ModuleFolder() + L"Classes_x64.dll", 0));
        TTexts classes;
        // The walk begins at pcNone, which no format may accept.
        for (int plugClass = pcNone; plugClass <= 16; ++plugClass) {
            if (format.AcceptsPlugClass(static_cast<TPlugClass>(plugClass)))
                classes.push_back(std::to_wstring(plugClass));
        }
        EXPECT_EQ(classes, accepted) << formatID;
    }
}

TEST_F(FormatModules, TheModuleListsIdentifiesAndCreatesItsPlugins) {
    module_fixture::TProbe& probe = AddModule(L"Plugins_x64.dll");
    probe.OfferedID = pcVSTEffect;
    probe.Listed.push_back({"Plain", "C:\\Modules\\Plain (x64).fix", 103, pkUndetermined, 0});
    TPluginFormatGeneric format;
    ASSERT_TRUE(format.InitFromModule(ModuleFolder() + L"Plugins_x64.dll", 0));

    std::vector<TPluginFileInfo> files;
    // Neither the folder nor the class passed here affects the result. The module supplies the
    // files, and their classes follow from the ID that it offers.
    format.FindPlugins(L"ignored", pcNativeEffect, files);
    TTexts found;
    for (const TPluginFileInfo& file : files)
        found.push_back(file.Name + L"|" + file.FileName + L"|" + std::to_wstring(file.PlugClass) + L"|" +
                        std::to_wstring(file.Kind) + L"|" + std::to_wstring(file.BitSize) + L"|" +
                        std::to_wstring(file.UniqueID) + L"|" + file.BaseName + L"|" + file.VendorName);
    // The numbers are class, kind, bit size and unique ID. Kind 1 gives the effect class 0, while
    // kind 2 and the undetermined kind 0 both give the generator class 4. The base names have lost
    // their _x64 and (x64) endings.
    EXPECT_EQ(found, (TTexts{
                         L"Échos|C:\\Modules\\Echos_x64.fix|0|1|3|101|Echos|Fixture Works",
                         L"Organ|C:\\Modules\\Organ.fix|4|2|2|102|Organ|Fixture Works",
                         L"Plain|C:\\Modules\\Plain (x64).fix|4|0|0|103|Plain|Fixture Works",
                     }));
    EXPECT_EQ(std::ranges::count(probe.Calls, "Refresh"), 1);

    // The identity names a plugin in at most 128 bytes, and the text that comes back has at most 127.
    TPluginFileInfo organ = files[1];
    EXPECT_EQ(format.GetIDText(files[0]), L"Échos#101");
    // The long name uses up all the room, so nothing of the number 102 is left in the text.
    organ.Name = std::wstring(200, L'o');
    EXPECT_EQ(format.GetIDText(organ), std::wstring(127, L'o'));

    // Filled in beforehand to show that a search without a result clears the location rather than
    // leaving old values in it.
    TPluginLocation location{.PlugClass = pcVSTEffect, .UniqueID = 5};
    EXPECT_EQ(format.LocatePlugin({Host.Path()}, files[0], location), L"");
    EXPECT_EQ(std::tuple(location.PlugClass, location.UniqueID), std::tuple(pcNone, 0));

    TRecordingHost host;
    // The unique ID alone is enough for the module to pick the plugin; no file name is given.
    const std::unique_ptr<TBaseAudioPlugin> plugin = format.CreatePlugin(&host, {.UniqueID = 102}, TestAudioSettings);
    ASSERT_TRUE(plugin && plugin->IsValid);
    EXPECT_EQ(plugin->Name, L"Organ");
}

TEST_F(FormatModules, WildCountsEndInTime) {
    constexpr int Wild = std::numeric_limits<int>::max() - 3;
    module_fixture::TProbe& probe = AddModule(L"Wild_x64.dll");
    probe.ExtraFormatCount = Wild;
    probe.ExtraPluginCount = Wild;
    ListModules("wild=Wild.dll");

    LoadFormatModules(Host.Path());
    // One call counts the formats and at most 1024 more open them, whatever number the module
    // claims.
    EXPECT_EQ(std::ranges::count(probe.Calls, "CreateFormatList"), 1 + 1024);
    TPluginFormat* const format = PluginFormats().FindByID(module_fixture::FormatID);
    ASSERT_TRUE(format);
    std::vector<TPluginFileInfo> files;
    format->FindPlugins({}, pcNone, files);
    // Entries that the module counts but cannot deliver do not turn into files.
    EXPECT_EQ(files.size(), std::size(module_fixture::Plugins));
}

} // namespace
} // namespace rb
