#pragma once

#include "runtime/Geometry.h"
#include "windowing/Messages.h"

// For controls and forms that give their window a non-client frame of their own.

namespace rb {

/// Answers WM_NCCALCSIZE for a frame of that thickness on each side.
void InsetClientArea(TMessage& message, const TRect& frame);

/// The device context of a whole window, for the time of a WM_NCPAINT, clipped to the part of its frame that is
/// invalid.
class TFrameDC {
public:
    /// `updateRegion` is the message's: in screen coordinates, or null or 1 for all of the frame.
    TFrameDC(HWND window, HRGN updateRegion);
    TFrameDC(const TFrameDC&) = delete;
    TFrameDC& operator=(const TFrameDC&) = delete;
    ~TFrameDC();

    HDC Handle() const { return FDC; }
    bool NeedsPainting() const;
    /// From (0, 0).
    const TRect& WindowRect() const { return FWindowRect; }

private:
    HWND FWindow;
    HDC FDC;
    TRect FWindowRect;
};

} // namespace rb
