#include "foundation/Rects.h"

#include <cstdlib>

namespace rb {

namespace {

/// Snaps the edges of a window along one axis.
struct TSnapAxis {
    int TRect::*Low;
    int TRect::*High;
    TRect& Result;
    const TRect& Moving;
    const TRect& Other;
    int& Distance;

    /// Puts the window against either side of the other one.
    bool Dock() const {
        const bool after = Snap(Low, Other.*High);
        const bool before = Snap(High, Other.*Low);
        return after || before;
    }

    void Align() const {
        Snap(Low, Other.*Low);
        Snap(High, Other.*High);
    }

    bool Snap(int TRect::*edge, int target) const {
        const int gap = std::abs(Moving.*edge - target);
        if (gap >= Distance)
            return false;
        const int offset = target - Result.*edge;
        Result.*Low += offset;
        Result.*High += offset;
        Distance = gap;
        return true;
    }
};

} // namespace

void SnapRect(TRect& result, const TRect& moving, const TRect& other, int& distanceX, int& distanceY) {
    TRect reach = other;
    InflateRectBy(reach, distanceX, distanceY);
    if (!RectsIntersect(moving, reach))
        return;

    const TSnapAxis horizontal{&TRect::Left, &TRect::Right, result, moving, other, distanceX};
    const TSnapAxis vertical{&TRect::Top, &TRect::Bottom, result, moving, other, distanceY};
    if (horizontal.Dock())
        vertical.Align();
    if (vertical.Dock())
        horizontal.Align();
}

} // namespace rb
