#pragma once

#include "gui/controls/ChildSnapping.h"
#include "gui/core/ControlMetrics.h"
#include "gui/core/QuickCanvas.h"
#include "windowing/Form.h"

namespace rb {

class TNewCaption;

/// In 96-PPI units: the maximum width and height of a form that has no limit of its own.
constexpr int UnlimitedFormSize = 8192;

/// Where a form stands when it is neither maximized nor captionized.
struct TRestoredFrameBounds {
    TRect Bounds;
    TWindowState State = wsNormal; ///< wsMaximized or wsNormal.
};

/// The toolkit's form without a system frame. It draws nothing, but has the logic of the frame that its descendants
/// paint: a border, size limits and steps, snapping, collapsing to the caption bar, maximizing, staying within reach.
/// It is a paint root, and freeing it removes its frame callbacks. GUI thread only.
///
/// The frame-client area is the window less NCBorder. All limits and sizes below are those of this area.
class TCustomWPForm : public TCustomForm, public IQuickControl, public ISnappingForm {
public:
    explicit TCustomWPForm(TComponent* owner);
    ~TCustomWPForm() override;

    // Painting

    TQuickFlags QuickFlags() const final { return FQuickFlags; }
    void SetQuickFlags(TQuickFlags flags) override;
    /// Paint draws into its DIB, which may be null.
    TQuickControlCanvasEx& QuickCanvas() const { return static_cast<TQuickControlCanvasEx&>(*Canvas()); }
    const TDispMetrics& Metrics() const { return GetControlMetrics(*this); }
    /// These leave out what the form's children hide.
    void InvalidateFrame();
    void InvalidateRect(TRect rect);

    // The frame. Each rectangle here holds a thickness for each side.

    const TRect& WindowBorder() const { return FWindowBorder; }
    /// The window grows or shrinks round its frame-client area.
    virtual void SetWindowBorder(const TRect& border);
    /// The frame in effect: WindowBorder or, while the form is maximized or minimized, MaximizedBorder.
    const TRect& NCBorder() const { return FNCBorder; }
    bool Framed() const { return FFramed; }
    /// Whether there is a frame by which the user can size the form now.
    bool HasSizingFrame() const;

    TRect GetClientRect() const override;
    /// In client coordinates.
    virtual TRect GetFrameClientRect() const;
    /// In the coordinates of the parent, or of the screen.
    TRect GetFrameBounds() const;
    /// MaxInt for `left` or `top` keeps the present one.
    void SetFrameBounds(int left, int top, int width, int height);
    TRestoredFrameBounds GetRestoredFrameBounds() const;
    void SetRestoredFrameBounds(int left, int top, int width, int height);

    // Size limits

    /// The minimum width and height in Left and Top, the maximum ones in Right and Bottom.
    const TRect& MinMax() const { return FMinMax; }
    /// Limits the maximum to the scaled UnlimitedFormSize, and makes the minimum the CaptionSize.
    void SetMinMax(const TRect& limits);
    /// Only stores.
    void SetDirectMinMax(const TRect& limits) { FMinMax = limits; }
    void ResetMinMax();
    void FixMinMaxToClient();
    bool IsSizeable() const;
    /// The form has no maximum size of its own, so the user may maximize it.
    bool CanMaximize() const;
    /// The nearest size that the limits and steps allow, rounding down.
    int ConstrainClientWidth(int width) const;
    int ConstrainClientHeight(int height) const;

    // Window states

    /// Collapsed to CaptionSize, which must be lower than the minimum height.
    bool Captionized() const;
    void SetCaptionized(bool value) { SetCaptionizedEx(value, false); }
    /// The right edge stays in place with `keepRight`, else the left one.
    virtual void SetCaptionizedEx(bool value, bool keepRight);
    bool Maximized() const { return WindowState() == wsMaximized; }
    virtual void SetMaximized(bool value);
    /// Shows the form, now and in future, without activating it.
    void ShowNoActivate();

    // Moving and sizing

    /// Keeps enough of a window with these bounds inside the parent, or the desktop, to drag it by.
    virtual void ConstrainPosition(int& left, int& top, int width, int height) const;
    /// Applies snapping to the window bounds that a move proposes (`edge` 0), and also the limits and steps to those
    /// of a sizing (WMSZ_LEFT to WMSZ_BOTTOMRIGHT). Forms snap with ScreenSnap, unless Alt is held.
    void SnapFrameRect(int edge, TRect& rect);
    TPoint SnapPosition(TPoint topLeft);
    void ChangeScale(int m, int d) override;

