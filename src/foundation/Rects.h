#pragma once

#include "runtime/Geometry.h"

#include <algorithm>

// In-place rectangle arithmetic. The right and bottom edges are exclusive.

namespace rb {

constexpr bool RectsIntersect(const TRect& a, const TRect& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

constexpr bool RectContainsPoint(const TRect& rect, const TPoint& point) {
    return rect.Left <= point.X && point.X < rect.Right && rect.Top <= point.Y && point.Y < rect.Bottom;
}

constexpr bool RectIsEmpty(const TRect& rect) {
    return rect.Left >= rect.Right || rect.Top >= rect.Bottom;
}

constexpr void ClearPoint(TPoint& point) {
    point = {};
}
constexpr void ClearRect(TRect& rect) {
    rect = {};
}
constexpr void SetPointCoords(TPoint& point, int x, int y) {
    point = {x, y};
}
constexpr void SetRectCoords(TRect& rect, int left, int top, int right, int bottom) {
    rect = {left, top, right, bottom};
}

constexpr void OffsetRectBy(TRect& rect, int dx, int dy) {
    rect = {rect.Left + dx, rect.Top + dy, rect.Right + dx, rect.Bottom + dy};
}

constexpr void InflateRectBy(TRect& rect, int dx, int dy) {
    rect = {rect.Left - dx, rect.Top - dy, rect.Right + dx, rect.Bottom + dy};
}

constexpr void InflateRectAll(TRect& rect, int amount) {
    InflateRectBy(rect, amount, amount);
}

/// An empty result collapses onto its top-left corner.
constexpr void ClipRectTo(TRect& rect, const TRect& bounds) {
    rect = {std::max(rect.Left, bounds.Left), std::max(rect.Top, bounds.Top), std::min(rect.Right, bounds.Right),
            std::min(rect.Bottom, bounds.Bottom)};
    if (RectIsEmpty(rect))
        rect = {rect.Left, rect.Top, rect.Left, rect.Top};
}

/// Exchanges the axes.
constexpr void TransposeRect(TRect& rect) {
    rect = {rect.Top, rect.Left, rect.Bottom, rect.Right};
}

/// Every coordinate times `multiplier` / `divisor`, truncated toward zero.
constexpr void ScaleRectBy(TRect& rect, int multiplier, int divisor) {
    const auto scaled = [=](int coordinate) { return multiplier * coordinate / divisor; };
    rect = {scaled(rect.Left), scaled(rect.Top), scaled(rect.Right), scaled(rect.Bottom)};
}

/// Docks a window to the outside of `other`, and then lines up the edges that run alongside.
/// `moving` is the proposed position and `result` the rectangle that gets moved; they may be one object.
/// The distances shrink to each snap taken, so that a later candidate has to be closer.
void SnapRect(TRect& result, const TRect& moving, const TRect& other, int& distanceX, int& distanceY);

} // namespace rb
