// Presses on the scroller, and the drags that they start.

#include "foundation/Numbers.h"
#include "gui/controls/QuickScroller.h"
#include "gui/controls/QuickScrollerParts.h"
#include "gui/core/ControlTools.h"
#include "gui/core/EndlessDrag.h"
#include "runtime/Scope.h"
#include "windowing/ControlRoutines.h"

namespace rb {
namespace {

/// More doublings than any range needs, and too few to overflow.
constexpr double MostZoomOctaves = 256;

} // namespace

void TQuickScroller::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (IsDragging() || !FKnob->Visible())
        return;
    const int line = Metrics().LineWidth;
    const bool slides = FOptions.Has(nbSlideKnobOnly) && !shift.Has(ssCtrl);
    const TPoint knobPoint = TPoint{x, y} - FKnob->BoundsRect().TopLeft();
    // MouseMove adds GrabOffset to the pointer to get the pixel just inside the knob's leading
    // border. Sliding keeps the knob where it is: with its left at 40 and a line of 1, a press at
    // 100 gives -59, and so 41. Otherwise the knob is centred: a length of 22 gives -10, which
    // puts it from 89 to 111.
    FDrag.GrabOffset = slides ? line - Along(knobPoint) : -((FKnobLength - 2 * line) / 2);
    FKnob->Grabbed = false;

    // Press already carries out the first move, after which the drag may be over or the scroller
    // on its way out. Both are tested before the knob is touched again.
    const TKeepAlive alive(*this);
    Press(button, shift, {x, y}, TScrollerZone::Track);
    if (IsTouchShift(shift) && IsDragging() && !IsDestroying())
        FKnob->SetHover(true);
}

void TQuickScroller::PressKnob(TMouseButton button, TShiftState shift, TPoint knobPoint) {
    if (IsDragging())
        return;
    // Ctrl turns sliding off. With nbCanSelect, FKnobExtra is 0, so the offset is then 0 too.
    const bool slides = FOptions.Has(nbSlideKnob) && !shift.Has(ssCtrl);
    FDrag.GrabOffset = slides ? Metrics().LineWidth - Along(knobPoint) : -(FKnobExtra / 2);
    Press(button, shift, knobPoint + FKnob->BoundsRect().TopLeft(), FKnob->ZoneAt(knobPoint.X, knobPoint.Y, shift));
}

void TQuickScroller::Press(TMouseButton button, TShiftState shift, TPoint point, TScrollerZone zone) {
    if (button == mbRight && PopupMenu())
        return;
    if (TabStop)
        ::SetFocus(Handle());
    // The two extra buttons work as the arrows, with their roles swapped on a vertical scroller:
    // mbX1 is FArrow1 when horizontal and FArrow2 when vertical. Without arrows the press does
    // nothing.
    if (button == mbX1 || button == mbX2) {
        if (TQuickScrollerBtn* arrow = (button == mbX1) != IsVertical() ? FArrow1 : FArrow2)
            HandToArrow(*arrow, point);
        return;
    }

    TakeMouseCapture(*this);
    // The order of the tests matters: Alt or another button wins over selecting, and selecting
    // wins over moving the knob. The zone test relies on the order in which TScrollerZone declares
    // its values.
    if (button != mbLeft || shift.Has(ssAlt)) {
        BeginEndlessDrag(shift, point);
    } else if (FOptions.Has(nbCanSelect) && (zone > TScrollerZone::Knob || shift.Has(ssCtrl))) {
        BeginSelecting(shift, point, zone);
    } else {
        FDrag.State = TDragState::Knob;
        FDrag.Consumed = Along(point);
    }
    if (!FOptions.Has(nbNotPressed)) {
        FKnob->SetHover(true);
        FKnob->SetDown(true);
    }
    // Applies the press at once, so a click moves the knob without any mouse movement. The drag
    // state must be complete by now.
    MouseMove(shift, point.X, point.Y);
}

