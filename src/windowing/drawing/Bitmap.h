#pragma once

#include "runtime/Handles.h"
#include "windowing/drawing/Graphic.h"

namespace rb {

/// Owns a GDI bitmap of any kind, and its palette: the form in which images come from other Windows code and
/// through the clipboard's CF_BITMAP.
class TBitmap : public TGraphic {
public:
    HBITMAP Handle() const { return FHandle.get(); }
    /// The bitmap must not be selected into a device context.
    void SetHandle(TBitmapHandle handle, TPaletteHandle palette = {});
    /// The palette given with the handle, or else one made from the colour table of an indexed DIB section.
    HPALETTE GetPalette() const override { return FPalette.get(); }

    /// Null empties the bitmap; from a TClipboard it takes the CF_BITMAP.
    void Assign(const TPersistent* source) override;
    void Draw(TCanvas& canvas, const TRect& rect) const override;
    void LoadFromClipboardFormat(UINT format, HANDLE data) override;
    TClipboardData SaveToClipboardFormat() const override;

protected:
    bool GetEmpty() const override { return !FHandle; }
    int GetWidth() const override { return FSize.Width; }
    int GetHeight() const override { return FSize.Height; }

private:
    TBitmapHandle FHandle;
    TPaletteHandle FPalette;
    TSize FSize;
};

} // namespace rb
