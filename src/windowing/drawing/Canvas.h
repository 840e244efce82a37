#pragma once

#include "runtime/Geometry.h"
#include "windowing/drawing/Brush.h"
#include "windowing/drawing/Font.h"

#include <memory>

namespace rb {

class TGraphic;

/// Draws on a device context that someone else owns, with a font, a pen and a brush that are made on first use.
/// A tool is selected into the context only during the call that needs it, so the context can be handed on or
/// taken away at any time. GUI thread only.
class TCanvas : public TPersistent {
public:
    /// Fires before every drawing call and before the handle is given out. The handler may set another handle.
    TNotifyEvent OnChanging;
    /// The raster operation with which graphics are drawn.
    DWORD CopyMode = SRCCOPY;

    /// Raises EInvalidOperation when the canvas has no device context and CreateHandle finds none.
    HDC Handle();
    void SetHandle(HDC dc) { FHandle = dc; }
    bool HandleAllocated() const { return FHandle != nullptr; }

    TFont& Font();
    TPen& Pen();
    TBrush& Brush();
    /// Frees the three tools. The next use makes new ones, with their initial settings.
    void FreeUnusedResources();

    /// The bounds of the area that can be drawn on.
    TRect ClipRect();
    TColor GetPixel(int x, int y);
    void SetPixel(int x, int y, TColor color);

    /// With the brush; the frame is one pixel wide and lies inside the rectangle.
    void FillRect(const TRect& rect);
    void FrameRect(const TRect& rect);
    /// With the pen; the end point is not drawn.
    void Line(TPoint from, TPoint to);
    /// With the font, leaving the background as it is.
    void TextOut(int x, int y, std::wstring_view text);
    TSize TextExtent(std::wstring_view text);
    /// At the graphic's own size; nothing for an empty one.
    void Draw(int x, int y, const TGraphic& graphic);

protected:
    /// Called when a device context is needed and there is none: an override obtains one and calls SetHandle.
    virtual void CreateHandle() {}

private:
    HDC FHandle = nullptr;
    std::unique_ptr<TFont> FFont;
    std::unique_ptr<TPen> FPen;
    std::unique_ptr<TBrush> FBrush;
};

} // namespace rb
