/*
 * Drives a panel embedded in a foreign window with mouse and keyboard input and checks which
 * control receives what. The boxes A and B overlap between 40 and 60, with B on top, and write
 * each press, click and release into the journal in their own coordinates. At turns panel
 * coordinates into screen coordinates for the input helpers. A typical test sends input, takes the
 * journal and compares the whole line, so a missing, extra or reordered event fails it. What the
 * panel does not use is looked for in the messages the host received.
 */
#include "Probes.h"
#include "windowing/ControlRoutines.h"
#include "windowing/Screen.h"

namespace rb {
namespace {

class Mouse : public TEmbeddedPanelTest {
protected:
    // The base fixture has already created the panel and emptied the journal when these boxes are
    // added.
    TBox* A = Add<TBox>(*Panel, L"a", {10, 10, 60, 60});
    TBox* B = Add<TBox>(*Panel, L"b", {40, 40, 100, 100});
};

TEST_F(Mouse, ClickGoesToTheTopmostControlThatTakesIt) {
    ClickAt(At(50, 45));
    EXPECT_EQ(Journal.Take(), "b down L 10,5; b click; b up L 10,5");

    // Swallowing the hit test leaves its result unset, so B no longer counts as hit and A, below
    // it, gets the mouse.
    B->Intercept = [](TMessage& message) { return message.Msg == CM_HITTEST; };
    ClickAt(At(50, 45));
    EXPECT_EQ(Journal.Take(), "a down L 40,35; a click; a up L 40,35");

    A->SetEnabled(false);
    ClickAt(At(50, 45));
    EXPECT_EQ(Journal.Take(), "panel down L 50,45; panel click; panel up L 50,45");
    // With true, the search accepts the disabled A, but B still refuses its hit test.
    EXPECT_EQ(FindDragTarget(At(50, 45), true), A);
    EXPECT_EQ(FindDragTarget(At(-5, -5), true), nullptr);
}

TEST_F(Mouse, WindowThatLetsTheMouseThroughStillServesItsChildren) {
    auto* glass = Add<TPane>(*Panel, L"glass", {0, 0, 200, 200});
    Add<TBox>(*glass, L"knob", {150, 150, 160, 160});
    glass->Intercept = [](TMessage& message) {
        // HTTRANSPARENT is -1, so the assignment also yields true and keeps the message from the
        // base class.
        return message.Msg == WM_NCHITTEST && (message.Result = HTTRANSPARENT);
    };
    // Nothing on the glass lies at this point, so the press falls through to A; the second point
    // meets the knob. The middle button produces no click.
    ClickAt(At(11, 12), mbMiddle);
    ClickAt(At(151, 152), mbMiddle);
    EXPECT_EQ(Journal.Take(), "a down M 1,2; a up M 1,2; knob down M 1,2; knob up M 1,2");
}

TEST_F(Mouse, LookupFindsControlsInsideDisabledWindowsOnlyWhenAsked) {
    auto* inner = Add<TPane>(*Panel, L"inner", {200, 0, 300, 100});
    TBox* box = Add<TBox>(*inner, L"box", {0, 0, 10, 10});
    inner->SetEnabled(false);
    EXPECT_EQ(FindDragTarget(At(205, 5), true), box);
    EXPECT_NE(FindDragTarget(At(205, 5), false), box);
}

TEST_F(Mouse, PressedControlKeepsTheMouseAndClicksOnlyWhenReleasedInside) {
    // The release is over B, yet A gets it at 90 - 10 = 80, because the press captured the mouse.
    DragMouse(At(11, 11), At(90, 90));
    EXPECT_EQ(Journal.Take(), "a down L 1,1; a up L 80,80");
    DragMouse(At(11, 11), At(-10, -20));
    EXPECT_EQ(Journal.Take(), "a down L 1,1; a up L -20,-30");
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(Mouse, PressEndsWithoutAClickWhenTheCaptureIsTakenAway) {
    const std::function<void()> interruptions[] = {
        [&] { SetCapture(Host.Handle()); },
        [&] { SendMessageW(Panel->Handle(), WM_CANCELMODE, 0, 0); },
    };
    for (const auto& interrupt : interruptions) {
        MoveMouse(At(11, 11));
        PressButton();
        ASSERT_EQ(GetCaptureControl(), A);
        interrupt();
        // The forced release is reported at -1,-1, outside the control, so it cannot count as a
        // click.
        EXPECT_EQ(Journal.Take(), "a down L 1,1; a up L -1,-1");
        // In the first round the host holds the capture and would otherwise receive the button
        // release.
        ReleaseCapture();
        ReleaseButton();
        // The real release still arrives, but the press is already over and no click follows.
        EXPECT_EQ(Journal.Take(), "a up L 1,1");
    }
}

TEST_F(Mouse, DoubleClicksAndExtraButtons) {
    A->OnDblClick = Noting("dblclick");
    DoubleClickAt(At(11, 11));
    // The second press raises the double click in place of a click, before the press itself is
    // reported.
    EXPECT_EQ(Journal.Take(), "a down L 1,1; a click; a up L 1,1; dblclick; a double L 1,1; a up L 1,1");
    DoubleClickAt(At(11, 11), mbX1);
    EXPECT_EQ(Journal.Take(), "a down X1 1,1; a up X1 1,1; a double X1 1,1; a up X1 1,1");
    // Without this style the second press is an ordinary one.
    A->ControlStyle.Exclude(csDoubleClicks);
    DoubleClickAt(At(11, 11), mbX2);
    EXPECT_EQ(Journal.Take(), "a down X2 1,1; a up X2 1,1; a down X2 1,1; a up X2 1,1");
    // The high word names the extra button; 3 is neither XBUTTON1 nor XBUTTON2, so the press is
    // ignored.
    SendMessageW(Panel->Handle(), WM_XBUTTONDOWN, MAKEWPARAM(0, 3), PointToLParam({11, 11}));
    EXPECT_EQ(Journal.Take(), "");
}

TEST_F(Mouse, ShiftStateTellsKeysButtonsAndOrigin) {
    TShiftState seen;
    auto record = [&](TObject*, TMouseButton, TShiftState shift, int, int) { seen = shift; };
    Attach(A->OnMouseDown, record);
    PressKey(VK_CONTROL);
    ClickAt(At(11, 11));
    ReleaseKey(VK_CONTROL);
    EXPECT_EQ(seen, (TShiftState{ssCtrl, ssLeft}));

    // The low word holds the state flags and the high word the button. Only the touch flag is set
    // below, so no button may appear in the shift state.
    A->Perform(WM_XBUTTONDOWN, MAKEWPARAM(MouseKeyTouch, XBUTTON1));
    EXPECT_EQ(seen, TShiftState{ssTouch}) << "the first extra button's bit is not the pen's";
    // Touch can also be told from the message's extra information, without a flag in wParam. It is
    // put back to 0 so that later messages do not inherit it.
    SetMessageExtraInfo(0xFF515780);
    A->Perform(WM_RBUTTONDOWN, MK_RBUTTON);
    SetMessageExtraInfo(0);
    EXPECT_EQ(seen, (TShiftState{ssRight, ssTouch}));
}

TEST_F(Mouse, EnterLeaveAndCursorFollowThePointer) {
    A->OnMouseEnter = Noting("enter a");
    A->OnMouseLeave = Noting("leave a");
    B->OnMouseEnter = Noting("enter b");
    B->OnMouseLeave = Noting("leave b");
    Panel->OnMouseEnter = Noting("enter panel");
    A->SetCursor(crHandPoint);

    MoveMouse(At(11, 11));
    // A second move within A must not report another enter.
    MoveMouse(At(12, 12));
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_HAND));
    // The cursor changes at once while the pointer rests on the control, without a further move.
    A->SetCursor(crCross);
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_CROSS));
    MoveMouse(At(90, 90));
    EXPECT_EQ(GetCursor(), Screen().Cursors(crDefault));
    MoveMouse(At(-10, -10));
    // Windows reports leaving a window by a later message, so the test pumps until no control is
    // hovered.
    ASSERT_TRUE(PumpUntil([] { return !HoveredControl(); }));
    // The panel's own enter is absent: the pointer went from A straight to B and then outside.
    EXPECT_EQ(Journal.Take(), "enter a; leave a; enter b; leave b");
}

