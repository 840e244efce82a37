/*
 * Exercises the menu item tree, clicks, separator reduction, command routing and the text form of
 * shortcuts. Items made by AddItem write their caption into the shared journal when clicked, so
 * most menu tests act on items and then compare the journal's text. Commands travel as WM_COMMAND
 * messages, either posted to the popup window or performed directly on a control. The shortcut
 * tests need neither a menu nor the fixture.
 */
#include "Probes.h"

namespace rb {
namespace {

class Menus : public testing::Test {
protected:
    // The journal is global, so entries left by an earlier test are dropped first.
    Menus() { Journal.Take(); }

    TComponentPtr<TPopupMenu> Menu = MakeComponent<TPopupMenu>();
    // Refers into Menu and therefore has to be declared after it.
    TMenuItem& Root = Menu->Items();
};

TEST_F(Menus, ItemsFormATreeThatFreesItsBranches) {
    TMenuItem* folder = AddItem(Root, L"folder");
    // This reference turns null when the item is freed, which lets the test check that deleting
    // the folder frees its child as well.
    const TComponentRef<TMenuItem> leaf = AddItem(Root, L"leaf");
    // Inserting an item that already has a parent moves it, so Root keeps only the folder.
    folder->Insert(0, leaf);
    EXPECT_EQ(Root.Count(), 1);
    EXPECT_EQ(leaf->GetParentMenu(), Menu.get());
    EXPECT_EQ(leaf->MenuIndex(), 0);
    // The folder is the leaf's own parent, so adding it here would close a cycle.
    EXPECT_THROW(leaf->Add(folder), EInvalidOperation);
    EXPECT_THROW(Root.Delete(1), EListError);

    Root.Delete(0);
    EXPECT_EQ(Root.Count(), 0);
    EXPECT_EQ(leaf.get(), nullptr);
}

TEST_F(Menus, ClickChecksWithinTheRadioGroupUnlessDisabled) {
    TMenuItem* items[] = {AddItem(Root, L"a"), AddItem(Root, L"b"), AddItem(Root, L"other")};
    items[2]->GroupIndex = 1;
    for (TMenuItem* item : items) {
        item->RadioItem = item->AutoCheck = true;
        item->Click();
        // Being the default is exclusive across all three items, whereas a check is exclusive only
        // within one GroupIndex.
        item->SetDefault(true);
    }
    items[0]->Enabled = false;
    items[0]->Click();

    EXPECT_EQ(Journal.Take(), "a; b; other");
    EXPECT_TRUE(!items[0]->Checked() && items[1]->Checked() && items[2]->Checked());
    EXPECT_TRUE(!items[1]->Default() && items[2]->Default());
}

TEST_F(Menus, SeparatorsThatSeparateNothingAreHiddenAndComeBack) {
    for (const wchar_t* caption : {L"-", L"a", L"-", L"-", L"b", L"-", L"c"})
        AddItem(Root, caption);
    const auto shown = [&] {
        // RethinkLines updates Visible, so it has to run before the captions are collected.
        Root.RethinkLines();
        std::wstring text;
        for (const TMenuItem* item : Root.Items())
            text += item->Visible ? item->Caption : L"";
        return text;
    };
    Menu->AutoLineReduction = maManual;
    EXPECT_EQ(shown(), L"-a--b-c");
    Menu->AutoLineReduction = maAutomatic;
    // With "c" hidden, the separator before it becomes a trailing one and goes, as do the leading
    // one and one of the adjacent pair.
    Root.Item(6).Visible = false;
    EXPECT_EQ(shown(), L"a-b");
    Root.Item(6).Visible = true;
    // A separator with a title stays even at the top.
    Root.Item(0).Caption = L"-Title:";
    EXPECT_EQ(shown(), L"-Title:a-b-c");
}

TEST_F(Menus, PostedCommandReachesItsItemButNeverASuccessor) {
    TMenuItem* kept = AddItem(Root, L"kept");
    TMenuItem* dropped = AddItem(Root, L"dropped");
    PostMessageW(PopupListWindow(), WM_COMMAND, dropped->Command(), 0);
    PostMessageW(PopupListWindow(), WM_COMMAND, kept->Command(), 0);
    // Its command is still queued at this point. If the successor took over the same number, the
    // message would click the wrong item.
    dropped->Free();
    AddItem(Root, L"successor");
    PumpMessages();
    EXPECT_EQ(Journal.Take(), "kept");
}

TEST_F(Menus, WindowTakesOnlyTheCommandsOfItsOwnMenus) {
    const auto window = MakeComponent<TCustomControl>();
    auto* own = CreateComponent<TMainMenu>(window.get());
    window->Perform(WM_COMMAND, AddItem(Root, L"foreign")->Command());
    window->Perform(WM_COMMAND, AddItem(own->Items(), L"own")->Command());
    EXPECT_EQ(Journal.Take(), "own");
}

TEST(ShortCuts, ConvertToAndFromText) {
    const std::pair<const wchar_t*, TShortCut> cases[] = {
        {L"Ctrl+Z", MakeShortCut('Z', {ssCtrl})},
        {L"Ctrl+Del", MakeShortCut(VK_DELETE, {ssCtrl})},
        {L"Shift+Ctrl+Alt+F12", MakeShortCut(VK_F12, {ssShift, ssCtrl, ssAlt})},
        {L"Up", VK_UP},
        {L"", 0},
    };
    for (const auto& [text, shortCut] : cases) {
        EXPECT_EQ(ShortCutToText(shortCut), text);
        // Parsing ignores case, while the text produced has fixed capitals and a fixed order of
        // modifiers.
        EXPECT_EQ(TextToShortCut(LowerCase(text)), shortCut);
    }
    // An unknown key voids the whole text; the valid Ctrl is not kept.
    EXPECT_EQ(TextToShortCut(L"Ctrl+Nonsense"), 0);
}

TEST(ShortCuts, OnlyASingleAmpersandMarksAnAccelerator) {
    EXPECT_TRUE(IsAccel(L'R', L"Drum && &reset"));
    EXPECT_FALSE(IsAccel(L'B', L"R&&B"));
    // After a trailing ampersand comes the terminating zero, which must not match the character 0.
    EXPECT_FALSE(IsAccel(0, L"End&"));
}

} // namespace
} // namespace rb
