/*
 * Sends simulated touch messages to controls on a shown panel and checks which controls hear of
 * them and with which points. The fixture's device makes and sends the messages, while the targets
 * carry csTouch and a handler that writes the engine's current points to a text log, which a test
 * reads and empties through Seen. The last tests put recording functions in place of the Windows
 * entry points for touch registration, hit testing and gestures, and then send window messages or
 * change windows directly.
 */
#include "Probes.h"
#include "gui/core/MenuEvents.h"
#include "gui/core/TouchEngine.h"
#include "support/TouchDevice.h"

#include <sstream>

namespace rb {
namespace {

constexpr DWORD Down = TOUCHEVENTF_DOWN;
constexpr DWORD Move = TOUCHEVENTF_MOVE;
constexpr DWORD Up = TOUCHEVENTF_UP;
constexpr DWORD Hover = TOUCHEVENTF_INRANGE;
// Leaves out the time, which TTouchDevice::Finger can also take. The place counts from the
// control's corner: 20,20 on a control at 200,10 is the panel point 220,30.
constexpr auto Finger = [](DWORD id, DWORD flags, const TControl& control, double x, double y) {
    return TTouchDevice::Finger(id, flags, control, x, y);
};

class Touch : public TShownPanelTest {
protected:
    template <typename Control>
    Control& AddTarget(const wchar_t* name, const TRect& bounds, TWinControl* parent = nullptr) {
        auto& control = Add<Control>(bounds, parent);
        control.ControlStyle.Include(csTouch);
        control.SetCaption(name);
        // The caption is the name under which Record logs the control. Tests that need another
        // reaction replace this handler afterwards.
        control.OnTouch = Bind<&Touch::Record>(this);
        return control;
    }

    /// One line for each notification since the last call: the control, then each point. A star marks a first point.
    std::string Seen() { return std::exchange(FSeen, {}).str(); }

    TTouchDevice Device;

private:
    void Record(TObject* sender) {
        FSeen << ToUtf8(static_cast<TControl*>(sender)->Caption());
        // Lists the points the engine holds for this notification, including those that did not
        // change. A point that is neither going down nor up prints no word, as in "3(210,20)".
        for (int i = 0; i < TouchEngine().Count(); ++i) {
            const TTouchPoint& point = TouchEngine().Points(i);
            FSeen << ' ' << point.ID << (point.IsFirst() ? "*" : "")
                  << (point.IsDown() ? "down"
                      : point.IsUp() ? "up"
                                     : "")
                  << '(' << std::round(point.X * 100) / 100 << ',' << std::round(point.Y * 100) / 100 << ')';
        }
        FSeen << '\n';
    }

