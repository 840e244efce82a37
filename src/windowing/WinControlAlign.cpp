/*
 * Lays out the children of a windowed control and derives its size from them. Requests arrive at
 * AlignControl, which runs AlignControls in passes; that deals out the client area through
 * AlignSide and PlaceChild, shrinking one shared rectangle on the way, and then moves the anchored
 * children. FAlignLevel holds requests back and FAlignmentNeeded remembers them, so a change made
 * during a pass leads to another pass instead of recursion. Auto-sizing goes the opposite way,
 * from the extents of the children to the size of the control.
 */
#include "runtime/Scope.h"
#include "windowing/WinControl.h"

#include <algorithm>
#include <optional>

namespace rb {
namespace {

/// Aligning may change what it depends on, such as the padding; it must still come to an end.
constexpr int MaxAlignPasses = 3;

TRect Inset(const TRect& rect, const TMargins& by) {
    return {rect.Left + by.Left, rect.Top + by.Top, rect.Right - by.Right, rect.Bottom - by.Bottom};
}

void MoveByAlignment(TControl& child, const TRect& bounds) {
    const TKeepAlive alive(child);
    // The earlier state is put back, not simply cleared, so a nested move of the same child does
    // not end the flag for the outer one. `alive` is declared first and so released last, after
    // `restore` has touched the child.
    const bool wasAligning = child.ControlState.Has(csAligning);
    child.ControlState.Include(csAligning);
    const TFinally restore([&] { child.ControlState.Put(csAligning, wasAligning); });
    // Margins wider than the strip give a negative size: 10 pixels less 8 on both sides is -6,
    // which becomes 0 here.
    child.SetBounds(bounds.Left, bounds.Top, std::max(bounds.Width(), 0), std::max(bounds.Height(), 0));
}

/// The strip of the free area that a child aligned to a side takes, margins included.
TRect StripFor(TAlign align, TSize size, TRect free) {
    switch (align) {
    case alTop:
        return {free.Left, free.Top, free.Right, free.Top + size.Height};
    case alBottom:
        return {free.Left, free.Bottom - size.Height, free.Right, free.Bottom};
    case alLeft:
        return {free.Left, free.Top, free.Left + size.Width, free.Bottom};
    case alRight:
        return {free.Right - size.Width, free.Top, free.Right, free.Bottom};
    default:
        return free;
    }
}

// alClient and alCustom take nothing here, so several alClient children get the same area and
// overlap; for alCustom it is the OnAlignPosition handler that may shrink it.
void TakeStrip(TAlign align, TSize size, TRect& free) {
    if (align == alTop)
        free.Top += size.Height;
    else if (align == alBottom)
        free.Bottom -= size.Height;
    else if (align == alLeft)
        free.Left += size.Width;
    else if (align == alRight)
        free.Right -= size.Width;
}

} // namespace

void TWinControl::SetPadding(const TMargins& padding) {
    if (std::exchange(FPadding, padding) != padding)
        Realign();
}

// Must pair with DisableAlign. The level drops before the test, so Realign finds it at 0 and is
// not turned away again.
void TWinControl::EnableAlign() {
    if (--FAlignLevel == 0 && FAlignmentNeeded)
        Realign();
}

void TWinControl::AlignControl(TControl* changed) {
    // Set ahead of the early return, so that a request made while alignment is held back is still
    // known to EnableAlign.
    FAlignmentNeeded = true;
    if (FAlignLevel > 0 || IsLoading() || IsDestroying())
        return;
    const TKeepAlive alive(*this);
    // Requests raised by moved children or handlers meet the raised level and just set the flag,
    // which earns another pass. A flag still set after the last pass stays set for a later call.
    for (int pass = 0; pass < MaxAlignPasses && std::exchange(FAlignmentNeeded, false); ++pass) {
        ++FAlignLevel;
        const TFinally enable([&] { --FAlignLevel; });
        TRect client = GetClientRect();
        AlignControls(pass == 0 ? changed : nullptr, client);
    }
    if (AutoSize())
        AdjustSize();
}

void TWinControl::AlignControls(TControl* changed, TRect& rect) {
    const TSize clientSize = GetClientRect().Size();
    rect = Inset(rect, FPadding);
    // The order decides who gets the corners: top and bottom strips span the full width, left and
    // right share the height between them, and alClient gets what remains.
    for (const TAlign align : {alTop, alBottom, alLeft, alRight, alClient, alCustom})
        AlignSide(align, changed, rect);

    // Moving a child can run code that frees others, so the loop works on a copy whose references
    // are tested before use.
    std::vector<TComponentRef<TControl>> anchored;
    for (TControl* child : Controls())
        if (child->Align() == alNone && child->Anchors() != DefaultAnchors)
            anchored.push_back(child);
    for (TControl* child : anchored)
        if (child)
            MoveByAlignment(*child, child->AnchoredBounds(clientSize));
}

void TWinControl::AlignSide(TAlign align, TControl* changed, TRect& rect) {
    std::vector<TComponentRef<TControl>> ordered;
    const auto insert = [&](TControl* child) {
        if (child->Align() != align || !child->Visible())
            return;
        // Insertion sort: the child goes in front of the first entry it has to precede, or to the
        // end if there is none.
        const auto later = [&](TControl* other) { return AlignsBefore(align, *child, *other); };
        ordered.insert(std::ranges::find_if(ordered, later), child);
    };
    if (changed)
        insert(changed);
    for (TControl* child : Controls())
        if (child != changed)
            insert(child);
    for (TControl* child : ordered)
        if (child)
            PlaceChild(*child, rect);
}

bool TWinControl::AlignsBefore(TAlign align, TControl& first, TControl& second) {
    const TRect a = first.BoundsWithMargins();
    const TRect b = second.BoundsWithMargins();
    // The operators settle ties. With equal Top or Left, a child inserted later lands behind the
    // one already listed; with equal Bottom or Right it lands in front. alClient children keep the
    // order of insertion.
    switch (align) {
    case alTop:
        return a.Top < b.Top;
    case alBottom:
        return a.Bottom >= b.Bottom;
    case alLeft:
        return a.Left < b.Left;
    case alRight:
        return a.Right >= b.Right;
    case alCustom:
        return OnAlignInsertBefore(this, &first, &second);
    default:
        return false;
    }
}

// With 200 x 100 free, an alTop child 20 high with margins of 3 takes the strip from 0 to 26 and
// gets the bounds (3, 3, 197, 23); the free area then starts at 26.
void TWinControl::PlaceChild(TControl& child, TRect& rect) {
    const TKeepAlive alive(child);
    const TAlign align = child.Align();
    TRect bounds = child.BoundsRect();
    if (align == alCustom)
        OnAlignPosition(this, &child, bounds, rect);
    else
        bounds = Inset(StripFor(align, child.BoundsWithMargins().Size(), rect), child.Margins());
    MoveByAlignment(child, bounds);
    // The child may have insisted on another size.
    TakeStrip(align, child.BoundsWithMargins().Size(), rect);
}

TRect TWinControl::GetControlExtents() const {
    // Starts from the first visible child, not from the origin, so a lone child at (50, 50) does
    // not stretch the union to (0, 0).
    std::optional<TRect> extents;
    for (const TControl* child : Controls()) {
        if (!child->Visible())
            continue;
        const TRect bounds = child->BoundsWithMargins();
        const TRect soFar = extents.value_or(bounds);
        extents = {std::min(soFar.Left, bounds.Left), std::min(soFar.Top, bounds.Top),
                   std::max(soFar.Right, bounds.Right), std::max(soFar.Bottom, bounds.Bottom)};
    }
    return extents.value_or(TRect{});
}

bool TWinControl::CanAutoSize(int& newWidth, int& newHeight) {
    const TRect extents = GetControlExtents();
    const bool parentSetsWidth = Align() == alTop || Align() == alBottom || Align() == alClient;
    const bool parentSetsHeight = Align() == alLeft || Align() == alRight || Align() == alClient;
    // Width() - ClientWidth() is the frame. With the rightmost edge at 150, a right padding of 5,
    // and 110 outside for 100 inside, the new width is 165. Without visible children the size
    // passed in stays as it is.
    if (!parentSetsWidth && extents.Right > 0)
        newWidth = extents.Right + FPadding.Right + Width() - ClientWidth();
    if (!parentSetsHeight && extents.Bottom > 0)
        newHeight = extents.Bottom + FPadding.Bottom + Height() - ClientHeight();
    return true;
}

void TWinControl::ChangeScale(int m, int d) {
    if (m == d)
        return;
    // Holds alignment back until the anchor rules are renewed at the end; a pass in between would
    // mix scaled children with an unscaled parent.
    DisableAlign();
    const TFinally enable([&] { EnableAlign(); });
    for (TControl* child : Controls())
        child->ChangeScale(m, d);
    SetPadding(ScaleMargins(FPadding, m, d));
    TControl::ChangeScale(m, d);
    // The children were scaled while this control still had its old size.
    for (TControl* child : Controls())
        child->UpdateAnchorRules();
}

void TWinControl::ScaleBy(int m, int d) {
    const TPoint position = BoundsRect().TopLeft();
    ChangeScale(m, d);
    SetBounds(position.X, position.Y, Width(), Height());
}

} // namespace rb
