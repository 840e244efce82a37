/*
 * Checks settings at three levels: single settings and lists from CreateSetting, a store that
 * holds them by name, and a store that saves to and loads from the registry. One table of value
 * pairs drives the scalar and list checks and the registry round trip, and two helpers turn its
 * row index into a kind. The registry tests share a fixture whose store and whose raw key both
 * point at Software\A under HKEY_CURRENT_USER. So a test can plant values there before Load, or
 * look at what Save has left.
 */
#include "catalogue/settings/RecordListSetting.h"
#include "catalogue/settings/RegSettings.h"
#include "runtime/Exceptions.h"
#include "support/PrivateRegistry.h"

#include <gtest/gtest.h>

namespace rb {
namespace {

// The first column serves as the default, the second as a different value of the same type. The
// rows must stay in the order of the kinds (text, int, bool, float), since the helpers below
// compute a kind from the row index.
const TSettingValue Samples[][2] = {{L"usual", L"друга"}, {2, -5}, {true, false}, {0.25f, 0.5f}};

// Relies on the scalar kinds having consecutive values from skString on: row 1 gives the int kind.
TSettingKind ScalarKind(int sample) {
    return static_cast<TSettingKind>(skString + sample);
}
// The list kinds must be consecutive in the same order: row 2 gives the list of booleans, which
// the registry test meets again as Kind7.
TSettingKind ListKind(int sample) {
    return static_cast<TSettingKind>(skStringList + sample);
}

TEST(SettingKinds, AScalarHoldsOnlyItsOwnTypeAndResetsToItsDefault) {
    for (int i = 0; i < 4; ++i) {
        const auto setting = CreateSetting(ScalarKind(i));
        setting->SetDefault({}, Samples[i][0]);
        // Offers the setting a value of all four types, at an index and a field that mean nothing
        // to a scalar. The value of its own type is taken in spite of both, and the other three
        // leave no trace.
        for (const auto& sample : Samples)
            setting->SetValue(7, L"any", sample[1]);
        // Clear leaves a scalar's value alone; it takes Reset to bring back the default.
        setting->Clear();
        EXPECT_EQ(setting->GetValue(0, {}), Samples[i][1]);
        // Reading through the wrong type gives 0 and no error: the text row answers 0, the int row
        // -5.
        EXPECT_EQ(setting->GetInt(), i == 1 ? -5 : 0);
        setting->Reset();
        EXPECT_EQ(setting->GetValue(0, {}), Samples[i][0]);
        EXPECT_EQ(setting->GetCount(), 1);
    }
}

// Traced for one row: three elements start as the default, and of the indexes -1, 2 and 3 just 2
// exists, giving usual, usual, other. Of the deletions just 0 hits, which leaves usual, other.
// Reading index 7 then yields the default.
TEST(SettingKinds, AListGrowsWithItsDefaultAndIgnoresWhatLiesOutside) {
    for (int i = 0; i < 4; ++i) {
        const auto& [usual, other] = Samples[i];
        const auto list = CreateSetting(ListKind(i));
        list->SetDefault({}, usual);
        list->SetCount(3);
        for (const int index : {-1, 2, 3})
            list->SetValue(index, {}, other);
        for (const int index : {-1, 3, 0})
            list->Delete(index);
        EXPECT_EQ(list->GetCount(), 2);
        EXPECT_EQ((std::vector{list->GetValue(0, {}), list->GetValue(1, {}), list->GetValue(7, {})}),
                  (std::vector{usual, other, usual}));
    }
}

TEST(SettingKinds, EveryListHasItsLimits) {
    for (const TSettingKind kind : {skStringList, skIntList, skBoolList, skFloatList, skRecordList}) {
        const auto list = CreateSetting(kind);
        // Counts are clamped and not refused: 70000 becomes 65536, and -5 further down becomes 0.
        // The single element set before the -5 shows that the list is really emptied.
        list->SetCount(70000);
        EXPECT_EQ(list->GetCount(), 65536);
        list->Reset();
        EXPECT_EQ(list->GetCount(), 0);
        list->SetCount(1);
        list->SetCount(-5);
        EXPECT_EQ(list->GetCount(), 0);
    }
}

// A record gets its fields when it is created, and a field added later does not reach back. Record
// 0 dates from before "class" and lacks it, while record 1 has both fields.
TEST(SettingsStore, ARecordHasTheFieldsOfItsTime) {
    TCustomSettings store;
    store.AddRecordList(L"List");
    store.AddRecordStringField(L"List", L"path", L"none");
    auto& list = dynamic_cast<TRecordListSetting&>(*store.FindSetting(L"List"));
    list.SetCount(1);
    store.AddRecordIntField(L"List", L"class", -1);
    list.SetCount(2);
    // Neither call changes anything: record 0 has no "class" field, and "path" holds text and
    // refuses a number.
    list.SetInt(0, L"class", 4);
    list.SetInt(1, L"path", 4);

    EXPECT_EQ(list.GetRecordField(0, L"class"), nullptr);
    EXPECT_EQ(list.GetInt(1, L"path"), 0);
    EXPECT_EQ(list.GetString(1, L"path"), L"none");
    EXPECT_EQ(list.GetString(2, L"path"), L"");
    // Index 2 is past the end and is ignored. Deleting 0 moves the other record down, so the
    // "class" read at index 0 below is that record's default, -1.
    list.Delete(2);
    list.Delete(0);
    EXPECT_EQ(store.GetSettingCount(L"List"), 1);
    EXPECT_EQ(store.GetRecordInt(L"List", L"class", 0), -1);
    EXPECT_EQ(store.GetRecordInt(L"Other", L"class", 0), 0);
}

// Adding a known name with the same kind hands back the existing setting, its value 5 intact, and
// takes over the new alternative name. With another kind the result is null, and the alternative
// name stays "Older".
TEST(SettingsStore, ANameKeepsItsKindAndItsValue) {
    TCustomSettings store;
    store.AddSetting(L"Size", L"Old", skInt)->SetInt(0, {}, 5);
    EXPECT_EQ(store.AddSetting(L"Size", L"Older", skInt)->GetInt(), 5);
    EXPECT_EQ(store.AddSetting(L"Size", L"Wrong", skBool), nullptr);
    EXPECT_EQ(store.FindSetting(L"Size")->AltName, L"Older");
    EXPECT_EQ(store.FindSetting(L"size"), nullptr);
    EXPECT_EQ(store.AddSetting(L"Nothing", {}, skNone), nullptr);
    EXPECT_FALSE(store.AddRecordList(L"Size"));
    EXPECT_FALSE(store.AddRecordIntField(L"Size", L"field", 0));

    store.AddRecordList(L"List");
    // Fields differ from settings here: a second add of the same kind returns the field but keeps
    // its first alternative name. Lists are refused as fields.
    store.AddRecordField(L"List", L"field", L"first", skFloat);
    EXPECT_EQ(store.AddRecordField(L"List", L"field", L"second", skFloat)->AltName, L"first");
    EXPECT_EQ(store.AddRecordField(L"List", L"field", {}, skInt), nullptr);
    EXPECT_EQ(store.AddRecordField(L"List", L"nested", {}, skIntList), nullptr);

    store.ClearSettings();
    EXPECT_EQ(store.FindSetting(L"List"), nullptr);
}

TEST(SettingsStore, CaseCanBeIgnoredDownToTheFields) {
    TCustomSettings store;
    // The field has to be added before SetCount, or the new record would be made without it.
    const auto addList = [&](const wchar_t* name) {
        store.AddRecordList(name);
        store.AddRecordIntField(name, L"Field", 3);
        store.FindSetting(name)->SetCount(1);
    };
    addList(L"Before");
    // Switched between the two lists, to show that names and fields added earlier are found
    // without regard to case as well.
    store.SetIgnoreCase(true);
    addList(L"After");
    EXPECT_EQ(store.GetRecordInt(L"bEFORE", L"fIELD", 0), 3);
    EXPECT_EQ(store.GetRecordInt(L"aFTER", L"fIELD", 0), 3);
}

// Registry is declared before Store, so it is set up first and outlives the store.
class RegSettings : public testing::Test {
protected:
    // The sub-key is appended as it stands, so it must bring its own leading backslash: "\List\1"
    // leads to Software\A\List\1.
    static TRegistryKey Key(const std::wstring& subKey = {}) {
        return TRegistryKey::Create(HKEY_CURRENT_USER, L"Software\\A" + subKey);
    }

