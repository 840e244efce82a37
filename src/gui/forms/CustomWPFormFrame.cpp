// The self-framed form's border, and the states in which its size differs: maximized, captionized and scaled.

#include "gui/forms/CustomWPForm.h"

#include "foundation/Rects.h"
#include "gui/core/ControlTools.h"
#include "gui/forms/FrameZones.h"
#include "runtime/Scope.h"
#include "runtime/WinGeometry.h"
#include "windowing/ControlRoutines.h"
#include "windowing/Screen.h"

namespace rb {
namespace {

/// How far a corner's zone reaches along the edges, unless the form is very small.
constexpr int CornerReach = 13;

/// The answers to WM_NCHITTEST, by row and column of the frame.
constexpr LRESULT HitCodes[3][3] = {
    {HTTOPLEFT, HTTOP, HTTOPRIGHT},
    {HTLEFT, HTCLIENT, HTRIGHT},
    {HTBOTTOMLEFT, HTBOTTOM, HTBOTTOMRIGHT},
};
// These index both the rows and the columns of HitCodes, so their values have to follow the order
// of that table.
constexpr int NearSide = 0;
constexpr int Middle = 1;
constexpr int FarSide = 2;

/// One coordinate of a point in a window.
struct THitAxis {
    // False makes Zone answer Middle everywhere, so a fixed width or height never gives a sizing
    // code for its direction.
    bool Sizeable;
    int Position;
    int Length;
    int NearBorder;
    int FarBorder;

    // With a length of 100 and a far border of 4, positions 96 to 99 are on the far edge.
    int EdgeZone() const { return Zone(NearBorder, Length - FarBorder); }
    /// For a point on an edge that runs along this axis.
    int CornerZone() const {
        // Below a length of 39 the reach shrinks to a third, so that a middle part remains: with
        // equal borders, a length of 30 has corners at 0 to 9 and 20 to 29.
        const int reach = std::min(Length / 3, CornerReach);
        return Zone(reach, Length - FarBorder + NearBorder - reach);
    }
    int Zone(int nearEnd, int farStart) const {
        if (!Sizeable)
            return Middle;
        return Position < nearEnd ? NearSide : Position >= farStart ? FarSide : Middle;
    }
};

TRect Scaled(TRect rect, int m, int d) {
    ScaleRectBy(rect, m, d);
    return rect;
}

TSize Scaled(TSize size, int m, int d) {
    // Multiplies before dividing and drops the fraction: 25 scaled by 5/4 gives 31.
    return {size.Width * m / d, size.Height * m / d};
}

} // namespace

// SWP_FRAMECHANGED brings a WM_NCCALCSIZE although neither place nor size changes, and
// SWP_NOSENDCHANGING suppresses WM_WINDOWPOSCHANGING. Without a handle there is nothing to work
// out again.
void TCustomWPForm::FrameChanged() {
    if (HandleAllocated())
        SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                     SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED | SWP_NOSENDCHANGING);
}

// FNCBorder is a copy, so this has to run again after either border has changed, even if `framed`
// stays the same.
void TCustomWPForm::SelectNCBorder(bool framed) {
    FFramed = framed;
    FNCBorder = framed ? FWindowBorder : MaximizedBorder;
}

void TCustomWPForm::SetWindowBorder(const TRect& border) {
    // The client area has another size for a moment, which must not pass for the size to return to.
    const TScopedValue keep(UncaptionizedSize, TSize{UncaptionizedSize});
    // Measured under the old border; the difference from the new client size is what the window
    // has to make up for.
    const TSize oldClient = GetClientRect().Size();
    FWindowBorder = border;
    SelectNCBorder(FFramed);
    FrameChanged();

    // A maximized window keeps its size. Its placement is applied again instead, with the corner
    // moved out by the sizing frame less one pixel: a frame of 4 gives -3.
    if (IsWindowMaximized()) {
        WINDOWPLACEMENT placement = Placement();
        const int corner = 1 - GetSystemMetrics(SM_CXFRAME);
        placement.flags = 0;
        placement.ptMaxPosition = {corner, corner};
        SetWindowPlacement(Handle(), &placement);
    } else {
        // If a thicker border cuts the client width from 200 to 190, `dw` is 10: the window gets
        // 10 wider and moves 5 to the left, which restores the 200.
        const int dw = oldClient.Width - ClientWidth();
        const int dh = oldClient.Height - ClientHeight();
        SetBounds(Left() - dw / 2, Top() - dh / 2, Width() + dw, Height() + dh);
    }
}

bool TCustomWPForm::HasSizingFrame() const {
    return !Maximized() && IsSizeable() && FNCBorder != TRect{};
}

bool TCustomWPForm::InsetsClientArea() const {
    return FFramed && !(Parent() && DragKind == dkDock);
}

