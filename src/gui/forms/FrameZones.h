#pragma once

#include "runtime/Geometry.h"
#include "runtime/Win32.h"

// The zones of a form's frame. Those from 1 to 8 are Windows' sizing edges, WMSZ_LEFT to WMSZ_BOTTOMRIGHT.

namespace rb {

/// A press here starts nothing.
constexpr int ZoneNone = -2;
/// A press here moves the form.
constexpr int ZoneInside = 0;
/// Added to the zone in the bottom-right corner.
constexpr int ZoneGrip = 0x100;

constexpr bool IsSizingZone(int zone) {
    return zone >= WMSZ_LEFT && zone <= WMSZ_BOTTOMRIGHT;
}
constexpr bool MovesLeftEdge(int zone) {
    return zone == WMSZ_LEFT || zone == WMSZ_TOPLEFT || zone == WMSZ_BOTTOMLEFT;
}
constexpr bool MovesRightEdge(int zone) {
    return zone == WMSZ_RIGHT || zone == WMSZ_TOPRIGHT || zone == WMSZ_BOTTOMRIGHT;
}
constexpr bool MovesTopEdge(int zone) {
    return zone >= WMSZ_TOP && zone <= WMSZ_TOPRIGHT;
}
constexpr bool MovesBottomEdge(int zone) {
    return zone >= WMSZ_BOTTOM && zone <= WMSZ_BOTTOMRIGHT;
}

/// The edges of `moved` that a sizing from `edge` moves, with the other edges of `fixed`.
constexpr TRect MovingEdgesOf(const TRect& moved, const TRect& fixed, int edge) {
    return {(MovesLeftEdge(edge) ? moved : fixed).Left, (MovesTopEdge(edge) ? moved : fixed).Top,
            (MovesRightEdge(edge) ? moved : fixed).Right, (MovesBottomEdge(edge) ? moved : fixed).Bottom};
}

/// `border` holds a thickness for each side.
constexpr TRect InsideBorder(const TRect& rect, const TRect& border) {
    return {rect.Left + border.Left, rect.Top + border.Top, rect.Right - border.Right, rect.Bottom - border.Bottom};
}
constexpr TRect WithBorder(const TRect& rect, const TRect& border) {
    return {rect.Left - border.Left, rect.Top - border.Top, rect.Right + border.Right, rect.Bottom + border.Bottom};
}

} // namespace rb
