/*
 * Sends keys to open menus and checks which item is highlighted, which levels are open and which
 * items have run. A step made by Key is followed by checks such as ExpectHot, so each check
 * depends on the keys before it. An expected false from StaysOpen or Drive means that the last
 * steps closed the menu. The combo box test uses the same machinery through numbered navigation
 * codes, and the last test follows help requests.
 */
#include "MenuTest.h"
#include "gui/controls/QuickCombo.h"
#include "gui/menus/MenuNavigation.h"

namespace rb {
namespace {

using MenuKeys = TMenuTest;

TEST_F(MenuKeys, RowKeysWrapAndSkipWhatCannotBeSelected) {
    Add(L"-Title");
    AddNumbered(10);
    Add(L"Hidden").Visible = false;
    Add(L"Disabled").Enabled = false;
    // A page is eight selectable items and wraps among the ten: 0 + 8 is 8, 8 + 8 is 16 and so 6,
    // and 6 - 8 is -2 and so 8 again. Title, hidden and disabled items are not counted.
    EXPECT_FALSE(StaysOpen(Key(VK_UP), ExpectHot(L"Item 9"), Key(VK_DOWN), ExpectHot(L"Item 0"), Key(VK_NEXT),
                           ExpectHot(L"Item 8"), Key(VK_NEXT), ExpectHot(L"Item 6"), Key(VK_PRIOR),
                           ExpectHot(L"Item 8"), Key(VK_HOME), ExpectHot(L"Item 0"), Key(VK_END), Key(VK_RETURN)));
    EXPECT_EQ(Clicked, TCaptions{L"Item 9"});
    // The keys must not reach the window behind the menu as well.
    EXPECT_EQ(Host.Received(WM_KEYDOWN), std::vector<WPARAM>{});
}

TEST_F(MenuKeys, NothingIsHighlightedAmongDisabledItemsAndAltCloses) {
    Add(L"Disabled").Enabled = false;
    EXPECT_FALSE(StaysOpen(Key(VK_DOWN), Key(VK_RIGHT), Key(VK_RETURN), ExpectHot(L""), Key(VK_MENU)));
}

TEST_F(MenuKeys, LevelsOpenAndCloseOneByOne) {
    AddSubmenu(L"More", L"Inner");
    // Right on "Inner" and Left on the first level have nowhere to go and change nothing. Escape
    // takes away one level, while F3 closes the whole menu without running an item.
    EXPECT_FALSE(StaysOpen(Key(VK_DOWN), Key(VK_RIGHT), ExpectLevels(2), Key(VK_DOWN), Key(VK_RIGHT),
                           ExpectHot(L"Inner"), Key(VK_LEFT), ExpectHot(L"More"), Key(VK_LEFT), Key(VK_RETURN),
                           ExpectLevels(2), Key(VK_ESCAPE), ExpectLevels(1), Key(VK_F3)));
    EXPECT_EQ(Clicked, TCaptions{});
}

TEST_F(MenuKeys, ASubmenuWithoutVisibleItemsDoesNotOpen) {
    AddSubmenu(L"Hidden", L"Inner").Item(0).Visible = false;
    TMenuItem& emptied = AddSubmenu(L"Emptied", L"Inner");
    // "Inner" is still visible when Right is pressed, so the click handler has to run before the
    // menu decides whether there is anything to show.
    const auto clear = [&](TObject*) { emptied.Clear(); };
    emptied.OnClick = TNotifyEvent::Of(clear);
    EXPECT_TRUE(StaysOpen(Key(VK_DOWN), Key(VK_RIGHT), Key(VK_DOWN), Key(VK_RIGHT), ExpectLevels(1), Key(VK_DOWN),
                          ExpectHot(L"Hidden")));
}

TEST_F(MenuKeys, LeftAndRightKeepToTheRowAcrossColumns) {
    AddNumbered(7);
    Menu->Items().Item(3).Break = mbBreak;
    Menu->Items().Item(6).Break = mbBarBreak;
    Menu->Items().Item(4).Enabled = false;
    // The columns hold items 0 to 2, 3 to 5, and 6 alone. Right from item 1 meets the disabled
    // item 4 and takes item 5 below it. Left from item 2 wraps to the last column, whose only row
    // is the first, and from there Right leads to item 0.
    EXPECT_TRUE(StaysOpen(Key(VK_DOWN), Key(VK_DOWN), Key(VK_RIGHT), ExpectHot(L"Item 5"), Key(VK_LEFT),
                          ExpectHot(L"Item 2"), Key(VK_LEFT), ExpectHot(L"Item 6"), Key(VK_RIGHT),
                          ExpectHot(L"Item 0")));
}

TEST_F(MenuKeys, ALetterRunsItsOnlyItemAndStepsThroughSeveral) {
    Add(L"&Open");
    Add(L"Other");
    Add(L"&Options");
    Add(L"Save &as");
    Add(L"Secret").Visible = false;
    Add(L"R&B").Flags = {qmfNormalCaption};
    Add(L"&7th");
    // "Other" has no marked letter and is passed over. S does nothing, since "Save &as" answers to
    // A and "Secret" is hidden; B does nothing, since the ampersand in "R&B" is plain text.
    EXPECT_FALSE(StaysOpen(Key('O'), ExpectHot(L"&Open"), Key('O'), ExpectHot(L"&Options"), Key('O'), Key('S'),
                           Key('B'), ExpectHot(L"&Open"), Key('A')));
    // With a plain caption the first letter counts instead.
    EXPECT_FALSE(StaysOpen(Key('R')));
    EXPECT_FALSE(StaysOpen(Key(VK_NUMPAD7)));
    EXPECT_EQ(Clicked, (TCaptions{L"Save &as", L"R&B", L"&7th"}));
}

TEST_F(MenuKeys, AComboListFollowsKeysAndTheHostsNavigation) {
    auto& combo = Add<TQuickCombo>(TRect::FromBounds(50, 50, 120, 20));
    combo.Items().SetText(L"Chorus\nFlanger\nPhaser\nDelay");
    const auto open = [&] { ClickAt(CenterOf(combo)); };
    EXPECT_FALSE(Drive(open, Key(VK_DOWN), Key(VK_RETURN)));
    EXPECT_EQ(combo.Value(), 1);

    const auto navigate = [] {
        struct TCase {
            int Code, Value, Answer;
            const wchar_t* Hot;
        };
        // Each row starts from the highlight the row before left, so their order matters. The list
        // opens on Flanger, the value chosen above. A value of -3 with code 7 still goes back by a
        // single item, and code 3 wraps from Chorus to Delay. Code 5 is the one answered with 0,
        // and it leaves the highlight alone.
        const TCase cases[] = {
            {0, 5, 1, L"Phaser"},   {7, -3, 1, L"Flanger"}, {1, 0, 1, L"Flanger"}, {13, 1, 1, L"Chorus"},
            {40, -1, 1, L"Chorus"}, {40, 1, 1, L"Delay"},   {41, 1, 1, L"Chorus"}, {5, 1, 0, L"Chorus"},
            {10, 0, 1, L"Chorus"},  {3, -1, 1, L"Delay"},
        };
        for (const TCase& step : cases) {
            EXPECT_EQ(QuickPopupNavigate(step.Code, step.Value), step.Answer) << step.Code;
            ExpectHot(step.Hot)();
        }
        // Accepts the highlighted Delay, which makes the value 3.
        QuickPopupNavigate(10, 1);
    };
    EXPECT_FALSE(Drive(open, navigate));
    EXPECT_EQ(combo.Value(), 3);
    EXPECT_FALSE(Drive(
        open, [] { QuickPopupNavigate(14, 1); }, [] { QuickPopupNavigate(11, 1); }));
    EXPECT_EQ(combo.Value(), 3);
    // With no list open, even a code that was accepted before is answered with 0.
    EXPECT_EQ(QuickPopupNavigate(10, 1), 0);
}

TEST_F(MenuKeys, HelpComesFromTheNearestItemThatHasAny) {
    Menu->HelpContext = 1;
    AddSubmenu(L"More", L"Inner").HelpContext = 2;
    std::vector<int> contexts;
    const auto note = [&](int context) { contexts.push_back(context); };
    const TScopedValue onHelp(Application().OnHelp, TMethod<void(int)>::Of(note));
    // Windows refuses to post WM_HELP.
    const auto disguise = [](MSG& message, bool&) {
        // Posted as WM_APP and renamed on arrival, before the application handles it.
        if (message.message == WM_APP)
            message.message = WM_HELP;
    };
    const TScopedValue onMessage(Application().OnMessage, decltype(TApplication::OnMessage)::Of(disguise));
    const auto ask = [] { PostThreadMessageW(GetCurrentThreadId(), WM_APP, 0, 0); };
    EXPECT_TRUE(StaysOpen(ask, Key(VK_DOWN), Key(VK_RIGHT), Key(VK_DOWN), ask));
    // The first request comes with nothing highlighted and gets the context of the menu. "Inner"
    // has none of its own, so the second gets that of "More".
    EXPECT_EQ(contexts, (std::vector{1, 2}));
}

} // namespace
} // namespace rb
