#include "gui/core/PaintList.h"

#include "gui/core/PaintRoots.h"
#include "gui/core/QuickCanvas.h"
#include "runtime/WinGeometry.h"
#include "windowing/WinControl.h"

#include <algorithm>

namespace rb {
namespace {

TQuickPaintList* ExistingListOf(const TControl& control) {
    const TQuickControlCanvasEx* canvas = QuickCanvasOf(control);
    return canvas ? canvas->ExistingPaintList() : nullptr;
}

/// Null for a control without a toolkit canvas.
TQuickPaintList* ListOf(const TControl& control) {
    TQuickControlCanvasEx* canvas = QuickCanvasOf(control);
    return canvas ? &canvas->PaintList() : nullptr;
}

void ChangeLockCount(const TControl& root, int change) {
    if (TQuickPaintList* list = ListOf(root))
        list->LockCount += change;
}

void MakeEmptyAndValid(TQuickPaintList& list) {
    list.Clear();
    list.Valid = true;
}

TRect OutsideInParent(const TControl& child) {
    return MovedRect(child.GetRect_Outside(), child.BoundsRect().TopLeft());
}

/// One control's share of a build: it walks the children from the top down, and each takes what it hides out of the
/// remaining region.
class TListBuilder {
public:
    TListBuilder(TWinControl& owner, TQuickPaintList& list, HRGN baseClip, HRGN remaining, const TRect& rect)
        : FOwner(owner), FList(list), FBaseClip(baseClip), FRemaining(remaining), FRect(rect),
          FChildArea(ClippedRect({0, 0, owner.Width(), owner.Height()}, rect)) {}

    void Build() {
        if (!FBaseClip && IsPaintRoot(FOwner)) {
            FList.BaseClip = FOwner.GetRgn_BaseClip();
            FBaseClip = FList.BaseClip.get();
        }
        const TQuickFlags flags = QuickFlagsOf(FOwner);
        if (flags.Has(TQuickFlag::OverlayPass))
            AddOwner({TPaintKind::OwnSurface, TPaintKind::Overlay, TPaintKind::SeeThrough});
        std::for_each(FOwner.WinControls().rbegin(), FOwner.WinControls().rend(),
                      [this](TWinControl* child) { IsPaintedByRoot(*child) ? AddWindowed(*child) : CutOut(*child); });
        std::for_each(FOwner.GraphicControls().rbegin(), FOwner.GraphicControls().rend(),
                      [this](TControl* child) { AddGraphic(*child); });
        if (!flags.Has(TQuickFlag::NoPaint))
            AddOwner({TPaintKind::OwnSurface});
        DropNeedlessBaseClip();
    }

private:
    void Add(TControl& control, TPoint offset, const TRect& rect, TPaintKinds kind) {
        FList.AddEntry(control, offset, rect, FRemaining, FScratch.get(), kind);
    }

    void AddOwner(TPaintKinds kind) { Add(FOwner, {}, ClippedRect(FOwner.GetRect_Outside(), FRect), kind); }

    void AddGraphic(TControl& child) {
        if (child.Visible() && !child.IsDestroying() && !QuickFlagsOf(child).Has(TQuickFlag::NoPaint))
            Add(child, child.BoundsRect().TopLeft(), ClippedRect(OutsideInParent(child), FChildArea), {});
    }

    void AddWindowed(TWinControl& child) {
        const TPoint place = child.BoundsRect().TopLeft();
        const TRect area = ClippedRect(OutsideInParent(child), FChildArea);
        const bool painted = child.HandleAllocated() && child.Visible() && !child.IsDestroying();
        if (painted)
            Add(child, place, area, {TPaintKind::Windowed});

        // A child that is translucent, or not painted at all, works on a copy, and so hides nothing.
        HRGN remaining = FRemaining;
        if (!painted || child.FPaintAlpha < OpaquePaintAlpha) {
            remaining = FScratch.get();
            CombineRgn(remaining, FRemaining, nullptr, RGN_COPY);
        }
        const auto moveRegions = [&](TPoint distance) {
            OffsetRegion(remaining, distance);
            OffsetRegion(FBaseClip, distance);
        };
        moveRegions(Opposite(place));
        BuildPaintList(child, FBaseClip, remaining, MovedRect(area, Opposite(place)));
        moveRegions(place);

        // With no root above it the child also paints its own window, and for that its list must leave nothing out.
        if (!FBaseClip)
            ListOf(child)->Valid = false;
    }

