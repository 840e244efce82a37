#pragma once

#include "graphics/bitmap/DIB.h"
#include "gui/core/PaintEngine.h"
#include "gui/core/PaintRoots.h"
#include "support/MessagePump.h"
#include "windowing/WinControl.h"

// Pictures of toolkit controls, for programs with the gui layer.

namespace rb {

using TPicturePtr = std::unique_ptr<TDIB>;

/// What a picture shows where nothing was painted.
constexpr TColor Unpainted = 0xFE01FE;

inline TPicturePtr BlankPicture(int width, int height) {
    auto picture = TDIB::CreateSize(width, height, 32, false);
    for (int y = 0; y < picture->Height(); ++y)
        std::fill_n(reinterpret_cast<TPixel*>(picture->ScanLine(y)), picture->Width(), SwapRedBlue(Unpainted));
    return picture;
}

/// The control's bounds as its root paints them from scratch, with whatever lies beneath and above it.
inline TPicturePtr Render(TControl& control) {
    TPicturePtr picture = BlankPicture(control.Width(), control.Height());
    PaintControlToDIB(control, *picture, 0, 0);
    return picture;
}

/// What the window really shows, non-client frame included, once everything pending is painted.
inline TPicturePtr Screenshot(TWinControl& control) {
    PumpMessages();
    TPicturePtr picture = BlankPicture(control.Width(), control.Height());
    const HDC dc = GetDCEx(control.Handle(), nullptr, DCX_CACHE | DCX_WINDOW);
    BitBlt(picture->MemoryDC(), 0, 0, control.Width(), control.Height(), dc, 0, 0, SRCCOPY);
    ReleaseDC(control.Handle(), dc);
    GdiFlush();
    return picture;
}

/// Without alpha.
inline TColor ColorAt(const TDIB& picture, int x, int y) {
    return SwapRedBlue(picture.GetPixel(x, y)) & ColorRgbMask;
}

/// The rectangle round the pixels whose colours differ in two pictures of one size; all zeros when none do.
inline TRect DifferenceOf(const TDIB& a, const TDIB& b) {
    std::optional<TRect> box;
    for (int y = 0; y < a.Height(); ++y) {
        const auto* rowA = reinterpret_cast<const TPixel*>(a.ScanLine(y));
        const auto* rowB = reinterpret_cast<const TPixel*>(b.ScanLine(y));
        for (int x = 0, width = a.Width(); x < width; ++x) {
            if (((rowA[x] ^ rowB[x]) & ColorRgbMask) == 0)
                continue;
            const TRect soFar = box.value_or(TRect::FromBounds(x, y, 1, 1));
            box = {std::min(soFar.Left, x), soFar.Top, std::max(soFar.Right, x + 1), y + 1};
        }
    }
    return box.value_or(TRect{});
}

/// Where the window, having been repainted only in part, differs from a full repaint. Expect `TRect{}`.
inline TRect StaleArea(TWinControl& control) {
    const TPicturePtr shown = Screenshot(control);
    return DifferenceOf(*shown, *Render(control));
}

/// The rectangle round what waits to be repainted in the window of the control's root; all zeros when nothing does.
inline TRect InvalidArea(TControl& control) {
    const TRegionHandle region = UpdateRegionOf(FindPaintRoot(control).AsWinControl()->Handle());
    return region ? RegionBounds(region.get()) : TRect{};
}

} // namespace rb
