/*
 * Checks what the application object does around modal loops, hints and idle time, then two system
 * dialogs and the screen's cursors and monitors. The fixtures put handlers on the shared
 * application that write to Journal, and the tests compare its text, so the order of events counts
 * as much as their number. Scoped values put the application's handle and handlers back after each
 * test. Modal loops and system dialogs block their caller, so idle scripts and a timer act from
 * within them.
 */
#include "Probes.h"
#include "windowing/ColorDialog.h"
#include "windowing/Screen.h"

namespace rb {
namespace {

/// A main form and a tool window of ours, and a tool window of the host's, all owned by the host's window.
class ModalLevels : public testing::Test {
protected:
    ModalLevels() {
        SetWindowLongPtrW(HostTool.Handle(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(Host.Handle()));
        Main->Show();
        Tool->Show();
        App.MainForm = Main.get();
        App.MainFormOnTaskBar = true;
        Journal.Take();
    }
    // The application object outlives the fixture, so the flag must not stay set for later tests.
    ~ModalLevels() override { App.MainFormOnTaskBar = false; }

    bool ToolShows() const { return IsWindowVisible(Tool->ExistingHandle()); }

    TFailOnUiException FailOnException;
    TApplication& App = Application();
    TForeignWindow Host;
    TForeignWindow HostTool{{0, 0, 50, 50}};
    // Needs Host above it, and comes before the two forms so that they are made while the host's
    // window is the application's. Members go in reverse order, so the forms end before the handle
    // is put back.
    TScopedValue<HWND> HostIsApplication{App.Handle, Host.Handle()};
    TScopedValue<TNotifyEvent> Begin{App.OnModalBegin, Noting("begin")};
    TScopedValue<TNotifyEvent> End{App.OnModalEnd, Noting("end")};
    TComponentPtr<TForm> Main = MakeForm();
    TComponentPtr<TForm> Tool = MakeForm();
};

TEST_F(ModalLevels, NestedLoopsHideOurToolWindowsOnceAndNeverTheHosts) {
    const auto outer = MakeForm();
    const auto inner = MakeForm();
    // The first step runs in the outer loop and opens the inner one, in which the second step runs
    // at level 2. Its mrOk ends the inner loop, the first step goes on after ShowModal and closes
    // the outer form, which gives mrCancel. Two loops thus note one "begin" and one "end".
    const TIdleScript script{
        [&] {
            EXPECT_FALSE(ToolShows());
            EXPECT_TRUE(IsWindowVisible(HostTool.Handle()) && IsWindowVisible(Main->Handle()));
            EXPECT_EQ(inner->ShowModal(), mrOk);
            EXPECT_FALSE(ToolShows() || IsWindowEnabled(Host.Handle()));
            EXPECT_TRUE(outer->Active());
            outer->Close();
        },
        [&] {
            EXPECT_EQ(App.ModalLevel(), 2);
            EXPECT_TRUE(IsWindowVisible(outer->Handle()) && !IsWindowEnabled(outer->Handle()));
            inner->ModalResult = mrOk;
        },
    };
    SetActiveWindow(Host.Handle());
    EXPECT_EQ(outer->ShowModal(), mrCancel);
    EXPECT_EQ(Journal.Take(), "begin; end");
    EXPECT_TRUE(ToolShows());
    EXPECT_EQ(GetActiveWindow(), Host.Handle());
}

TEST_F(ModalLevels, WindowClosedMeanwhileStaysClosedAndASurplusShowIsIgnored) {
    // Asks for a show when nothing has been hidden; it must not upset the hiding that follows.
    App.DoShowOwnedPopups_Alt(true);
    App.ModalStarted();
    EXPECT_FALSE(ToolShows());
    // Closed while it is hidden for the modal level, so neither this end nor that of a second
    // level may bring it back.
    Tool->Close();
    App.ModalFinished();
    EXPECT_FALSE(ToolShows());
    App.ModalStarted();
    App.ModalFinished();
    EXPECT_FALSE(ToolShows());
}

TEST_F(ModalLevels, NothingIsHiddenWithoutAMainFormOnTheTaskBar) {
    const auto hides = [&] {
        App.ModalStarted();
        const TFinally finish([&] { App.ModalFinished(); });
        // The result is worked out before finish is destroyed, so it tells how the tool window
        // stands while the level still lasts.
        return !ToolShows();
    };
    App.MainFormOnTaskBar = false;
    EXPECT_FALSE(hides());
    App.MainFormOnTaskBar = true;
    EXPECT_TRUE(hides());
    Main.reset();
    EXPECT_FALSE(hides());
}

class Hints : public TEmbeddedPanelTest {
protected:
    void NoteHint(TObject*) { Journal.Add(ToUtf8(App.HintControl()->Caption() + L": " + App.Hint())); }

