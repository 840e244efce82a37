#pragma once

#include "graphics/frames/BtnFrameParams.h"

#include <optional>

namespace rb {

/// Added to the width of a stroke so that it reaches under the layer painted after it, leaving no seam.
constexpr double SeamOverlap = 0.70710678118;

/// How many levels one unit of shading moves a colour: dark colours are shaded gently and light ones strongly.
float ShadeFactorOf(TColor color);

/// The colours and widths that a vector frame's style, state and border lead to. Shifts are in colour levels.
struct TFrameLook {
    enum class TVisibility {
        Painted,
        FadedOut, ///< nothing is drawn, but the content has its place
        Absent,   ///< nothing is drawn, and the rectangle stays as it is
    };
    TVisibility Visibility = TVisibility::Painted;

    TColor Face = 0;       ///< the colour from which the fill and the rim are shaded
    float Shade = 0;       ///< its shade factor
    float FillOffset = 0;  ///< the middle of the fill's gradient, in units of Shade
    float RimWidth = 0;    ///< of the bevel between the outline and the border
    float TopShift = 0;    ///< of the rim at the top
    float BottomShift = 0; ///< of the rim at the bottom

    bool OnBlack = false;          ///< the whole rectangle is first filled with black
    int Inset = 0;                 ///< the room kept for the border
    float BorderReach = 0;         ///< how far outside the rim the shadow or halo lies
    float Shadow = 0;              ///< how far the shadow is moved down
    std::optional<TColor> Edge;    ///< the border's colour, when it has a line
    std::optional<TColor> TopEdge; ///< its colour at the top, when it has a gradient
    TColor HaloBase = 0;           ///< the colour that the halo of bsxDoubleOutline lightens
};

TFrameLook ChooseFrameLook(const TBtnFrameParams& frame);

} // namespace rb
