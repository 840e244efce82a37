/*
 * Converts points and rectangles to and from the Windows structures, by value with ToWin and
 * FromWin, or in place with AsWin, which views the same memory as the other type.
 */
#pragma once

#include "runtime/Geometry.h"
#include "runtime/Win32.h"

namespace rb {

// AsWin relies on equal sizes and also on both types keeping their members in the same order.
static_assert(sizeof(TPoint) == sizeof(POINT) && sizeof(TRect) == sizeof(RECT));

constexpr POINT ToWin(TPoint p) {
    return {p.X, p.Y};
}
constexpr RECT ToWin(const TRect& r) {
    return {r.Left, r.Top, r.Right, r.Bottom};
}
constexpr TPoint FromWin(POINT p) {
    return {p.x, p.y};
}
constexpr TRect FromWin(const RECT& r) {
    return {r.left, r.top, r.right, r.bottom};
}

/// For handing a point or rectangle to a Windows function: `GetClientRect(window, AsWin(rect))`.
inline POINT* AsWin(TPoint& p) {
    return reinterpret_cast<POINT*>(&p);
}
inline RECT* AsWin(TRect& r) {
    return reinterpret_cast<RECT*>(&r);
}
inline const RECT* AsWin(const TRect& r) {
    return reinterpret_cast<const RECT*>(&r);
}

} // namespace rb
