#pragma once

#include "gui/controls/QuickScroller.h"

namespace rb {

/// The scroller for whole numbers, such as the pixels of something that scrolls. The values are still the scroller's,
/// and are set through its setters; here they read back rounded. GUI thread only.
class TNumBar : public TQuickScroller {
public:
    using TQuickScroller::TQuickScroller;

    int LineSize() const { return Round(TQuickScroller::LineSize()); }
    int PageSize() const { return Round(TQuickScroller::PageSize()); }
    int Min() const { return Round(TQuickScroller::Min()); }
    int Max() const { return Round(TQuickScroller::Max()); }
    int MoveMin() const { return Round(TQuickScroller::MoveMin()); }
    int MoveMax() const { return Round(TQuickScroller::MoveMax()); }
    int Position() const { return Round(TQuickScroller::Position()); }
    int ShownPositionInt() const { return Round(ShownPosition()); }

    TQuickScroller* LinkedNumBar() const { return LinkedScroller; }
    void SetLinkedNumBar(TQuickScroller* scroller) { LinkedScroller = scroller; }

    /// Always with nbInteger and without nbCanSelect. Until the first call, positions are not rounded.
    void SetOptions(TNumBarOptions options) override {
        TQuickScroller::SetOptions(options + TNumBarOptions{nbInteger} - TNumBarOptions{nbCanSelect});
    }
};

} // namespace rb
