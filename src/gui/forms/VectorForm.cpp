// The vector form's frame, glass and messages.

#include "gui/forms/VectorForm.h"

#include "gui/core/AnimTimer.h"
#include "gui/core/ControlTools.h"
#include "gui/core/LookSettings.h"
#include "gui/core/Scrolling.h"
#include "gui/forms/NewCaption.h"
#include "runtime/Scope.h"

namespace rb {
namespace {

/// Lengths in 96-PPI units.
struct TFrameKindRow {
    int Border;
    TPoint CaptionMargins;
    bool Sizeable;
    int MaximizedBorder;
};

/// By TFrameKind.
constexpr TFrameKindRow FrameKinds[] = {
    {0, {0, 0}, false, 0},   {1, {2, 2}, false, 0},  {4, {-2, -2}, false, 0},
    {7, {-5, -4}, false, 0}, {6, {-2, -2}, true, 0}, {6, {-2, -2}, true, 4},
};

/// What keeps the caption bar of a maximized form off the frame line.
constexpr TPoint MaximizedCaptionInset{2, 1};

/// The lowest AnimationLevel with glass, with the sweep of an activated modal form, and with that of every form shown.
constexpr int GlassLevel = 1;
constexpr int ModalSweepLevel = 2;
constexpr int ShowSweepLevel = 3;

/// Switches off press-and-hold, pen feedback, the forcing and switching of the touch UI, and flicks.
constexpr LRESULT TabletStatusOfFrame = 0x198319;

constexpr TRect EvenBorder(int thickness) {
    return {thickness, thickness, thickness, thickness};
}

} // namespace

TVectorForm::TVectorForm(TComponent* owner) : TUnpaintedWPForm(owner) {
    SetQuickFlag(TQuickFlag::SplitPaint, true);
    Touch.SetParentTabletOptions(false);
    Touch.InteractiveGestures = {};
    ColorChanged();
}

void TVectorForm::CreateParams(TCreateParams& params) {
    TUnpaintedWPForm::CreateParams(params);
    params.ClassStyle |= CS_HREDRAW | CS_VREDRAW;
    params.ClassCursor = false;
}

void TVectorForm::CreateWnd() {
    TUnpaintedWPForm::CreateWnd();
    FGlassExtended = false;
    SelectNCBorder(Framed());
}

TRect TVectorForm::GetClientRect() const {
    return ClientRectOf(*this);
}

TRect TVectorForm::GetFrameClientRect() const {
    // During WM_WINDOWPOSCHANGED the window knows its new size before Width and Height do.
    const bool askWindow = HandleAllocated() && !IsIconic(ExistingHandle());
    return InsideBorder(askWindow ? TUnpaintedWPForm::GetClientRect() : GetClientRect(), NCBorder());
}

void TVectorForm::ApplyFrameKind(TFrameKind kind) {
    const TFrameKindRow& row = FrameKinds[static_cast<int>(kind)];
    const auto scaled = [scale = double{Metrics().ScaledF(1)}](int length) { return Round(length * scale); };
    CaptionMargins = {scaled(row.CaptionMargins.X), scaled(row.CaptionMargins.Y)};
    MaximizedBorder = EvenBorder(scaled(row.MaximizedBorder));
    const TPoint inset = Options.Has(wpNoMaximizedBorder) ? TPoint{} : MaximizedCaptionInset;
    MaximizedCaptionMargins = TPoint{scaled(inset.X), scaled(inset.Y)} - MaximizedBorder.TopLeft();
    SetWindowBorder(EvenBorder(scaled(row.Border)));
    if (row.Sizeable)
        ResetMinMax();
    else
        FixMinMaxToClient();
}

/// From the top of the frame-client area to the bottom of the caption bar.
int TVectorForm::CaptionBarOffset() const {
    return CaptionBar ? CaptionBar->Margins().Top + CaptionBar->Height() : 0;
}

void TVectorForm::SetWindowBorder(const TRect& border) {
    const bool autoSize = AutoSize();
    SetAutoSize(false);
    DisableAlign();
    const TFinally done([&] {
        EnableAlign();
        SetAutoSize(autoSize);
    });

    TRect bounds = GetRestoredFrameBounds().Bounds;
    const TSize foldedSize = GetFrameClientRect().Size();
    const bool captionized = Captionized();
    bounds.Top += CaptionBarOffset();
    FWindowBorder = border;
    HandleNeeded();
    SelectNCBorder(Framed());
    if (ControlState.Has(csScaling))
        return;
    bounds.Top -= CaptionBarOffset();
    // A thinner border leaves more room inside the same window, which would pass for an unfolded form.
    if (captionized)
        SetFrameBounds(MaxInt, MaxInt, foldedSize.Width, foldedSize.Height);
    SetRestoredFrameBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    AnchorChildrenInPlace();
}

void TVectorForm::SelectNCBorder(bool framed) {
    TUnpaintedWPForm::SelectNCBorder(framed);
    if (!HandleAllocated())
        return;
    const TRect& border = NCBorder();
    const TPoint margins = IsWindowMaximized() ? MaximizedCaptionMargins : CaptionMargins;
    const TPoint origin{border.Left, border.Top + margins.Y};
    const TPoint shift = origin - std::exchange(FContentOrigin, origin);
    {
        DisableAlign();
        const TFinally realign([this] { EnableAlign(); });
        if (!ControlState.Has(csScaling))
            ScrollChildren(*this, shift.X, shift.Y, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        if (CaptionBar)
            CaptionBar->SetMargins({margins.X, margins.Y, margins.X, 0});
        SetPadding({border.Left, border.Top, border.Right, border.Bottom});
    }
    Invalidate();
    UpdateGlassFrame(false);
}

void TVectorForm::SaveUncaptionizedSize() {
    if (!IsDraggingFrame())
        TUnpaintedWPForm::SaveUncaptionizedSize();
}

void TVectorForm::SetMaximized(bool value) {
    FShowAmount = 1;
    TUnpaintedWPForm::SetMaximized(value);
}

void TVectorForm::ChangeScale(int m, int d) {
    PixelsPerInch = PixelsPerInch * m / d;
    for (TPoint* margins : {&CaptionMargins, &MaximizedCaptionMargins})
        *margins = {margins->X * m / d, margins->Y * m / d};
    TUnpaintedWPForm::ChangeScale(m, d);
}

void TVectorForm::UpdateGlassFrame(bool force) {
    if (!HandleAllocated())
        return;
    GlassFrame.Enabled = WantsGlass() && !IsWindowMaximized() && !Parent() && !Options.Has(wpNoGlass) &&
                         (AnimationLevel >= GlassLevel || force);
    if (GlassFrame.Enabled && !GlassFrame.SheetOfGlass) {
        const TRect& border = NCBorder();
        const int top = CaptionBar ? CaptionBar->BoundsRect().Bottom : border.Top;
        GlassFrame.Margins = {border.Left, top, border.Right, border.Bottom};
    }
    FGlassExtended = ApplyGlassFrame();
}

void TVectorForm::Activate() {
    TUnpaintedWPForm::Activate();
    UpdateGlassFrame(false);
}

void TVectorForm::Deactivate() {
    TUnpaintedWPForm::Deactivate();
    UpdateGlassFrame(false);
}

void TVectorForm::ShowingChanged(TMessage& message) {
    TUnpaintedWPForm::HandleMessage(message);
    if (Showing()) {
        if (AnimationLevel >= ShowSweepLevel && !Options.Has(wpNoBorderAnimOnShow) && !Maximized())
            StartShowSweep();
        StartAnimation();
    } else {
        AnimTimerUnregister(Bind<&TVectorForm::Animate>(this));
        FBorderAmount = 0;
        FFocusAmount = 0;
        FShowAmount = 1;
    }
    FocusChanged();
}

void TVectorForm::HandleMessage(TMessage& message) {
    switch (message.Msg) {
    case WM_NCCALCSIZE:
        message.Result = 0;
        break;
    case WM_NCHITTEST:
        message.Result = HTCLIENT;
        break;
    case WM_NCACTIVATE:
        DefaultHandler(message);
        StartAnimation();
        if (message.WParam && IsModal() && AnimationLevel >= ModalSweepLevel)
            StartShowSweep();
        break;
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(message.LParam) != ExistingHandle())
            EndFrameDrag();
        TUnpaintedWPForm::HandleMessage(message);
        break;
    case WM_TABLET_QUERYSYSTEMGESTURESTATUS:
        if (IsDragSurface(message.Pos()))
            message.Result = TabletStatusOfFrame;
        else
            TUnpaintedWPForm::HandleMessage(message);
        break;
    case CM_MOUSELEAVE:
        // A child without a cursor of its own shows the form's, which must not stay that of an edge.
        if (!IsDraggingFrame())
            SetCursor(crDefault);
        TUnpaintedWPForm::HandleMessage(message);
        break;
    case CM_COLORCHANGED:
        ColorChanged();
        TUnpaintedWPForm::HandleMessage(message);
        break;
    case CM_SHOWINGCHANGED:
        ShowingChanged(message);
        break;
    default:
        TUnpaintedWPForm::HandleMessage(message);
    }
}

} // namespace rb
