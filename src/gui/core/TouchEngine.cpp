#include "gui/core/TouchEngine.h"

#include "foundation/NewerApis.h"
#include "graphics/DispMetrics.h"
#include "gui/core/LookSettings.h"
#include "gui/core/TouchApis.h"
#include "runtime/Logging.h"
#include "runtime/Numbers.h"
#include "runtime/WinGeometry.h"

namespace rb {
namespace {

constexpr float PixelsPerUnit = 0.01f;
constexpr std::uint32_t ContactFlags = TOUCHEVENTF_MOVE | TOUCHEVENTF_DOWN | TOUCHEVENTF_UP;
constexpr std::uint32_t ComparedFlags = ContactFlags | TOUCHEVENTF_INRANGE | TOUCHEVENTF_PRIMARY;
constexpr std::uint32_t SystemFlags = TTouchPoint::FirstMark - 1;
constexpr int TouchDigitizers = NID_INTEGRATED_TOUCH | NID_EXTERNAL_TOUCH | NID_MULTI_INPUT;
constexpr int PenDigitizers = NID_INTEGRATED_PEN | NID_EXTERNAL_PEN;

TComponentPtr<TTouchEngine> Engine;

bool IsHover(std::uint32_t flags) {
    return (flags & (ContactFlags | TOUCHEVENTF_INRANGE)) == TOUCHEVENTF_INRANGE;
}

/// Windows converts only whole pixels between coordinate systems, so the fraction travels apart.
struct TTouchPosition {
    TPoint Pixel;
    TPointF Fraction;
};

TTouchPosition LogicalPositionOf(const TOUCHINPUT& input, HWND window) {
    const TPointF exact{static_cast<float>(input.x) * PixelsPerUnit, static_cast<float>(input.y) * PixelsPerUnit};
    TPoint pixel{Round(exact.X), Round(exact.Y)};
    const TPointF fraction{exact.X - static_cast<float>(pixel.X), exact.Y - static_cast<float>(pixel.Y)};
    if (NewerApis.PhysicalToLogicalPoint)
        NewerApis.PhysicalToLogicalPoint(window, AsWin(pixel));
    return {pixel, fraction};
}

void StoreEvent(TTouchPoint& point, const TOUCHINPUT& input, const TTouchPosition& position) {
    const TPoint pixel = point.Control ? point.Control->ScreenToClient(position.Pixel) : position.Pixel;
    const float x = static_cast<float>(pixel.X) + position.Fraction.X;
    const float y = static_cast<float>(pixel.Y) + position.Fraction.Y;
    const bool hasSize = (input.dwMask & TOUCHINPUTMASKF_CONTACTAREA) != 0;
    const float width = hasSize ? static_cast<float>(input.cxContact) * PixelsPerUnit : -1;
    const float height = hasSize ? static_cast<float>(input.cyContact) * PixelsPerUnit : -1;
    const bool unchanged = ((point.Flags ^ input.dwFlags) & ComparedFlags) == 0 && x == point.X && y == point.Y &&
                           width == point.Width && height == point.Height;

    point.Flags = (input.dwFlags & SystemFlags) | (point.Flags & TTouchPoint::FirstMark) |
                  (unchanged ? TTouchPoint::UnchangedMark : 0);
    point.Time = input.dwTime;
    point.X = x;
    point.Y = y;
    point.Width = width;
    point.Height = height;
}

} // namespace

int InputDeviceKind = MouseDevice;

int InputDeviceKindOf(int digitizer) {
    if ((digitizer & TouchDigitizers) != 0)
        return TouchDevice;
    return (digitizer & PenDigitizers) != 0 ? PenDevice : MouseDevice;
}

bool TTouchPoint::ResetStart() {
    if (!IsDown())
        return false;
    StartX = X;
    StartY = Y;
    DownTime = MarkTime = Time;
    return true;
}

bool TTouchPoint::GetDelta(float& dx, float& dy) const {
    if ((Flags & ContactFlags) == 0)
        return false;
    dx = (X - StartX) / MainMetrics.Scale;
    dy = (Y - StartY) / MainMetrics.Scale;
    return true;
}

void TTouchEngine::HandleTouch(TWinControl& target, const TMessage& message) {
    try {
        SetWindow(target);
        ReadInputs(target, message);
    } catch (...) {
        LogException(L"touch");
    }
    if (TouchApis.CloseTouchInputHandle)
        TouchApis.CloseTouchInputHandle(reinterpret_cast<HTOUCHINPUT>(message.LParam));
}

int TTouchEngine::IndexOfControl(const TControl* control) const {
    for (int index = 0; index < FPoints.Count(); ++index)
        if (FPoints[index]->Control == control)
            return index;
    return -1;
}

TControl* TTouchEngine::TouchTargetAt(TPoint screenPoint) {
    TControl* control = FindDragTarget(screenPoint, false);
    return control && control->ControlStyle.Has(csTouch) ? control : nullptr;
}

void TTouchEngine::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation == opRemove && component == FWindow) {
        FWindow = nullptr;
        FPoints.SetCount(0);
        FGroupCount = 0;
    }
}

