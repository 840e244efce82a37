/*
 * Checks how a panel lives inside a window that it does not own: which keys it passes on, where
 * the wheel goes, and how it changes parents. Handlers record what the controls are offered, while
 * Host records the messages that reach it. Comparing the two shows whether input was used, passed
 * on or sent twice.
 */
#include "gui/core/ControlTools.h"
#include "gui/core/QuickGraphicControl.h"
#include "support/RealInput.h"
#include "support/ShownPanel.h"
#include "windowing/Form.h"

namespace rb {
namespace {

using EmbeddedPanel = TShownPanelTest;
using TKeys = std::vector<WPARAM>;

TEST_F(EmbeddedPanel, KeysThatItDoesNotUseReachTheHostOnce) {
    TKeys offered;
    auto useA = [&](TObject*, WORD& key, TShiftState) {
        offered.push_back(key);
        if (key == 'A')
            key = 0;
    };
    // The same handler serves both events, so a typed key is listed twice. Zeroing the key keeps
    // 'A' from the host on its way down and up.
    Panel->OnKeyDown = Panel->OnKeyUp = TKeyEvent::Of(useA);
    Panel->SetFocus();
    Host.ForgetReceived();
    for (const WORD key : std::initializer_list<WORD>{'A', VK_SPACE, VK_LEFT})
        TypeKey(key);
    EXPECT_EQ(offered, (TKeys{'A', 'A', VK_SPACE, VK_SPACE, VK_LEFT, VK_LEFT}));
    EXPECT_EQ(Host.Received(WM_KEYDOWN), (TKeys{VK_SPACE, VK_LEFT}));
    EXPECT_EQ(Host.Received(WM_KEYUP), (TKeys{VK_SPACE, VK_LEFT}));

    for (const WPARAM key : {'A', 'B'})
        SendMessageW(Panel->Handle(), WM_SYSKEYDOWN, key, 0);
    EXPECT_EQ(Host.Received(WM_SYSKEYDOWN), TKeys{'B'});

    RemoveFocus(*Panel);
    EXPECT_EQ(GetFocus(), nullptr);
}

TEST_F(EmbeddedPanel, TheWheelGoesToTheControlUnderThePointer) {
    auto& focused = Add<TWPControl>({10, 10, 60, 60});
    auto& pointed = Add<TQuickGraphicControl>({100, 10, 160, 60});
    auto& deaf = Add<TQuickGraphicControl>({200, 10, 260, 60});
    std::vector<std::pair<TObject*, int>> turns;
    auto use = [&](TObject* sender, TShiftState, int delta, TPoint, bool& handled) {
        turns.emplace_back(sender, delta);
        handled = true;
    };
    Panel->OnMouseWheel = focused.OnMouseWheel = pointed.OnMouseWheel = TMouseWheelEvent::Of(use);
    focused.SetFocus();

    MoveMouse(CenterOf(pointed));
    TurnWheel(-1);
    MoveMouse(CenterOf(deaf));
    TurnWheel(2);
    TakeMouseCapture(deaf);
    TurnWheel(3);
    // The deaf control has no wheel handler, so its two notches go to Panel. While it holds the
    // capture, the three further notches reach no handler.
    EXPECT_EQ(turns, (decltype(turns){{&pointed, -WHEEL_DELTA}, {Panel.get(), 2 * WHEEL_DELTA}}));
    EXPECT_TRUE(Host.Received(WM_MOUSEWHEEL).empty());
}

TEST_F(EmbeddedPanel, MovesBetweenAFormTheHostAndNowhere) {
    Add<TWPControl>({10, 10, 60, 60}).SetColor(0x0000FF);
    const auto form = MakeComponent<TForm>();
    Panel->ReparentTo(Host.Handle(), form.get());
    EXPECT_EQ(GetParent(Panel->Handle()), form->Handle());
    Panel->SetParent(form.get());
    Panel->ReparentTo(nullptr);
    EXPECT_FALSE(Panel->Parent() || Panel->ParentWindow());

    Panel->ReparentTo(Host.Handle());
    // Pixel 20, 20 lies in the child at 10 to 60, so its colour shows that the child came along
    // with the panel.
    EXPECT_EQ(WindowPixel(Host.Handle(), {20, 20}), 0x0000FFu);
    Host.Destroy();
    Panel->Invalidate();
    const TForeignWindow another;
    Panel->ReparentTo(another.Handle());
    EXPECT_EQ(WindowPixel(another.Handle(), {20, 20}), 0x0000FFu);
}

} // namespace
} // namespace rb
