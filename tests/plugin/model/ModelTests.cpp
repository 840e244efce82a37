/*
 * Builds plugins, editors and lists directly, with no loaded module behind them, and checks the
 * behaviour that the base classes supply on their own. Spies declared inside the tests override
 * virtual methods and write down what the base calls and in which order.
 */
#include "plugin/model/MenuItemList.h"
#include "support/RecordingHost.h"

#include <gtest/gtest.h>

namespace rb {
namespace {

TEST(PluginModel, APluginWithoutHostOrRecordGetsStandIns) {
    TBaseAudioPlugin plugin(nullptr, nullptr, TestAudioSettings);
    EXPECT_EQ(plugin.Name, L"");
    EXPECT_FALSE(plugin.IsPinConnected(0, true));
    EXPECT_TRUE(plugin.Host.CanResizeEditor());
    EXPECT_TRUE(plugin.Host.CanAutomateParam(0));
    // The entry starts with a caption and a flag, so returning false is not enough: the call must
    // also clear both fields.
    TParamMenuEntry entry{"stale", TParamMenuEntry::Checked};
    EXPECT_FALSE(plugin.Host.GetParamMenuEntry(0, 0, entry));
    EXPECT_EQ(std::tuple(entry.Caption, entry.Flags), std::tuple(nullptr, 0));
    EXPECT_EQ(plugin.Host.GetDisplayScale().PPI, 96);

    TAudioPluginHostIf plainHost;
    EXPECT_TRUE(plainHost.IsPinConnected(0, true, 0));
    EXPECT_FALSE(plainHost.CanResizeEditor());
}

TEST(PluginModel, TimingFollowsRateTempoAndSignature) {
    TBaseAudioPlugin plugin(nullptr, nullptr, {44100, 512, 120});
    plugin.SetTimeSignature({4, 4, 96});
    EXPECT_EQ(plugin.TicksPerStep, 24);
    // One tick lasts rate * 60 / (tempo * 96) samples: 44100 * 60 / (120 * 96) = 229.6875. Twice
    // the rate at half the tempo below gives four times that, 918.75.
    EXPECT_EQ(plugin.SamplesPerTick, 229.6875);

    plugin.SetSampleRate(88200);
    plugin.SetTempo(60);
    EXPECT_EQ(plugin.SamplesPerTick, 4 * 229.6875);

    // A zero in the signature or the tempo must not reach the division, so the last usable result,
    // 918.75, stays.
    plugin.SetTimeSignature({4, 0, 96});
    plugin.SetTempo(0);
    EXPECT_EQ(plugin.SamplesPerTick, 4 * 229.6875);
}

TEST(PluginModel, OptionBitsChangeOnlyWhatTheMaskNames) {
    TBaseAudioPlugin plugin(nullptr, nullptr, TestAudioSettings);
    EXPECT_EQ(plugin.GetOptionBits().Bits, 0x306);
    EXPECT_TRUE(plugin.CanAutomateParam(0));

    // The first argument is the mask and the second holds the values. Of 0x306, bit 0x2 is cleared
    // because 0xFFFD lacks it, and 0x40 is set, which gives 0x344; bit 0x1000 does not show up in
    // the result.
    plugin.SetOptionBits(0x1042, 0xFFFD);
    EXPECT_EQ(plugin.GetOptionBits().Bits, 0x344);
    EXPECT_FALSE(plugin.CanAutomateParam(0));
}

TEST(PluginModel, NotesBecomeMidiUnderTheHostsLock) {
    struct TSpy : TBaseAudioPlugin {
        using TBaseAudioPlugin::TBaseAudioPlugin;
        void LockPlugin(bool enter) override { Seen += enter ? L"[" : L"]"; }
        void SendMidiMessage(int, std::uint32_t message, int offset) override {
            Seen += Format(L"%.6x@%d", message, offset);
        }
        std::wstring Seen;
    } plugin(nullptr, nullptr, TestAudioSettings);

    // Messages carry status, note and velocity from the lowest byte up. Pitch 60.6 rounds to 61
    // (0x3D) on channel 2, hence 643D92; pitches 300 and -3 are limited to 127 and 0. The brackets
    // show that each message is sent between entering and leaving the lock.
    plugin.NoteOn(0, 0, 0, 60.6f, 100, 2, 0, 0, 5);
    plugin.NoteOff(0, 0, 300, 64, 0, 0, 6);
    plugin.NoteOn(0, 0, 0, -3, 1, 0, 0, 0, 7);
    EXPECT_EQ(plugin.Seen, L"[643D92@5][407F80@6][010090@7]");
}

TEST(PluginModel, OnlyNewBusesTakeTheirDefaultActivity) {
    TBaseAudioPlugin plugin(nullptr, nullptr, TestAudioSettings);
    plugin.OutputBuses.assign(1, {.DefaultActive = 1});
    plugin.InitBusActivity(0, 0);
    plugin.SetBusActive(false, 0, false, false);
    plugin.SetBusActive(false, 9, true, false);

    plugin.OutputBuses.assign(2, {.DefaultActive = 1});
    // The arguments are the bus counts known before, inputs first. Output 0 therefore keeps its
    // switched-off state and only output 1 takes the default.
    plugin.InitBusActivity(0, 1);
    ASSERT_EQ(plugin.OutputActive.size(), 2u);
    EXPECT_FALSE(plugin.OutputActive[0].Active);
    EXPECT_TRUE(plugin.OutputActive[1].Active);
}

TEST(PluginModel, EditorsAreIdledByChoiceClosedBeforeReopeningAndUnlistedBeforeTheyDie) {
    // Static, because the methods of a local class cannot use the automatic variables of the
    // function around it.
    static std::wstring seen;
    struct TSpy : TBaseAudioPluginEditor {
        using TBaseAudioPluginEditor::TBaseAudioPluginEditor;
        ~TSpy() override { seen += Plugin.GetEditor(0) ? L" still listed" : L" freed"; }
        void Idle() override { seen += L" idle"; }
        void Close() override { seen += L" close"; }
    };
    TBaseAudioPlugin plugin(nullptr, nullptr, TestAudioSettings);
    TBaseAudioPluginEditor& editor = plugin.AddEditor(std::make_unique<TSpy>(plugin));

    plugin.EditorsIdle(false);
    editor.Open(nullptr, nullptr, 0, 0, false);
    EXPECT_EQ(seen, L"");

    editor.IdleOnlyWhenForced = false;
    // Set by hand, since the base Open leaves no window here; it makes the next Open close the
    // editor first.
    editor.IsOpen = true;
    plugin.EditorsIdle(false);
    editor.Open(nullptr, nullptr, 0, 0, false);
    plugin.FreeEditors();
    EXPECT_EQ(seen, L" idle close freed");
}

TEST(ShellPluginList, StaysSortedWithOneEntryForEachName) {
    TShellPluginInfoList list;
    int uniqueID = 0;
    // Names compare without regard to case, so "PIANO" replaces "piano" and brings its own ID, 4.
    for (const wchar_t* name : {L"piano", L"Bass", L"organ", L"PIANO"})
        list.Add(name, pcVSTEffect, ++uniqueID, {}, 0, 0);

    TTexts entries;
    for (const TShellPluginInfo& entry : list)
        entries.push_back(Format(L"%s %d", entry.Name, entry.UniqueID));
    EXPECT_EQ(entries, (TTexts{L"Bass 2", L"organ 3", L"PIANO 4"}));
    EXPECT_EQ(list.IndexOf(L"Organ"), 1);
    EXPECT_EQ(list.IndexOf(L"Harp"), -1);
    EXPECT_EQ(list.GetItem(3), nullptr);
}

TEST(MenuItemList, ReportsNewEntriesAndIgnoresPlacesOutsideIt) {
    struct TList : TMenuItemList {
        std::unique_ptr<TParamMenuInfo> CreateItem() override {
            // A null item refuses the third entry, which AddItem reports as -1.
            return Count() < 2 ? TMenuItemList::CreateItem() : nullptr;
        }
        void ItemAdded(int index, TParamMenuInfo& item) override { item.Caption += std::to_wstring(index); }
    } list;

    EXPECT_EQ(list.AddItem(7, 1, L"a", 0), 0);
    EXPECT_EQ(list.AddItem(7, 2, L"b", 0), 1);
    EXPECT_EQ(list.AddItem(7, 3, L"c", 0), -1);
    // With two entries, -1 and 2 lie outside and change nothing; 0 removes "a0" and leaves "b1".
    for (const int index : {-1, 2, 0})
        list.Delete(index);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.GetItem(0)->Caption, L"b1");
}

} // namespace
} // namespace rb
