#include "foundation/Rects.h"
#include "windowing/WinControl.h"
#include "windowing/drawing/Font.h"

namespace rb {
namespace {

/// Moves the two edges of one axis for a parent that has grown. With neither anchor, the middle keeps its share.
void FollowAnchors(int& start, int& end, bool startAnchored, bool endAnchored, int oldExtent, int newExtent) {
    const int growth = newExtent - oldExtent;
    if (startAnchored) {
        if (endAnchored)
            end = std::max(start, end + growth);
        return;
    }
    const int middle = (start + end) / 2;
    const int shift = endAnchored ? growth : oldExtent > 0 ? MulDiv(middle, newExtent, oldExtent) - middle : 0;
    start += shift;
    end += shift;
}

} // namespace

TMargins ScaleMargins(const TMargins& margins, int m, int d) {
    return {MulDiv(margins.Left, m, d), MulDiv(margins.Top, m, d), MulDiv(margins.Right, m, d),
            MulDiv(margins.Bottom, m, d)};
}

void TControl::SetBounds(int left, int top, int width, int height) {
    if (!CheckNewSize(width, height))
        return;
    const TRect bounds = TRect::FromBounds(left, top, width, height);
    if (bounds == FBounds)
        return;
    Invalidate();
    UpdateBoundsRect(bounds);
    Invalidate();
    Perform(WM_WINDOWPOSCHANGED);
    RequestAlign();
    if (!IsLoading())
        Resize();
}

void TControl::UpdateBoundsRect(TRect bounds) {
    FBounds = bounds;
    if (!ControlState.Has(csAligning))
        UpdateAnchorRules();
}

void TControl::OffsetBounds(int dx, int dy) {
    OffsetRectBy(FBounds, dx, dy);
    OffsetRectBy(FAnchorBounds, dx, dy);
}

void TControl::UpdateAnchorRules() {
    FAnchorBounds = FBounds;
    if (FParent && FAnchors != DefaultAnchors)
        FAnchorParentSize = FParent->GetClientRect().Size();
}

TRect TControl::AnchoredBounds(TSize parentSize) const {
    TRect bounds = FAnchorBounds;
    FollowAnchors(bounds.Left, bounds.Right, FAnchors.Has(akLeft), FAnchors.Has(akRight), FAnchorParentSize.Width,
                  parentSize.Width);
    FollowAnchors(bounds.Top, bounds.Bottom, FAnchors.Has(akTop), FAnchors.Has(akBottom), FAnchorParentSize.Height,
                  parentSize.Height);
    return bounds;
}

TRect TControl::GetClientRect() const {
    return {0, 0, Width(), Height()};
}

void TControl::SetClientSize(int width, int height) {
    SetBounds(Left(), Top(), Width() - ClientWidth() + width, Height() - ClientHeight() + height);
}

TPoint TControl::GetClientOrigin() const {
    return FParent ? FParent->ClientToScreen(FBounds.TopLeft()) : FBounds.TopLeft();
}

void TControl::SetAlign(TAlign align) {
    if (std::exchange(FAlign, align) == align)
        return;
    UpdateAnchorRules();
    RequestAlign();
}

void TControl::SetAnchors(TAnchors anchors) {
    if (std::exchange(FAnchors, anchors) != anchors)
        UpdateAnchorRules();
}

void TControl::SetMargins(const TMargins& margins) {
    if (std::exchange(FMargins, margins) != margins)
        RequestAlign();
}

TRect TControl::BoundsWithMargins() const {
    return {FBounds.Left - FMargins.Left, FBounds.Top - FMargins.Top, FBounds.Right + FMargins.Right,
            FBounds.Bottom + FMargins.Bottom};
}

void TControl::SetAutoSize(bool autoSize) {
    if (std::exchange(FAutoSize, autoSize) != autoSize && autoSize)
        AdjustSize();
}

void TControl::AdjustSize() {
    int width = Width();
    int height = Height();
    if (CheckNewSize(width, height))
        SetBounds(Left(), Top(), width, height);
}

void TControl::RequestAlign() {
    if (FParent && !ControlState.Has(csAligning))
        FParent->AlignControl(this);
}

bool TControl::CanResize(int&, int&) {
    return true;
}

bool TControl::CanAutoSize(int&, int&) {
    return true;
}

bool TControl::CheckNewSize(int& newWidth, int& newHeight) {
    if (IsLoading())
        return true;
    return CanResize(newWidth, newHeight) && (!FAutoSize || CanAutoSize(newWidth, newHeight));
}

void TControl::ChangeScale(int m, int d) {
    if (m == d)
        return;
    FMargins = ScaleMargins(FMargins, m, d);
    // Scaling the edges, not the size, keeps neighbours that touched touching.
    SetBoundsRect({MulDiv(FBounds.Left, m, d), MulDiv(FBounds.Top, m, d), MulDiv(FBounds.Right, m, d),
                   MulDiv(FBounds.Bottom, m, d)});
    if (!FParentFont || !FParent) {
        const bool followed = FParentFont;
        FFont->SetHeight(MulDiv(FFont->Height(), m, d));
        FParentFont = followed;
    }
}

void TControl::Resize() {
    OnResize(this);
}

} // namespace rb