TRect TCustomWPForm::GetClientRect() const {
    // Windows knows the client area only of an existing window that is not minimized. Otherwise it
    // is derived from the border and moved to the origin, as client coordinates require.
    if (HandleAllocated() && !IsIconic(ExistingHandle()))
        return TCustomForm::GetClientRect();
    const TRect client = InsideBorder(ClientRectOf(*this), InsetsClientArea() ? FNCBorder : TRect{});
    return {0, 0, client.Width(), client.Height()};
}

TRect TCustomWPForm::GetFrameClientRect() const {
    return GetClientRect();
}

LRESULT TCustomWPForm::HitTestBorder(TPoint screenPoint) const {
    if (!FFramed || Align() != alNone)
        return HTCLIENT;
    // Client coordinates start inside the border, while the axes count from the window's edge:
    // with a left border of 4, a client X of -4 becomes position 0.
    const TPoint point = ScreenToClient(screenPoint) + FNCBorder.TopLeft();
    const THitAxis across{HasSizeableWidth(), point.X, Width(), FNCBorder.Left, FNCBorder.Right};
    const THitAxis down{HasSizeableHeight(), point.Y, Height(), FNCBorder.Top, FNCBorder.Bottom};
    // The row is tested first, and the other axis then tells corner from side. With borders of 4,
    // the point (6, 1) is on the top edge and within the corner's reach, which gives HTTOPLEFT, or
    // HTTOP if the width is fixed.
    if (const int row = down.EdgeZone(); row != Middle)
        return HitCodes[row][across.CornerZone()];
    if (const int column = across.EdgeZone(); column != Middle)
        return HitCodes[down.CornerZone()][column];
    return HTCLIENT;
}

TRect TCustomWPForm::GetFrameBounds() const {
    return InsideBorder(BoundsRect(), FNCBorder);
}

void TCustomWPForm::SetFrameBounds(int left, int top, int width, int height) {
    const TSize border = BorderSize();
    // MaxInt is tested before the border is subtracted, as it stands for the present position and
    // not for a coordinate.
    SetBounds(left == MaxInt ? Left() : left - FNCBorder.Left, top == MaxInt ? Top() : top - FNCBorder.Top,
              width + border.Width, height + border.Height);
}

WINDOWPLACEMENT TCustomWPForm::Placement() const {
    // GetWindowPlacement needs the structure's length filled in beforehand; the other members
    // start as zero.
    WINDOWPLACEMENT placement{sizeof(placement)};
    GetWindowPlacement(ExistingHandle(), &placement);
    return placement;
}

TRestoredFrameBounds TCustomWPForm::GetRestoredFrameBounds() const {
    // The present bounds are the maximized ones, so the normal position comes from Windows. It
    // goes with FWindowBorder, not with the border now in effect.
    if (IsWindowMaximized())
        return {InsideBorder(FromWin(Placement().rcNormalPosition), FWindowBorder), wsMaximized};
    const TRect bounds = GetFrameBounds();
    // A collapsed form reports the size it will unfold to, at the place where it stands now.
    const TSize size = Captionized() ? UncaptionizedSize : bounds.Size();
    return {TRect::FromBounds(bounds.Left, bounds.Top, size.Width, size.Height), wsNormal};
}

void TCustomWPForm::SetRestoredFrameBounds(int left, int top, int width, int height) {
    if (IsWindowMaximized()) {
        WINDOWPLACEMENT placement = Placement();
        placement.rcNormalPosition = ToWin(WithBorder(TRect::FromBounds(left, top, width, height), FWindowBorder));
        // SW_SHOWNA keeps the window maximized and does not activate it, so only the bounds to
        // return to change. A hidden form stays hidden.
        placement.showCmd = Showing() ? SW_SHOWNA : SW_HIDE;
        SetWindowPlacement(Handle(), &placement);
        return;
    }
    const TWindowState state = WindowState();
    UncaptionizedSize = {width, height};
    // A collapsed form takes only the new position now; the new size waits in UncaptionizedSize
    // until it unfolds.
    const TSize size = Captionized() ? GetFrameClientRect().Size() : UncaptionizedSize;
    SetFrameBounds(left, top, size.Width, size.Height);
    SetWindowState(state);
}

TRect TCustomWPForm::MaximizedBounds(const TRect& requested) const {
    return Parent() ? Parent()->GetClientRect() : Screen().NearestMonitor(requested).WorkareaRect;
}

