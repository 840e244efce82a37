#pragma once

#include "gui/controls/QuickBtn.h"

// The buttons that a TQuickScroller is made of. Each takes its scroller as its owner. GUI thread only.

namespace rb {

class TQuickScroller;

/// The Tag of the knob. That of an arrow tells where it points: 0 left, 1 right, 2 up, 3 down.
constexpr int ScrollerKnobTag = -2;

/// What a press on a scroller takes hold of.
enum class TScrollerZone : std::int8_t { Track = -1, Knob, StartEdge, EndEdge };

/// The knob. It only starts a drag, which the scroller then follows.
class TQuickScrollerHandle : public TQuickBtn {
public:
    explicit TQuickScrollerHandle(TComponent* scroller);

    /// Only a knob that shows a selection has edges.
    TScrollerZone ZoneAt(int x, int y, TShiftState shift) const;

    void Paint() override;
    /// The knob of a selection reaches beyond its ends, which makes them easier to grab.
    void UpdatePaintRect() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;

    /// The present press began on the knob.
    bool Grabbed = false;

private:
    void PaintShape(TDIB& dib) const;
    void PaintRibs() const;
    void PaintGripBars(TDIB& dib) const;

    TQuickScroller& FScroller;
};

/// An arrow, which steps the scroller for as long as it is down.
class TQuickScrollerBtn : public TQuickBtn {
public:
    explicit TQuickScrollerBtn(TComponent* scroller);

    void SetDown(bool down) override;
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    bool PointsForward() const { return Tag % 2 != 0; }
    TPointF HeadCenter() const;
    void PaintHead(TDIB& dib) const;

    TQuickScroller& FScroller;
};

} // namespace rb