void TQuickScroller::BeginSelecting(TShiftState shift, TPoint point, TScrollerZone zone) {
    if (shift.Has(ssCtrl)) {
        // The pressed value becomes the fixed end of the new selection. Assigning the whole struct
        // also drops the grab offset that the caller has set.
        FDrag = {.State = TDragState::NewSelection, .Value = ValueOfPixel(Along(point))};
    } else if (zone == TScrollerZone::EndEdge) {
        FDrag.State = TDragState::EndEdge;
        FDrag.Value = FPosition;
        // Moves the reference from the knob's start to its end. For a sliding knob at 40 with a
        // length of 30 and a line of 1, a press at 67 has the offset -26. Adding 28 makes it 2,
        // which gives 69, the pixel just inside the trailing border.
        FDrag.GrabOffset += FKnobLength - 2 * Metrics().LineWidth;
    } else {
        FDrag.State = TDragState::StartEdge;
        FDrag.Value = FPosition + FSelLength;
    }
}

void TQuickScroller::BeginEndlessDrag(TShiftState shift, TPoint point) {
    StartEndlessDrag(this, ClientToScreen(point), shift);
    // StartLength stays fixed during the drag, as ZoomAndPan derives each length from it and the
    // total zoom. Value is a position for DragBy, but the centre of the selection for ZoomAndPan,
    // hence the half length added below.
    FDrag = {.State = TDragState::Endless, .Value = FPosition, .StartLength = FSelLength};
    if (LinkedScroller)
        LinkedScroller->FDrag.Value = LinkedScroller->FPosition;
    else
        FDrag.Value += FSelLength / 2;
}

void TQuickScroller::HandToArrow(TQuickScrollerBtn& arrow, TPoint point) {
    const TKeepAlive alive(*this);
    TransferMouseDown(*this, &arrow, mbLeft, {}, point.X, point.Y);
    // The arrow needs the capture to receive the release that ends its stepping. The press has
    // already stepped the scroller, which may be going away by now.
    if (!IsDestroying())
        TakeMouseCapture(arrow);
}

void TQuickScroller::MouseMove(TShiftState shift, int x, int y) {
    // Declared before the scoped value and so destroyed after it: the scroller must still exist
    // when FWrapSuspended is restored.
    const TKeepAlive alive(*this);
    const TScopedValue stopsAtEnds(FWrapSuspended, true);
    const double pointed = ValueOfPixel(Along({x, y}) + FDrag.GrabOffset);
    switch (FDrag.State) {
    case TDragState::Idle:
        break;
    case TDragState::Knob:
        DragKnob(shift, {x, y});
        break;
    case TDragState::Endless:
        DragEndlessly(shift);
        break;
    case TDragState::NewSelection:
        SetSelection(FDrag.Value, pointed, true, AnimatedMove);
        break;
    case TDragState::StartEdge:
        // The dragged edge stops FSelMin short of the fixed one. With the end at 50 and a minimum
        // of 5, pointing at 48 gives a start of 45.
        SetSelection(std::min(pointed, FDrag.Value - FSelMin), FDrag.Value, true, AnimatedMove);
        break;
    case TDragState::EndEdge:
        SetSelection(FDrag.Value, std::max(pointed, FDrag.Value + FSelMin), true, AnimatedMove);
        break;
    }
}

// The arrow that steps the knob towards a point beside it, if there is one.
TQuickScrollerBtn* TQuickScroller::ArrowTowards(TPoint point) const {
    if (!FArrow1)
        return nullptr;
    // Only a horizontal scroller also requires the point to lie between the arrows, or within the
    // whole width when they are hidden.
    if (!IsVertical()) {
        const bool shown = FArrow1->Visible();
        if (point.X < (shown ? FArrow1->BoundsRect().Right : 0) || point.X >= (shown ? FArrow2->Left() : Width()))
            return nullptr;
    }
    const TRect knob = Turned(FKnob->BoundsRect());
    if (Along(point) < knob.Left)
        return FArrow1;
    return Along(point) >= knob.Right ? FArrow2 : nullptr;
}

