#pragma once

#include "foundation/QuickLists.h"
#include "windowing/WinControl.h"

#include <array>

namespace rb {

/// One finger, from going down until its lifting has been delivered. Positions are in its control's coordinates.
struct TTouchPoint {
    // The engine's own bits of Flags.
    static constexpr std::uint32_t FirstMark = 0x20000000;     ///< It went down on a control that had no other point.
    static constexpr std::uint32_t DeliveredMark = 0x40000000; ///< The control has seen this event.
    static constexpr std::uint32_t UnchangedMark = 0x80000000; ///< The event repeats the one before.

    TComponentRef<TControl> Control;
    /// Set by ResetStart.
    float StartX = 0;
    float StartY = 0;
    std::uint32_t DownTime = 0;
    std::uint32_t MarkTime = 0;
    std::uint32_t ID = 0;
    /// Of the latest event, in milliseconds.
    std::uint32_t Time = 0;
    /// The TOUCHEVENTF_ bits of the latest event, and the marks.
    std::uint32_t Flags = 0;
    float X = 0;
    float Y = 0;
    /// The size of the contact in pixels; -1 when the device does not tell.
    float Width = -1;
    float Height = -1;
    /// For the control's own use.
    std::array<std::int32_t, 4> UserData{-1, -1, -1, -1};

    bool IsFirst() const { return (Flags & FirstMark) != 0; }
    bool IsDown() const { return (Flags & TOUCHEVENTF_DOWN) != 0; }
    bool IsUp() const { return (Flags & TOUCHEVENTF_UP) != 0; }

    /// When the point is going down, makes its position and time the start, and answers true.
    bool ResetStart();
    /// The way from the start in 96-PPI pixels. False, and nothing is set, for a hover.
    bool GetDelta(float& dx, float& dy) const;
};

/// Turns the WM_TOUCH messages of all toolkit windows into DoTouch calls on the controls that have csTouch. A finger
/// belongs to the control on which it went down, and a finger at rest notifies nobody. GUI thread only.
class TTouchEngine : public TComponent {
public:
    using TComponent::TComponent;

    /// Closes the message's touch handle, and lets no exception out.
    void HandleTouch(TWinControl& target, const TMessage& message);

    /// Inside DoTouch: the points of the control that is being notified.
    int Count() const { return FGroupCount; }
    TTouchPoint& Points(int index) const { return *FPoints[FGroupStart + index]; }

    /// The first record of the control among all records, or -1.
    int IndexOfControl(const TControl* control) const;
    /// The enabled control under the point, if it has csTouch.
    static TControl* TouchTargetAt(TPoint screenPoint);

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    void SetWindow(TWinControl& window);
    void ReadInputs(TWinControl& target, const TMessage& message);
    void Track(const TOUCHINPUT& input, HWND window);
    TTouchPoint* FindPoint(std::uint32_t id) const;
    TTouchPoint& AddPoint(const TOUCHINPUT& input, const TControl* control);
    void Deliver();
    void NotifyControls();
    void RetirePoints();

    TWinControl* FWindow = nullptr;
    TBufList<TTouchPoint> FPoints{true}; ///< The records of one control stand together.
    int FGroupStart = 0;
    int FGroupCount = 0;
};

/// A child with csTouch but no window gets its touch through its parent's window, which this registers for it.
/// Call it when the window is created and when the child is inserted.
void RegisterForTouchOf(const TWinControl& parent, const TControl& child);

/// What the system's digitizer, as GetSystemMetrics(SM_DIGITIZER) reports it, suits: TouchDevice for touch, PenDevice
/// for a pen alone, else MouseDevice.
int InputDeviceKindOf(int digitizer);
/// Found out at start-up, before the look settings are applied: the input device type when none is stored.
extern int InputDeviceKind;

/// Exists from start-up to shut-down.
TTouchEngine& TouchEngine();

void InitTouchEngine();
void DoneTouchEngine();

} // namespace rb