void TCustomWPForm::PositionChanging(TMessage& message) {
    WINDOWPOS& position = *message.LParamAs<WINDOWPOS>();
    // With SWP_NOMOVE or SWP_NOSIZE the matching members of WINDOWPOS hold nothing usable, so the
    // present bounds stand in for them.
    const TPoint place = position.flags & SWP_NOMOVE ? BoundsRect().TopLeft() : TPoint{position.x, position.y};
    const TSize size = position.flags & SWP_NOSIZE ? BoundsRect().Size() : TSize{position.cx, position.cy};

    TPoint reachable = place;
    ConstrainPosition(reachable.X, reachable.Y, size.Width, size.Height);
    const UINT state = Placement().showCmd;
    const TRect bounds = state == SW_SHOWMAXIMIZED
                             ? MaximizedBounds(TRect::FromBounds(place.X, place.Y, size.Width, size.Height))
                             : TRect::FromBounds(reachable.X, reachable.Y, size.Width, size.Height);

    // The border has to suit the new state before the client area is worked out. As the client
    // area then starts elsewhere in the window, SWP_NOCOPYBITS keeps the old pixels from being
    // reused.
    if (const bool framed = state != SW_SHOWMAXIMIZED && state != SW_SHOWMINIMIZED; framed != FFramed) {
        SelectNCBorder(framed);
        position.flags |= SWP_NOCOPYBITS;
    }
    position.x = bounds.Left;
    position.y = bounds.Top;
    position.cx = bounds.Width();
    position.cy = bounds.Height();
    // Windows ignores a corrected position or size while its flag is set, so a correction also has
    // to clear the flag.
    if (bounds.TopLeft() != place)
        position.flags &= ~UINT{SWP_NOMOVE};
    if (bounds.Size() != size)
        position.flags &= ~UINT{SWP_NOSIZE};

    // The form has done its own snapping, and only while the user drags it.
    const TScopedValue unsnapped(ScreenSnap, false);
    message.Result = 0;
    TCustomForm::HandleMessage(message);
}

void TCustomWPForm::SetMaximized(bool value) {
    if (value == Maximized())
        return;
    const TKeepAlive alive(*this);
    // The sizes passed through on the way must not replace the size to unfold to.
    const TScopedValue keep(UncaptionizedSize, TSize{UncaptionizedSize});
    const TComponentRef<TWinControl> frozen = Visible() ? Parent() : nullptr;
    if (frozen)
        DisableRedraw(*frozen);
    // The scope objects end in reverse order: the parent redraws first, then UncaptionizedSize
    // gets its old value back, and `alive` ends last.
    const TFinally thaw([&] {
        if (frozen)
            EnableRedraw(*frozen, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
    });
    SetWindowState(value ? wsMaximized : wsNormal);
}

// There is no stored flag: the state follows from the height. With a minimum of 100 and a
// CaptionSize of 20, a height of 20 is collapsed. After SetMinMax both heights are equal, so the
// answer is false until CaptionSize is made lower.
bool TCustomWPForm::Captionized() const {
    return CaptionSize.Height < FMinMax.Top && GetFrameClientRect().Height() <= CaptionSize.Height;
}

void TCustomWPForm::SaveUncaptionizedSize() {
    if (!Captionized())
        UncaptionizedSize = GetFrameClientRect().Size();
}

void TCustomWPForm::SetCaptionizedEx(bool value, bool keepRight) {
    if (value == Captionized())
        return;
    // Leaving the maximized state comes first, so that the size saved next is the restored one.
    SetMaximized(false);
    if (value)
        SaveUncaptionizedSize();
    const TSize size = value ? CaptionSize : UncaptionizedSize;
    // With `keepRight`, a right edge at 500 and a new width of 120 put the left edge at 380.
    SetFrameBounds(keepRight ? GetFrameBounds().Right - size.Width : MaxInt, MaxInt, size.Width, size.Height);
}

void TCustomWPForm::AnchorChildrenInPlace() {
    for (TControl* child : Controls())
        child->UpdateBoundsRect(child->BoundsRect());
}

void TCustomWPForm::ChangeScale(int m, int d) {
    DisableAlign();
    // While this is set, CanResize does not apply the limits, which still belong to the old scale.
    ControlState.Include(csScaling);
    const TFinally done([this] {
        ControlState.Exclude(csScaling);
        EnableAlign();
    });
    // These three are worked out before the inherited scaling and the setters below can change
    // what they are based on.
    const TSize client = Scaled(GetClientRect().Size(), m, d);
    const TSize captionSize = Scaled(CaptionSize, m, d);
    const TSize uncaptionizedSize = Scaled(UncaptionizedSize, m, d);

    TCustomForm::ChangeScale(m, d);
    SetClientSize(client.Width, client.Height);
    SetMinMax(Scaled(FMinMax, m, d));
    SetWindowBorder(Scaled(FWindowBorder, m, d));
    // This has to follow SetMinMax, which overwrites CaptionSize with the minimum size.
    CaptionSize = captionSize;
    UncaptionizedSize = uncaptionizedSize;
    SnapBuffer = SnapBuffer * m / d;
    SelectNCBorder(FFramed);
    AnchorChildrenInPlace();
}

} // namespace rb
