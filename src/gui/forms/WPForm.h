#pragma once

#include "gui/controls/Wallpaper.h"
#include "gui/forms/UnpaintedWPForm.h"

namespace rb {

/// A form that is painted, frame and all, from a nine-slice wallpaper. Without one its frame is a bevel in a black
/// outline. The client area shows the wallpaper only without wpPlainBackground.
class TWPForm : public TUnpaintedWPForm {
public:
    explicit TWPForm(TComponent* owner);

    TDIBmp* Bmp() const { return FTiling.Bitmap; }
    /// The bitmap is not copied, and must outlive its use here. Nothing is repainted.
    void SetBmp(TDIBmp* bitmap) { FTiling.Bitmap = bitmap; }
    /// The margins of the nine slices in the frame.
    const TRect& Border() const { return FTiling.Border; }
    void SetBorder(const TRect& border) { FTiling.SetBorder(border); }

    void SetWindowBorder(const TRect& border) override;
    void Paint() override;

    /// The number of outlines of a frame without a bitmap.
    int BlackLines = 1;

protected:
    void HandleMessage(TMessage& message) override;

private:
    void PaintFrame(HRGN updateRegion);

    TWallpaperTiling FTiling;
};

} // namespace rb
