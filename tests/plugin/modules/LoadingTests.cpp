/*
 * Follows a plugin from the loading of its module to its release and checks what is read from the
 * module in between. The fixture module logs its calls under their slot numbers, and its probe
 * sets the answers, counts and crashes for the next call. Failures at any of the tried stages must
 * leave a plugin object that can be used without effect, and must release whatever was created.
 */
#include "plugin/modules/ModuleTest.h"
#include "runtime/Stream.h"

namespace rb {
namespace {

using ModuleLoading = TModuleTest;

TEST_F(ModuleLoading, CreatesReadsAndDestroysThePlugin) {
    TPluginLoadInfo info{.PlugClass = pcAudioUnitEffect, .ClassID = {7, 8, 9}, .UniqueID = 101};
    // The name is longer than its field and must be cut to 128 characters. It is read back with
    // BoundedText, which does not depend on a terminator.
    info.SetName(std::wstring(200, L'n'));
    info.SetFileName(L"C:\\é.fix");
    auto plugin = Load(info);

    ASSERT_TRUE(plugin->IsValid);
    EXPECT_EQ(TakeCalls(), (TCalls{"CreatePlugin", "1 48000 512 120 16 4 96", "3", "71"}));
    EXPECT_TRUE(Probe.Identity.PlugClass == pcAudioUnitEffect && Probe.Identity.ClassID == info.ClassID);
    EXPECT_EQ(BoundedText(Probe.Identity.Name), std::string(128, 'n'));
    EXPECT_STREQ(Probe.Identity.FileName, "C:\\é.fix");
    EXPECT_EQ((TTexts{plugin->Name, plugin->Vendor, plugin->VendorUrl, plugin->VendorEmail, plugin->GetVersionText(),
                      plugin->GetCategoryText()}),
              (TTexts{L"Échos", L"Fixture Works", L"https://example.org", L"mail@example.org", L"2.5", L"Délai"}));
    EXPECT_EQ(plugin->ParamCount, 2);
    EXPECT_EQ(plugin->Latency, 32);
    EXPECT_EQ(plugin->EditorCount(), 1);
    EXPECT_TRUE(plugin->IsEffect && !plugin->IsInstrument && plugin->WantsMidi && !plugin->Active);
    EXPECT_EQ(plugin->GetUniqueID(), 101);
    EXPECT_TRUE(plugin->IsSamePlugin(InfoOf(101)));
    EXPECT_FALSE(plugin->IsSamePlugin(InfoOf(102)));

    plugin.reset();
    // Closing (slot 2) comes before destroying (slot 0).
    EXPECT_EQ(TakeCalls(), (TCalls{"2", "0"}));
    Probe.Answer = 0;
    plugin = Load(InfoOf(102));
    EXPECT_TRUE(plugin->IsInstrument && !plugin->IsEffect && !plugin->HasEditor && plugin->EditorCount() == 0);
}

TEST_F(ModuleLoading, WithoutAPluginObjectEveryOperationIsHarmless) {
    // Three ways to end without an object: no file, a faulty library, and a module that creates
    // nothing for ID 999. Only the last gets as far as CreatePlugin, hence the single entry below.
    for (const std::wstring& path : {FixturePath(L"missing.dll"), FixturePath(L"faulty.dll"), ModulePath}) {
        TGenericPlugin plugin(&Host, InfoOf(999), TestAudioSettings, path);
        EXPECT_FALSE(plugin.IsValid);
        TMemoryStream state;
        plugin.SaveRestoreState(state, true);
        plugin.RefreshInfo();
        plugin.SetActive(true);
        plugin.Process({}, {}, 64);
        EXPECT_TRUE(!plugin.Active && plugin.GetParamName(0).empty() && state.Size() == 0);
    }
    EXPECT_EQ(TakeCalls(), TCalls{"CreatePlugin"});
    EXPECT_TRUE(Host.Messages.empty());
}

TEST_F(ModuleLoading, TheLibraryStaysAsLongAsThePlugin) {
    auto plugin = Load(InfoOf(999));
    // Gives up the test's own handle, so that only the plugin holds the library. Probe refers to
    // memory inside the module and must not be used once the plugin has gone.
    Library.reset();
    EXPECT_NE(GetModuleHandleW(ModulePath.c_str()), nullptr);
    plugin.reset();
    EXPECT_EQ(GetModuleHandleW(ModulePath.c_str()), nullptr);
}

TEST_F(ModuleLoading, APluginThatRefusesOrCrashesIsStillReleased) {
    Probe.Initializes = 0;
    EXPECT_FALSE(Load()->IsValid);
    // A refused start is still followed by closing and destroying.
    EXPECT_EQ(TakeCalls(), (TCalls{"CreatePlugin", "1 48000 512 120 16 4 96", "2", "0"}));

    Probe.Initializes = 1;
    for (const int slot : {1, 3, 2}) {
        Probe.CrashingSlot = slot;
        // Cleared in each round, so that the line found below comes from this crash and not from
        // an earlier one.
        Host.LogLines.clear();
        // The temporary plugin dies at the end of this statement. A crash in slot 2 therefore
        // happens after IsValid was read as true, but before the log is searched.
        EXPECT_EQ(Load()->IsValid, slot == 2);
        EXPECT_TRUE(Host.Logged(L"EXCEPTION (TGenericPlugin.")) << slot;
    }
    EXPECT_EQ(Probe.LiveObjects, 0);
}

TEST_F(ModuleLoading, CapabilitiesBecomeCaps) {
    const auto plugin = Load();
    const std::pair<std::uint8_t, std::uint32_t> cases[] = {
        {0x41, 0x401}, {0x01, 0x400}, {0x02, 0x200}, {0x04, 0x100}, {0x08, 0x40000}, {0x10, 0x100000}, {0xA0, 0x200002},
    };
    // Each refresh builds the caps anew: 0x41 gives 0x401, and the following 0x01 gives 0x400 with
    // nothing left over from the round before.
    for (const auto& [capabilities, caps] : cases) {
        Probe.Capabilities = capabilities;
        plugin->RefreshInfo();
        EXPECT_EQ(plugin->Caps, caps);
    }
}

TEST_F(ModuleLoading, ARefreshKeepsWhatIsKnownOfTheBuses) {
    const auto plugin = Load();
    // Switched off before the refresh, to show that the choice outlives the new bus list.
    plugin->SetBusActive(false, 0, false, false);
    Probe.Capabilities = 0;
    // The single byte \351 is "é" in Latin-1 but not valid UTF-8, and still has to come out as
    // "é". The third name is then filled to its last byte, leaving no terminator.
    Probe.InputBuses = {{}, {"S\351", 1, 0}, {"", 4, 1}};
    std::ranges::fill(Probe.InputBuses[2].Name, 'x');
    Probe.OutputBuses = {{"Out", 2, 0}, {"Aux", 6, 1}, {"Cue", 2, 0}};
    plugin->RefreshInfo();

    const auto describe = [](const std::vector<TPluginBus>& buses, const std::vector<TBusActivity>& activity) {
        TTexts texts;
        for (std::size_t i = 0; i < buses.size(); ++i)
            texts.push_back(Format(L"%s %d %d %d", FromUtf8(buses[i].Label()), int{buses[i].ChannelCount},
                                   int{buses[i].DefaultActive}, activity.at(i).Active));
        return texts;
    };
    EXPECT_EQ(describe(plugin->InputBuses, plugin->InputActive),
              (TTexts{L"In 2 1 1", L"Sé 1 0 0", std::wstring(64, L'x') + L" 4 1 1"}));
    // The last two numbers are the default and the current activity: "Out" stays off although its
    // default is on, while "Cue" follows its default.
    EXPECT_EQ(describe(plugin->OutputBuses, plugin->OutputActive), (TTexts{L"Out 2 1 0", L"Aux 6 0 0", L"Cue 2 1 1"}));
    // Capabilities is zero here, so both caps must come from the bus lists.
    EXPECT_EQ(plugin->Caps, CapsMultiIn | CapsMultiOut);
}

TEST_F(ModuleLoading, WildCountsAndEndlessTextsAreBounded) {
    Probe.FillsTextBuffers = true;
    Probe.ParamCount = Probe.ExtraBusCount = -5;
    const auto plugin = Load();
    ASSERT_TRUE(plugin->IsValid);
    EXPECT_EQ(plugin->ParamCount + plugin->InputBusCount() + plugin->OutputBusCount(), 0);
    EXPECT_EQ((TTexts{plugin->Name, plugin->Vendor, plugin->GetParamName(0)}), TTexts(3, std::wstring(128, L'x')));

    // Sizes taken over unchecked would make the plugin ask the module about billions of parameters
    // and buses; upper limits keep the refresh finite.
    Probe.ParamCount = Probe.ExtraBusCount = Probe.InputBuses[0].ChannelCount = 2'000'000'000;
    plugin->RefreshInfo();
    EXPECT_LE(plugin->ParamCount, 0x100000);
    EXPECT_LE(plugin->InputBusCount(), 1024);
    EXPECT_TRUE(plugin->InputBuses[0].ChannelCount <= 1024);
}

} // namespace
} // namespace rb
