#pragma once

#include "gui/core/DimLevel.h"
#include "gui/core/QuickControl.h"

namespace rb {

/// The base of the toolkit's controls that have no window. It starts opaque, solid and a touch target.
///
/// A subclass draws into `QuickCanvas().DIB` in Paint, and must cover all of its area unless it is Transparent.
class TQuickGraphicControl : public TQuickControl<TControl> {
public:
    explicit TQuickGraphicControl(TComponent* owner);

    TQuickControlCanvasEx& QuickCanvas() const { return static_cast<TQuickControlCanvasEx&>(*Canvas()); }
    void Paint() override {}
    void Invalidate() override { InvalidateRect(WholeRange); }
    /// Only the part of `rect` that other controls do not hide gets repainted.
    void InvalidateRect(TRect rect);

    /// A control that is not solid lets the mouse through, and raises no mouse events.
    void SetSolid(bool on);
    bool PreciseHitTest() const { return HasQuickFlag(TQuickFlag::PreciseHitTest); }
    void SetPreciseHitTest(bool on) { SetQuickFlag(TQuickFlag::PreciseHitTest, on); }
    bool HotMargins() const { return HasQuickFlag(TQuickFlag::HotMargins); }
    void SetHotMargins(bool on);

    /// Fades the control, through frames when it is showing.
    bool ShowDisabled() const { return FDimLevel.IsOn(); }
    void SetShowDisabled(bool on);
    float DimLevel() const { return FDimLevel.Amount(); }

    /// The client rectangle is the paint rectangle, which may reach beyond the bounds.
    TRect GetClientRect() const override { return PaintRect; }
    void SetBounds(int left, int top, int width, int height) override;
    void RequestAlign() override;
    void ChangeScale(int m, int d) override;
    /// Works out PaintRect again: the bounds, widened by the margins with HotMargins.
    virtual void UpdatePaintRect();

    TRect PaintRect;

protected:
    void HandleMessage(TMessage& message) override;
    void InvalidateControl() override;
    void SetZOrderPosition(int position) override;
    /// One frame of the disabled look.
    virtual void AnimateShowDisabled();

private:
    void ShowNewCursor();

    TDimLevel FDimLevel;
};

/// The last such control that got a right-button press; only it opens a context menu.
TControl* RightClickControl();

} // namespace rb
