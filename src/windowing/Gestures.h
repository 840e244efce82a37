#pragma once

#include "runtime/Geometry.h"
#include "runtime/Method.h"
#include "runtime/Set.h"
#include "runtime/Win32.h"

namespace rb {

class TControl;
class TWinControl;

enum TInteractiveGesture : std::uint8_t { igZoom, igPan, igRotate, igTwoFingerTap, igPressAndTap };
using TInteractiveGestures = TSet<TInteractiveGesture, std::uint8_t>;

enum TInteractiveGestureOption : std::uint8_t {
    igoPanSingleFingerHorizontal,
    igoPanSingleFingerVertical,
    igoPanInertia,
    igoPanGutter,
    igoParentPassthrough, ///< Gestures that the control does not take go to its parent.
};
using TInteractiveGestureOptions = TSet<TInteractiveGestureOption, std::uint8_t>;

enum TTabletOption : std::uint8_t {
    toPressAndHold,
    toPenTapFeedback,
    toPenBarrelFeedback,
    toTouchUIForceOn,
    toTouchUIForceOff,
    toTouchSwitch,
    toFlicks,
    toSmoothScrolling,
    toFlickFallbackKeys,
};
using TTabletOptions = TSet<TTabletOption, std::uint16_t>;

enum TGestureID : std::uint16_t { igiZoom = 0x103, igiPan, igiRotate, igiTwoFingerTap, igiPressAndTap };

enum TGestureFlag : std::uint8_t { gfBegin, gfInertia, gfEnd };
using TGestureFlags = TSet<TGestureFlag, std::uint8_t>;

/// One step of a gesture. Points are in the client coordinates of the control that gets it.
struct TGestureEventInfo {
    TGestureID GestureID = igiZoom;
    TPoint Location = {};
    TGestureFlags Flags = {};
    double Angle = 0;        ///< Rotate: radians since the gesture began.
    int Distance = 0;        ///< Zoom, pan and two-finger tap: pixels between the fingers.
    TPoint TapLocation = {}; ///< Press and tap: where the second finger tapped.
};

using TGestureEvent = TMethod<void(TObject* sender, const TGestureEventInfo& info, bool& handled)>;

/// Which of Windows' gestures, and which pen and touch behaviours, one control wants.
class TTouchManager {
public:
    explicit TTouchManager(TControl& control) : FControl(control) {}

    TTabletOptions TabletOptions() const { return FTabletOptions; }
    /// Ends following the parent; the children that follow this control take the options too.
    void SetTabletOptions(TTabletOptions options);
    bool ParentTabletOptions() const { return FParentTabletOptions; }
    void SetParentTabletOptions(bool follow);

    TInteractiveGestures InteractiveGestures{igPan, igPressAndTap};
    TInteractiveGestureOptions InteractiveGestureOptions{igoPanSingleFingerHorizontal, igoPanSingleFingerVertical,
                                                         igoPanInertia, igoPanGutter, igoParentPassthrough};

private:
    friend class TControl;
    void TakeParentTabletOptions();

    TControl& FControl;
    TTabletOptions FTabletOptions{toPressAndHold};
    bool FParentTabletOptions = true;
};

/// Windows' touch and gesture functions. Each is null when it is missing; a test may stand in for a device.
struct TGestureApis {
    BOOL(WINAPI* RegisterTouchWindow)(HWND, ULONG flags) = nullptr;
    BOOL(WINAPI* SetGestureConfig)(HWND, DWORD reserved, UINT count, GESTURECONFIG*, UINT size) = nullptr;
    BOOL(WINAPI* GetGestureInfo)(HGESTUREINFO, GESTUREINFO*) = nullptr;
    BOOL(WINAPI* CloseGestureInfoHandle)(HGESTUREINFO) = nullptr;
};

extern TGestureApis GestureApis;

void InitGestures();
void DoneGestures();

/// WM_GESTURENOTIFY: tells Windows which gestures the control under the fingers, and its parents, want.
void ConfigureGestures(TWinControl& window, TPoint screenPoint);
/// WM_GESTURE: hands one step to the control on which the gesture began. True, and the handle closed, when it was used.
bool RouteGesture(TWinControl& window, HGESTUREINFO gesture);
/// The answer to WM_TABLET_QUERYSYSTEMGESTURESTATUS for the control under the point.
LRESULT TabletStatusAt(TWinControl& window, TPoint screenPoint);

} // namespace rb
