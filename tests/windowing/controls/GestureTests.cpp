#include "Probes.h"

#include <map>

namespace rb {
namespace {

// The last configuration set for each gesture. It is global because functions without captures
// replace the Windows ones and can't reach the fixture.
std::map<DWORD, GESTURECONFIG> Configs;

/// Stands in for a touch screen; a gesture's handle is the address of its record.
class Gestures : public TEmbeddedPanelTest {
protected:
    Gestures() {
        GestureApis.RegisterTouchWindow = [](HWND, ULONG flags) -> BOOL {
            Journal.Add("touch " + std::to_string(flags));
            return TRUE;
        };
        GestureApis.SetGestureConfig = [](HWND, DWORD, UINT count, GESTURECONFIG* configs, UINT) -> BOOL {
            for (const GESTURECONFIG& config : std::span(configs, count))
                Configs[config.dwID] = config;
            return TRUE;
        };
        GestureApis.GetGestureInfo = [](HGESTUREINFO handle, GESTUREINFO* info) -> BOOL {
            *info = *reinterpret_cast<GESTUREINFO*>(handle);
            return TRUE;
        };
        GestureApis.CloseGestureInfoHandle = nullptr;
        Knob->Touch.InteractiveGestures = {igZoom};
        Panel->Touch.InteractiveGestures = {igPan};
        Panel->Touch.InteractiveGestureOptions = {igoPanInertia};
    }

    POINTS ShortAt(int x, int y) const { return {static_cast<SHORT>(At(x, y).X), static_cast<SHORT>(At(x, y).Y)}; }

    void Send(DWORD id, DWORD flags, int xy, ULONGLONG argument) {
        GESTUREINFO info{.dwFlags = flags, .dwID = id, .ptsLocation = ShortAt(xy, xy), .ullArguments = argument};
        // Perform returns after the message is handled, so the address of a local record stays
        // valid long enough.
        Panel->Perform(WM_GESTURE, id, reinterpret_cast<LPARAM>(&info));
    }

    // Copies the table before the constructor's body changes it, and puts it back when the fixture
    // ends.
    TScopedValue<TGestureApis> Restore{GestureApis, GestureApis};
    TBox* Knob = Add<TBox>(*Panel, L"knob", {10, 10, 50, 50});
};

TEST_F(Gestures, OnlyTouchControlsRegisterTheirWindows) {
    Panel->RecreateWnd();
    EXPECT_EQ(Journal.Take(), "");
    Panel->ControlStyle.Include(csTouch);
    Panel->RecreateWnd();
    EXPECT_EQ(Journal.Take(), "touch 2");
}

TEST_F(Gestures, WindowsIsToldWhatTheTouchedControlAndItsParentsWant) {
    GESTURENOTIFYSTRUCT notice{.ptsLocation = ShortAt(20, 20)};
    Panel->Perform(WM_GESTURENOTIFY, 0, reinterpret_cast<LPARAM>(&notice));
    // The point 20, 20 lies on the knob, which wants zoom, while pan comes from the panel beneath.
    // Neither wants rotation, so it is blocked.
    EXPECT_EQ(Configs[GID_ZOOM].dwWant, DWORD{GC_ZOOM});
    EXPECT_EQ(Configs[GID_ROTATE].dwBlock, DWORD{GC_ROTATE});
    EXPECT_EQ(Configs[GID_PAN].dwWant, DWORD{GC_PAN | GC_PAN_WITH_INERTIA});

    // Options of its own, even empty ones, end the knob's use of the panel's wishes, and pan is no
    // longer asked for.
    Knob->Touch.InteractiveGestureOptions = {};
    Panel->Perform(WM_GESTURENOTIFY, 0, reinterpret_cast<LPARAM>(&notice));
    EXPECT_EQ(Configs[GID_PAN].dwWant, 0u);
}

TEST_F(Gestures, GestureStaysWithItsControlOrPassesToTheParent) {
    auto note = [](TObject* sender, const TGestureEventInfo& info, bool& handled) {
        Journal.Add(ToUtf8(static_cast<TControl*>(sender)->Caption()) +
                    (info.GestureID == igiZoom ? " zoom " : " pan ") + std::to_string(info.Location.X) + " " +
                    std::to_string(info.Distance) + (info.Flags.Has(gfEnd) ? " end" : ""));
        handled = true;
    };
    Attach(Knob->OnGesture, note);
    Attach(Panel->OnGesture, note);
    Send(GID_ZOOM, GF_BEGIN, 20, 30);
    // Ends outside the knob but still belongs to it, having begun there: 90 less the knob's left
    // edge of 10 gives 80. The pan that follows begins over the knob, which doesn't want it, and
    // goes to the panel with 20. The last zoom begins beside the knob and finds no taker.
    Send(GID_ZOOM, GF_END, 90, 60);
    Send(GID_PAN, GF_BEGIN, 20, 0);
    Send(GID_ZOOM, GF_BEGIN, 90, 30);
    EXPECT_EQ(Journal.Take(), "knob zoom 10 30; knob zoom 80 60 end; panel pan 20 0");
}

TEST_F(Gestures, TabletOptionsAreInheritedAndAnswerWindows) {
    const auto switchedOff = [&] {
        return Panel->Perform(WM_TABLET_QUERYSYSTEMGESTURESTATUS, 0, PointToLParam(At(20, 20)));
    };
    Panel->Touch.SetTabletOptions({});
    EXPECT_EQ(switchedOff(), 0x198319);
    Knob->Touch.SetTabletOptions({toPressAndHold, toFlicks});
    // Must change nothing for this point, as the knob now has options of its own.
    Panel->Touch.SetTabletOptions({toTouchSwitch});
    EXPECT_EQ(switchedOff(), 0x188318);
}

} // namespace
} // namespace rb