    TApplication& App = Application();
    TScopedValue<TNotifyEvent> Hook{App.OnHint, Bind<&Hints::NoteHint>(this)};
    TBox* Box = Add<TBox>(*Panel, L"box", {0, 0, 50, 50});
};

TEST_F(Hints, DirectHintIsSeenButNotKept) {
    App.SetHintControl(Panel.get());
    App.SetHint(L"kept");
    App.DirectHint(Box, L"cell");
    // Adds no entry, as the text equals the hint that is still kept; "cell" was shown without
    // replacing it.
    App.DirectHint(Box, L"kept");
    EXPECT_EQ(Journal.Take(), "panel: kept; box: cell");
    EXPECT_EQ(App.Hint(), L"kept");
}

TEST_F(Hints, IdleStepTracksHoverAndHintUnlessSwitchedOff) {
    Panel->Hint = L"short|long";
    Box->OnMouseEnter = Noting("enter");
    // Two steps, one for each call of Idle below.
    const TIdleScript script{[] { Journal.Add("idle"); }, [] { Journal.Add("idle"); }};
    queued::MoveMouse(At(5, 5));
    {
        const TScopedValue skip(App.SkipIdleHint, true);
        App.Idle();
        EXPECT_EQ(Journal.Take(), "idle");
    }
    App.Idle();
    // The box has no hint of its own and shows the panel's, of which the part behind the bar goes
    // to the application.
    EXPECT_EQ(Journal.Take(), "enter; box: long; idle");
}

/// Answers the system dialog that is about to open, having noted its caption and text.
class TDialogAnswer {
public:
    // The timer callback gets no object, so the button is static. It is set in time although the
    // timer starts first, because the callback runs only when messages are dispatched.
    explicit TDialogAnswer(int button) : FTimer(SetTimer(nullptr, 0, USER_TIMER_MINIMUM, &Answer)) { Button = button; }
    ~TDialogAnswer() { KillTimer(nullptr, FTimer); }

    static inline std::wstring Caption;
    static inline std::wstring Text;

private:
    static void CALLBACK Answer(HWND, UINT, UINT_PTR timer, DWORD) {
        constexpr int MessageTextID = 0xFFFF;
        const HWND dialog = GetActiveWindow();
        // The timer may fire before the dialog is up; it then keeps running and the next tick
        // tries again.
        if (!GetDlgItem(dialog, Button))
            return;
        wchar_t text[64];
        Caption.assign(text, GetWindowTextW(dialog, text, std::size(text)));
        Text.assign(text, GetDlgItemTextW(dialog, MessageTextID, text, std::size(text)));
        // Posted, not sent, so that the callback returns before the dialog handles the answer.
        PostMessageW(dialog, WM_COMMAND, Button, 0);
        KillTimer(nullptr, timer);
    }

    static inline int Button;
    UINT_PTR FTimer;
};

TEST(Dialogs, HintMessageBoxSplitsItsTextAndReturnsTheButton) {
    const TDialogAnswer answer(IDNO);
    // Just the first bar splits: "Error" becomes the caption, and the second bar stays in the
    // text.
    EXPECT_EQ(ShowHintMessageBox(L"Error|It broke|badly", MB_YESNO), IDNO);
    EXPECT_EQ(answer.Caption, L"Error");
    EXPECT_EQ(answer.Text, L"It broke|badly");
}

TEST(Dialogs, ColorDialogTellsAcceptFromCancel) {
    for (const int button : {IDOK, IDCANCEL}) {
        TColorDialog dialog{.Color = 0x0080FF, .FullOpen = true};
        const TDialogAnswer answer(button);
        EXPECT_EQ(dialog.Execute(), button == IDOK);
        EXPECT_EQ(dialog.Color, 0x0080FFu);
    }
}

TEST(Screen, CursorTableOwnsReplacementsAndFallsBack) {
    const HCURSOR standard = Screen().Cursors(crCross);
    const HCURSOR own = CopyIcon(standard);
    Screen().SetCursors(crCross, TCursorHandle(own));
    EXPECT_EQ(Screen().Cursors(crCross), own);
    Screen().SetCursors(crCross, nullptr);
    EXPECT_EQ(Screen().Cursors(crCross), standard);
    // Copying fails because the table has destroyed the replaced cursor, so a caller must not use
    // a handle after handing it over.
    EXPECT_EQ(CopyIcon(own), nullptr);
    EXPECT_EQ(Screen().Cursors(204), Screen().Cursors(crDefault));
}

TEST(Screen, PointOffEveryMonitorHasOnlyANearestOne) {
    // Right and bottom edges are exclusive, so this corner already lies outside the desktop.
    const TPoint outside = Screen().DesktopRect().BottomRight();
    EXPECT_FALSE(Screen().MonitorFromPoint(outside));
    EXPECT_EQ(Screen().NearestMonitor(outside).Handle, Screen().Monitors().at(0).Handle);
    // The point 0, 0 belongs to the primary monitor by definition.
    EXPECT_EQ(Screen().MonitorFromPoint({})->BoundsRect.Width(), Screen().Width());
}

} // namespace
} // namespace rb
