/*
 * Checks that a popup menu ends cleanly whatever ends it: a quit message, an application switch, a
 * freed menu or control, an exception or a second menu. Steps run inside the menu's own loop
 * through StaysOpen or Drive, or through a bare TIdleScript where the test needs Popup without
 * Drive's closing step and pumping. Several tests then call ExpectNothingLeft once that loop has
 * returned.
 */
#include "MenuTest.h"
#include "gui/controls/LineWheel.h"
#include "windowing/Screen.h"

namespace rb {
namespace {

class MenuLife : public TMenuTest {
protected:
    MenuLife() { AddSubmenu(L"More", L"Inner"); }

    // The hook probe comes last because it opens a menu of its own, which could disturb the counts
    // taken before it.
    void ExpectNothingLeft() {
        EXPECT_FALSE(IsQuickPopupOpen());
        EXPECT_EQ(MenuWindowCount(), 0);
        EXPECT_EQ(Screen().Cursor(), crDefault);
        EXPECT_EQ(Frames->CallbackCount(), 0);
        EXPECT_FALSE(HooksRemain());
    }

    /// A hook that was left behind would close the next menu while that is still opening.
    bool HooksRemain() {
        // A separate menu is needed because a test may have freed Menu; Add does not touch Menu
        // when it is given a parent.
        const auto probe = MakeComponent<TQuickPopupMenu>();
        Add(L"Probe", &probe->Items());
        bool closed = false;
        const auto activate = [&](TObject*, TQuickPopupMenuWindow&) {
            SendMessageW(Host.Handle(), WM_ACTIVATEAPP, TRUE, 0);
            // This is read before CloseQuickPopup, which closes the probe itself so that Popup
            // returns without any input.
            closed = probe->Windows().empty();
            CloseQuickPopup();
        };
        probe->OnOpenWindow = TOnOpenWindow::Of(activate);
        probe->Popup(Origin.X, Origin.Y);
        return closed;
    }
};

TEST_F(MenuLife, EventsComeInOrder) {
    std::wstring log;
    const auto popup = [&](TObject*) { log += L"popup "; };
    const auto open = [&](TObject*, TQuickPopupMenuWindow& w) { log += L"open" + std::to_wstring(w.Level()) + L' '; };
    const auto close = [&](TObject*, TQuickPopupMenuWindow& w) { log += L"close" + std::to_wstring(w.Level()) + L' '; };
    const auto select = [&](TObject*, TMenuItem* item) { log += L'[' + (item ? item->Caption : L"") + L"] "; };
    const auto end = [&](TObject*) { log += L"end"; };
    Menu->OnPopup = TNotifyEvent::Of(popup);
    Menu->OnOpenWindow = TOnOpenWindow::Of(open);
    Menu->OnCloseWindow = TOnOpenWindow::Of(close);
    Menu->OnSelectItem = TOnSelectItem::Of(select);
    Menu->OnCloseMenu = TNotifyEvent::Of(end);
    // M selects More and opens its submenu, which logs up to the second "[]"; Drive's last step
    // closes the open menu and adds the rest. Empty brackets mean that no item is selected.
    EXPECT_TRUE(StaysOpen(Key('M')));
    EXPECT_EQ(log, L"popup open0 [] [More] open1 [] close0 close1 [] end");
}

TEST_F(MenuLife, AQuitClosesTheMenuAndReachesTheHost) {
    const TIdleScript script{[] { PostQuitMessage(42); }};
    Menu->Popup(Origin.X, Origin.Y);
    MSG message{};
    // The loop stops with WM_QUIT still in the variable. Had the menu swallowed the quit, the
    // queue would run dry and the checks below would see some other message.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) && message.message != WM_QUIT)
        DispatchMessageW(&message);
    EXPECT_EQ(message.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(message.wParam, 42u);
}

TEST_F(MenuLife, SwitchingApplicationsOrPressingAFrameCloses) {
    EXPECT_FALSE(StaysOpen([&] { SendMessageW(Host.Handle(), WM_ACTIVATEAPP, FALSE, 0); }));
    EXPECT_FALSE(StaysOpen([&] { PostMessageW(Host.Handle(), WM_NCMBUTTONDOWN, HTBORDER, 0); }));
    // The press that closes the menu still reaches the host, and just once.
    EXPECT_EQ(Host.Received(WM_NCMBUTTONDOWN).size(), 1u);
    ExpectNothingLeft();
}

TEST_F(MenuLife, FreeingTheMenuWhileItsTimerRunsLeavesNothing) {
    EXPECT_FALSE(StaysOpen(Key('M'), [&] {
        Menu->ScheduleSubmenu(&Menu->Items().Item(0));
        Menu.reset();
        EXPECT_EQ(MenuWindowCount(), 0);
    }));
    ExpectNothingLeft();
}

TEST_F(MenuLife, FreeingTheControlUnderItsMenuLeavesNothing) {
    auto& wheel = Add<TLineWheel>(TRect::FromBounds(50, 50, 40, 40));
    wheel.SetPopupMenu(Menu.get());
    EXPECT_FALSE(Drive([&] { ClickAt(CenterOf(wheel), mbRight); }, Key('M'), [&] { Panel.reset(); }));
    ExpectNothingLeft();
}

TEST_F(MenuLife, AnyHandlerMayFreeTheMenu) {
    const auto free = [&](auto&&...) { Menu.reset(); };
    const std::function<void()> hookUps[] = {
        [&] { Menu->OnPopup = TNotifyEvent::Of(free); },
        [&] { Menu->OnOpenWindow = TOnOpenWindow::Of(free); },
        [&] { Menu->OnSelectItem = TOnSelectItem::Of(free); },
        [&] { Menu->Items().Item(0).OnClick = TNotifyEvent::Of(free); },
        [&] { Menu->OnCloseWindow = TOnOpenWindow::Of(free); },
        [&] { Menu->OnCloseMenu = TNotifyEvent::Of(free); },
    };
    for (const auto& hookUp : hookUps) {
        Menu = MakeComponent<TQuickPopupMenu>();
        // These rounds have no steps, so each event, the item's click included, has to come from
        // opening and closing a menu whose default item is a submenu.
        AddSubmenu(L"More", L"Inner").SetDefault(true);
        hookUp();
        StaysOpen();
        // An empty pointer proves that the handler under test did run.
        EXPECT_FALSE(Menu);
        ExpectNothingLeft();
    }
}

TEST_F(MenuLife, ItemsMayBeFreedWhileTheyShow) {
    // Both levels are showing when their items go, and a paint and a frame step follow at once.
    const auto clear = [&] {
        Menu->Items().Clear();
        Render(Level(0));
        Frames.Step();
    };
    EXPECT_TRUE(StaysOpen(Key('M'), Key(VK_DOWN), clear, Key(VK_DOWN), Key('I'), Key(VK_RETURN), Key(VK_LEFT),
                          Key(VK_RIGHT), [] { queued::ClickAt(CenterOf(Top())); }));
    EXPECT_EQ(Clicked, TCaptions{});
}

TEST_F(MenuLife, AnExceptionClosesTheMenuAndLeavesPopup) {
    const auto fail = [](TObject*) { throw Exception(L"Cannot fill the submenu"); };
    Menu->Items().Item(0).OnClick = TNotifyEvent::Of(fail);
    EXPECT_THROW(
        {
            const TIdleScript script{Key('M')};
            Menu->Popup(Origin.X, Origin.Y);
        },
        Exception);
    // Popup is called without Drive here, so the pumping that Drive does afterwards is done by
    // hand.
    PumpMessages();
    ExpectNothingLeft();
}

TEST_F(MenuLife, ASecondPopupReplacesTheFirst) {
    const auto other = MakeComponent<TQuickPopupMenu>();
    Add(L"Other", &other->Items());
    EXPECT_FALSE(StaysOpen([&] { Menu->Popup(300, 300); }, [&] { other->Popup(300, 300); },
                           [&] { EXPECT_TRUE(Menu->Windows().empty()); }, Key('O')));
    EXPECT_EQ(Clicked, TCaptions{L"Other"});
    ExpectNothingLeft();
}

TEST_F(MenuLife, HighVisibilityTurnsCaptionsIntoHints) {
    const TScopedValue highVisibility(GlobalHighVisibility, true);
    // The item lies in the submenu, which no step opens, so opening the top level must set its
    // hint too.
    TMenuItem& item = Add(L"Save &as", &Menu->Items().Item(0));
    StaysOpen();
    EXPECT_EQ(item.Hint, L"Save as");
}

} // namespace
} // namespace rb
