#pragma once

#include "runtime/Handles.h"
#include "runtime/Win32.h"
#include "support/Benchmark.h"

#include <string>

namespace rb {

/// A window that stands in for one of ours, to measure what a bare paint cycle costs on this machine: the floor that
/// the platform puts under every repaint on the screen, whatever our painting code does. Its WM_PAINT calls
/// BeginPaint, copies the pixels of the paint rectangle to the screen from a bitmap of its size in memory, as any
/// repaint must to show them, and calls EndPaint. Its plain ancestors copy those of the original up to the top-level
/// window, each with the same size, position in its parent, window styles and class style, so that the system clips
/// and routes its cycles alike; the copy of the top-level window stands elsewhere on the screen, where it must cover
/// nothing that is measured.
class TPaintFloorWindow {
public:
    /// `shift` is how far the copy of the top-level window stands from the original.
    TPaintFloorWindow(HWND original, POINT shift);
    TPaintFloorWindow(const TPaintFloorWindow&) = delete;
    TPaintFloorWindow& operator=(const TPaintFloorWindow&) = delete;

    /// Null when it could not be created.
    HWND Handle() const { return FWindow; }
    /// Empty when `cycle` brings the window a WM_PAINT; otherwise why timing it would measure no floor.
    std::string WhyNotMeasurable(const TWork& cycle) const;

    /// What its WM_PAINT copies from, and how often it came.
    struct TPainting {
        HDC Pixels = nullptr;
        int Paints = 0;
    };

private:
    // In this order, the windows go before what they paint, and the bitmap after the context that holds it.
    TBitmapHandle FPixels;
    TMemoryDC FPixelsDC;
    TPainting FPainting;
    std::string FFailure;
    TWindowHandle FTopLevel;
    HWND FWindow = nullptr;
};

/// A copy of the part of `window` that `invalidate` makes invalid, which it then repaints.
TRegionHandle InvalidAreaAfter(HWND window, const TWork& invalidate);

} // namespace rb
