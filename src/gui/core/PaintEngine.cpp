#include "gui/core/PaintEngine.h"

#include "gui/core/PaintRoots.h"
#include "gui/core/PaintSurface.h"
#include "runtime/Scope.h"
#include "runtime/WinGeometry.h"
#include "windowing/WinControl.h"

#include <optional>

namespace rb {
namespace {

/// The bitmap in the LParam of WM_PAINT, where 1 means none, as 0 does.
TDIB* BitmapOf(const TMessage& message) {
    return message.LParam == 1 ? nullptr : message.LParamAs<TDIB>();
}

HDC ContextOf(const TMessage& message) {
    return reinterpret_cast<HDC>(message.WParam);
}

void PaintOpaque(TControl& control, TQuickControlCanvasEx& canvas, TPaintKinds kind) {
    if (kind.Has(TPaintKind::Windowed)) {
        PaintQuickWindow(*control.AsWinControl(), canvas.DIB->MemoryDC(), canvas.DIB);
    } else {
        const TScopedValue overlay(canvas.Overlay, kind.Has(TPaintKind::Overlay));
        control.Paint();
    }
}

/// Paints `control`, whose origin and clip the bitmap and its device context already have.
void PaintListedControl(TControl& control, TPaintKinds kind, TDIB& dib) {
    TQuickControlCanvasEx* canvas = QuickCanvasOf(control);
    if (!canvas) {
        control.Perform(WM_PAINT, reinterpret_cast<WPARAM>(dib.MemoryDC()));
        GdiFlush();
        return;
    }
    const TCanvasTarget target(*canvas, &dib, dib.MemoryDC());
    if (canvas->Flags.Has(TQuickFlag::SplitPaint) && !kind.Has(TPaintKind::Windowed))
        PaintSplit(dib, GetDCClipRegion(dib.MemoryDC(), {}, false), [&] { PaintWithAlpha(control, {}); });
    else
        PaintWithAlpha(control, kind);
}

void PaintEntry(const TQuickPaintEntry& entry, TDIB& dib) {
    TControl* control = entry.Control;
    if (!control || control->IsDestroying())
        return;
    const HDC dc = dib.MemoryDC();
    if (entry.Region)
        IntersectClip(dc, entry.Region.get());
    else
        IntersectClip(dc, entry.Bounds);

    const TKeepAlive alive(*control);
    const TBitmapScope scope(dib, entry.Offset);
    if (dib.IntersectClipRect(ClipBoxOf(dc)))
        PaintListedControl(*control, entry.Kind, dib);
}

void PaintFromList(const TQuickPaintList& list, TDIB& dib, const TRect& box) {
    const TSavedClip saved(dib.MemoryDC());
    // By index, because a Paint may do something that has the list rebuilt.
    for (std::size_t index = list.Entries().size(); index-- > 0;) {
        if (index < list.Entries().size() && RectsIntersect(list.Entries()[index].Bounds, box)) {
            PaintEntry(list.Entries()[index], dib);
            saved.Restore();
        }
    }
}

void PaintChildByMessage(TControl& child, HDC dc, TDIB* dib, const TSavedClip& saved) {
    IntersectClip(dc, child.BoundsRect());
    if (RectIsEmpty(ClipBoxOf(dc)))
        return;
    std::optional<TBitmapScope> scope;
    if (dib)
        scope.emplace(*dib, child.BoundsRect().TopLeft());
    else
        saved.MoveOriginTo(child.BoundsRect().TopLeft());
    child.Perform(WM_PAINT, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(dib));
}

void PaintWithoutList(TWinControl& control, HDC dc, TDIB* dib, const TRect& box) {
    const TSavedClip saved(dc);
    std::vector<TComponentRef<TControl>> children;
    for (TControl* child : control.GraphicControls()) {
        const TRect bounds = child->BoundsRect();
        if (!child->Visible() || !RectsIntersect(bounds, box))
            continue;
        children.emplace_back(child);
        // Without a bitmap, a transparent child fetches its background itself.
        if (child->ControlStyle.Has(csOpaque) || (!dib && child->ControlStyle.Has(csQuickTransparent)))
            ExcludeClipRect(dc, bounds.Left, bounds.Top, bounds.Right, bounds.Bottom);
    }
    if (!RectIsEmpty(ClipBoxOf(dc)))
        control.PaintWindow(dc);
    for (TControl* child : children) {
        saved.Restore();
        if (child)
            PaintChildByMessage(*child, dc, dib, saved);
    }
}

void PaintIntoBitmap(TWinControl& control, TQuickControlCanvasEx& canvas, TDIB& dib) {
    const TRect box = dib.GetClipRect();
    const TScopedValue target(canvas.DIB, &dib);
    const TQuickPaintList* list = canvas.ExistingPaintList();
    if (list && !control.ControlState.Has(csPaintCopy))
        PaintFromList(*list, dib, box);
    else
        PaintWithoutList(control, dib.MemoryDC(), &dib, box);
}

bool IsBuffered(const TQuickControlCanvasEx& canvas) {
    return canvas.Flags.Has(TQuickFlag::NoFlicker) || canvas.ExistingPaintList();
}

/// Paints `box`, and of that only `update` when there is such a region, onto a device context.
void PaintOntoContext(TWinControl& control, TQuickControlCanvasEx& canvas, HDC dc, const TRect& box, HRGN update) {
    if (RectIsEmpty(box) || control.IsDestroying())
        return;
    if (!IsBuffered(canvas)) {
        PaintWithoutList(control, dc, nullptr, box);
        return;
    }
    EnsurePaintList(control);
    const TSavedClip targetClip(dc);
    if (const TQuickPaintList* list = canvas.ExistingPaintList(); list && list->BaseClip)
        IntersectClip(dc, list->BaseClip.get());

    const TBackBuffer buffer(box);
    buffer.Paint([&](TDIB& dib) {
        const TSavedClip bufferClip(dib.MemoryDC());
        if (update)
            IntersectClip(dib.MemoryDC(), update);
        PaintIntoBitmap(control, canvas, dib);
    });
    buffer.CopyTo(dc);
}

void PaintInvalidArea(TWinControl& control, TQuickControlCanvasEx& canvas) {
    const HWND window = control.ExistingHandle();
    if (!window)
        return;
    if (&FindPaintRoot(control) != &control) {
        ValidateRect(window, nullptr);
        return;
    }
    PAINTSTRUCT paint{};
    const HDC dc = BeginPaint(window, &paint);
    const TFinally end([&] { EndPaint(window, &paint); });
    // After BeginPaint the context's system region is the update region, within what is visible. Reading it there
    // spares the round trip to the window server that asking the window for its update region costs.
    const TRegionHandle update = IsBuffered(canvas) ? GetDCClipRegion(dc, {}, true) : nullptr;
    PaintOntoContext(control, canvas, dc, FromWin(paint.rcPaint), update.get());
}

/// `dc` is the context whose clip decides how split painting is split; `system` says which of its regions.
void PaintGraphicIntoBitmap(TControl& control, TQuickControlCanvasEx& canvas, TDIB& dib, HDC dc, bool system) {
    const TBitmapScope scope(dib, {});
    if (!dib.IntersectClipRect({0, 0, control.Width(), control.Height()}))
        return;
    const TCanvasTarget target(canvas, &dib, dib.MemoryDC());
    if (canvas.Flags.Has(TQuickFlag::SplitPaint))
        PaintSplit(dib, GetDCClipRegion(dc, {}, system), [&] { control.Paint(); });
    else
        control.Paint();
}

void PaintParentBackground(const TControl& control, TDIB& dib) {
    const TBitmapScope scope(dib, Opposite(control.BoundsRect().TopLeft()));
    control.Parent()->PaintWindow(dib.MemoryDC());
    GdiFlush();
}

} // namespace

void PaintQuickWindow(TWinControl& control, const TMessage& message) {
    PaintQuickWindow(control, ContextOf(message), BitmapOf(message));
}

void PaintQuickWindow(TWinControl& control, HDC dc, TDIB* dib) {
    TQuickControlCanvasEx* canvas = QuickCanvasOf(control);
    if (!canvas)
        return;
    if (!dc) {
        PaintInvalidArea(control, *canvas);
    } else if (!dib) {
        // All of the clip box is copied at the end, so all of it is painted, whatever is invalid in the window.
        PaintOntoContext(control, *canvas, dc, ClipBoxOf(dc), nullptr);
    } else if (!dib->ClipIsEmpty() && !control.IsDestroying()) {
        EnsurePaintList(control);
        PaintIntoBitmap(control, *canvas, *dib);
    }
}

void PaintWithAlpha(TControl& control, TPaintKinds kind) {
    TQuickControlCanvasEx* canvas = QuickCanvasOf(control);
    if (!canvas || !canvas->DIB)
        return;
    if (control.FPaintAlpha >= OpaquePaintAlpha || kind.Has(TPaintKind::OwnSurface)) {
        PaintOpaque(control, *canvas, kind);
    } else if (control.FPaintAlpha > 0) {
        TDIB& picture = *canvas->DIB;
        const TBackBuffer buffer(picture.GetClipRect());
        buffer.CopyFrom(picture);
        buffer.Paint([&](TDIB& dib) {
            const TCanvasTarget target(*canvas, &dib, dib.MemoryDC());
            PaintOpaque(control, *canvas, kind);
        });
        buffer.MixInto(picture, std::clamp(control.FPaintAlpha, 0, OpaquePaintAlpha));
    }
}

void PaintControlToDIB(TControl& control, TDIB& dib, int x, int y) {
    TPoint offset{-x, -y};
    TWinControl* windowed = control.AsWinControl();
    TWinControl* root = windowed ? &FindPaintRoot(*windowed, &offset) : FindPaintRootFromParent(control, &offset);
    if (!root || dib.ClipIsEmpty())
        return;
    const auto paint = [&](TDIB& target) {
        const TBitmapScope scope(target, Opposite(offset));
        PaintQuickWindow(*root, target.MemoryDC(), &target);
    };
    if (dib.MemoryDC()) {
        paint(dib);
    } else {
        const TBackBuffer buffer(dib.GetClipRect());
        buffer.CopyFrom(dib);
        buffer.Paint(paint);
        buffer.MixInto(dib, OpaquePaintAlpha);
    }
}

void PaintQuickGraphic(TControl& control, const TMessage& message) {
    const HDC dc = ContextOf(message);
    TQuickControlCanvasEx* canvas = QuickCanvasOf(control);
    if (!dc || !canvas || control.IsDestroying())
        return;
    if (!canvas->Flags.Has(TQuickFlag::NoFlicker)) {
        const TCanvasTarget target(*canvas, nullptr, dc);
        control.Paint();
    } else if (TDIB* given = BitmapOf(message)) {
        PaintGraphicIntoBitmap(control, *canvas, *given, dc, false);
    } else if (const TRect box = ClippedRect(ClipBoxOf(dc), {0, 0, control.Width(), control.Height()});
               !RectIsEmpty(box)) {
        const TBackBuffer buffer(box);
        buffer.Paint([&](TDIB& dib) {
            if (canvas->Flags.Has(TQuickFlag::Transparent) && control.Parent())
                PaintParentBackground(control, dib);
            PaintGraphicIntoBitmap(control, *canvas, dib, dc, true);
        });
        buffer.CopyTo(dc);
    }
}

} // namespace rb
