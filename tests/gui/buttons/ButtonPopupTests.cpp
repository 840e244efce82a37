/*
 * Opens popup menus from a button and checks when they open, where, and what the button looks like
 * meanwhile. Opening a menu with entries does not return until it closes, so whatever has to
 * happen in between is handed over beforehand as the steps of a TIdleScript, and one of them must
 * close the menu. Checks after the call see the button once it has been given its own look back.
 */
#include "gui/buttons/ButtonTest.h"
#include "gui/menus/QuickMenuItem.h"

namespace rb {
namespace {

class ButtonPopup : public TButtonTest {
protected:
    ButtonPopup() {
        AddQuickMenuItem(Menu->Items(), -1, L"A", nullptr);
        Button.SetPopupMenu(Menu.get());
    }

    // Declared before the button and destroyed with this class, while Button is only a reference
    // and is left to the base fixture.
    TComponentPtr<TQuickPopupMenu> Menu = MakeComponent<TQuickPopupMenu>();
    TQuickBtn& Button = AddButton();
};

TEST_F(ButtonPopup, OpensOnThePressAndHoldsTheButtonsLookUntilItCloses) {
    Button.SetOptions({tbFlatCornersOnPopup});
    Button.SetAllCorners(BC_Rounded_Medium);
    Button.FXWhen = FX_OnOver;
    Button.SetFXType(FX_Color);
    MoveMouse(CenterOf(Button));
    // The mouse leaves first, so from then on it is the open menu and not the hover that keeps the
    // effect up.
    const TIdleScript script{
        [&] { queued::MoveMouse(Outside()); },
        [&] {
            EXPECT_EQ(MenuWindow().Left(), Button.ClientToScreen({100, 0}).X);
            EXPECT_EQ(Menu->PopupComponent.get(), &Button);
            EXPECT_TRUE(Button.Down());
            // The menu opens at the right edge, x = 100 of a button 100 wide, so the two corners
            // on that side turn square.
            EXPECT_EQ(Button.Corners(), (TBtnCorners{BC_Rounded_Medium, BC_Square, BC_Square, BC_Rounded_Medium}));
            // Far more frames than a fade would need, so the level must be held and not merely
            // still falling.
            Frames.Step(200);
            EXPECT_EQ(Button.FXLevel(), FullFXLevel);
            queued::TypeKey(VK_ESCAPE);
        }};
    PressButton(mbRight);
    ReleaseButton(mbRight);

    // The press that opened the menu counts neither as a click nor as a change of value, and the
    // corners and the effect are as they were before.
    EXPECT_EQ(Button.Value(), 0);
    EXPECT_EQ(Button.TopRightCorner, BC_Rounded_Medium);
    EXPECT_TRUE(Frames.Settle());
    EXPECT_EQ(Button.FXLevel(), 0);
    EXPECT_EQ(Button.FXWhen, FX_OnOver);
    EXPECT_TRUE(Clicks.empty());
}

TEST_F(ButtonPopup, TheAnchorFollowsTheSideTheBorderAndTheCorners) {
    // The button is 100 x 30. The last row moves the anchor past the round corner: 1 + 30 / 2 =
    // 16.
    const struct {
        TBtnFrameStyle Style;
        TBtnCornerStyle Corners;
        TPopupAlign Align;
        TPopupAlignment MenuAlignment;
        TPoint Anchor;
    } cases[] = {
        {FS_Raised, BC_Square, Popup_Right, paLeft, {98, 1}},
        {FS_Raised, BC_Square, Popup_Bottom, paLeft, {1, 28}},
        {FS_Raised, BC_Square, Popup_Top, paRight, {99, 2}},
        {FS_Raised, BC_Square, Popup_Left, paCenter, {50, 28}},
        {FS_Sober, BC_Square, Popup_Bottom, paLeft, {1, 28}},
        {FS_Sober, BC_Rounded_Full, Popup_Bottom, paLeft, {16, 28}},
    };
    TPoint anchor;
    const auto note = [&](TObject*, TPoint& point) {
        anchor = point;
        // The handler may move the menu, so the point it leaves behind is the one that must arrive
        // in PopupPoint.
        point = {7, 9};
    };
    Button.BeforePopup = TBeforePopup::Of(note);
    Button.SetOptions({tbBorder});
    // An empty menu returns at once, which allows six popups without a script.
    Menu->Items().Clear();
    for (const auto& row : cases) {
        Button.SetStyle(row.Style);
        Button.SetAllCorners(row.Corners);
        Menu->Alignment = row.MenuAlignment;
        Button.ShowPopup(Menu.get(), row.Align, 0);
        EXPECT_EQ(anchor, row.Anchor) << "case " << &row - cases;
        EXPECT_EQ(Menu->PopupPoint, Button.ClientToScreen({7, 9}));
    }
}

TEST_F(ButtonPopup, ANormalMenuWaitsForTheReleaseAndLeavesTheButtonAlone) {
    Button.PopupAlign = Popup_Normal;
    MoveMouse(CenterOf(Button));
    PressButton(mbRight);
    // Made only after the press: a menu that opened too early would find no step to close it.
    const TIdleScript script{[&] {
        EXPECT_EQ(Menu->PopupPoint, CenterOf(Button));
        EXPECT_FALSE(Button.Down() || Button.Hover());
        queued::TypeKey(VK_ESCAPE);
    }};
    ReleaseButton(mbRight);
}

TEST_F(ButtonPopup, LendsItsColoursToTheMenuForOnePopup) {
    std::vector<TColor> backColors;
    const auto note = [&](TObject*, TQuickPopupMenuWindow& window) { backColors.push_back(window.MenuProp.BackColor); };
    Menu->OnOpenWindow = TOnOpenWindow::Of(note);
    Button.SetColor(clMaroon);
    Button.PopupButton = mbLeft;
    // A second OpenPopup closes the menu that is open. The script holds this step twice, once for
    // each popup below.
    const auto closeAgain = [&] { Button.OpenPopup(true); };
    const TIdleScript script{closeAgain, closeAgain};

    Button.SetOptions({tbOwnPopupProp});
    Button.OpenPopup(false);
    Button.SetOptions({});
    Button.OpenPopup(true);

    ASSERT_EQ(backColors.size(), 2u);
    // The first window is tinted by the maroon button. The second must be back at the global
    // colour, so the loan does not outlast its popup.
    EXPECT_GT(RedOf(backColors[0]), BlueOf(backColors[0]) + 50);
    EXPECT_EQ(backColors[1], GlobalMenuProp().BackColor);
    EXPECT_EQ(Button.Perform(WM_QUERYCLICKPOPUP), 1);
}

} // namespace
} // namespace rb
