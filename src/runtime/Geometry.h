/*
 * Small value types for points, sizes and rectangles, in whole and floating-point coordinates,
 * usable in constant expressions. Rectangles store their edges and work out sizes and corners on
 * request. Nothing puts the edges in order, so a Right below Left gives a negative width.
 */
#pragma once

#include <cstdint>

namespace rb {

/// Laid out as Windows' POINT; see WinGeometry.h for the conversions.
struct TPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;

    friend constexpr TPoint operator+(TPoint a, TPoint b) { return {a.X + b.X, a.Y + b.Y}; }
    friend constexpr TPoint operator-(TPoint a, TPoint b) { return {a.X - b.X, a.Y - b.Y}; }
    friend constexpr bool operator==(TPoint, TPoint) = default;
};

struct TSize {
    std::int32_t Width = 0;
    std::int32_t Height = 0;

    friend constexpr bool operator==(TSize, TSize) = default;
};

/// Laid out as Windows' RECT. The right and bottom edges are exclusive.
struct TRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;

    // Turns a corner and a size into edges: left 10 and width 5 give Right 15, the first column
    // outside.
    static constexpr TRect FromBounds(int left, int top, int width, int height) {
        return {left, top, left + width, top + height};
    }

    // Needs no plus one, as Right is exclusive: edges 10 and 15 span the five columns 10 to 14.
    constexpr int Width() const { return Right - Left; }
    constexpr int Height() const { return Bottom - Top; }
    constexpr TSize Size() const { return {Width(), Height()}; }
    constexpr TPoint TopLeft() const { return {Left, Top}; }
    constexpr TPoint BottomRight() const { return {Right, Bottom}; }

    friend constexpr bool operator==(const TRect&, const TRect&) = default;
};

struct TPointF {
    float X = 0;
    float Y = 0;

    friend constexpr bool operator==(TPointF, TPointF) = default;
};

struct TRectF {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    constexpr float Width() const { return Right - Left; }
    constexpr float Height() const { return Bottom - Top; }

    // Compares exactly, without a tolerance, so edges computed in different ways may be unequal by
    // a rounding error.
    friend constexpr bool operator==(const TRectF&, const TRectF&) = default;
};

// A float holds every whole number up to 16,777,216 in magnitude; larger coordinates may be
// rounded.
constexpr TRectF ToRectF(const TRect& r) {
    return {static_cast<float>(r.Left), static_cast<float>(r.Top), static_cast<float>(r.Right),
            static_cast<float>(r.Bottom)};
}

} // namespace rb
