/*
 * Plays mouse input against open menus: clicks, drags, hovering, wheel turns and gestures, with
 * the steps run one by one inside the menu's loop. Drive answers whether the menu was still open
 * after the last step, so most expectations pair that answer with the captions noted in Clicked.
 * Points on items are worked out inside the steps, because an item has a place on the screen only
 * while its window is open.
 */
#include "MenuTest.h"
#include "gui/controls/LineWheel.h"
#include "gui/controls/QuickCombo.h"
#include "gui/core/MenuEvents.h"

namespace rb {
namespace {

using MenuMouse = TMenuTest;

TEST_F(MenuMouse, ARightClickOpensAControlsMenuAndTheItemRunsAfterItHasGone) {
    auto& wheel = Add<TLineWheel>(TRect::FromBounds(50, 50, 40, 40));
    wheel.SetPopupMenu(Menu.get());
    Add(L"&Reset");
    TMenuItem& line = Add(L"-");
    TMenuItem& disabled = Add(L"Copy");
    disabled.Enabled = false;
    TQuickMenuItem& inert = Add(L"Note");
    inert.Flags = {qmfNoClick};
    TMenuItem& link = Add(L"Link");
    // The bar splits the hint: the part after it, "Links the control", is what the application
    // shows while the item is hovered.
    link.Hint = L"short|Links the control";

    const auto expectHovered = [&] {
        EXPECT_EQ(Application().Hint(), L"Links the control");
        EXPECT_EQ(Application().HintControl(), &wheel);
        EXPECT_EQ(GetActiveWindow(), Host.Handle());
    };
    // The separator, the disabled item and the no-click item must leave the menu open, since Drive
    // checks that it is open before each following step.
    EXPECT_FALSE(Drive([&] { ClickAt(CenterOf(wheel), mbRight); }, Click(line), Click(disabled), Click(inert),
                       Hover(link), expectHovered, Click(link)));
    EXPECT_EQ(Clicked, TCaptions{L"Link"});
    // NoteClick recorded whether a menu was open when the item ran, so false means that the menu
    // had closed first.
    EXPECT_FALSE(OpenAtLastClick);
    EXPECT_EQ(Menu->PopupComponent.get(), &wheel);
    EXPECT_EQ(MenuWindowCount(), 0);
}

TEST_F(MenuMouse, AComboListIsChosenFromByClickOrByDraggingFromThePress) {
    auto& combo = Add<TQuickCombo>(TRect::FromBounds(50, 50, 120, 20));
    combo.Items().SetText(L"Chorus\nFlanger\nPhaser");
    const auto entry = [](int index) { return PointOf(Top().ShownItem()->Item(index)); };

    EXPECT_FALSE(Drive([&] { ClickAt(CenterOf(combo)); }, ExpectHot(L"Chorus"), [&] { queued::ClickAt(entry(2)); }));
    EXPECT_EQ(combo.Value(), 2);

    MoveMouse(CenterOf(combo));
    // Here the button stays down from the press on the combo box until the release over entry 1,
    // so one drag both opens the list and chooses.
    EXPECT_FALSE(Drive([] { PressButton(); }, [&] { queued::MoveMouse(entry(1)); }, [] { queued::ReleaseButton(); }));
    EXPECT_EQ(combo.Value(), 1);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(MenuMouse, ReleasingTheOpeningPressRunsAnItemOnlyAfterAMove) {
    TMenuItem& item = Add(L"A rather long caption");
    const auto openUnderPress = [&] {
        // The pointer already lies inside the coming menu, 8 pixels from its corner. Without a
        // move, releasing there must not count as a click, while the second run hovers over the
        // item first.
        MoveMouse(Origin + TPoint{8, 8});
        PressButton(mbRight);
        Menu->Popup(Origin.X, Origin.Y);
    };
    const auto release = [] { queued::ReleaseButton(mbRight); };
    EXPECT_TRUE(Drive(openUnderPress, release));
    EXPECT_EQ(Clicked, TCaptions{});
    EXPECT_FALSE(Drive(openUnderPress, Hover(item), release));
    EXPECT_EQ(Clicked.size(), 1u);
}

TEST_F(MenuMouse, APressOutsideClosesAndIsPassedOnAsTheOptionsSay) {
    // Options and OnOpener set up the menu, and Presses is how many mouse-downs the panel must
    // receive from one click beside the menu.
    struct TCase {
        TQuickPopupOptions Options;
        bool OnOpener;
        int Presses;
    };
    // By default an outside press is passed on, except to the control that opened the menu;
    // poClickAnyOutside passes it on there too, and poEatClicks withholds it.
    const TCase cases[] = {{{}, false, 1}, {{}, true, 0}, {{poClickAnyOutside}, true, 1}, {{poEatClicks}, false, 0}};
    Add(L"One");
    int presses = 0;
    const auto count = [&](TObject*, TMouseButton, TShiftState, int, int) { ++presses; };
    Panel->OnMouseDown = TMouseEvent::Of(count);
    for (const TCase& example : cases) {
        presses = 0;
        Menu->SetOptions(example.Options);
        // The click lands on the panel in each case; what changes is whether the panel counts as
        // the opener.
        Menu->PopupComponent = example.OnOpener ? Panel.get() : nullptr;
        EXPECT_FALSE(StaysOpen([] { queued::ClickAt(Outside); }));
        EXPECT_EQ(presses, example.Presses) << &example - cases;
    }
}

TEST_F(MenuMouse, APressThatIsDraggedOutOfTheMenuClosesIt) {
    TMenuItem& item = Add(L"One");
    EXPECT_FALSE(StaysOpen(
        Hover(item), [] { queued::PressButton(); }, [] { queued::MoveMouse(Outside); },
        [] { queued::ReleaseButton(); }));
    EXPECT_EQ(Clicked, TCaptions{});
}

TEST_F(MenuMouse, SubmenusFollowTheMouseAfterADelay) {
    TMenuItem& more = AddSubmenu(L"More", L"Inner");
    TMenuItem& plain = Add(L"Plain");
    const auto crossPlainIntoSubmenu = [&] {
        // Both moves are handed straight to the menu, so Plain is crossed without the delay
        // running out. More must then be hot again and its submenu must stay.
        for (const TPoint point : {PointOf(plain), PointOf(more.Item(0))})
            Menu->HandleMouse({.hwnd = Level(0).Handle(), .message = WM_MOUSEMOVE, .pt = {point.X, point.Y}});
        EXPECT_EQ(Level(0).HotItem(), &more);
        // False means that the two levels outlasted twice the delay.
        EXPECT_FALSE(PumpUntil([] { return Levels() != 2; }, 2 * SubmenuDelay));
    };
    const auto expectAligned = [&] {
        EXPECT_EQ(PointOf(more.Item(0)).Y, PointOf(more).Y);
        // The submenu overlaps its parent by one border width.
        EXPECT_EQ(Level(1).Left(), Level(0).BoundsRect().Right - Level(0).MenuProp.BorderWidth);
    };
    EXPECT_TRUE(
        StaysOpen(Hover(more), AwaitLevels(2), expectAligned, crossPlainIntoSubmenu, Hover(plain), AwaitLevels(1)));
}

TEST_F(MenuMouse, ADoubleClickOnASubmenuRunsItsDefaultItem) {
    TMenuItem& more = AddSubmenu(L"More", L"First");
    Add(L"Usual", &more).SetDefault(true);
    EXPECT_FALSE(StaysOpen([&] { queued::DoubleClickAt(PointOf(more)); }));
    EXPECT_EQ(Clicked, TCaptions{L"Usual"});
}

TEST_F(MenuMouse, TheRightButtonRunsANoCloseItemAndLeavesTheMenuOpen) {
    TQuickMenuItem& item = Add(L"Loop");
    item.Flags = {qmfNoClose};
    item.AutoCheck = true;
    const auto expectRepainted = [&] {
        EXPECT_TRUE(item.Checked());
        const TPicturePtr shown = Screenshot(Top());
        EXPECT_EQ(DifferenceOf(*shown, *Render(Top())), TRect{});
    };
    // The right click leaves the menu open for the repaint check; the left click on the same item
    // closes it, despite qmfNoClose.
    EXPECT_FALSE(StaysOpen(Click(item, mbRight), expectRepainted, Click(item)));
    EXPECT_EQ(Clicked.size(), 2u);
}

TEST_F(MenuMouse, DraggingAnItemOutRunsItWithItsPicture) {
    TQuickMenuItem& item = Add(L"A preset to drag");
    item.Flags = {qmfDraggable};
    TRect rect;
    const auto grab = [&] {
        rect = Top().ItemScreenRect(&item);
        queued::MoveMouse(rect.TopLeft() + TPoint{10, 5});
        queued::PressButton();
    };
    const auto pull = [&](int distance) {
        // The distance is copied because the step runs after pull has returned, while rect is
        // taken by reference because grab fills it later.
        return [&, distance] { queued::MoveMouse(rect.TopLeft() + TPoint{10 + distance, 5}); };
    };
    for (int drag = 1; drag <= 2; ++drag) {
        // A pull of 8 pixels must not start the drag, as the menu has to be open for the next
        // step; 9 pixels starts it and closes the menu.
        EXPECT_FALSE(StaysOpen(grab, pull(8), pull(9)));
        // The button is still held down at this point and would spoil the next round.
        ResetInput();
        EXPECT_EQ(std::ssize(Clicked), drag);
        EXPECT_EQ(MenuWindowCount(), 1) << "only the window of the last drag is kept";
    }
    ASSERT_TRUE(Menu->DragImage);
    EXPECT_EQ(Menu->DragImage->BoundsRect().Size(), rect.Size());
    EXPECT_EQ(ColorAt(*Menu->DragImage, rect.Width() - 1, 0), GlobalMenuProp().HotBackColor);
    // The last move was to (10 + 9, 5) within the item, and the offset lies one further each way:
    // (20, 6).
    EXPECT_EQ(Menu->DragOffset, (TPoint{20, 6}));
}

TEST_F(MenuMouse, TheWheelMovesTheHighlightAndTheCursorByItsSign) {
    AddNumbered(4);
    const auto smallTurn = [](int delta) {
        // The turn goes in the high word. At 30 it is a quarter of the usual 120 notch, yet it
        // moves the highlight by one item.
        return [=] { PostMessageW(Top().Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, delta), 0); };
    };
    const auto expectCursorOnHot = [] { EXPECT_EQ(MouseCursorPos().Y, PointOf(*Top().HotItem()).Y); };
    EXPECT_TRUE(StaysOpen([] { queued::TurnWheel(-1); }, ExpectHot(L"Item 0"), smallTurn(-30), ExpectHot(L"Item 1"),
                          expectCursorOnHot, smallTurn(30), ExpectHot(L"Item 0")));
}

TEST_F(MenuMouse, AGestureElsewhereIsBlockedOrClosesTheMenu) {
    Add(L"One");
    EXPECT_FALSE(MenuEvents.OnMenuBlocksGestures(*Panel));
    EXPECT_FALSE(StaysOpen([&] {
        EXPECT_TRUE(MenuEvents.OnMenuBlocksGestures(*Panel));
        Menu->SetOptions({poClickAnyOutside});
        EXPECT_FALSE(MenuEvents.OnMenuBlocksGestures(Top()));
        // This is asked before the next call, because that gesture on the panel closes the menu.
        EXPECT_EQ(Levels(), 1);
        EXPECT_FALSE(MenuEvents.OnMenuBlocksGestures(*Panel));
    }));
}

} // namespace
} // namespace rb
