/*
 * Checks the frame of forms: how borders, size limits, steps, snapping, maximizing, folding and
 * scaling turn into bounds. Most tests open a form of 300 by 200 with a border of 6, call it or
 * send it the window message that Windows would send, and compare rectangles. Limits, steps and
 * caption size are given for the client area, so window sizes come out 12 larger in each
 * direction. Some tests replace the monitors or the touch functions and put the real ones back at
 * the end.
 */
#include "FormTest.h"
#include "graphics/bitmap/DIBmp.h"
#include "graphics/paint/Fills.h"
#include "gui/controls/WPControlForm.h"
#include "gui/core/QuickGraphicControl.h"
#include "gui/core/TouchApis.h"
#include "gui/forms/WPForm.h"
#include "runtime/WinGeometry.h"
#include "support/ForeignWindow.h"
#include "support/StandInMonitors.h"
#include "windowing/drawing/Colors.h"

namespace rb {
namespace {

using FramedForm = TFormTest;

LRESULT HitAt(TCustomWPForm& form, TPoint windowPoint) {
    // The point counts from the corner of the window, border included. Adding the bounds gives
    // screen coordinates for a top-level form only, as a child's bounds are relative to its
    // parent.
    return form.Perform(WM_NCHITTEST, 0, PointToLParam(form.BoundsRect().TopLeft() + windowPoint));
}

TRect Sized(TCustomWPForm& form, int edge, TRect proposed) {
    // The message carries a pointer to the proposed rectangle, and the form corrects that
    // rectangle in place.
    EXPECT_EQ(form.Perform(WM_SIZING, edge, reinterpret_cast<LPARAM>(&proposed)), -1);
    return proposed;
}

TEST_F(FramedForm, ABorderGrowsRoundTheClientAreaWithOrWithoutAWindow) {
    for (const bool shown : {false, true}) {
        auto& form = Create<TWPForm>();
        form.SetVisible(shown);
        form.SetWindowBorder({4, 6, 4, 6});
        // The client area stays at Home and the border is added outside: 200 - 4 = 196, 200 - 6 =
        // 194, 500 + 4 = 504 and 400 + 6 = 406. This must hold before there is a window as well.
        EXPECT_EQ(form.BoundsRect(), (TRect{196, 194, 504, 406}));
        form.Show();
        EXPECT_EQ(form.GetFrameBounds(), Home);
        EXPECT_EQ(form.GetClientOrigin(), Home.TopLeft());
        EXPECT_EQ(form.GetClientRect().Size(), Home.Size());
        // MaxInt leaves that coordinate as it is, so the left edge stays at 196. The rest
        // describes the area inside the border: the top becomes 50 - 6 = 44 and the width 100 + 8
        // = 108.
        form.SetFrameBounds(MaxInt, 50, 100, 80);
        EXPECT_EQ(form.BoundsRect(), (TRect{196, 44, 304, 136}));
    }
}

TEST_F(FramedForm, TheBorderAnswersOnlyForTheDirectionsThatCanBeSized) {
    struct TCase {
        TPoint Point;
        LRESULT Free, FixedHeight, FixedWidth;
    };
    // A corner covers 13 pixels along each edge: x 12 is still the top left and 13 the top, and on
    // the right it starts at 300 - 13 = 287. When one direction is fixed, a corner point answers
    // by the border strip it lies in: 12,5 is in the top strip and goes dead with a fixed height,
    // while 5,12 is in the left strip and becomes HTLEFT.
    constexpr TCase Cases[] = {
        {{6, 6}, HTCLIENT, HTCLIENT, HTCLIENT},     {{12, 5}, HTTOPLEFT, HTCLIENT, HTTOP},
        {{13, 5}, HTTOP, HTCLIENT, HTTOP},          {{287, 0}, HTTOPRIGHT, HTCLIENT, HTTOP},
        {{5, 12}, HTTOPLEFT, HTLEFT, HTCLIENT},     {{5, 13}, HTLEFT, HTLEFT, HTCLIENT},
        {{294, 186}, HTRIGHT, HTRIGHT, HTCLIENT},   {{294, 187}, HTBOTTOMRIGHT, HTRIGHT, HTCLIENT},
        {{0, 199}, HTBOTTOMLEFT, HTLEFT, HTBOTTOM}, {{150, 194}, HTBOTTOM, HTCLIENT, HTBOTTOM},
    };
    auto& form = Open<TWPForm>();
    for (const TCase& c : Cases) {
        SCOPED_TRACE(testing::PrintToString(c.Point));
        // Undoes the fixed limits left by the case before.
        form.ResetMinMax();
        EXPECT_EQ(HitAt(form, c.Point), c.Free);
        // The limits are smallest width and height, then largest width and height. A window 200
        // high has a client height of 188, so the height is fixed here and the width is free.
        form.SetMinMax({0, 188, 900, 188});
        EXPECT_EQ(HitAt(form, c.Point), c.FixedHeight);
        form.SetMinMax({288, 0, 288, 900});
        EXPECT_EQ(HitAt(form, c.Point), c.FixedWidth);
        form.FixMinMaxToClient();
        EXPECT_EQ(HitAt(form, c.Point), HTCLIENT);
    }
    form.ResetMinMax();
    // On a narrow form a corner takes no more than a third of the edge, 30 / 3 = 10 pixels, so
    // that a part between the corners can still size one direction.
    form.SetWidth(30);
    EXPECT_EQ(HitAt(form, {9, 0}), HTTOPLEFT);
    EXPECT_EQ(HitAt(form, {10, 0}), HTTOP);
}

TEST_F(FramedForm, SizingKeepsToTheLimitsAndStepsAndSnapsOnlyWithoutSteps) {
    Open<TWPForm>({600, 200, 700, 400}).ScreenSnap = true;
    auto& form = Open<TWPForm>();
    form.ScreenSnap = true;
    form.SetMinMax({100, 50, 500, 300});
    // The edge that is not dragged stays put. From the corner at 500,400 the smallest window of
    // 112 by 62 reaches back to 388,338.
    EXPECT_EQ(Sized(form, WMSZ_TOPLEFT, {490, 390, 500, 400}), (TRect{388, 338, 500, 400}));
    EXPECT_EQ(Sized(form, WMSZ_BOTTOMRIGHT, {200, 200, 900, 900}), (TRect{200, 200, 712, 512}));
    // The right edge is 5 short of the neighbour at 600 and snaps to it. In the next line the
    // bottom at 405 also snaps to the neighbour's bottom at 400.
    EXPECT_EQ(Sized(form, WMSZ_RIGHT, {200, 200, 595, 400}), (TRect{200, 200, 600, 400}));
    EXPECT_EQ(Sized(form, WMSZ_BOTTOMRIGHT, {200, 200, 595, 405}), (TRect{200, 200, 600, 400}));

    form.SizingSnap = {16, 16};
    // Sizes now grow from the smallest one in steps of 16, rounded to the nearest. A width of 393
    // is 281 above 112, or 17.6 steps, so it becomes 18; the height of 101 below is 39 above 62,
    // or 2.4 steps, and becomes 2.
    EXPECT_EQ(Sized(form, WMSZ_RIGHT, {200, 200, 593, 400}).Right, 200 + 112 + 18 * 16);
    EXPECT_EQ(Sized(form, WMSZ_TOP, {200, 299, 500, 400}).Top, 400 - 62 - 2 * 16);
    // This call rounds down instead: 131 is 31 above 100, which holds one whole step.
    EXPECT_EQ(form.ConstrainClientWidth(131), 116);
    EXPECT_EQ(form.ConstrainClientHeight(3), 50);

    form.SetBounds(200, 200, 5000, 5);
    EXPECT_EQ(form.GetClientRect().Size(), (TSize{500, 50}));
    MINMAXINFO info{};
    form.Perform(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(FromWin(info.ptMinTrackSize), (TPoint{112, 62}));
    EXPECT_EQ(FromWin(info.ptMaxTrackSize), (TPoint{512, 312}));
}

TEST_F(FramedForm, TheUserSizesItByItsBorder) {
    auto& form = Open<TWPForm>();
    form.SetMinMax({88, 88, 900, 900});
    // The drag adds 107 and 42, making the window 407 by 242. Counted from the smallest window of
    // 100 by 100 that is 6.1 and 2.8 steps of 50, so the form ends at 400 by 250.
    form.SizingSnap = {50, 50};
    // Windows runs the loop of this drag, so all its input must be waiting.
    MoveMouse({498, 398});
    queued::PressButton();
    auto sized = [&](TObject*) { queued::ReleaseButton(); };
    // The release is queued only once the form has changed size; any earlier and the drag could
    // end before the mouse had moved.
    form.OnResize = TNotifyEvent::Of(sized);
    // The timer fires inside the sizing loop, where code after this line cannot run until the drag
    // is over.
    SetTimer(form.Handle(), 1, 20, [](HWND, UINT, UINT_PTR, DWORD) { queued::MoveMouse({605, 440}); });
    ASSERT_TRUE(PumpUntil([&] { return form.BoundsRect() != Home; }));
    EXPECT_EQ(form.BoundsRect(), (TRect{200, 200, 600, 450}));
    // The form outlives this local handler, so the two are parted before the test ends.
    form.OnResize = {};
}

TEST_F(FramedForm, SnapsToSnappingFormsAndTheWorkAreaUnlessAltIsHeld) {
    auto& neighbour = Open<TWPForm>({600, 300, 700, 500});
    auto& form = Open<TWPForm>();
    form.ScreenSnap = true;
    EXPECT_EQ(form.SnapPosition({295, 304}), (TPoint{295, 304}));
    neighbour.ScreenSnap = true;
    // The form's right edge at 595 meets the neighbour's left edge at 600, and its top at 304
    // lines up with 300. At 292 the right edge is 8 away, which is too far, and then the top is
    // not lined up either although it is only 4 off.
    EXPECT_EQ(form.SnapPosition({295, 304}), (TPoint{300, 300}));
    EXPECT_EQ(form.SnapPosition({292, 304}), (TPoint{292, 304}));
    const TRect area = Screen().WorkAreaRect();
    EXPECT_EQ(form.SnapPosition({-7, 7}), area.TopLeft());
    EXPECT_EQ(form.SnapPosition({area.Right - 305, 50}), (TPoint{area.Right - 300, 50}));

    form.SetBounds(3, 3, 300, 200);
    EXPECT_EQ(form.BoundsRect().TopLeft(), (TPoint{3, 3})) << "code places a form exactly";
    PressKey(VK_MENU);
    EXPECT_EQ(form.SnapPosition({295, 304}), (TPoint{295, 304}));
}

TEST_F(FramedForm, StaysWithinReachAndMaximizesOnItsOwnMonitor) {
    // Declared before the monitors and so run after they are gone, which lets InitWPForms read the
    // real desktop again.
    const TFinally realDesktop(InitWPForms);
    const TRect right{600, 100, 1200, 760};
    const TStandInMonitors monitors(
        {{nullptr, {0, 0, 600, 600}, {0, 40, 600, 600}}, {nullptr, {600, 100, 1200, 800}, right}});
    InitWPForms();
    auto& form = Open<TWPForm>();
    form.SetBounds(-5000, -5000, 300, 200);
    // A form pushed far away keeps 32 pixels within reach sideways and may pass the top of the
    // work area by 16. The work area of the first monitor starts at 40, so the top becomes 24.
    EXPECT_EQ(form.BoundsRect().TopLeft(), (TPoint{32 - 300, 40 - 16}));
    form.SetBounds(5000, 5000, 300, 200);
    EXPECT_EQ(form.BoundsRect().TopLeft(), (TPoint{1200 - 32, 760 - 16}));

    form.ScreenSnap = true;
    form.SetBounds(700, 200, 300, 200);
    // Snaps to the work area of the monitor the form is on, whose corner is not the origin of the
    // desktop.
    EXPECT_EQ(form.SnapPosition({604, 103}), right.TopLeft());
    form.SetMaximized(true);
    EXPECT_EQ(form.BoundsRect(), right);
}

TEST_F(FramedForm, MaximizesInsideItsParentAndRemembersWhereItWas) {
    auto& outer = Open<TWPForm>({100, 100, 712, 612});
    auto& form = Open<TWPForm>({20, 30, 220, 130}, &outer);
    form.SetBounds(-900, 900, 200, 100);
    // The client area of the outer form is 600 by 500 and plays the part of the work area for its
    // child.
    EXPECT_EQ(form.BoundsRect().TopLeft(), (TPoint{32 - 200, 500 - 16}));
    form.SetBounds(20, 30, 200, 100);

    form.SetMaximized(true);
    EXPECT_EQ(form.BoundsRect(), (TRect{0, 0, 600, 500}));
    EXPECT_EQ(form.GetClientRect(), (TRect{0, 0, 600, 500}));
    EXPECT_FALSE(form.Framed());
    EXPECT_TRUE(IsWindowVisible(outer.Handle()));
    EXPECT_EQ(form.GetRestoredFrameBounds().State, wsMaximized);
    // The remembered bounds leave out the border: 20,30 to 220,130 shrinks by 6 on each side.
    EXPECT_EQ(form.GetRestoredFrameBounds().Bounds, (TRect{26, 36, 214, 124}));

    // While maximized this changes only what the form will return to, and the form stays
    // maximized.
    form.SetRestoredFrameBounds(50, 60, 120, 70);
    EXPECT_TRUE(form.Maximized());
    form.SetMaximized(false);
    EXPECT_EQ(form.GetFrameBounds(), (TRect{50, 60, 170, 130}));
    EXPECT_EQ(form.GetClientRect().Size(), (TSize{120, 70}));
}

TEST_F(FramedForm, CaptionizingComesBackToTheSizeItHad) {
    for (TCustomWPForm* form : std::initializer_list<TCustomWPForm*>{&Open<TWPForm>(), &Open<TVectorForm>()}) {
        form->SetMinMax({100, 100, 900, 900});
        form->CaptionSize = {80, 20};
        const TRect open = form->GetFrameBounds();
        form->SetCaptionizedEx(true, true);
        // Folding twice must not store the folded size as the one to come back to.
        form->SetCaptionizedEx(true, true);
        EXPECT_EQ(form->GetFrameBounds(), TRect::FromBounds(open.Right - 80, open.Top, 80, 20));
        EXPECT_EQ(form->GetRestoredFrameBounds().Bounds.Size(), open.Size());

        form->SetWindowBorder({2, 2, 2, 2});
        EXPECT_TRUE(form->Captionized());
        form->SetCaptionizedEx(false, true);
        EXPECT_EQ(form->GetFrameBounds(), open);

        form->SetCaptionized(true);
        // On a folded form the place takes effect at once, but the size waits until it unfolds.
        form->SetRestoredFrameBounds(40, 50, 150, 160);
        EXPECT_EQ(form->GetFrameBounds(), TRect::FromBounds(40, 50, 80, 20));
        form->SetCaptionized(false);
        EXPECT_EQ(form->GetFrameBounds(), TRect::FromBounds(40, 50, 150, 160));
    }
}

TEST_F(FramedForm, FollowsTheEdgeOfAPanelWithoutUnfolding) {
    const TForeignWindow host;
    const auto panel = MakeComponent<TWPControlForm>();
    panel->Options = {wpSnapChildren};
    panel->SetBounds(0, 0, 400, 300);
    panel->ReparentTo(host.Handle());
    auto& form = Open({200, 50, 400, 200}, panel.get());
    form.ScreenSnap = true;
    form.SetMinMax({100, 100, 900, 900});
    form.CaptionSize = {88, 20};
    // The folded form is 88 + 12 = 100 wide and 20 + 12 = 32 high, and keeps to the right edge of
    // the panel at 400. When the panel grows by 100 the form moves along without changing its
    // size.
    form.SetCaptionizedEx(true, true);
    panel->SetWidth(500);
    EXPECT_EQ(form.BoundsRect(), (TRect{400, 50, 500, 82}));
}

TEST_F(FramedForm, ScalesItsClientAreaBorderAndLimitsTogether) {
    // Static, so it is still there when the fixture releases the forms after the test body.
    static TDispMetrics doubled;
    doubled.SetPPI(192, 96);
    for (TCustomWPForm* form : std::initializer_list<TCustomWPForm*>{&Open<TWPForm>(), &Open<TVectorForm>()}) {
        form->SetMinMax({100, 60, 300, 200});
        form->CaptionSize = {80, 20};
        auto& corner = AddTo<TWPControl>(*form, {250, 150, 280, 180});
        corner.SetAnchors({akRight, akBottom});
        ApplyMetrics(*form, doubled);
        EXPECT_EQ(form->GetFrameClientRect().Size(), (TSize{576, 376}));
        EXPECT_EQ(form->NCBorder(), (TRect{12, 12, 12, 12}));
        EXPECT_EQ(form->MinMax(), (TRect{200, 120, 600, 400}));
        EXPECT_EQ(form->CaptionSize, (TSize{160, 40}));
        EXPECT_EQ(form->SnapBuffer, 16);
        EXPECT_EQ(form->BoundsRect().TopLeft(), Home.TopLeft());
        // Doubled exactly once. The control is anchored to the right and bottom, and the growth of
        // the form must not move it a second time.
        EXPECT_EQ(corner.BoundsRect(), (TRect{500, 300, 560, 360}));
    }
}

TEST_F(FramedForm, CanBeShownWithoutTakingTheFocus) {
    auto& active = Open<TWPForm>();
    auto& form = Create<TWPForm>({600, 200, 700, 300});
    int shows = 0;
    auto count = [&](TObject*) { ++shows; };
    form.OnShow = TNotifyEvent::Of(count);
    form.ShowNoActivate();
    form.BringToFront();
    PumpMessages();
    EXPECT_TRUE(IsWindowVisible(form.Handle()));
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(GetActiveWindow(), active.Handle());
}

TEST_F(FramedForm, TheWheelGoesUnderThePointerUnlessTheMouseIsCaptured) {
    auto& form = Open<TWPForm>();
    auto& pointed = AddTo<TQuickGraphicControl>(form, {20, 20, 80, 80});
    int turns = 0;
    // The running count also serves as the answer: any count above 0 becomes true, so the wheel
    // turn is marked as handled.
    auto count = [&](TObject*, TShiftState, int, TPoint, bool& handled) { handled = ++turns; };
    pointed.OnMouseWheel = TMouseWheelEvent::Of(count);
    MoveMouse(CenterOf(pointed));
    TurnWheel(1);
    EXPECT_EQ(turns, 1);
    form.SetMouseCapture(true);
    TurnWheel(1);
    EXPECT_EQ(turns, 1);
    form.Options.Include(wpWheelOnCapture);
    TurnWheel(1);
    EXPECT_EQ(turns, 2);
}

TEST_F(FramedForm, AFingerIsDrawnToTheEdgesThatCanBeSized) {
    static std::vector<TRect> offered;
    const TScopedValue real(TouchApis, TTouchApis{});
    TouchApis.EvaluateProximityToRect = [](const RECT* rect, auto*, auto*) -> BOOL {
        offered.push_back(FromWin(*rect));
        // Turning down each rectangle leaves none chosen, so offered records the candidates
        // themselves.
        return FALSE;
    };
    auto& form = Open<TWPForm>();
    const auto targets = [&] {
        offered.clear();
        TOUCH_HIT_TESTING_INPUT finger{};
        form.Perform(WM_TOUCHHITTESTING, 0, reinterpret_cast<LPARAM>(&finger));
        return offered;
    };
    form.SetMinMax({0, 188, 900, 188});
    // With a fixed height just the left and right borders remain, 6 wide and over the whole height
    // of the window.
    EXPECT_EQ(targets(), (std::vector<TRect>{{200, 200, 206, 400}, {494, 200, 500, 400}}));
    form.FixMinMaxToClient();
    EXPECT_EQ(targets().size(), 0u);
    form.SetQuickFlag(TQuickFlag::TouchTarget, true);
    EXPECT_EQ(targets(), std::vector{Home});
}

TEST_F(FramedForm, AWallpaperFormShowsAnOutlineAndItsColourOrElseItsBitmap) {
    // A red edge 6 wide round a green middle, so a pixel of the form tells which part of the
    // bitmap it came from.
    const auto bitmap = TDIBmp::CreateSize(30, 30, 32, false);
    FillRectAlpha(*bitmap, {0, 0, 30, 30}, 0xFFFF0000, 256);
    FillRectAlpha(*bitmap, {6, 6, 24, 24}, 0xFF00FF00, 256);
    auto& form = Open<TWPForm>();
    TPicturePtr picture = Screenshot(form);
    EXPECT_EQ(ColorAt(*picture, 0, 100), clBlack);
    EXPECT_GT(ColorLuminance(ColorAt(*picture, 1, 100)), ColorLuminance(ColorAt(*picture, 298, 100)));
    EXPECT_EQ(ColorAt(*picture, 150, 100), FormColor);
    EXPECT_EQ(ColorAt(*picture, 3, 100), FormColor);

    // With a caption bar, the bevel takes the bar's colour.
    constexpr TColor BarColor = 0x2080C0;
    TNewCaption& bar = AddTo<TNewCaption>(form, {0, 0, 100, 20});
    bar.SetActiveColor(BarColor);
    // The border lies outside the client area, and RDW_FRAME is needed to have it painted again.
    RedrawWindow(form.Handle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
    picture = Screenshot(form);
    EXPECT_EQ(ColorAt(*picture, 0, 100), clBlack);
    EXPECT_EQ(ColorAt(*picture, 3, 100), BarColor);
    bar.Free();

    form.SetBmp(bitmap.get());
    // Matches the red edge of the bitmap: the edge lands on the form's own border and the green
    // middle fills the client area, from 6,6 to 293,193.
    form.SetBorder({6, 6, 6, 6});
    form.Options.Exclude(wpPlainBackground);
    RedrawWindow(form.Handle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
    picture = Screenshot(form);
    for (const TPoint point : {TPoint{0, 0}, {5, 100}, {294, 100}, {150, 194}})
        EXPECT_EQ(ColorAt(*picture, point.X, point.Y), clRed);
    for (const TPoint point : {TPoint{6, 6}, {150, 100}, {293, 193}})
        EXPECT_EQ(ColorAt(*picture, point.X, point.Y), clLime);
    // The bitmap is released at the end of this body, before the form, so the form has to let go
    // of it first.
    form.SetBmp(nullptr);
}

} // namespace
} // namespace rb
