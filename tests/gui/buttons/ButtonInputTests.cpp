#include "gui/buttons/ButtonTest.h"
#include "support/TouchDevice.h"

namespace rb {
namespace {

using ButtonInput = TButtonTest;

TEST_F(ButtonInput, AToggleClicksWithItsNewValueAndRevertsWhenReleasedOutside) {
    auto& button = AddButton();
    ClickAt(CenterOf(button));
    EXPECT_TRUE(button.Down());

    PressButton();
    EXPECT_FALSE(button.Down());
    MoveMouse(Outside());
    ReleaseButton();
    EXPECT_EQ(button.Value(), 1);

    ClickAt(CenterOf(button));
    EXPECT_EQ(Clicks, (std::vector{1, 0}));
    EXPECT_TRUE(Changes.empty());
    EXPECT_EQ(StaleArea(), TRect{});
}

TEST_F(ButtonInput, APushButtonIsDownOnlyWhilePressedInside) {
    auto& button = AddButton();
    button.SetStayDown(false);
    MoveMouse(CenterOf(button));
    PressButton();
    EXPECT_TRUE(button.Down());
    MoveMouse(Outside());
    EXPECT_FALSE(button.Down());
    MoveMouse(CenterOf(button));
    EXPECT_TRUE(button.Down());
    ReleaseButton();
    EXPECT_FALSE(button.Down());
    EXPECT_EQ(Clicks.size(), 1u);

    DragMouse(CenterOf(button), Outside());
    EXPECT_FALSE(button.Down());
    EXPECT_EQ(Clicks.size(), 1u);

    DoubleClickAt(CenterOf(button));
    EXPECT_EQ(Clicks.size(), 3u);
}

TEST_F(ButtonInput, OptionsChangeWhatAPressDoes) {
    const struct {
        const char* Name;
        TTransBtnOptions Options;
        bool StayDown, DownBefore;
        std::size_t ClicksAtPress;
        bool DownOutside, DownAfter;
    } cases[] = {
        {"direct toggle", {tbDirectClick}, true, false, 1, true, true},
        {"direct push", {tbDirectClick}, false, false, 1, false, false},
        {"no release", {tbNoRelease, tbDirectClick}, true, true, 0, true, true},
        {"no lost focus", {tbNoLostFocus}, false, false, 0, true, false},
        {"on over", {tbNoLostFocus, tbOnOver}, false, false, 0, true, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Name);
        const TComponentPtr<TQuickBtn> button(&AddButton(row.Options));
        button->SetStayDown(row.StayDown);
        button->SetDown(row.DownBefore);
        Clicks.clear();
        MoveMouse(CenterOf(*button));
        PressButton();
        EXPECT_EQ(Clicks.size(), row.ClicksAtPress);
        MoveMouse(Outside());
        EXPECT_EQ(button->Down(), row.DownOutside);
        ReleaseButton();
        EXPECT_EQ(button->Down(), row.DownAfter);
    }
}

TEST_F(ButtonInput, OnlyAPressThatTheButtonKeptClicksOnRelease) {
    auto& latched = AddButton({tbNoRelease});
    latched.SetDown(true);
    ClickAt(CenterOf(latched));
    EXPECT_TRUE(latched.Down());

    auto& push = AddButton({}, {40, 100, 140, 130});
    push.SetStayDown(false);
    MoveMouse(CenterOf(push));
    PressButton();
    push.SetEnabled(false);
    push.SetEnabled(true);
    ReleaseButton();
    EXPECT_FALSE(push.Down());
    EXPECT_TRUE(Clicks.empty());
}

TEST_F(ButtonInput, CodeSetsTheValueSilentlyAndAResetClicks) {
    const auto describe = [](TObject*, int value, std::wstring& text) { text = value ? L"On" : L"Off"; };
    auto& button = AddButton();
    button.OnGetText = TOnVectorDigiGetText::Of(describe);
    Load(button);
    EXPECT_EQ(button.Caption(), L"Off");

    button.SetValue(5);
    EXPECT_EQ(button.Value(), 1);
    EXPECT_EQ(button.Caption(), L"On");
    button.SetValue(-1);
    EXPECT_FALSE(button.Down());
    button.ResetToDefault();
    EXPECT_TRUE(Clicks.empty());

    button.SetDown(true);
    button.ResetToDefault();
    EXPECT_EQ(Clicks, std::vector{0});
}

TEST_F(ButtonInput, AClickHandlerMayDisableOrFreeTheButton) {
    auto& button = AddButton();
    const auto disable = [&](TObject*) { button.SetEnabled(false); };
    button.OnClick = TNotifyEvent::Of(disable);
    ClickAt(CenterOf(button));
    button.SetEnabled(true);
    MoveMouseBy(2, 0);
    EXPECT_FALSE(button.Down()) << "the press outlived the disabling";

    const auto free = [&](TObject*) { button.Free(); };
    button.OnClick = TNotifyEvent::Of(free);
    button.SetFXType(FX_Blend);
    ClickAt(CenterOf(button));
    EXPECT_TRUE(Panel->Controls().empty());
    EXPECT_EQ(Frames->CallbackCount(), 0);
}

TEST_F(ButtonInput, TheAcceleratorNeedsAnAccelKey) {
    constexpr LPARAM Repeated = 1 << 30;
    auto& button = AddButton();
    button.SetCaption(L"&Go");
    EXPECT_EQ(button.Perform(CM_DIALOGCHAR, L'g'), 0);

    button.AccelKey = 'x';
    EXPECT_EQ(button.Perform(CM_DIALOGCHAR, L'g'), 1);
    EXPECT_EQ(button.Perform(CM_DIALOGCHAR, L'x'), 1);
    EXPECT_EQ(button.Perform(CM_DIALOGCHAR, L'o'), 0);
    EXPECT_EQ(button.Perform(CM_DIALOGCHAR, L'x', Repeated), 0);
    button.SetEnabled(false);
    EXPECT_EQ(button.Perform(CM_DIALOGCHAR, L'x'), 0);
    EXPECT_EQ(Clicks, (std::vector{1, 0}));
}

TEST_F(ButtonInput, ATapClicksOnceAndBlinksAHoverEffect) {
    const TTouchDevice screen;
    auto& button = AddButton();
    button.ControlStyle.Include(csTouch);
    button.SetStayDown(false);
    button.FXWhen = FX_OnOver;
    button.SetFXType(FX_Color);

    screen.Send(*Panel, {TTouchDevice::Finger(1, TOUCHEVENTF_DOWN, button, 10, 10)});
    EXPECT_TRUE(button.Down());
    // The mouse input that Windows makes of the same touch.
    button.Perform(WM_LBUTTONDOWN, MouseKeyTouch, PointToLParam({10, 10}));
    button.Perform(WM_LBUTTONUP, MouseKeyTouch, PointToLParam({10, 10}));
    EXPECT_TRUE(Clicks.empty());
    screen.Send(*Panel, {TTouchDevice::Finger(1, TOUCHEVENTF_UP, button, 10, 10)});
    EXPECT_EQ(Clicks.size(), 1u);
    EXPECT_FALSE(button.Down() || button.Hover());

    Frames.Step(144);
    EXPECT_EQ(button.FXLevel(), FullFXLevel);
    EXPECT_TRUE(Frames.Settle());
    EXPECT_EQ(button.FXLevel(), 0);
}

TEST_F(ButtonInput, APreciseButtonIsMissedBesideItsRoundCorners) {
    auto& button = AddButton();
    button.SetAllCorners(BC_Rounded_Full);
    button.SetPreciseHitTest(true);
    ClickAt(button.ClientToScreen({1, 1}));
    EXPECT_TRUE(Clicks.empty());
    ClickAt(button.ClientToScreen({2, 15}));
    button.SetPreciseHitTest(false);
    ClickAt(button.ClientToScreen({1, 1}));
    EXPECT_EQ(Clicks.size(), 2u);
}

} // namespace
} // namespace rb
