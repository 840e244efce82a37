#pragma once

#include "gui/core/Regions.h"
#include "runtime/Set.h"
#include "windowing/Control.h"

#include <vector>

namespace rb {

enum class TPaintKind : std::uint8_t {
    Windowed,   ///< A windowed child, which is painted through its own list.
    OwnSurface, ///< The list's owner, to which its own opacity does not apply.
    Overlay,    ///< The owner's pass above its children.
    SeeThrough, ///< Hides nothing of what lies beneath.
};
using TPaintKinds = TSet<TPaintKind, std::uint32_t>;

/// One control to paint, and the part of it that shows. Coordinates are those of the list's owner.
struct TQuickPaintEntry {
    TComponentRef<TControl> Control;
    TPoint Offset; ///< The control's origin.
    TRect Bounds;
    TRegionHandle Region; ///< Null when the visible part is exactly Bounds.
    TPaintKinds Kind;
};

/// What shows of a rectangle: nothing when Bounds is empty, exactly Bounds when there is no Region.
struct TVisiblePart {
    TRect Bounds;
    TRegionHandle Region;
};

/// What is visible of a windowed control and its children, from front to back: its overlay pass, its windowed
/// children, its other children, its own surface. With it nothing hidden is painted, and invalidation is exact.
/// Working this out is dear, so a list is only marked stale when the picture changes shape, and rebuilt when needed.
class TQuickPaintList {
public:
    const std::vector<TQuickPaintEntry>& Entries() const { return FEntries; }
    void Clear();

    /// Lists the part of `rect` that lies in `remaining`, the region that is still uncovered, and then takes from that
    /// region what the control hides. `scratch` is any region, and is overwritten.
    void AddEntry(TControl& control, TPoint offset, const TRect& rect, HRGN remaining, HRGN scratch, TPaintKinds kind);

    /// The part of `rect` in which the control's first entry shows.
    TVisiblePart VisibleRegionOf(const TControl& control, const TRect& rect) const;

    bool Valid = false;
    /// While above 0, invalidation makes do with rectangles, and so causes no rebuild.
    int LockCount = 0;
    /// What a paint root may paint of its window; null when that is all of it.
    TRegionHandle BaseClip;

private:
    std::vector<TQuickPaintEntry> FEntries;
};

/// Builds the lists of `control` and of the windowed children that are painted with it. `remaining` and `rect`, which
/// limits the control, are in its coordinates; `baseClip` is null for the first control.
void BuildPaintList(TWinControl& control, HRGN baseClip, HRGN remaining, const TRect& rect);
/// Does nothing while the root has no window.
void RebuildPaintList(TWinControl& root);
/// Rebuilds the root's list if it has one that is stale.
void EnsurePaintList(TWinControl& root);
/// Whether the root has a list that is not locked; that list is then up to date.
bool PaintListUsable(TWinControl& root);

/// Mark the list of the control's root stale, or that of its parent's root.
void InvalidatePaintList(TControl& control);
void InvalidateParentPaintList(TControl& control);

/// For many changes in a row: lock the list of the control's root, and put off the control's alignment.
void LockPaintList(TWinControl& control);
void UnlockPaintList(TWinControl& control);

/// Locks the list of a control's root for a scope, and leaves alignment alone.
class [[nodiscard]] TPaintListLock {
public:
    explicit TPaintListLock(TControl& control);
    TPaintListLock(const TPaintListLock&) = delete;
    TPaintListLock& operator=(const TPaintListLock&) = delete;
    ~TPaintListLock();

private:
    TComponentRef<TControl> FRoot;
};

} // namespace rb