    // Dereferences the result of AddSetting, which is null for a name already taken by another
    // kind. The default must be of the type that belongs to the kind.
    TSetting& Add(const std::wstring& name, TSettingKind kind, const TSettingValue& usual, const wchar_t* alt = L"") {
        TSetting& setting = *Store.AddSetting(name, alt, kind);
        setting.SetDefault({}, usual);
        return setting;
    }

    // The list and its "class" field have old names, "OldList" and "type"; the other two fields
    // have none. The defaults are "none", -1 and true.
    TSetting& AddRecords() {
        Store.AddRecordList(L"List", L"OldList");
        Store.AddRecordStringField(L"List", L"path", L"none");
        Store.AddRecordIntField(L"List", L"class", -1, L"type");
        Store.AddRecordBoolField(L"List", L"selected", true);
        return *Store.FindSetting(L"List");
    }

    TPrivateRegistry Registry;
    TPlatformSettings Store{HKEY_CURRENT_USER, L"Software\\A"};
};

// A plain name lies below the store's own path, one leading backslash starts at the root, and two
// let the first part choose the root key, in either case of letters. An unknown root such as
// "Other" falls back to the store's root.
TEST_F(RegSettings, ANameCanLeadAnywhere) {
    const struct {
        const wchar_t* Name;
        HKEY Root;
        const wchar_t* KeyPath;
        const wchar_t* ValueName;
    } cases[] = {
        {L"B", HKEY_CURRENT_USER, L"Software\\A\\", L"B"},
        {L"Sub\\B", HKEY_CURRENT_USER, L"Software\\A\\Sub\\", L"B"},
        {L"\\Top\\B", HKEY_CURRENT_USER, L"\\Top\\", L"B"},
        {L"\\\\hklm\\Software\\C\\D", HKEY_LOCAL_MACHINE, L"Software\\C\\", L"D"},
        {L"\\\\Other\\Software\\C\\D", HKEY_CURRENT_USER, L"Software\\C\\", L"D"},
        {L"\\\\HKLM", HKEY_LOCAL_MACHINE, L"", L""},
        {L"", HKEY_CURRENT_USER, L"Software\\A", L""},
    };
    for (const auto& row : cases) {
        const TRegistryPath path = Store.ResolvePath(row.Name);
        EXPECT_TRUE(path.Root == row.Root && path.KeyPath == row.KeyPath && path.ValueName == row.ValueName)
            << testing::PrintToString(row.Name);
    }

    // With the root moved, "\Top\B" has to follow it to HKEY_LOCAL_MACHINE, while the name that
    // spells out HKCU must stay where it was.
    Store.RootKey = HKEY_LOCAL_MACHINE;
    Add(L"\\Top\\B", skInt, 1);
    Add(L"\\\\HKCU\\Software\\A\\D", skInt, 2);
    Store.ResetToDefaults();
    Store.Save();
    EXPECT_EQ(TRegistryKey::Open(HKEY_LOCAL_MACHINE, L"Top").ReadInteger(L"B"), 1);
    EXPECT_EQ(Key().ReadInteger(L"D"), 2);
}

TEST_F(RegSettings, EveryKindSurvivesTheRegistry) {
    // The pointers are used after further settings have been added, so the store must not move a
    // setting when it grows.
    std::vector<TSetting*> settings;
    for (int i = 0; i < 4; ++i) {
        for (const TSettingKind kind : {ScalarKind(i), ListKind(i)}) {
            settings.push_back(&Add(L"Kind" + std::to_wstring(kind), kind, Samples[i][0], L"Old"));
            // A scalar takes the same calls as a list: it keeps its count of one and ignores the
            // index 1, so both kinds end up holding the row's second value.
            settings.back()->SetCount(2);
            settings.back()->SetValue(1, {}, Samples[i][1]);
        }
    }
    Store.Save();
    // Wipes the values from memory, so that what is compared below can have come from the registry
    // alone.
    Store.ResetToDefaults();
    Store.Load();

    // Scalar and list were added in turn for each row, so i / 2 finds the row: setting 5 is the
    // list of row 2.
    for (std::size_t i = 0; i < settings.size(); ++i)
        EXPECT_EQ(settings[i]->GetValue(1, {}), Samples[i / 2][1]);
    // Scalars are values of the key itself. Lists do not show up here, as each has a sub-key with
    // "Count" and values named by index.
    EXPECT_EQ(Key().ValueNames(), (std::vector<std::wstring>{L"Kind1", L"Kind2", L"Kind3", L"Kind4"}));
    // A float is stored in eight bytes, the width of a double; the next test shows that four bytes
    // are not accepted.
    EXPECT_EQ(Key().ReadBinary(L"Kind4"), (TBytes{0, 0, 0, 0, 0, 0, 0xE0, 0x3F}));
    EXPECT_EQ(Key(L"\\Kind7").ReadInteger(L"Count"), 2);
    EXPECT_EQ(Key(L"\\Kind7").ReadInteger(L"0"), 1);
}

// The current name wins over the old one: "Both" gives 8 and not 7. "Text" exists but holds a
// string where a number is due, so it yields its default 1 and the old name is not tried.
// "Renamed" finds 7 under the old name and reads it as true.
TEST_F(RegSettings, AScalarFallsBackToItsOldNameAndThenToItsDefault) {
    Key().WriteInteger(L"Old", 7);
    Key().WriteInteger(L"Both", 8);
    Key().WriteString(L"Text", L"9");
    Key().WriteInteger(L"Number", 9);
    Key().WriteBinary(L"Short", BytesOf(1.0f));
    Key().WriteString(L"", L"unnamed");
    const std::pair<TSetting*, TSettingValue> cases[] = {
        {&Add(L"Renamed", skBool, false, L"Old"), true}, {&Add(L"Both", skInt, 1, L"Old"), 8},
        {&Add(L"Missing", skBool, true, L"Gone"), true}, {&Add(L"Text", skInt, 1, L"Old"), 1},
        {&Add(L"Number", skString, L"usual"), L"usual"}, {&Add(L"Short", skFloat, 0.5f), 0.5f},
        {&Add(L"", skString, L"usual"), L"unnamed"},
    };
    Store.Load();
    for (const auto& [setting, value] : cases)
        EXPECT_EQ(setting->GetValue(0, {}), value) << testing::PrintToString(setting->Name);
}

TEST_F(RegSettings, AListIsReadUpToItsLimitAndRefusesANumberForAText) {
    const TSetting& numbers = Add(L"Numbers", skIntList, 3);
    const TSetting& texts = Add(L"Texts", skStringList, L"usual");
    // The stored count is clamped to 65536 and not trusted as it is, so 65535 is the last index
    // read. Index 0 holds text and falls back to the default 3.
    Key(L"\\Numbers").WriteInteger(L"Count", INT32_MAX);
    Key(L"\\Numbers").WriteString(L"0", L"5");
    Key(L"\\Numbers").WriteInteger(L"65535", 6);
    Key(L"\\Texts").WriteInteger(L"Count", 1);
    Store.Load();
    EXPECT_EQ((std::vector{numbers.GetCount(), numbers.GetInt(0), numbers.GetInt(65535)}), (std::vector{65536, 3, 6}));
    // A missing text element comes out empty and does not take the list's default, "usual".
    EXPECT_EQ(texts.GetString(0), L"");

    // Empties the number list, so that the exception can come from the text list alone. A number
    // stored for a text element throws, where a scalar would have taken its default.
    Key(L"\\Numbers").WriteInteger(L"Count", 0);
    Key(L"\\Texts").WriteInteger(L"0", 1);
    EXPECT_THROW(Store.Load(), ERegistryException);
}

TEST_F(RegSettings, RecordsAreRewrittenButALongerListsRestStays) {
    TSetting& list = AddRecords();
    list.SetCount(5);
    Store.Save();
    // A value that belongs to no field. The second Save must remove it, as record 1 is written
    // anew.
    Key(L"\\List\\1").WriteInteger(L"stale", 1);
    list.SetCount(3);
    list.SetString(1, L"path", L"C:\\Plugins");
    list.SetBool(1, L"selected", false);
    Store.Save();
    Store.Load();

    // Five keys remain although three records were saved: those of records 3 and 4 stay behind,
    // and the count keeps Load from reading them.
    EXPECT_EQ(Key(L"\\List").KeyNames().size(), 5u);
    EXPECT_EQ(Key(L"\\List\\1").ValueNames(), (std::vector<std::wstring>{L"class", L"path", L"selected"}));
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(Store.GetRecordString(L"List", L"path", 1), L"C:\\Plugins");
    EXPECT_TRUE(Store.GetRecordBool(L"List", L"selected", 0) && !Store.GetRecordBool(L"List", L"selected", 1));
}

TEST_F(RegSettings, RecordsAreFoundUnderOldNamesAndWithGaps) {
    const TSetting& list = AddRecords();
    Key(L"\\OldList").WriteInteger(L"Count", 3);
    Key(L"\\OldList\\0").WriteInteger(L"type", 4);
    Key(L"\\OldList\\2").WriteString(L"path", L"D:\\");
    Store.Load();

    // Record 0 has a key without a path, so its text is empty while "type" supplies the 4. Record
    // 1 has no key at all and gets the defaults. Record 2 has its path and the default class.
    const std::pair<std::wstring, int> records[] = {{L"", 4}, {L"none", -1}, {L"D:\\", -1}};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(std::pair(list.GetString(i, L"path"), list.GetInt(i, L"class")), records[i]);
}

} // namespace
} // namespace rb
