/*
 * Checks that controls and their native windows stay in step through creation, reparenting,
 * destruction, painting and class registration. The tests start from the embedded panel fixture,
 * whose host is a foreign window, and compare the controls' state with what Windows reports for
 * the handles. Because Handle creates a window on demand, checks for a missing window use
 * HandleAllocated or a handle saved earlier. Painting is judged by reading single pixels back from
 * the window.
 */
#include "Probes.h"
#include "runtime/System.h"
#include "runtime/WinGeometry.h"
#include "windowing/ControlRoutines.h"
#include "windowing/WindowRegistry.h"
#include "windowing/drawing/Canvas.h"

namespace rb {
namespace {

using Windows = TEmbeddedPanelTest;

struct TSwatch : TGraphicControl {
    using TGraphicControl::TGraphicControl;
    void Paint() override {
        Canvas()->Brush().SetColor(Color());
        // Fills far more than the control's own area, so anything visible outside its bounds would
        // reveal missing clipping.
        Canvas()->FillRect({-50, -50, 500, 500});
    }
};

TEST_F(Windows, PanelMovesBetweenForeignWindowsAndBackIntoAControl) {
    auto* inner = Add<TPane>(*Panel, L"inner", {10, 10, 50, 50});
    EXPECT_EQ(GetParent(Panel->Handle()), Host.Handle());
    EXPECT_TRUE(IsWindowVisible(inner->ExistingHandle()));
    // The host's client area starts at 100, 100 on the screen; the panel adds 20, 30 and the inner
    // pane 10, 10.
    EXPECT_EQ(inner->ClientToScreen({}), (TPoint{130, 140}));

    const TForeignWindow other({0, 0, 50, 50});
    // Kept as a plain handle: the first move must keep this very window, and after the second,
    // asking the panel again would create a new one.
    const HWND window = Panel->Handle();
    Panel->SetParentWindow(other.Handle());
    EXPECT_EQ(GetParent(window), other.Handle());

    Panel->SetParentWindow(nullptr);
    EXPECT_FALSE(IsWindow(window) || inner->HandleAllocated());

    const auto form = MakeForm();
    Panel->SetParent(form.get());
    // A parent alone is not enough; the form has to be shown first.
    EXPECT_FALSE(Panel->Showing());
    form->Show();
    EXPECT_TRUE(IsWindowVisible(inner->ExistingHandle()));
    EXPECT_EQ(FindParentForm(inner), form.get());
}

TEST_F(Windows, PanelSurvivesTheLossOfItsForeignParent) {
    auto* inner = Add<TPane>(*Panel, L"inner", {10, 10, 50, 50});
    // Windows destroys child windows along with their parent, so the panel loses its handle
    // without having asked for it.
    Host.Destroy();
    EXPECT_FALSE(Panel->HandleAllocated() || inner->Showing());
    // Asking for a handle while there is no parent window must not put anything on the screen.
    EXPECT_FALSE(IsWindowVisible(inner->Handle()));

    const TForeignWindow next;
    Panel->SetParentWindow(next.Handle());
    EXPECT_TRUE(IsWindowVisible(inner->ExistingHandle()));
}

TEST_F(Windows, BoundsAndWindowFollowEachOther) {
    Panel->OnResize = Noting("resized");
    TBox* fill = Add<TBox>(*Panel, L"", {});
    fill->SetAlign(alClient);

    Panel->SetBounds(1, 2, 30, 40);
    TRect window;
    GetWindowRect(Panel->Handle(), AsWin(window));
    EXPECT_EQ(window, TRect::FromBounds(101, 102, 30, 40));

    // Moves the window behind the control's back; the bounds, and the aligned child with them,
    // have to follow.
    MoveWindow(Panel->Handle(), 5, 6, 70, 80, TRUE);
    EXPECT_EQ(Panel->BoundsRect(), TRect::FromBounds(5, 6, 70, 80));
    EXPECT_EQ(fill->BoundsRect(), (TRect{0, 0, 70, 80}));
    // A change of position alone is no resize, so the journal holds just the two changes of size.
    Panel->SetLeft(9);
    EXPECT_EQ(Journal.Take(), "resized; resized");
}

TEST_F(Windows, StackingAndFocusSurviveRecreation) {
    auto* lower = Add<TPane>(*Panel, L"lower", {0, 0, 50, 50});
    auto* upper = Add<TPane>(*Panel, L"upper", {0, 0, 50, 50});
    EXPECT_EQ(FindDragTarget(At(5, 5), false), upper);
    lower->SetFocus();
    lower->RecreateWnd();
    // The recreated pane returns to its old place below its sibling and gets the focus back.
    EXPECT_EQ(FindDragTarget(At(5, 5), false), upper);
    EXPECT_TRUE(lower->Focused());
    lower->BringToFront();
    // Recreating the panel recreates both children, and their changed order has to survive that.
    Panel->RecreateWnd();
    EXPECT_EQ(FindDragTarget(At(5, 5), false), lower);
}

TEST_F(Windows, GraphicChildrenPaintInOrderInsideTheirBounds) {
    constexpr TColor Back = 0x102030, Red = 0x0000FF, Green = 0x00FF00;
    Panel->SetColor(Back);
    auto* red = Add<TSwatch>(*Panel, L"", {10, 10, 30, 30});
    auto* green = Add<TSwatch>(*Panel, L"", {20, 20, 40, 40});
    red->SetColor(Red);
    green->SetColor(Green);
    const auto pixel = [&](int xy) { return WindowPixel(Panel->Handle(), {xy, xy}); };

    // Bounds include the left edge and exclude the right: 9 and 40 show the panel, 10 is red. At
    // 25 both overlap and the later child wins.
    EXPECT_EQ((std::array{pixel(9), pixel(10), pixel(25), pixel(40)}), (std::array{Back, Red, Green, Back}));
    red->BringToFront();
    EXPECT_EQ(pixel(25), Red);
    red->Hide();
    EXPECT_EQ((std::array{pixel(10), pixel(25)}), (std::array{Back, Green}));

    green->Canvas()->SetPixel(1, 1, Red);
    // Green starts at 20, so its pixel 1, 1 is the panel's 21, 21.
    EXPECT_EQ(pixel(21), Red) << "outside painting, the canvas draws on the window";
}

TEST_F(Windows, RedrawCanBeSuspendedWithoutShowingAHiddenControl) {
    Panel->SetColor(0x111111);
    // Also confirms that the first colour has been painted; an update region left over would spoil
    // the check below.
    ASSERT_EQ(WindowPixel(Panel->Handle(), {5, 5}), 0x111111u);
    DisableRedraw(*Panel);
    Panel->SetColor(0x222222);
    // While redraw is off, the new colour must not even mark the window for painting.
    EXPECT_FALSE(GetUpdateRect(Panel->Handle(), nullptr, FALSE));
    EnableRedraw(*Panel, RDW_INVALIDATE | RDW_ERASE);
    EXPECT_EQ(WindowPixel(Panel->Handle(), {5, 5}), 0x222222u);

    Panel->Hide();
    // Turning redraw on with WM_SETREDRAW makes a window visible, so a hidden control needs its
    // state preserved.
    EnableRedraw(*Panel, RDW_INVALIDATE);
    EXPECT_FALSE(IsWindowVisible(Panel->Handle()));
}

TEST_F(Windows, ExceptionInAHandlerEndsAtTheWindowProcedure) {
    auto report = [](std::exception_ptr exception) { Journal.Add(ToUtf8(ExceptionMessage(exception))); };
    Attach(Application().OnException, report);
    Panel->Intercept = [](TMessage& message) { return message.Msg == WM_PAINT ? throw Exception(L"no paint") : false; };
    Panel->Invalidate();
    PumpMessages();
    // A WM_PAINT that is not dealt with comes again as long as the window stays invalid; the
    // single entry shows that the failed paint is not repeated.
    EXPECT_EQ(Journal.Take(), "no paint");
}

TEST_F(Windows, ClassesBelongToThisModuleAndGoAtShutDown) {
    // The class name is copied while the window exists, since it is needed for a lookup after the
    // window has gone.
    wchar_t name[64];
    GetClassNameW(Panel->Handle(), name, std::size(name));
    WNDCLASSW info;
    ASSERT_TRUE(GetClassInfoW(ThisModule(), name, &info));
    EXPECT_FALSE(info.style & CS_GLOBALCLASS);

    TWindowRegistry::Done();
    EXPECT_FALSE(Panel->HandleAllocated() || GetClassInfoW(ThisModule(), name, &info));
    EXPECT_NE(Panel->Handle(), nullptr) << "starting again must work";
}

} // namespace
} // namespace rb