void TTouchEngine::SetWindow(TWinControl& window) {
    if (FWindow == &window)
        return;
    if (FWindow)
        RemoveFreeNotification(FWindow);
    FWindow = &window;
    FreeNotification(FWindow);
}

void TTouchEngine::ReadInputs(TWinControl& target, const TMessage& message) {
    std::vector<TOUCHINPUT> inputs(LOWORD(message.WParam));
    if (!TouchApis.GetTouchInputInfo ||
        !TouchApis.GetTouchInputInfo(reinterpret_cast<HTOUCHINPUT>(message.LParam), static_cast<UINT>(inputs.size()),
                                     inputs.data(), sizeof(TOUCHINPUT)))
        return;
    const HWND window = target.ExistingHandle();
    for (const TOUCHINPUT& input : inputs)
        Track(input, window);
    Deliver();
}

void TTouchEngine::Track(const TOUCHINPUT& input, HWND window) {
    TTouchPoint* point = FindPoint(input.dwID);
    // A record holds one event, so one that still waits must go out before the next is stored.
    if (point && (point->Flags & TTouchPoint::DeliveredMark) == 0) {
        Deliver();
        point = FindPoint(input.dwID);
    }
    const TTouchPosition position = LogicalPositionOf(input, window);
    if ((input.dwFlags & TOUCHEVENTF_DOWN) != 0 || IsHover(input.dwFlags)) {
        TControl* control = TouchTargetAt(position.Pixel);
        if (!point)
            point = &AddPoint(input, control);
        point->Control = control;
    }
    if (point)
        StoreEvent(*point, input, position);
}

TTouchPoint* TTouchEngine::FindPoint(std::uint32_t id) const {
    for (const auto& point : FPoints)
        if (point->ID == id)
            return point.get();
    return nullptr;
}

TTouchPoint& TTouchEngine::AddPoint(const TOUCHINPUT& input, const TControl* control) {
    int index = FPoints.Count();
    while (index > 0 && FPoints[index - 1]->Control != control)
        --index;
    const bool first = index == 0 && control && (input.dwFlags & TOUCHEVENTF_DOWN) != 0;

    TTouchPoint& point = *FPoints.Insert(index);
    point = {};
    point.ID = input.dwID;
    point.Flags = first ? TTouchPoint::FirstMark : 0;
    return point;
}

void TTouchEngine::Deliver() {
    NotifyControls();
    RetirePoints();
}

void TTouchEngine::NotifyControls() {
    for (int index = 0; index < FPoints.Count();) {
        TControl* control = FPoints[index]->Control;
        const int start = index;
        bool changed = false;
        for (; index < FPoints.Count() && FPoints[index]->Control == control; ++index)
            changed |= (FPoints[index]->Flags & TTouchPoint::UnchangedMark) == 0;
        if (control && changed) {
            FGroupStart = start;
            FGroupCount = index - start;
            const TKeepAlive alive(*control);
            control->DoTouch();
        }
    }
    FGroupCount = 0;
}

void TTouchEngine::RetirePoints() {
    for (int index = FPoints.Count(); index-- > 0;) {
        TTouchPoint& point = *FPoints[index];
        if (!point.Control || point.IsUp() || IsHover(point.Flags)) {
            FPoints.Delete(index);
            continue;
        }
        point.Flags |= TTouchPoint::DeliveredMark;
        // So that a finger which then rests compares as unchanged.
        if (point.IsDown())
            point.Flags = (point.Flags & ~std::uint32_t{TOUCHEVENTF_DOWN}) | TOUCHEVENTF_MOVE;
    }
}

void RegisterForTouchOf(const TWinControl& parent, const TControl& child) {
    if (parent.HandleAllocated() && !child.AsWinControl() && child.ControlStyle.Has(csTouch) &&
        GestureApis.RegisterTouchWindow)
        GestureApis.RegisterTouchWindow(parent.ExistingHandle(), TWF_WANTPALM);
}

TTouchEngine& TouchEngine() {
    return *Engine;
}

void InitTouchEngine() {
    InputDeviceKind = InputDeviceKindOf(GetSystemMetrics(SM_DIGITIZER));
    BindTouchApis();
    Engine = MakeComponent<TTouchEngine>();
}

void DoneTouchEngine() {
    Engine.reset();
    UnbindTouchApis();
    InputDeviceKind = MouseDevice;
}

} // namespace rb