    void CutOut(const TWinControl& child) {
        const TRect area = ClippedRect(ClippedRect(child.BoundsRect(), OutsideInParent(child)), FChildArea);
        if (!child.Visible() || !FBaseClip || RectIsEmpty(area))
            return;
        SetRegion(FScratch.get(), area);
        CombineRgn(FRemaining, FRemaining, FScratch.get(), RGN_DIFF);
        CombineRgn(FBaseClip, FBaseClip, FScratch.get(), RGN_DIFF);
    }

    void DropNeedlessBaseClip() {
        if (!FList.BaseClip)
            return;
        SetRegion(FScratch.get(), FRect);
        if (EqualRgn(FList.BaseClip.get(), FScratch.get()))
            FList.BaseClip.reset();
    }

    TWinControl& FOwner;
    TQuickPaintList& FList;
    HRGN FBaseClip;
    HRGN FRemaining;
    TRect FRect;
    TRect FChildArea;
    TRegionHandle FScratch = MakeRegion();
};

} // namespace

void TQuickPaintList::Clear() {
    FEntries.clear();
    BaseClip.reset();
}

void TQuickPaintList::AddEntry(TControl& control, TPoint offset, const TRect& rect, HRGN remaining, HRGN scratch,
                               TPaintKinds kind) {
    if (RectIsEmpty(rect) || !RectInRegion(remaining, AsWin(rect)))
        return;
    SetRegion(scratch, rect);
    TRegionHandle visible = MakeRegion();
    const int shape = CombineRgn(visible.get(), remaining, scratch, RGN_AND);
    if (shape <= NULLREGION)
        return;
    const TRect bounds = RegionBounds(visible.get());
    FEntries.push_back({&control, offset, bounds, shape == SIMPLEREGION ? nullptr : std::move(visible), kind});

    if (kind.HasAny({TPaintKind::Windowed, TPaintKind::SeeThrough}))
        return;
    const TRect hidden = ClippedRect(MovedRect(control.GetRect_Opacity(), offset), rect);
    if (!RectIsEmpty(hidden)) {
        SetRegion(scratch, hidden);
        CombineRgn(remaining, remaining, scratch, RGN_DIFF);
    }
}

TVisiblePart TQuickPaintList::VisibleRegionOf(const TControl& control, const TRect& rect) const {
    const auto entry = std::ranges::find(FEntries, &control, [](const auto& each) { return each.Control.get(); });
    if (entry == FEntries.end())
        return {};
    if (!entry->Region)
        return {ClippedRect(rect, entry->Bounds), nullptr};
    TRegionHandle region = MakeRegion(ClippedRect(rect, entry->Bounds));
    if (CombineRgn(region.get(), region.get(), entry->Region.get(), RGN_AND) <= NULLREGION)
        return {};
    return {RegionBounds(region.get()), std::move(region)};
}

void BuildPaintList(TWinControl& control, HRGN baseClip, HRGN remaining, const TRect& rect) {
    TQuickPaintList* list = ListOf(control);
    if (!list || control.IsDestroying())
        return;
    MakeEmptyAndValid(*list);
    if (control.Visible()) {
        TListBuilder(control, *list, baseClip, remaining, rect).Build();
        return;
    }
    for (const TWinControl* child : control.WinControls())
        if (IsPaintedByRoot(*child))
            MakeEmptyAndValid(*ListOf(*child));
}

void RebuildPaintList(TWinControl& root) {
    if (!root.HandleAllocated())
        return;
    const TRect outside = root.GetRect_Outside();
    BuildPaintList(root, nullptr, MakeRegion(outside).get(), outside);
}

void EnsurePaintList(TWinControl& root) {
    if (const TQuickPaintList* list = ExistingListOf(root); list && !list->Valid)
        RebuildPaintList(root);
}

bool PaintListUsable(TWinControl& root) {
    const TQuickPaintList* list = ExistingListOf(root);
    if (!list || list->LockCount > 0)
        return false;
    EnsurePaintList(root);
    return true;
}

void InvalidatePaintList(TControl& control) {
    if (TQuickPaintList* list = ListOf(FindPaintRoot(control)))
        list->Valid = false;
}

void InvalidateParentPaintList(TControl& control) {
    if (control.Parent())
        InvalidatePaintList(*control.Parent());
}

void LockPaintList(TWinControl& control) {
    ChangeLockCount(FindPaintRoot(control), +1);
    control.DisableAlign();
}

void UnlockPaintList(TWinControl& control) {
    control.EnableAlign();
    ChangeLockCount(FindPaintRoot(control), -1);
}

TPaintListLock::TPaintListLock(TControl& control) : FRoot(&FindPaintRoot(control)) {
    if (FRoot)
        ChangeLockCount(*FRoot, +1);
}

TPaintListLock::~TPaintListLock() {
    if (FRoot)
        ChangeLockCount(*FRoot, -1);
}

} // namespace rb
