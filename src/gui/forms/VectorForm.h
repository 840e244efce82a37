#pragma once

#include "gui/forms/FrameZones.h"
#include "gui/forms/UnpaintedWPForm.h"

namespace rb {

class TDIB;

enum TVectorFormStyle : std::uint8_t {
    fsSober, ///< With a faint glow along the top.
    fsFlat,
};

/// The standard frames. The width of the border is in brackets.
enum class TFrameKind : std::uint8_t {
    None,           ///< (0)
    Thin,           ///< (1)
    Medium,         ///< (4)
    Thick,          ///< (7)
    Sizeable,       ///< (6) The kinds above fix the size.
    SizeablePadded, ///< (6) Keeps a border of 4 while it is maximized.
};

/// The colour of a form's background, and its opacity from 0 to 256.
struct TFocusColors {
    TColor Color;
    int Alpha;
};

/// The toolkit's standard form. Its window has no non-client area: the frame is painted inside it, and the form moves
/// and sizes itself under the mouse or a finger. The frame lights up where it is dragged, the background follows the
/// focus, and a light sweeps round the frame when the form is shown. GUI thread only.
class TVectorForm : public TUnpaintedWPForm {
public:
    explicit TVectorForm(TComponent* owner);

    /// Sets the borders, the caption bar's margins and the size limits, at the form's display metrics.
    void ApplyFrameKind(TFrameKind kind);
    /// The area below the caption bar keeps its place.
    void SetWindowBorder(const TRect& border) override;
    /// The whole window.
    TRect GetClientRect() const override;
    TRect GetFrameClientRect() const override;
    void SetMaximized(bool value) override;
    void ChangeScale(int m, int d) override;

    // Dragging. (x, y) is a client point of `control`.

    /// The zone, as in FrameZones.h, under a client point.
    virtual int FrameHitTest(int x, int y) const;
    /// Starts to move or size the form, if the zone and the form's state allow it.
    void StartFrameDrag(TControl& control, TShiftState shift, int x, int y, int zone);
    virtual void DragFrame(TControl& control, TShiftState shift, int x, int y);
    void EndFrameDrag();
    bool IsDraggingFrame() const { return FDragState != DragIdle; }

    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    /// A pan moves or sizes the form; a two-finger tap maximizes it or, with the fingers far apart, closes it.
    void DoGesture(const TGestureEventInfo& info, bool& handled) override;

    // Look

    void Paint() override;
    /// Color, lightened while the form is inactive.
    TColor GetBackColor() const override;
    TFocusColors GetFocusColors() const;
    void InvalidateBorders();
    /// Extends the compositor's glass into a glass form, or withdraws it. `force` overrules an AnimationLevel of 0.
    void UpdateGlassFrame(bool force);
    bool GlassExtended() const { return FGlassExtended; }

    // Each from 0 to 1.
    float BorderAmount() const { return FBorderAmount; } ///< The highlight of the frame.
    float FocusAmount() const { return FFocusAmount; }
    float ShowAmount() const { return FShowAmount; } ///< The progress of the sweep.

    void Activate() override;
    void Deactivate() override;

    TVectorFormStyle Style = fsSober;
    /// The levels by which the background of an inactive form is lightened.
    int FocusDarken = 4;
    /// The margins of the caption bar: X at either side, Y above.
    TPoint CaptionMargins;
    TPoint MaximizedCaptionMargins;
    /// Raised whenever FocusAmount changes.
    TNotifyEvent OnFocusFX;

protected:
    void HandleMessage(TMessage& message) override;
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void FrameChanged() override {}
    void SelectNCBorder(bool framed) override;
    void SaveUncaptionizedSize() override;

    virtual bool WantsGlass() const { return false; }
    /// Tells the caption bar, the children and OnFocusFX of the present FocusAmount.
    void FocusChanged();

private:
    // The values of FDragState, besides the sizing zones.
    static constexpr int DragIdle = -2;
    static constexpr int DragMoving = -1;
    static constexpr int DragPending = 0;

    int CaptionBarOffset() const;
    void ColorChanged();
    void ShowingChanged(TMessage& message);

    bool BeginSizing(TPoint screenPoint, int zone);
    bool BeginMoving(TPoint screenPoint, TShiftState shift);
    void SetDragState(int state);
    void DragMove(TPoint position);
    void DragSize(TPoint edges, TShiftState shift);
    void Pan(const TGestureEventInfo& info);
    bool IsDragSurface(TPoint physicalPoint);

    bool StartAnimation();
    void SetBorderTarget(bool lit);
    void StartShowSweep();
    void Animate();

    int FrameLineWidth() const;
    double GripSize() const;
    void PaintTopGlow(TDIB& dib, const TRect& inner) const;
    void PaintFrame(TDIB& dib, const TRect& inner) const;
    void SetHighlightPaint(TDIB& dib, TColor lit, TColor base) const;
    void PaintSweep(TDIB& dib) const;

    int FDragState = DragIdle;
    /// From the edges that are being dragged to the pointer.
    TPoint FDragOffset;
    /// The zone that is, or was last, sized: where the highlight is.
    int FHotZone = ZoneInside;
    /// Where the content began when the children were last placed.
    TPoint FContentOrigin;
    TColor FHighlightColor = 0;
    TColor FSweepColor = 0;
    float FBorderAmount = 0;
    float FFocusAmount = 0;
    float FShowAmount = 1;
    bool FBorderTarget = false;
    bool FGlassExtended = false;
};

} // namespace rb
