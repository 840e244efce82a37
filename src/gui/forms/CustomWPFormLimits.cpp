// Where a self-framed form may stand and how large it may be: limits, size steps and snapping.

#include "gui/forms/CustomWPForm.h"

#include "foundation/Desktop.h"
#include "foundation/Rects.h"
#include "gui/forms/FrameZones.h"
#include "windowing/Application.h"
#include "windowing/Screen.h"

#include <array>

namespace rb {
namespace {

/// How much of a form stays inside its container, sideways, and how far its top may go beyond the top or must stay
/// above the bottom.
constexpr int ReachableWidth = 32;
constexpr int ReachableHeight = 16;

/// Where an edge that is not being dragged is put, so that it snaps to nothing.
constexpr int FarAway = 0x3FFFFFFF;
/// Of the strips round a container: so thick that only their inner edges matter.
constexpr int StripThickness = 0x4000;

/// The rectangle round the work areas of all monitors.
TRect DesktopWorkArea;

/// Unlike std::clamp, this takes limits that cross: `lowest` wins.
int Limited(int value, int lowest, int highest) {
    return std::max(std::min(value, highest), lowest);
}

int OnStepBelow(int length, int minimum, int maximum, int step) {
    return std::min(std::max(length - (length - minimum) % std::max(step, 1), minimum), maximum);
}

int OnNearestStep(int length, int base, int step) {
    step = std::max(step, 1);
    return base + std::max(length - base + step / 2, 0) / step * step;
}

void SetWidthFromEdge(TRect& rect, int edge, int width) {
    if (MovesLeftEdge(edge))
        rect.Left = rect.Right - width;
    else
        rect.Right = rect.Left + width;
}

void SetHeightFromEdge(TRect& rect, int edge, int height) {
    if (MovesTopEdge(edge))
        rect.Top = rect.Bottom - height;
    else
        rect.Bottom = rect.Top + height;
}

std::array<TRect, 4> StripsAround(const TRect& area) {
    return {{{area.Left - StripThickness, area.Top, area.Left, area.Bottom},
             {area.Left, area.Top - StripThickness, area.Right, area.Top},
             {area.Right, area.Top, area.Right + StripThickness, area.Bottom},
             {area.Left, area.Bottom, area.Right, area.Bottom + StripThickness}}};
}

} // namespace

void InitWPForms() {
    const std::vector<TMonitor> monitors = Screen().Monitors();
    TRect& all = DesktopWorkArea;
    all = monitors.empty() ? Screen().WorkAreaRect() : monitors.front().WorkareaRect;
    for (const TMonitor& monitor : monitors) {
        const TRect& area = monitor.WorkareaRect;
        all = {std::min(all.Left, area.Left), std::min(all.Top, area.Top), std::max(all.Right, area.Right),
               std::max(all.Bottom, area.Bottom)};
    }
    Application().ModalPopupMode = pmAuto;
}

void TCustomWPForm::SetMinMax(const TRect& limits) {
    const int largest = Metrics().Scaled(UnlimitedFormSize);
    FMinMax = {limits.Left, limits.Top, std::min(limits.Right, largest), std::min(limits.Bottom, largest)};
    CaptionSize = {limits.Left, limits.Top};
}

void TCustomWPForm::ResetMinMax() {
    SetMinMax({0, 0, MaxInt, MaxInt});
}

void TCustomWPForm::FixMinMaxToClient() {
    const TSize size = GetFrameClientRect().Size();
    SetMinMax({size.Width, size.Height, size.Width, size.Height});
}

bool TCustomWPForm::IsSizeable() const {
    return WindowState() != wsMinimized && (HasSizeableWidth() || HasSizeableHeight());
}

bool TCustomWPForm::CanMaximize() const {
    return FMinMax.Right >= UnlimitedFormSize && FMinMax.Bottom >= UnlimitedFormSize;
}

int TCustomWPForm::ConstrainClientWidth(int width) const {
    return OnStepBelow(width, FMinMax.Left, FMinMax.Right, SizingSnap.X);
}

int TCustomWPForm::ConstrainClientHeight(int height) const {
    return OnStepBelow(height, FMinMax.Top, FMinMax.Bottom, SizingSnap.Y);
}

bool TCustomWPForm::CanResize(int& newWidth, int& newHeight) {
    // While the form is being scaled, its limits are still those of the old scale.
    if (IsSizeable() && !ControlState.Has(csScaling)) {
        const TSize border = BorderSize();
        newWidth = border.Width + Limited(newWidth - border.Width, CaptionSize.Width, FMinMax.Right);
        newHeight = border.Height + Limited(newHeight - border.Height, CaptionSize.Height, FMinMax.Bottom);
    }
    return true;
}

void TCustomWPForm::FillMinMaxInfo(MINMAXINFO& info) const {
    const TSize border = BorderSize();
    info.ptMinTrackSize = {border.Width + CaptionSize.Width, border.Height + CaptionSize.Height};
    info.ptMaxTrackSize = {border.Width + FMinMax.Right, border.Height + FMinMax.Bottom};
}

void TCustomWPForm::ConstrainPosition(int& left, int& top, int width, int) const {
    if (Parent() && Parent()->DockSite)
        return;
    const TRect area = Parent() ? Parent()->GetClientRect() : DesktopWorkArea;
    left = Limited(left, area.Left + ReachableWidth - width, area.Right - ReachableWidth);
    top = Limited(top, area.Top - ReachableHeight, area.Bottom - ReachableHeight);
}

TRect TCustomWPForm::SnappedToSurroundings(const TRect& moving) const {
    TRect snapped = moving;
    int distanceX = SnapBuffer;
    int distanceY = SnapBuffer;
    for (const TComponent* component : Application().Components()) {
        const auto* other = dynamic_cast<const TCustomWPForm*>(component);
        if (other && other != this && other->Visible() && other->ScreenSnap && !other->Maximized() &&
            other->Parent() == Parent())
            SnapRect(snapped, moving, other->BoundsRect(), distanceX, distanceY);
    }
    for (const TRect& strip : StripsAround(MaximizedBounds(BoundsRect())))
        SnapRect(snapped, moving, strip, distanceX, distanceY);
    return snapped;
}

void TCustomWPForm::RoundToSizeSteps(int edge, TRect& rect) const {
    const TSize border = BorderSize();
    // Dragging a side leaves the height alone, so a captionized form stays collapsed.
    if (edge != WMSZ_LEFT && edge != WMSZ_RIGHT)
        SetHeightFromEdge(rect, edge, OnNearestStep(rect.Height(), border.Height + FMinMax.Top, SizingSnap.Y));
    SetWidthFromEdge(rect, edge, OnNearestStep(rect.Width(), border.Width + FMinMax.Left, SizingSnap.X));
}

void TCustomWPForm::SnapFrameRect(int edge, TRect& rect) {
    const bool snaps = ScreenSnap && !IsKeyDown(VK_MENU);
    if (!IsSizingZone(edge)) {
        if (snaps)
            rect = SnappedToSurroundings(rect);
        return;
    }

    TSize size = rect.Size();
    CanResize(size.Width, size.Height);
    SetWidthFromEdge(rect, edge, size.Width);
    SetHeightFromEdge(rect, edge, size.Height);
    if (snaps) {
        const TRect moving = MovingEdgesOf(rect, {-FarAway, -FarAway, FarAway, FarAway}, edge);
        const TRect snapped = MovingEdgesOf(SnappedToSurroundings(moving), rect, edge);
        const TRect across = SizingSnap.X <= 1 ? snapped : rect;
        const TRect down = SizingSnap.Y <= 1 ? snapped : rect;
        rect = {across.Left, down.Top, across.Right, down.Bottom};
    }
    RoundToSizeSteps(edge, rect);
}

TPoint TCustomWPForm::SnapPosition(TPoint topLeft) {
    TRect bounds = TRect::FromBounds(topLeft.X, topLeft.Y, Width(), Height());
    SnapFrameRect(ZoneInside, bounds);
    return bounds.TopLeft();
}

bool TCustomWPForm::FollowsPanel() const {
    return ScreenSnap && Align() == alNone && !Maximized();
}

bool TCustomWPForm::CanBeStretched() const {
    return IsSizeable() && !Captionized();
}

TSize TCustomWPForm::ConstrainWindowSize(TSize size) const {
    // The minimum height would unfold a captionized form that is only being moved.
    if (Captionized())
        return size;
    const TSize border = BorderSize();
    return {border.Width + ConstrainClientWidth(size.Width - border.Width),
            border.Height + ConstrainClientHeight(size.Height - border.Height)};
}

} // namespace rb