    std::ostringstream FSeen;
};

TEST_F(Touch, EachControlSeesItsOwnFingersWhenOneOfThemChanges) {
    auto& a = AddTarget<TBlock>(L"a", {10, 10, 110, 110});
    auto& b = AddTarget<TBlock>(L"b", {200, 10, 300, 110});
    EXPECT_TRUE(
        Device.Send(*Panel, {Finger(1, Down, a, 5.25, 6.75), Finger(2, Down, b, 1, 1), Finger(3, Down, a, 50, 50)}));
    // b comes first although a finger of a leads the message, and the two fingers of a arrive in
    // one notification.
    EXPECT_EQ(Seen(), "b 2*down(1,1)\na 1*down(5.25,6.75) 3down(50,50)\n");

    Device.Send(*Panel, {Finger(1, Move, a, 5.25, 6.75), Finger(2, Move, b, 1, 1), Finger(3, Move, a, 50, 50)});
    EXPECT_EQ(Seen(), "") << "fingers at rest";
    // Finger 3 now lies over b but still belongs to a, so its place counts from the corner of a:
    // 200 + 20 - 10 = 210. Finger 1 is listed although it rests, and b hears nothing because its
    // own finger did not move.
    Device.Send(*Panel, {Finger(1, Move, a, 5.25, 6.75), Finger(2, Move, b, 1, 1), Finger(3, Move, b, 20, 20)});
    EXPECT_EQ(Seen(), "a 1*(5.25,6.75) 3(210,20)\n") << "a finger stays with the control on which it went down";

    Device.Send(*Panel, {Finger(1, Up, a, 6, 7), Finger(2, Up, b, 1, 1), Finger(3, Up, a, 0, 0)});
    EXPECT_EQ(Seen(), "b 2*up(1,1)\na 1*up(6,7) 3up(0,0)\n");
    EXPECT_EQ(TouchEngine().IndexOfControl(&a), -1);
}

TEST_F(Touch, NoEventOfAMessageIsLostAndStrayOnesAreIgnored) {
    auto& a = AddTarget<TBlock>(L"a", {10, 10, 110, 110});
    auto& plain = AddTarget<TBlock>(L"plain", {200, 10, 300, 110});
    plain.ControlStyle.Exclude(csTouch);
    // Press and release share one message and must not be merged: a is notified twice, in order.
    Device.Send(*Panel, {Finger(1, Down, a, 1, 1), Finger(1, Up, a, 2, 2)});
    EXPECT_EQ(Seen(), "a 1*down(1,1)\na 1*up(2,2)\n");
    Device.Send(*Panel, {Finger(2, Hover, a, 3, 3)});
    EXPECT_EQ(Seen(), "a 2(3,3)\n");

    // Nothing from here on may reach a: finger 2 moves without having gone down, finger 3 went
    // down on a control without csTouch before it slides over a, and finger 4 presses while a is
    // disabled.
    Device.Send(*Panel, {Finger(2, Move, a, 4, 4), Finger(3, Down, plain, 5, 5)});
    Device.Send(*Panel, {Finger(3, Move, a, 6, 6)});
    a.SetEnabled(false);
    Device.Send(*Panel, {Finger(4, Down, a, 7, 7)});
    EXPECT_TRUE(Device.Send(*Panel, {})) << "a failed read still closes the handle";
    EXPECT_EQ(Seen(), "");
    EXPECT_EQ(TouchEngine().IndexOfControl(nullptr), -1);
}

TEST_F(Touch, APointMeasuresItsWayInUnscaledPixels) {
    const TScopedValue metrics(MainMetrics, TDispMetrics{});
    MainMetrics.SetPPI(144);
    auto& a = AddTarget<TBlock>(L"a", {10, 10, 110, 110});
    TPointF way;
    TTouchPoint last;
    auto measure = [&](TObject*) {
        // Runs for the press and for the move. ResetStart does not make the current place the
        // start on the second call, as GetDelta still finds a way there: from x 10 to 40 is 30
        // device pixels, and 144 PPI is 1.5 times 96, which gives 20.
        TouchEngine().Points(0).ResetStart();
        TouchEngine().Points(0).GetDelta(way.X, way.Y);
        last = TouchEngine().Points(0);
    };
    a.OnTouch = TNotifyEvent::Of(measure);
    Device.Send(*Panel, {Device.Finger(1, Down, a, 10, 10, 500)});
    EXPECT_EQ(last.Width, -1);
    TOUCHINPUT moved = Device.Finger(1, Move, a, 40, 10, 600);
    // This bit marks the contact size as valid; without it the width was -1. Windows counts the
    // size in hundredths of a pixel, so 1200 becomes 12, which unlike the way is not divided by
    // the scale.
    moved.dwMask = TOUCHINPUTMASKF_CONTACTAREA;
    moved.cxContact = 1200;
    Device.Send(*Panel, {moved});
    EXPECT_NEAR(way.X, 20, 0.001);
    EXPECT_NEAR(way.Y, 0, 0.001);
    EXPECT_FLOAT_EQ(last.Width, 12);
    EXPECT_EQ(std::pair(last.DownTime, last.Time), std::pair(500u, 600u));
}

TEST_F(Touch, AFreedControlIsNeverNotified) {
    auto& first = AddTarget<TPane>(L"first", {10, 10, 110, 110});
    auto& second = AddTarget<TPane>(L"second", {200, 10, 300, 110});
    Device.Send(first, {Finger(1, Down, first, 1, 1)});
    Device.Send(second, {Finger(2, Down, second, 1, 1)});
    Seen();
    first.Free();
    // The record of finger 1 went with the first pane, and moving over the second does not make it
    // a finger of that pane.
    Device.Send(second, {Finger(1, Move, second, 5, 5), Finger(2, Move, second, 2, 2)});
    EXPECT_EQ(Seen(), "second 2*(2,2)\n");

    auto& third = AddTarget<TBlock>(L"third", {10, 10, 110, 110});
    // Frees the window whose message is still being handled, so after the handler returns the
    // engine must not go back to that window or its records.
    auto freeWindow = [&](TObject*) { second.Free(); };
    third.OnTouch = TNotifyEvent::Of(freeWindow);
    EXPECT_TRUE(Device.Send(second, {Finger(3, Down, third, 1, 1)}));
    EXPECT_EQ(TouchEngine().IndexOfControl(&third), -1) << "all records go with the window";
}

TEST_F(Touch, AnExceptionInAHandlerEndsOnlyThatMessage) {
    auto& a = AddTarget<TBlock>(L"a", {10, 10, 110, 110});
    {
        auto fail = [](TObject*) { throw Exception(L"in OnTouch"); };
        const TScopedValue failing(a.OnTouch, TNotifyEvent::Of(fail));
        EXPECT_TRUE(Device.Send(*Panel, {Finger(1, Down, a, 1, 1)}));
    }
    Device.Send(*Panel, {Finger(1, Up, a, 1, 1)});
    // Record was not installed during the first message, so both lines come from the second: the
    // press that the exception cut short is delivered again before the release.
    EXPECT_EQ(Seen(), "a 1*down(1,1)\na 1*up(1,1)\n");
}

// Shared by the tests that install Register, so they empty it before they count.
std::vector<HWND> Registered;

BOOL WINAPI Register(HWND window, ULONG) {
    Registered.push_back(window);
    return TRUE;
}

TEST_F(Touch, AWindowIsRegisteredForAChildThatTakesRawTouch) {
    const TScopedValue device(GestureApis.RegisterTouchWindow, &Register);
    Registered.clear();
    Add<TBlock>({});
    EXPECT_TRUE(Registered.empty());
    auto& block = *CreateComponent<TBlock>(Panel.get());
    // Set before the parent, so that joining the panel registers the panel's window. Registration
    // belongs to a window handle, so the handle made by RecreateWnd needs its own, and the old one
    // has to be read before it is gone.
    block.ControlStyle.Include(csTouch);
    block.SetParent(Panel.get());
    const HWND first = Panel->Handle();
    Panel->RecreateWnd();
    EXPECT_EQ(Registered, (std::vector{first, Panel->Handle()}));
}

TEST_F(Touch, HitTestingChoosesTheNearestTarget) {
    TouchApis.RegisterTouchHitTestingWindow = &Register;
    TouchApis.EvaluateProximityToRect = [](const RECT* rect, const TOUCH_HIT_TESTING_INPUT* input,
                                           TOUCH_HIT_TESTING_PROXIMITY_EVALUATION* result) -> BOOL {
        // Measures along x only. The right edge is exclusive: a block from 10 to 41 offers 40 as
        // its last pixel, so a finger at 47 scores 7.
        result->adjustedPoint = {std::clamp(input->point.x, rect->left, rect->right - 1), input->point.y};
        result->score = static_cast<UINT16>(std::abs(result->adjustedPoint.x - input->point.x));
        return TRUE;
    };
    TouchApis.PackTouchHitTestingProximityEvaluation = [](auto*, auto* result) -> LRESULT {
        return MAKELONG(result->adjustedPoint.x, result->score);
    };
    Registered.clear();
    auto& pane = Add<TPane>({0, 0, 400, 100});
    EXPECT_TRUE(Registered.empty());
    const int left = pane.GetClientOrigin().X;
    const auto aim = [&](int x) {
        TOUCH_HIT_TESTING_INPUT input{.point = {left + x, 0}};
        const LRESULT answer = pane.Perform(WM_TOUCHHITTESTING, 0, reinterpret_cast<LPARAM>(&input));
        return std::pair<int, int>(LOWORD(answer) - left, HIWORD(answer));
    };
    EXPECT_EQ(aim(50).second, TOUCH_HIT_TESTING_PROXIMITY_FARTHEST);

    Add<TBlock>({10, 0, 41, 50}, &pane);
    Add<TBlock>({60, 0, 90, 50}, &pane);
    // This block and the next lie under both 47 and 50 and would win with a score of 0 if disabled
    // or non-solid controls counted.
    Add<TBlock>({45, 0, 55, 50}, &pane).SetEnabled(false);
    Add<TBlock>({45, 0, 55, 50}, &pane).SetSolid(false);
    EXPECT_EQ(aim(47), std::pair(40, 7));
    EXPECT_EQ(aim(50), std::pair(60, 10)) << "the later one wins a tie";
    pane.SetQuickFlag(TQuickFlag::TouchTarget, true);
    EXPECT_EQ(aim(50), std::pair(50, 0));
    EXPECT_EQ(Registered, std::vector{pane.Handle()});
}

TEST_F(Touch, AnOpenMenuBlocksGesturesElsewhere) {
    // Static, so that the captureless replacement function can reach it. It is not reset between
    // the passes, so the second one holds only if the panel configures its gestures again after
    // the menu has closed.
    static bool allBlocked;
    const TScopedValue device(
        GestureApis.SetGestureConfig, +[](HWND, DWORD, UINT count, GESTURECONFIG* config, UINT) -> BOOL {
            allBlocked = count == 1 && config->dwID == 0 && config->dwBlock == GC_ALLGESTURES;
            return TRUE;
        });
    for (bool open : {true, false}) {
        auto blocks = [&](TWinControl& window) { return open && &window == Panel.get(); };
        const TScopedValue menus(MenuEvents.OnMenuBlocksGestures, TMethod<bool(TWinControl&)>::Of(blocks));
        GESTURENOTIFYSTRUCT notice{.cbSize = sizeof notice, .ptsLocation = {150, 150}};
        Panel->Perform(WM_GESTURENOTIFY, 0, reinterpret_cast<LPARAM>(&notice));
        EXPECT_EQ(allBlocked, open);
    }
}

} // namespace
} // namespace rb
