#pragma once

#include "graphics/frames/BorderStyles.h"
#include "gui/core/QuickWinControl.h"

namespace rb {

/// A windowed control with a border in the shades of the colour behind it. As a paint root it makes the border the
/// frame of its window. Otherwise the window has no frame, and a subclass draws the border in Paint. GUI thread only.
class TQuickBorderedControl : public TExtraQuickCustomControl {
public:
    explicit TQuickBorderedControl(TComponent* owner);

    TQuickBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TQuickBorderStyle style);
    int BevelDepth() const { return FBevelDepth; }
    /// How far the shades are from the colour behind the control, in 256ths of its luminance.
    void SetBevelDepth(int depth);
    const TColorShades& BorderShades() const { return FBorderShades; }

    /// The area inside the border.
    virtual TRect GetContentRect() const { return GetClientRect(); }

protected:
    void HandleMessage(TMessage& message) override;

private:
    bool HandleFrameMessage(TMessage& message);
    void PaintFrame(HRGN updateRegion);

    TQuickBorderStyle FBorderStyle = bsNone;
    int FBevelDepth = 86;
    TColorShades FBorderShades;
};

} // namespace rb
