#pragma once

#include "gui/controls/WPOptions.h"
#include "runtime/Geometry.h"

namespace rb {

class TWinControl;

/// What a panel needs of a child form to keep it attached to its edges. The toolkit's forms implement it.
class ISnappingForm {
public:
    /// Screen snapping is on, the form has no alignment and it is not maximized.
    virtual bool FollowsPanel() const = 0;
    /// The form is sizeable and not captionized.
    virtual bool CanBeStretched() const = 0;
    virtual TWPControlOptions SnapOptions() const = 0;
    /// Limits and snaps `bounds` as if the user had dragged that edge, WMSZ_LEFT or WMSZ_TOP.
    virtual void SnapSizing(int edge, TRect& bounds) = 0;
    /// The nearest window size, frame included, that the form's limits and size steps allow.
    virtual TSize ConstrainWindowSize(TSize size) const = 0;

protected:
    ~ISnappingForm() = default;
};

/// Moves and stretches the child forms that touch the edges of a panel which is about to get a new size.
void SnapChildForms(TWinControl& panel, TSize newSize);

} // namespace rb
