#pragma once

#include "gui/core/AnimTimer.h"

#include <cmath>

namespace rb {

class TControl;

/// The animated disabled look, which makes a control translucent.
class TDimLevel {
public:
    /// From 0, normal, to 1, fully dimmed.
    float Amount() const { return std::abs(FLevel); }
    /// Dimmed, or on its way there.
    bool IsOn() const { return FLevel > 0; }

    /// Heads for dimmed or normal from the present level. `animate` is the control's frame callback, which calls Step.
    void Set(TControl& control, bool on, bool atOnce, TAnimFrameEvent animate);
    void Step(TControl& control, TAnimFrameEvent animate);

private:
    void Show(TControl& control) const;

    float FLevel = 0; ///< Negated on the way back to normal.
};

} // namespace rb
