/*
 * Paints a control into a temporary picture, then copies that into the host's 24-bit pixels, cut
 * to the smaller of the two sizes.
 */
#include "instrument/EditorBitmap.h"

#include "graphics/bitmap/DIB.h"
#include "graphics/bitmap/TempDIBs.h"
#include "gui/core/PaintEngine.h"
#include "gui/core/QuickWinControl.h"

namespace rb {
namespace {

// Searches direct children only; without a match the control itself is painted.
TControl& ControlToPaint(TControl& control) {
    if (!dynamic_cast<TQuickWinControl*>(&control) && control.AsWinControl()) {
        for (TWinControl* child : control.AsWinControl()->WinControls()) {
            if (dynamic_cast<TQuickWinControl*>(child))
                return *child;
        }
    }
    return control;
}

} // namespace

void RenderEditorToHostBitmap(TControl* control, TTessaPlugBitmap& bitmap) {
    if (!control)
        return;
    TControl& panel = ControlToPaint(*control);
    const int width = std::min<int>(panel.Width(), bitmap.AvailableWidth);
    const int height = std::min<int>(panel.Height(), bitmap.AvailableHeight);
    // On this return the used size stays as it was.
    if (width <= 0 || height <= 0 || !bitmap.Pixels)
        return;
    bitmap.UsedWidth = width;
    bitmap.UsedHeight = height;

    const TTempDIB picture(GetTempDIB(width, height, false));
    PaintControlToDIB(panel, *picture, 0, 0);

    // Rows are unpadded and run bottom-up: at 5 by 4 pixels a row takes 15 bytes, and the top row
    // starts at byte 45.
    const std::int64_t rowSize = std::int64_t{3} * width;
    const auto hostPixels = TDIB::CreateOnBuffer(bitmap.Pixels + (height - 1) * rowSize, width, height, -rowSize, 24);
    picture->CopyRectTo(*hostPixels, 0, 0, {0, 0, width, height});
}

} // namespace rb
