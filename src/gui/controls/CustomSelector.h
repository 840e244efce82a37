#pragma once

#include "gui/core/QuickGraphicControl.h"

namespace rb {

/// When a control takes the stronger look of the user's "High Visibility" setting.
enum THighVisibilityMode : std::uint8_t { HV_Off, HV_Always, HV_OnDown };

/// The DefaultValue of a control that has none.
constexpr int NoDefaultValue = MaxInt;

/// The integer value that selectors, wheels, buttons and combo boxes share, so that their owner can treat them alike.
/// The user's changes raise OnChange; code moves a control with `notify` off, so nothing is reported back.
/// GUI thread only.
class TCustomSelector : public TQuickGraphicControl {
public:
    using TQuickGraphicControl::TQuickGraphicControl;

    int Value() const { return FValue; }
    void SetValue(int value) { SetValueEx(value, false); }
    /// Brings the value into range, stores and shows it. With `notify`, a change raises OnChange.
    virtual void SetValueEx(int value, bool notify) = 0;

    // A new range leaves the value where it is, and Max may lie below Min.
    int Min() const { return FMin; }
    int Max() const { return FMax; }
    void SetMin(int value) { SetRangeBound(0, value); }
    void SetMax(int value) { SetRangeBound(1, value); }
    /// Index 0 is Min, any other Max.
    virtual void SetRangeBound(int index, int value) { (index == 0 ? FMin : FMax) = value; }

    int DefaultValue() const { return FDefaultValue; }
    bool HasDefaultValue() const { return FDefaultValue != NoDefaultValue; }
    virtual void SetDefaultValue(int value) { FDefaultValue = value; }
    /// Goes to the default as the user would, with OnChange and then OnRelease. Does nothing without a default.
    virtual void ResetToDefault();

    THighVisibilityMode HighVisibility() const { return FHighVisibility; }
    virtual void SetHighVisibility(THighVisibilityMode mode) { FHighVisibility = mode; }

    TNotifyEvent OnChange;
    /// A gesture has ended: a drag, a reset, a notch of the mouse wheel.
    TNotifyEvent OnRelease;

protected:
    /// The nearest value of the range; Max when that lies below Min.
    int ClampedValue(std::int64_t value) const;
    /// Moved into the range by whole ranges. Without a range to wrap round, it is clamped.
    int WrappedValue(std::int64_t value) const;

    int FMin = 0;
    int FMax = 0;
    int FValue = 0;

private:
    int FDefaultValue = NoDefaultValue;
    THighVisibilityMode FHighVisibility = HV_OnDown;
};

} // namespace rb