    // Focus and input

    /// Makes this the CurrentToolkitForm, if it can be.
    virtual void MakeCurrent();
    /// For a visible form inside another control: takes the focus, unless the form has NoAutoFocus.
    virtual void FocusSelf();
    /// For a form inside another control: gives the focus to the topmost visible sibling.
    void FocusSibling();
    void MouseWheelHandler(TMessage& message) override;

    bool FollowsPanel() const final;
    bool CanBeStretched() const final;
    TWPControlOptions SnapOptions() const final { return Options; }
    void SnapSizing(int edge, TRect& bounds) final { SnapFrameRect(edge, bounds); }
    TSize ConstrainWindowSize(TSize size) const final;

    TWPControlOptions Options{wpPlainBackground, wpMovable};
    TRect MaximizedBorder;
    /// The steps in which the size goes up from the minimum.
    TPoint SizingSnap{1, 1};
    TSize CaptionSize;
    /// The size to return to from the captionized state.
    TSize UncaptionizedSize;
    /// Set and cleared by the bar itself.
    TNewCaption* CaptionBar = nullptr;

protected:
    void BeforeDestruction() override;
    void HandleMessage(TMessage& message) override;
    void CreateWnd() override;
    void AlignControls(TControl* changed, TRect& rect) override;
    void SetZOrder(bool topMost) override;
    void SetZOrderPosition(int position) override;
    bool CanResize(int& newWidth, int& newHeight) override;

    /// Has Windows work out the client area again.
    virtual void FrameChanged();
    virtual void SelectNCBorder(bool framed);
    virtual void UpdateWindowStyles();
    virtual bool IsHitTestable() const { return HasQuickFlag(TQuickFlag::Solid); }
    virtual bool CanBeCurrent() const { return Visible(); }
    virtual void SaveUncaptionizedSize();

    bool HasSizeableWidth() const { return FMinMax.Left != FMinMax.Right; }
    bool HasSizeableHeight() const { return FMinMax.Top != FMinMax.Bottom; }
    /// What NCBorder adds to the width and to the height.
    TSize BorderSize() const { return {FNCBorder.Left + FNCBorder.Right, FNCBorder.Top + FNCBorder.Bottom}; }
    /// What Windows says, which is ahead of WindowState while the state is changing.
    bool IsWindowMaximized() const { return HandleAllocated() && IsZoomed(ExistingHandle()); }
    /// After a change of size that the children are not to follow: their anchors keep them where they are now.
    void AnchorChildrenInPlace();

    TRect FWindowBorder;
    /// The next WM_NCPAINT should redraw the whole window first.
    bool FNeedsFrameRedraw = false;
    bool FShowNoActivate = false;

private:
    void ShowingChanged(TMessage& message);
    void ChildChanged(TMessage& message);
    void SetCursorMessage(TMessage& message);
    LRESULT TouchHitTest(const TMessage& message) const;

    bool InsetsClientArea() const;
    WINDOWPLACEMENT Placement() const;
    LRESULT HitTestBorder(TPoint screenPoint) const;
    void PositionChanging(TMessage& message);
    TRect MaximizedBounds(const TRect& requested) const;
    void Sizing(TMessage& message);
    void FillMinMaxInfo(MINMAXINFO& info) const;
    void ReleaseFrozenParent();

    TRect SnappedToSurroundings(const TRect& moving) const;
    void RoundToSizeSteps(int edge, TRect& rect) const;

    TQuickFlags FQuickFlags{TQuickFlag::Solid};
    TRect FNCBorder;
    TRect FMinMax{0, 0, UnlimitedFormSize, UnlimitedFormSize};
    bool FFramed = true;
    bool FFrozeParent = false;
};

/// Deactivates every active toolkit form among the children of `parent`, other than `except`.
void DeactivateSiblings(TWinControl& parent, const TCustomWPForm* except);

/// The visible toolkit form that was last deactivated or made current, or null.
TCustomWPForm* CurrentToolkitForm();
void SetCurrentToolkitForm(TCustomWPForm* form);

/// Notes the work areas of the monitors, within which forms are kept, and has the active window own modal forms.
void InitWPForms();

} // namespace rb
