#pragma once

#include "runtime/Set.h"

namespace rb {

/// The options of the toolkit's panel and forms. The panel itself has only wpSnapChildren.
enum TWPControlOption : std::uint8_t {
    wpPlainBackground,    ///< A wallpaper form fills with its colour instead of its bitmap.
    wpNoFlickerSizing,    ///< The parent's drawing is frozen while the form is sized.
    wpWheelOnCapture,     ///< Wheel messages are passed on even while the mouse is captured.
    wpSnapChildren,       ///< Child forms that touch the panel's edges follow a resize.
    wpNoBorderAnimOnShow, ///< No frame animation when the form is shown.
    wpNoFocusAnim,        ///< The focus look changes at once.
    wpNoGlass,            ///< The system's glass frame is never extended.
    wpNoBlur,             ///< Has no effect.
    wpNoMaximizedBorder,  ///< The form keeps its full frame while it is maximized.
    wpSnapHResize,        ///< A panel's snapping may stretch the form horizontally.
    wpSnapVResize,        ///< Likewise vertically.
    wpMovable,            ///< The form can be dragged by its client area.
    wpNoMoveFromClient,   ///< A press outside the frame zones starts no move.
};
using TWPControlOptions = TSet<TWPControlOption, std::uint16_t>;

} // namespace rb
