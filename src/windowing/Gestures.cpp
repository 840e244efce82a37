#include "windowing/Gestures.h"

#include "runtime/System.h"
#include "windowing/WinControl.h"

#include <algorithm>

namespace rb {

TGestureApis GestureApis;

namespace {

struct TGestureKind {
    DWORD WindowsID;
    TInteractiveGesture Gesture;
    TGestureID ID;
};

constexpr TGestureKind GestureKinds[] = {
    {GID_ZOOM, igZoom, igiZoom},
    {GID_PAN, igPan, igiPan},
    {GID_ROTATE, igRotate, igiRotate},
    {GID_TWOFINGERTAP, igTwoFingerTap, igiTwoFingerTap},
    {GID_PRESSANDTAP, igPressAndTap, igiPressAndTap},
};

constexpr std::pair<TInteractiveGestureOption, DWORD> PanOptions[] = {
    {igoPanSingleFingerHorizontal, GC_PAN_WITH_SINGLE_FINGER_HORIZONTALLY},
    {igoPanSingleFingerVertical, GC_PAN_WITH_SINGLE_FINGER_VERTICALLY},
    {igoPanInertia, GC_PAN_WITH_INERTIA},
    {igoPanGutter, GC_PAN_WITH_GUTTER},
};

/// The bit with which a window switches each behaviour off.
constexpr std::pair<TTabletOption, LRESULT> TabletSwitches[] = {
    {toPressAndHold, 0x1},     {toPenTapFeedback, 0x8},      {toPenBarrelFeedback, 0x10},
    {toTouchUIForceOn, 0x100}, {toTouchUIForceOff, 0x200},   {toTouchSwitch, 0x8000},
    {toFlicks, 0x10000},       {toSmoothScrolling, 0x80000}, {toFlickFallbackKeys, 0x100000},
};

/// The control on which the running gesture began.
TComponentRef<TControl> GestureOrigin;

TControl& ControlUnder(TWinControl& window, TPoint screenPoint) {
    TControl* child = window.ControlAtPos(window.ScreenToClient(screenPoint), false);
    return child ? *child : window;
}

TControl* PassesGesturesTo(const TControl& control) {
    return control.Touch.InteractiveGestureOptions.Has(igoParentPassthrough) ? control.Parent() : nullptr;
}

TControl* FirstTaker(TControl* control, TInteractiveGesture gesture) {
    while (control && !control->Touch.InteractiveGestures.Has(gesture))
        control = PassesGesturesTo(*control);
    return control;
}

GESTURECONFIG ConfigFor(const TGestureKind& kind, const TControl* taker) {
    if (!taker)
        return {kind.WindowsID, 0, GC_ALLGESTURES};
    GESTURECONFIG config{kind.WindowsID, GC_ALLGESTURES, 0};
    if (kind.Gesture == igPan)
        for (const auto& [option, flag] : PanOptions)
            (taker->Touch.InteractiveGestureOptions.Has(option) ? config.dwWant : config.dwBlock) |= flag;
    return config;
}

TGestureEventInfo Describe(const GESTUREINFO& gesture, TGestureID id, const TControl& receiver) {
    TGestureEventInfo info{id, receiver.ScreenToClient({gesture.ptsLocation.x, gesture.ptsLocation.y})};
    info.Flags.Put(gfBegin, gesture.dwFlags & GF_BEGIN);
    info.Flags.Put(gfInertia, gesture.dwFlags & GF_INERTIA);
    info.Flags.Put(gfEnd, gesture.dwFlags & GF_END);

    const auto argument = static_cast<DWORD>(gesture.ullArguments);
    if (id == igiRotate)
        info.Angle = info.Flags.Has(gfBegin) ? 0 : GID_ROTATE_ANGLE_FROM_ARGUMENT(argument);
    else if (id == igiPressAndTap)
        info.TapLocation = info.Location + TMessage{.LParam = argument}.Pos();
    else
        info.Distance = static_cast<int>(argument);
    return info;
}

template <typename Function>
void BindUser32(Function& function, const char* name) {
    function = FindExport<Function>(GetModuleHandleW(L"user32"), name);
}

} // namespace

void TTouchManager::SetTabletOptions(TTabletOptions options) {
    FParentTabletOptions = false;
    if (std::exchange(FTabletOptions, options) == options)
        return;
    if (TWinControl* window = FControl.AsWinControl()) {
        TMessage changed{CM_PARENTTABLETOPTIONSCHANGED};
        window->Broadcast(changed);
    }
}

void TTouchManager::SetParentTabletOptions(bool follow) {
    if (std::exchange(FParentTabletOptions, follow) != follow && FControl.Parent())
        FControl.Perform(CM_PARENTTABLETOPTIONSCHANGED);
}

void TTouchManager::TakeParentTabletOptions() {
    if (!FParentTabletOptions || !FControl.Parent())
        return;
    SetTabletOptions(FControl.Parent()->Touch.TabletOptions());
    FParentTabletOptions = true;
}

void InitGestures() {
    BindUser32(GestureApis.RegisterTouchWindow, "RegisterTouchWindow");
    BindUser32(GestureApis.SetGestureConfig, "SetGestureConfig");
    BindUser32(GestureApis.GetGestureInfo, "GetGestureInfo");
    BindUser32(GestureApis.CloseGestureInfoHandle, "CloseGestureInfoHandle");
}

void DoneGestures() {
    GestureApis = {};
    GestureOrigin = nullptr;
}

void ConfigureGestures(TWinControl& window, TPoint screenPoint) {
    if (!GestureApis.SetGestureConfig)
        return;
    TControl& control = ControlUnder(window, screenPoint);
    GESTURECONFIG configs[std::size(GestureKinds)];
    std::ranges::transform(GestureKinds, configs, [&](const TGestureKind& kind) {
        return ConfigFor(kind, FirstTaker(&control, kind.Gesture));
    });
    GestureApis.SetGestureConfig(window.Handle(), 0, std::size(configs), configs, sizeof(GESTURECONFIG));
}

bool RouteGesture(TWinControl& window, HGESTUREINFO gesture) {
    GESTUREINFO raw{.cbSize = sizeof(GESTUREINFO)};
    if (!GestureApis.GetGestureInfo || !GestureApis.GetGestureInfo(gesture, &raw))
        return false;
    const auto* kind = std::ranges::find(GestureKinds, raw.dwID, &TGestureKind::WindowsID);
    if (kind == std::end(GestureKinds))
        return false;
    if (raw.dwFlags & GF_BEGIN)
        GestureOrigin = &ControlUnder(window, {raw.ptsLocation.x, raw.ptsLocation.y});

    bool handled = false;
    for (TControl* taker = FirstTaker(GestureOrigin, kind->Gesture); taker && !handled;) {
        const TKeepAlive alive(*taker);
        taker->Gesture(Describe(raw, kind->ID, *taker), handled);
        taker = FirstTaker(PassesGesturesTo(*taker), kind->Gesture);
    }
    if (handled && GestureApis.CloseGestureInfoHandle)
        GestureApis.CloseGestureInfoHandle(gesture);
    return handled;
}

LRESULT TabletStatusAt(TWinControl& window, TPoint screenPoint) {
    const TTabletOptions options = ControlUnder(window, screenPoint).Touch.TabletOptions();
    LRESULT switchedOff = 0;
    for (const auto& [option, bit] : TabletSwitches)
        if (!options.Has(option))
            switchedOff |= bit;
    return switchedOff;
}

} // namespace rb
