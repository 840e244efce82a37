/*
 * Paints a panel and its window frame from one shared tiling, and turns window messages into
 * repaints and events. The tiling points to the owned bitmap and to the panel, and its origin
 * follows the window border, so client area and frame show parts of the same picture. A changed
 * bitmap reports back through its OnChange and invalidates the panel. Size changes are prepared
 * while the old size still holds, so that only the parts that differ are redrawn.
 */
#include "gui/controls/WPControl.h"

#include "foundation/Rects.h"
#include "graphics/bitmap/DIBmp.h"
#include "gui/controls/ChildSnapping.h"
#include "gui/core/WindowFrame.h"

namespace rb {
namespace {

constexpr int FrameBlackLines = 1;

} // namespace

TWPControl::TWPControl(TComponent* owner) : TExtraQuickCustomControl(owner), FWallPaper(std::make_unique<TDIBmp>()) {
    ControlStyle += {csAcceptsControls, csOpaque};
    FWallPaper->OnChange = Bind<&TWPControl::WallPaperChanged>(this);
    // A plain pointer, so the bitmap object must stay the same for the panel's life; SetWallPaper
    // copies into it.
    FTiling.Bitmap = FWallPaper.get();
    FTiling.Owner = this;
    SetParentShowHint(false);
    SetShowHint(true);
}

TWPControl::~TWPControl() = default;

void TWPControl::SetWallPaper(const TDIBmp& bitmap) {
    FWallPaper->Assign(&bitmap);
}

void TWPControl::WallPaperChanged(TObject*) {
    Invalidate();
}

void TWPControl::SetWindowBorder(const TRect& border) {
    FWindowBorder = border;
    // The client area starts inside the frame: with a border of 8 on the left and 30 on top, its
    // first pixel shows the bitmap's pixel 8, 30.
    FTiling.Origin = border.TopLeft();
}

void TWPControl::Paint() {
    if (OnPaint)
        OnPaint(this);
    else if (TDIB* dib = QuickCanvas().DIB)
        DrawWallpaperToDIB(FTiling, *dib, Width(), Height(), FillAlpha);
    else
        DrawWallpaperToDC(FTiling, Canvas()->Handle(), Width(), Height());
}

void TWPControl::ChangeScale(int m, int d) {
    if (m != d) {
        FWallPaper->SetPPI(Metrics().PPI, 0);
        ScaleRectBy(FTiling.Border, m, d);
        // Whole-number division drops the fraction: an origin of 5 scaled by 144 / 96 becomes 7.
        FTiling.Origin = {FTiling.Origin.X * m / d, FTiling.Origin.Y * m / d};
    }
    TExtraQuickCustomControl::ChangeScale(m, d);
}

void TWPControl::CreateParams(TCreateParams& params) {
    TExtraQuickCustomControl::CreateParams(params);
    // With these styles Windows would redraw the whole panel at each new size; PrepareForSize
    // invalidates just the margins instead.
    params.ClassStyle &= ~UINT{CS_HREDRAW | CS_VREDRAW};
}

void TWPControl::PrepareForSize(TSize size) {
    if (Options.Has(wpSnapChildren) && size != BoundsRect().Size())
        SnapChildForms(*this, size);
    // Windows keeps the pixels that stay inside, but the wallpaper's far margins move with the edges.
    if (size.Width != Width() && Border().Right > 0)
        InvalidateRect({std::min(size.Width, Width()) - Border().Right, 0, Width(), Height()});
    if (size.Height != Height() && Border().Bottom > 0)
        InvalidateRect({0, std::min(size.Height, Height()) - Border().Bottom, Width(), Height()});
}

void TWPControl::HandleMessage(TMessage& message) {
    switch (message.Msg) {
    case WM_ERASEBKGND:
        // Claims that the background is erased, since Paint covers it and erasing first would
        // flicker.
        message.Result = 1;
        break;
    case WM_NCCALCSIZE:
        InsetClientArea(message, FWindowBorder);
        break;
    case WM_NCPAINT:
        if (FWindowBorder != TRect{})
            PaintWallpaperFrame(*this, reinterpret_cast<HRGN>(message.WParam), FTiling, FrameBlackLines);
        message.Result = 0;
        break;
    case WM_MOVE:
        TExtraQuickCustomControl::HandleMessage(message);
        OnMove(this);
        break;
    case WM_WINDOWPOSCHANGING:
        TExtraQuickCustomControl::HandleMessage(message);
        // Read after the inherited handling, which may still alter the size. With SWP_NOSIZE, cx
        // and cy mean nothing.
        if (const auto& place = *message.LParamAs<WINDOWPOS>(); !(place.flags & SWP_NOSIZE))
            PrepareForSize({place.cx, place.cy});
        break;
    default:
        TExtraQuickCustomControl::HandleMessage(message);
    }
}

} // namespace rb