TEST_F(Mouse, HandlerMayFreeItsOwnControlOrTheWholePanel) {
    auto freeSender = [](TObject* sender) { static_cast<TControl*>(sender)->Free(); };
    Attach(A->OnClick, freeSender);
    ClickAt(At(11, 11));
    // No release is noted, since A is gone once its click handler returns.
    EXPECT_EQ(Journal.Take(), "a down L 1,1; a click");

    // Captures the fixture's pointer and empties it in the middle of B's press. At uses the panel,
    // so it cannot be called afterwards.
    auto freePanel = [&](TObject*, TMouseButton, TShiftState, int, int) { Panel.reset(); };
    Attach(B->OnMouseDown, freePanel);
    ClickAt(At(41, 41));
    EXPECT_EQ(Journal.Take(), "b down L 1,1");
    EXPECT_EQ(GetWindow(Host.Handle(), GW_CHILD), nullptr);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(Mouse, RightClickOpensTheNearestMenuUnlessAHandlerObjects) {
    struct TNotingMenu : TPopupMenu {
        using TPopupMenu::TPopupMenu;
        void Popup(int x, int y) override {
            // Records the position and the component instead of opening a real menu, which would
            // wait for input.
            PopupPoint = {x, y};
            Journal.Add("menu of " + ToUtf8(static_cast<TControl*>(PopupComponent.get())->Caption()));
        }
    };
    auto* menu = CreateComponent<TNotingMenu>(Panel.get());
    A->SetPopupMenu(menu);
    Panel->SetPopupMenu(menu);

    ClickAt(At(11, 11), mbRight);
    EXPECT_EQ(Journal.Take(), "a down R 1,1; a up R 1,1; menu of a");
    EXPECT_EQ(menu->PopupPoint, At(11, 11));
    ClickAt(At(90, 90), mbRight);
    // B has no menu of its own, so the search goes on to its parent.
    EXPECT_EQ(Journal.Take(), "b down R 50,50; b up R 50,50; menu of panel");

    auto object = [](TObject*, TPoint pos, bool& handled) { handled = pos == TPoint{1, 1}; };
    Attach(A->OnContextPopup, object);
    ClickAt(At(11, 11), mbRight);
    EXPECT_EQ(Journal.Take(), "a down R 1,1; a up R 1,1");
    // A handled request ends with the handler: neither the menu nor the host gets it.
    EXPECT_TRUE(Host.Received(WM_CONTEXTMENU).empty());

    // Both controls must forget the freed menu; the request then finds none and goes to the host.
    menu->Free();
    ClickAt(At(90, 90), mbRight);
    EXPECT_EQ(Host.Received(WM_CONTEXTMENU).size(), 1u);
}

TEST_F(Mouse, WindowsMenuClicksTheChosenItemAfterClosing) {
    auto* menu = CreateComponent<TPopupMenu>(Panel.get());
    AddItem(menu->Items(), L"first")->Enabled = false;
    AddItem(menu->Items(), L"&second");
    // Queued beforehand because Popup does not return until the menu is closed.
    queued::TypeKey('S');
    menu->Popup(200, 200);
    // The click comes as a message after Popup has returned, hence the pump before the next check.
    EXPECT_EQ(Journal.Take(), "");
    PumpMessages();
    EXPECT_EQ(Journal.Take(), "&second");
}

TEST_F(Mouse, WheelThatNobodyUsesGoesToTheHost) {
    bool uses = true;
    auto wheel = [&](TObject*, TShiftState, int delta, TPoint pos, bool& handled) {
        // Two notches towards the user, at 120 each.
        EXPECT_EQ(delta, -240);
        EXPECT_EQ(pos, At(11, 11));
        handled = uses;
    };
    Attach(Panel->OnMouseWheel, wheel);
    Panel->SetFocus();
    MoveMouse(At(11, 11));
    TurnWheel(-2);
    EXPECT_TRUE(Host.Received(WM_MOUSEWHEEL).empty());
    uses = false;
    TurnWheel(-2);
    EXPECT_EQ(Host.Received(WM_MOUSEWHEEL).size(), 1u);
}

TEST_F(Mouse, PressAndPositionCanBeHandedToAnotherControl) {
    TransferMouseDown(*A, B, mbX2, {ssShift}, 35, 36);
    // The point is in A's coordinates: 10 + 35 - 40 = 5 and 10 + 36 - 40 = 6 in B's. A is released
    // before B is pressed.
    EXPECT_EQ(Journal.Take(), "a up X2 35,36; b down X2 5,6");

    MoveMouse(At(15, 17));
    TPoint seen;
    auto record = [&](TObject*, TShiftState, int x, int y) { seen = {x, y}; };
    // Attached after the real move, so only the synthetic one can set the value.
    Attach(B->OnMouseMove, record);
    SendCursorMouseMove(*B);
    // B gets the move although the pointer is over A: 15 - 40 and 17 - 40.
    EXPECT_EQ(seen, (TPoint{-25, -23}));
}

} // namespace
} // namespace rb
