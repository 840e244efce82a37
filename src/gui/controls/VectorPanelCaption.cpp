// The size of the vector panel's caption, and collapsing to it.

#include "graphics/text/QuickFont.h"
#include "gui/controls/VectorPanel.h"
#include "gui/core/ControlTools.h"
#include "gui/core/Fade.h"
#include "gui/core/LookSettings.h"
#include "gui/core/PaintList.h"
#include "gui/core/Scrolling.h"
#include "windowing/Form.h"

namespace rb {
namespace {

// Measures the caption and moves the panel between its expanded and collapsed heights. FCollapsed
// is the goal and FCollapseLevel the state that shows. SetCollapsed changes the goal, then either
// lets the timer call AnimateCollapse or applies the final level at once. Both ways end in
// ApplyCollapseLevel, which derives height, padding and child positions from the level and
// FExpandedHeight.
constexpr double CaptionRowScale = 1.3;
/// The room for the tab's slanted end, in heights of the caption.
constexpr double TabSlantRoom = 0.65;
/// The tab has spread over the whole width before the panel has collapsed.
constexpr float TabSpreadSpeed = 1.4F;

constexpr TFadeTimes CollapseTimes{300, 200};
/// The lowest AnimationLevel at which collapsing takes time.
constexpr int AnimatedCollapseLevel = 2;

} // namespace

void TCustomVectorPanel::SetCaptionHeight(int height) {
    FCaptionHeight = height;
    UpdateCaptionRect();
}

void TCustomVectorPanel::SetTextLeft(int indent) {
    FTextLeft = indent;
    UpdateCaptionRect();
    InvalidateRect(CaptionBand());
}

float TCustomVectorPanel::CaptionSpread() const {
    // At level 0.5 the spread is 0.7; it reaches 1 at a level of about 0.71.
    return std::min(TabSpreadSpeed * FCollapseLevel, 1.0F);
}

TRect TCustomVectorPanel::MeasureCaption() {
    if (FCaptionHeight < 1 && Caption().empty() && !FScrollOptions.Has(sbCollapsible))
        return {};
    const int thin = Metrics().ThinLineWidth;
    // One thin line is added on each side, so that the caption covers the border: a height of 20
    // becomes 22 with a thin line of 1.
    const int height = (FCaptionHeight < 1 ? QuickFont().RowHeight(CaptionRowScale) : FCaptionHeight) + 2 * thin;
    int width = Width() + 2 * thin;
    if (!FScrollOptions.Has(sbFullCaption)) {
        const int tab = QuickFont().TextExtent(Caption(), tfNoPrefix).Width + FTextLeft + Round(height * TabSlantRoom);
        // A tab of 100 in a full width of 300 is 100 + 200 * 0.7 = 240 wide at a spread of 0.7.
        width = tab + Round((width - tab) * double{CaptionSpread()});
    }
    return TRect::FromBounds(-thin, -thin, width, height);
}

void TCustomVectorPanel::UpdateCaptionRect() {
    const TRect old = std::exchange(FCaptionRect, MeasureCaption());
    if (FCaptionRect == old && FCollapseLevel == 0)
        return;
    if (FCaptionRect.Top != old.Top)
        InvalidatePaintList(*this);
    // The scrollers and the aligned children start below the caption, so both follow its bottom
    // edge. A change in width alone needs only a repaint.
    if (FCaptionRect.Bottom != old.Bottom) {
        if (FScrollOptions.Has(sbAutoPadding))
            SetPadding({Padding().Left, FCaptionRect.Bottom, Padding().Right, Padding().Bottom});
        UpdateScrollers();
    }
    Invalidate();
}

bool TCustomVectorPanel::CanAutoSize(int&, int& newHeight) {
    // The children set the height only while the panel is fully expanded. From the first collapse
    // step on, ApplyCollapseLevel decides it.
    if (FCollapseLevel == 0 && Align() != alClient && HasContentControls())
        newHeight = GetControlExtents().Bottom;
    return true;
}

void TCustomVectorPanel::SetCollapsed(bool collapsed) {
    if (std::exchange(FCollapsed, collapsed) == collapsed)
        return;
    MoveFocusForCollapse();
    if (IsLoading())
        return;
    // Recorded only when fully expanded. If the direction is reversed halfway, Height is an
    // intermediate value and must not replace the full one.
    if (FCollapseLevel == 0)
        FExpandedHeight = Height();

    const bool showing = !ComponentState().Has(csDesigning) && !CannotAnimateWindowed(*this);
    const bool animated = showing && AnimationLevel >= AnimatedCollapseLevel;
    if (!animated || !AnimTimerRegister(Bind<&TCustomVectorPanel::AnimateCollapse>(this), true))
        ApplyCollapseLevel(collapsed ? 1 : 0);
}

// Relies on FCollapsed being set already. Collapsing takes the focus away from the panel;
// expanding gives it to the first tab stop inside, or failing that to the first control of any
// kind.
void TCustomVectorPanel::MoveFocusForCollapse() {
    TCustomForm* form = GetParentForm(this);
    if (!form)
        return;
    if (FCollapsed) {
        form->DefocusControl(this);
        return;
    }
    TWinControl* first = FindNextControl(nullptr, true, true, false);
    if (!first)
        first = FindNextControl(nullptr, true, false, false);
    if (first)
        form->SetActiveControl(first);
}

void TCustomVectorPanel::AnimateCollapse() {
    // Changing the height can run resize handlers, so the panel is kept alive until the step is
    // done.
    const TKeepAlive alive(*this);
    const float level = Approach(FCollapseLevel, FCollapsed, CollapseTimes);
    if (level == (FCollapsed ? 1 : 0))
        AnimTimerUnregister(Bind<&TCustomVectorPanel::AnimateCollapse>(this));
    ApplyCollapseLevel(level);
}

void TCustomVectorPanel::ApplyCollapseLevel(float level) {
    const double before = std::exchange(FCollapseLevel, level);
    const int collapsedHeight = FCaptionRect.Bottom - Metrics().ThinLineWidth;
    // The children slide down out of the caption, which is all that stays.
    const int slide = FScrollOptions.Has(sbCollapseNoMoveChildren) ? 0 : collapsedHeight;
    // The children move by the difference of two rounded shifts, not by a rounded difference, so
    // many small steps add up to exactly the full slide and back.
    const int shiftBefore = Round(before * slide);
    const int shift = Round(double{level} * slide);
    // The content may change size while collapsed. Its children are already shifted, so that shift
    // is taken off to get the expanded height.
    if (AutoSize() && Align() != alClient && HasContentControls())
        FExpandedHeight = GetControlExtents().Bottom - shiftBefore;

    // Lasts to the end of the method, so that it spans the changes of padding, height and child
    // positions.
    const TAlignmentPause pause(*this);
    const int height = FExpandedHeight - Round((FExpandedHeight - collapsedHeight) * double{level});
    UpdateCaptionRect();
    // With an expanded height of 200, a collapsed one of 20 and level 0.5, height is 110, shift is
    // 10 and the bottom padding is -100. Aligned children thus reach down to 210, the expanded
    // height plus the shift, instead of being squeezed.
    if (FScrollOptions.Has(sbAutoPadding))
        SetPadding({Padding().Left, Padding().Top, Padding().Right, height - FExpandedHeight - shift});
    SetHeight(height);
    MoveChildren({0, shift - shiftBefore});
    Invalidate();
}

} // namespace rb
