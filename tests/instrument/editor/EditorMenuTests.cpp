/*
 * Operates the editor's popup menus with mouse, keyboard and host commands, and checks what the
 * host is told. A menu runs its own message loop inside the click that opens it, so a test can't
 * simply go on after the click. UseMenu() therefore hands its steps to the host's idle callback,
 * which the menu loop calls, and the steps queue their input for that loop to pick up.
 */
#include "instrument/editor/EditorFixture.h"

#include <deque>

namespace rb {
namespace {

class EditorMenus : public TEditorTest {
protected:
    /// The open menu's window: the one visible top-level window besides the host's.
    HWND MenuWindow() const {
        // Walks the top-level windows from the front and skips hidden ones and those of other
        // threads, so windows of other programs don't count.
        for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT)) {
            if (window != Window.Handle() && IsWindowVisible(window) &&
                GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId())
                return window;
        }
        return nullptr;
    }

    /// A point on one of the open menu's rows, which are all equally high.
    TPoint OnRow(int row, int rowCount) const {
        TRect menu;
        GetWindowRect(MenuWindow(), AsWin(menu));
        // Aims at the middle of a row, counted from 0: row 2 of 4 lies at 5/8 of the height.
        return {menu.Left + menu.Width() / 2, menu.Top + menu.Height() * (2 * row + 1) / (2 * rowCount)};
    }

    /// Opens a menu by a click, and takes one step each time that its loop is idle.
    void UseMenu(TPoint control, TMouseButton button, std::deque<std::function<void()>> steps) {
        Host().OnPluginIdle = [&] {
            if (steps.empty())
                return;
            EXPECT_NE(MenuWindow(), nullptr);
            // The step leaves the queue before it runs, so an idle call during the step would take
            // the next one and not repeat this one.
            const auto step = std::move(steps.front());
            steps.pop_front();
            step();
            // Wakes the loop so that it becomes idle again, even after a step that queued no
            // input.
            PostMessageW(nullptr, WM_NULL, 0, 0);
        };
        ClickAt(OnScreen(control), button);
        // The callback refers to locals of this method and must not outlive it.
        Host().OnPluginIdle = nullptr;
        EXPECT_TRUE(steps.empty());
        EXPECT_TRUE(PumpUntil([&] { return !MenuWindow(); }));
    }
};

TEST_F(EditorMenus, AHostEntryReachesTheHostWithItsParameterAfterTheMenuHasGone) {
    Host().ParamMenu = {{"Automate"}, {"Unavailable", host::TMenuEntry::Disabled}, {"Link", host::TMenuEntry::Checked}};
    Host().OnMenuClicked = [&] { EXPECT_EQ(GetCapture(), nullptr); };

    // Row 0 is not the host's, so the host's entry is the row less one. The click on the disabled
    // row 2 leaves the menu open for the second step, which picks entry 2.
    UseMenu(ToneWheel, mbRight, {[&] { queued::ClickAt(OnRow(2, 4)); }, [&] { queued::ClickAt(OnRow(3, 4)); }});
    UseMenu(LastStringCell, mbRight, {[&] { queued::ClickAt(OnRow(1, 4)); }});
    EXPECT_EQ(Host().MenuClicks, (TEvents{{Tag, Tone, 2}, {Tag, Strings, 0}}));
    EXPECT_TRUE(Host().ParamChanges.empty());
}

TEST_F(EditorMenus, ResetReportsOnceForWheelsAndButtonsAlike) {
    Instrument->Automate(Tone, 5);
    Instrument->Automate(Latch, 1);
    // The wheel is reset twice: the second time it already has its default, and is reported all
    // the same.
    for (const TPoint control : {ToneWheel, ToneWheel, LatchButton})
        UseMenu(control, mbRight, {[] { queued::TypeKey('R'); }});
    EXPECT_EQ(Host().ParamChanges, (TEvents{{Tag, Tone, 30147}, {Tag, Tone, 30147}, {Tag, Latch, 0}}));
    EXPECT_EQ(Board->Params[Latch], 0);
}

TEST_F(EditorMenus, TheEffectListFollowsTheMouseTheKeysAndTheHostsController) {
    constexpr int Up = 13, Enter = 10;
    const auto navigate = [&](int code) { return Instrument->Dispatch(TInstrument::MenuNavigate, code, 1); };
    EXPECT_EQ(navigate(Up), 0);

    UseMenu(FXCombo, mbLeft, {[&] { queued::ClickAt(OnRow(7, 16)); }});
    UseMenu(FXCombo, mbLeft,
            {[] { queued::TypeKey(VK_HOME); }, [] { queued::TypeKey(VK_DOWN); }, [] { queued::TypeKey(VK_RETURN); }});
    // End goes to row 15 and the host's Up to 14. The return value 1 tells the host that a menu
    // took the key; without one it was 0 above.
    UseMenu(FXCombo, mbLeft,
            {[] { queued::TypeKey(VK_END); }, [&] { EXPECT_EQ(navigate(Up), 1); }, [&] { navigate(Enter); }});
    EXPECT_EQ(Host().ParamChanges, (TEvents{{Tag, FX, 7}, {Tag, FX, 1}, {Tag, FX, 14}}));
}

TEST_F(EditorMenus, TheInstanceCanBeDestroyedUnderAnOpenMenu) {
    for (const auto& [control, button] : {std::pair(ToneWheel, mbRight), std::pair(FXCombo, mbLeft)}) {
        // The step runs inside the menu's loop, so the instance disappears beneath code that is
        // still to return through it.
        UseMenu(control, button, {[&] { Instrument.reset(); }});
        Instrument = Product->Create(Tag);
        Instrument->ShowEditorIn(Window.Handle());
    }
    EXPECT_TRUE(Host().ParamChanges.empty());

    // A hook or a window that outlived the library would crash on the next input.
    Instrument.reset();
    Product.reset();
    ClickAt({300, 300});
    TypeKey('A');
    EXPECT_EQ(Window.Received(WM_KEYDOWN).size(), 1u);
}

} // namespace
} // namespace rb
