#pragma once

#include "runtime/Method.h"

namespace rb {

class TWinControl;

/// What the toolkit's core tells and asks the popup menus, which stand above it and connect these when they start.
/// The look settings are first applied before that, so the menus must also read them once by themselves.
struct TMenuEvents {
    /// The input device type was set: the menus choose their fonts again.
    TMethod<void()> OnResetFonts;
    /// AnimationLevel or MenuTransparency was set: the menus work out their animation mode again.
    TMethod<void()> OnAnimationModeChanged;
    /// AnimationLevel changed: the standard look takes this content margin on all four sides.
    TMethod<void(int margin)> OnContentMarginChanged;
    /// A gesture begins on a window. True when a menu is open, the window is not part of it, and the menu stays open
    /// after its click-outside check.
    TMethod<bool(TWinControl& window)> OnMenuBlocksGestures;
};

inline TMenuEvents MenuEvents;

} // namespace rb
