/*
 * Drives a combo through its item list, the mouse, the wheel and its menu, and checks the caption
 * and the reported changes. A value counts the choices only, while menu entries, hints and flags
 * count the lines of the list with the separators, so most tests have to keep the two apart.
 * Changes records what the user does and not what SetValue does. As the list holds up PressButton
 * while it is open, the release and the choice come from a script.
 */
#include "gui/buttons/ButtonTest.h"
#include "gui/controls/QuickCombo.h"

namespace rb {
namespace {

class Combo : public TButtonTest {
protected:
    Combo() {
        // Lines that begin with a dash are separators. Values 0 to 3 are therefore Jazz, R&B,
        // blues\rock and Metal, at the positions 1, 2, 4 and 5.
        Box.Items().SetText(L"-Clean\nJazz\nR&B\n-\nblues\\rock\nMetal");
        Load(Box);
    }

    static std::vector<std::wstring> ListedCaptions() {
        std::vector<std::wstring> captions;
        for (const TMenuItem* entry : MenuWindow().ShownItem()->Items())
            captions.push_back(entry->Caption);
        return captions;
    }

    static void QueueClickOnEntry(int position) {
        // The position includes separators. The click is queued, as the menu's own loop has to
        // fetch it.
        queued::ClickAt(CenterOf(MenuWindow().ItemScreenRect(&MenuWindow().ShownItem()->Item(position))));
    }

