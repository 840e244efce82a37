/*
 * Gives a control a border outside its client area: WM_NCCALCSIZE sets its thickness aside and
 * WM_NCPAINT draws it, in shades derived from the parent's background. A control painted by its
 * root leaves these messages to its base class.
 */
#include "gui/controls/QuickBorderedControl.h"

#include "graphics/frames/QuickBorders.h"
#include "gui/core/ControlTools.h"
#include "gui/core/PaintRoots.h"
#include "gui/core/WindowFrame.h"
#include "runtime/Scope.h"
#include "windowing/drawing/Colors.h"

namespace rb {

TQuickBorderedControl::TQuickBorderedControl(TComponent* owner) : TExtraQuickCustomControl(owner) {
    SetBevelDepth(FBevelDepth);
}

void TQuickBorderedControl::SetBorderStyle(TQuickBorderStyle style) {
    if (std::exchange(FBorderStyle, style) == style)
        return;
    // The thickness is part of the window's frame, so a new style needs the client area measured
    // again; a control painted by its root has only to be redrawn.
    if (IsPaintedByRoot(*this))
        Invalidate();
    else
        RecreateWnd();
}

void TQuickBorderedControl::SetBevelDepth(int depth) {
    FBevelDepth = depth;
    const TColor behind = ParentBackColor(*this);
    // NoBackColor is a marker, not a colour, and is passed on unconverted.
    SetColorShades(FBorderShades, behind == NoBackColor ? behind : ColorToRGB(behind), depth);
    Invalidate();
}

void TQuickBorderedControl::HandleMessage(TMessage& message) {
    if (!IsPaintedByRoot(*this) && HandleFrameMessage(message))
        return;
    TExtraQuickCustomControl::HandleMessage(message);
    if (message.Msg == CM_PARENTCOLORCHANGED)
        SetBevelDepth(FBevelDepth);
}

bool TQuickBorderedControl::HandleFrameMessage(TMessage& message) {
    switch (message.Msg) {
    case WM_NCCALCSIZE: {
        const int thickness = BorderThicknessOf(FBorderStyle);
        InsetClientArea(message, {thickness, thickness, thickness, thickness});
        return true;
    }
    case WM_NCHITTEST:
        // The border counts as client area too, so the mouse over it reaches the control's
        // ordinary handlers.
        message.Result = HTCLIENT;
        return true;
    case WM_NCPAINT:
        if (FBorderStyle != bsNone)
            PaintFrame(reinterpret_cast<HRGN>(message.WParam));
        return true;
    default:
        return false;
    }
}

void TQuickBorderedControl::PaintFrame(HRGN updateRegion) {
    const TFrameDC frame(ExistingHandle(), updateRegion);
    if (!frame.NeedsPainting())
        return;
    Canvas()->SetHandle(frame.Handle());
    // Declared after `frame`, so it runs first and the canvas lets go of the handle before the
    // frame's destructor, even after an exception.
    const TFinally giveBack([this] { Canvas()->SetHandle(nullptr); });
    PaintQuickBorderCanvas(FBorderStyle, *Canvas(), frame.WindowRect(), FBorderShades);
}

} // namespace rb
