#pragma once

#include "windowing/WinControl.h"

namespace rb {

enum class TScrollFlag : std::uint8_t {
    KeepUpdateArea, ///< 1: what waits to be repainted moves along with the pixels.
    Invalidate,     ///< 2: repaint instead of moving pixels.
    NoClip,         ///< 4: do not limit the rectangle to what shows of the control.
};
using TScrollFlags = TSet<TScrollFlag, std::uint8_t>;

/// Moves the pixels of `rect`, in the control's coordinates, in the window of its root. Only what that uncovers is
/// repainted.
void ScrollControlArea(TWinControl& control, TRect rect, int dx, int dy, TScrollFlags flags);

/// Whether the control moves when its parent scrolls: it has neither NoScroll nor an alignment.
bool IsScrollable(const TControl& control);
/// Moves the scrollable children without invalidating anything, and answers how many there are.
/// `positionFlags` are those of SetWindowPos.
int ScrollChildren(TWinControl& control, int dx, int dy, UINT positionFlags);

/// Puts off the alignment of a control's children until the scope is left.
class [[nodiscard]] TAlignmentPause {
public:
    explicit TAlignmentPause(TWinControl& control) : FControl(control), FAlive(control) { control.DisableAlign(); }
    TAlignmentPause(const TAlignmentPause&) = delete;
    TAlignmentPause& operator=(const TAlignmentPause&) = delete;
    ~TAlignmentPause() { FControl.EnableAlign(); }

private:
    TWinControl& FControl;
    TKeepAlive FAlive;
};

enum class TExtentMode : std::uint8_t {
    Exact,
    FromOrigin, ///< The right and bottom edges are at least 0.
};

/// The rectangle round the visible children without NoScroll, and their margins. With no such child, its left and top
/// are MaxInt.
TRect ContentExtent(const TWinControl& control, TExtentMode mode);

} // namespace rb