void TQuickScroller::DragKnob(TShiftState shift, TPoint point) {
    // Shift reverses what nbIncrementalScroll says. A knob that was pressed itself doesn't step,
    // and where ArrowTowards finds no arrow the knob follows the pointer instead.
    const bool steps = FOptions.Has(nbIncrementalScroll) != shift.Has(ssShift) && !FKnob->Grabbed;
    const int pixel = Along(point) + FDrag.GrabOffset;
    if (TQuickScrollerBtn* arrow = steps ? ArrowTowards(point) : nullptr)
        HandToArrow(*arrow, point);
    else if (FOptions.Has(nbReversed))
        MoveTo(FPosition - (pixel - std::exchange(FDrag.Consumed, pixel)), true, DraggedMove);
    else
        MoveTo(ValueOfPixel(pixel), true, DraggedMove);
}

void TQuickScroller::DragEndlessly(TShiftState shift) {
    const TPoint delta = EndlessDragDelta();
    const int along = Along(delta);
    const int across = IsVertical() ? delta.X : delta.Y;
    // With a linked scroller, movement across the track drives that one. Without it, the same
    // movement zooms the selection: down lengthens it on a horizontal scroller, left on a vertical
    // one.
    if (!LinkedScroller && FOptions.Has(nbCanSelect)) {
        ZoomAndPan(IsVertical() ? across : -across, shift.Has(ssCtrl) ? std::nullopt : std::optional{along});
        return;
    }
    if (LinkedScroller)
        LinkedScroller->DragBy(across);
    DragBy(along);
}

// The pixels count leftward and upward.
void TQuickScroller::DragBy(int pixels) {
    // The target is summed up apart from FPosition, so fractions of a pixel's worth add up. At a
    // MoveSpeed of 0.5, three pixels take off 1.5.
    FDrag.Value -= pixels * double{MoveSpeed};
    MoveTo(FDrag.Value, true, DraggedMove);
}

// Without `pan` (Ctrl is held), the centre stays where the drag has got to.
void TQuickScroller::ZoomAndPan(int zoom, std::optional<int> pan) {
    FDrag.Zoom += zoom;
    const double range = FMax - FMin;
    // The length doubles each time Zoom * MoveSpeed grows by 1. Only the upper side needs a cap,
    // since a very negative exponent just tends to zero, and Limit then raises the length to
    // FSelMin.
    const double factor = std::exp2(std::min(FDrag.Zoom * double{MoveSpeed}, MostZoomOctaves));
    const double half = Limit(FDrag.StartLength * factor, FSelMin, range) / 2;
    // Value may run past the range by half a selection, while the centre used below may not. For a
    // range of 0 to 100 and a half of 10, Value stays within -10 and 110 and the centre within 10
    // and 90. Dragging back has to use up the excess first.
    if (pan)
        FDrag.Value = Limit(FDrag.Value - *pan * std::min(range / 4, half) * MoveSpeed, FMin - half, FMax + half);
    const double center = Limit(FDrag.Value, FMin + half, FMax - half);
    SetSelection(center - half, center + half, true, FSmoothingTime < 0 ? AnimatedMove : TMoveFlags{});
}

void TQuickScroller::EndDrag(TShiftState shift) {
    // Cleared first, so that a nested call finds Idle and returns. The endless drag is ended even
    // if the scroller is being destroyed, but nothing else is. The caller must keep the scroller
    // alive, as MouseUp does.
    const TDragState state = std::exchange(FDrag.State, TDragState::Idle);
    if (state == TDragState::Endless)
        EndEndlessDrag();
    if (state == TDragState::Idle || IsDestroying())
        return;
    FKnob->Grabbed = false;
    FKnob->SetDown(false);
    if (IsTouchShift(shift))
        FKnob->SetHover(false);
    if (FOptions.Has(nbUpdateOnChange))
        Update();
    if (state == TDragState::Endless && LinkedScroller)
        LinkedScroller->Release();
    Release();
}

void TQuickScroller::MouseUp(TMouseButton, TShiftState shift, int, int) {
    const TKeepAlive alive(*this);
    EndDrag(shift);
    // Comes after EndDrag, so the drag is already Idle when the capture goes.
    ReleaseMouseCapture(*this);
}

} // namespace rb