    TQuickCombo& Box = AddWatched<TQuickCombo>({40, 40, 240, 62});
};

TEST_F(Combo, ValuesSkipSeparatorsAndFollowTheList) {
    EXPECT_EQ(Box.Max(), 3);
    EXPECT_EQ(Box.Caption(), L"Jazz");
    Box.SetValue(1);
    // The ampersand is doubled, since a single one would mark the next letter as a shortcut key.
    EXPECT_EQ(Box.Caption(), L"R&&B");
    // Too high a value stops at the maximum of 3, and deleting the last item pulls it down to 2.
    Box.SetValue(99);
    EXPECT_EQ(Box.Caption(), L"Metal");

    Box.Items().Delete(5);
    EXPECT_EQ(Box.Value(), 2);
    EXPECT_EQ(Box.Caption(), L"blues\\rock");
    Box.Items().Clear();
    EXPECT_EQ(Box.Caption(), L"");
    // With no items there is nothing to step through, so neither the wheel nor the button may
    // report a change.
    TurnWheelOver(Box, 1);
    ClickAt(CenterOf(Box), mbX1);

    // A single item is no choice: a menu would wait here for ever.
    Box.Items().Add(L"Only");
    EXPECT_FALSE(Box.Options().Has(tbDownArrow));
    ClickAt(CenterOf(Box));
    EXPECT_EQ(Box.Value(), 0);
    EXPECT_TRUE(Changes.empty());
}

TEST_F(Combo, OptionsAndEventsDecideWhatShowsTheValue) {
    const auto number = [](TObject*, int value, std::wstring& text) { text = std::to_wstring(value) + L' ' + text; };
    Box.OnGetText = TOnVectorDigiGetText::Of(number);
    Box.SetValue(0);
    EXPECT_EQ(Box.Caption(), L"0 Jazz");
    Box.SetOptions({tbNoText, tbGlyphFromValue});
    Box.SetValue(3);
    // Under tbNoText the caption keeps the text it had, while the image index goes on following
    // the value.
    EXPECT_EQ(Box.Caption(), L"0 Jazz");
    EXPECT_EQ(Box.ILIndex(), 3);
}

TEST_F(Combo, AClickListsTheItemsBelowItAndTheChosenOneIsReportedOnce) {
    const auto flagsOf = [](TObject*, int index, int& flags) {
        // Index 1 is a line of the list and not a value: it marks Jazz, although value 1 is R&B.
        flags = index == 1 ? ItemFlagDisabled | ItemFlagChecked : 0;
    };
    Box.OnGetItemFlags = TOnGetItemFlags::Of(flagsOf);
    Box.Hints().SetText(L"\nsmooth\nsoulful");
    Box.SetValue(1);
    MoveMouse(CenterOf(Box));
    const TIdleScript script{[] { queued::ReleaseButton(); },
                             [&] {
                                 EXPECT_EQ(ListedCaptions(), std::vector(Box.Items().begin(), Box.Items().end()));
                                 const TMenuItem& root = *MenuWindow().ShownItem();
                                 EXPECT_TRUE(root.Item(2).Default());
                                 EXPECT_EQ(root.Item(2).Hint, L"soulful");
                                 EXPECT_TRUE(root.Item(1).Checked() && !root.Item(1).Enabled);
                                 // The box is 200 x 22. The list starts one pixel in from its left
                                 // edge near the bottom, and 200 - 2 = 198 is the least width.
                                 EXPECT_EQ(MenuWindow().BoundsRect().TopLeft(), Box.ClientToScreen({1, 20}));
                                 EXPECT_GE(MenuWindow().Width(), 198);
                                 // Position 4 is blues\rock, which has to be reported as value 2.
                                 QueueClickOnEntry(4);
                             }};
    PressButton();

    EXPECT_EQ(Changes, std::vector{2});
    EXPECT_FALSE(Box.Down());
    // The list needs its own least width, and an entry with a backslash in it must not be split at
    // the path separator. Both global settings have to be back once it has closed.
    EXPECT_EQ(GlobalMenuProp().MinWidth, 0);
    EXPECT_EQ(MenuPathSeparator, L"\\");
}

TEST_F(Combo, TheWheelAndTheXButtonsWrapRoundTheValues) {
    for (const int notches : {1, -1, -1, -1})
        TurnWheelOver(Box, notches);
    for (const TMouseButton button : {mbX1, mbX1, mbX2})
        ClickAt(CenterOf(Box), button);
    // From 0, one notch up wraps to 3 and three notches down give 0, 1 and 2. The first X button
    // steps on to 3 and 0, the second steps back to 3.
    EXPECT_EQ(Changes, (std::vector{3, 0, 1, 2, 3, 0, 3}));
}

TEST_F(Combo, ASortedListStepsAndOpensAlphabeticallyAfterEveryChange) {
    Box.Options2.Include(tbSorted);
    Box.Items().SetText(L"Jazz\n-\nRock\nblues");
    Box.Items().Add(L"Metal");
    for (int turn = 0; turn < 4; ++turn)
        TurnWheelOver(Box, -1);
    // Sorted without regard to case, the order is blues, Jazz, Metal, Rock with the values 2, 0,
    // 3, 1. Starting from Jazz, the wheel visits 3 and 1, wraps to 2 and ends at 0. The values
    // keep counting in the unsorted list.
    EXPECT_EQ(Changes, (std::vector{3, 1, 2, 0}));

    const TIdleScript script{
        [] { queued::ReleaseButton(); },
        [] {
            EXPECT_EQ(ListedCaptions(), (std::vector<std::wstring>{L"-", L"blues", L"Jazz", L"Metal", L"Rock"}));
            QueueClickOnEntry(4);
        }};
    PressButton();
    EXPECT_EQ(Box.Caption(), L"Rock");
}

TEST_F(Combo, AltOrTheMiddleButtonReturnsToTheDefault) {
    Box.SetDefaultValue(2);
    ClickAt(CenterOf(Box), mbMiddle);
    Box.SetValue(0);
    const THeldKey alt(VK_MENU);
    PressButton();
    // The press itself sets the default. A list that opened here would wait for ever, since no
    // script would close it.
    EXPECT_EQ(GetCapture(), nullptr);
    ReleaseButton();
    // Two entries, because the reset to 0 in between was made by code.
    EXPECT_EQ(Changes, (std::vector{2, 2}));
}

TEST_F(Combo, ARightClickRenamesTheCurrentItemWhenThatIsConfirmed) {
    bool confirm = false;
    const auto dialog = [&](TPoint at, std::wstring_view title, std::wstring& name) {
        EXPECT_EQ(at, Box.ClientToScreen({32, 11}));
        EXPECT_EQ(title, L"Name");
        name += L" typed";
        return confirm;
    };
    const auto accept = [](TObject*, std::wstring& text) { text += L'!'; };
    const TScopedValue connection(OnComboNameEdit, decltype(OnComboNameEdit)::Of(dialog));
    Box.OnAcceptEdit = TOnAcceptEdit::Of(accept);
    Box.SetOptions(Box.Options() + TTransBtnOptions{tbCanEdit});
    Box.SetValue(3);

    ClickAt(CenterOf(Box), mbRight);
    // The dialog has already changed its text, but without a confirmation that text is thrown
    // away. The second round starts from Metal again.
    EXPECT_EQ(Box.Caption(), L"Metal");
    confirm = true;
    ClickAt(CenterOf(Box), mbRight);
    EXPECT_EQ(Box.Items()[5], L"Metal typed!");
    EXPECT_EQ(Box.Caption(), L"Metal typed!");
}

TEST_F(Combo, MayBeFreedWithAChoiceStillOnItsWay) {
    MoveMouse(CenterOf(Box));
    const TIdleScript script{[] { queued::ReleaseButton(); },
                             [&] {
                                 TQuickPopupMenu::PostItemCommand(MenuWindow().ShownItem()->Item(5));
                                 // The command is posted and not yet handled when its target goes,
                                 // so it must be dropped. Box refers to a freed object from here
                                 // on.
                                 Box.Free();
                             }};
    PressButton();
    EXPECT_FALSE(IsQuickPopupOpen());
    EXPECT_TRUE(Changes.empty());
}

} // namespace
} // namespace rb
