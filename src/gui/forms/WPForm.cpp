/*
 * Paints a form's client area in Paint() and its frame in PaintFrame(), which WM_NCPAINT reaches
 * through HandleMessage(). Both draw from the one FTiling, whose origin SetWindowBorder() sets to
 * the top left of the window's border.
 */
#include "gui/forms/WPForm.h"

#include "gui/core/Regions.h"
#include "gui/forms/NewCaption.h"
#include "runtime/Scope.h"
#include "runtime/WinGeometry.h"

namespace rb {

TWPForm::TWPForm(TComponent* owner) : TUnpaintedWPForm(owner) {
    FTiling.Owner = this;
}

void TWPForm::SetWindowBorder(const TRect& border) {
    FTiling.Origin = border.TopLeft();
    TUnpaintedWPForm::SetWindowBorder(border);
}

void TWPForm::Paint() {
    const HDC dc = Canvas()->Handle();
    const TRect clip = ClipBoxOf(dc);
    if (RectIsEmpty(clip))
        return;
    if (Options.Has(wpPlainBackground)) {
        FillRect(dc, AsWin(clip), BrushHandle());
    } else {
        // The client area is drawn with the window's own border as margins. The scope puts the
        // frame's margins back, which PaintFrame() needs.
        const TScopedValue margins(FTiling.Border, NCBorder());
        DrawWallpaperToDC(FTiling, dc, Width(), Height());
    }
    // The handler may draw into the pixels that GDI has yet to write.
    GdiFlush();
    OnPaint(this);
}

void TWPForm::PaintFrame(HRGN updateRegion) {
    // The flag is cleared first, because RDW_UPDATENOW sends WM_NCPAINT from within this call and
    // would otherwise lead back here without end.
    if (std::exchange(FNeedsFrameRedraw, false))
        RedrawWindow(Handle(), nullptr, nullptr, RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_INVALIDATE);
    // A frame without a bitmap takes the colour of the caption bar, which it surrounds.
    const std::optional<TColor> bevel = CaptionBar ? std::optional(CaptionBar->ActiveColor()) : std::nullopt;
    PaintWallpaperFrame(*this, updateRegion, FTiling, BlackLines, bevel);
}

void TWPForm::HandleMessage(TMessage& message) {
    switch (message.Msg) {
    case WM_NCACTIVATE:
        DefaultHandler(message);
        if (CaptionBar)
            CaptionBar->SetActiveAmount(message.WParam ? 1 : 0);
        break;
    case WM_NCPAINT:
        PaintFrame(reinterpret_cast<HRGN>(message.WParam));
        message.Result = 0;
        break;
    default:
        TUnpaintedWPForm::HandleMessage(message);
    }
}

} // namespace rb
