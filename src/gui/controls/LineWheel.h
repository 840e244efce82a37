#pragma once

#include "gui/controls/CustomWheel.h"

namespace rb {

using TOnAdjustColor = TMethod<void(TObject* sender, TColor& color)>;

/// A knob of which only the needle is drawn; its body is part of the artwork behind it. The needle sweeps 270 degrees
/// clockwise, from the lower left to the lower right.
class TLineWheel : public TCustomWheel {
public:
    explicit TLineWheel(TComponent* owner);

    TColor LineColor() const { return FLineColor; }
    void SetLineColor(TColor color);
    TColor LinePressedColor() const { return FLinePressedColor; }
    void SetLinePressedColor(TColor color);

    void Paint() override;

    /// Where the needle starts, as a fraction of the way from the centre to the rim.
    float StartOffset = 0;
    /// Only stored: the needle's width follows the display metrics.
    int LineThickness = 2;
    /// May change the needle's colour before each painting.
    TOnAdjustColor OnAdjustColor;

protected:
    void SetPressed(bool pressed) override;

private:
    TColor FLineColor = 0;
    TColor FLinePressedColor = 0;
};

} // namespace rb
