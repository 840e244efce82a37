#pragma once

#include <algorithm>
#include <limits>

namespace glyphvault {

/// A bounding box in pixels, y downwards. It starts out empty and grows round what it is given.
struct TBox {
    static constexpr double Far = std::numeric_limits<double>::infinity();

    double Left = Far;
    double Top = Far;
    double Right = -Far;
    double Bottom = -Far;

    bool IsEmpty() const { return !(Left <= Right); }
    double Width() const { return Right - Left; }
    double Height() const { return Bottom - Top; }
    TBox Moved(double dx, double dy) const { return {Left + dx, Top + dy, Right + dx, Bottom + dy}; }
    TBox Grown(double by) const { return {Left - by, Top - by, Right + by, Bottom + by}; }

    void Include(const TBox& other) {
        Left = std::min(Left, other.Left);
        Top = std::min(Top, other.Top);
        Right = std::max(Right, other.Right);
        Bottom = std::max(Bottom, other.Bottom);
    }
};

} // namespace glyphvault
