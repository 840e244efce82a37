/*
 * Draws a knob as a single soft-edged needle whose angle follows DisplayPos, on a transparent
 * control. The setters and a change of the pressed state only invalidate; Paint then picks the
 * colour and works out the line from the present size.
 */
#include "gui/controls/LineWheel.h"

#include "graphics/bitmap/DIB.h"
#include "graphics/paint/Lines.h"
#include "graphics/paint/OpaquePixel.h"

#include <cmath>
#include <numbers>

namespace rb {
namespace {

// Anticlockwise from the right.
constexpr double AngleOfMin = std::numbers::pi * 5 / 4;
constexpr double Sweep = std::numbers::pi * 3 / 2;

/// Without the one pixel over which its edge fades.
constexpr float NeedleHalfWidth = 0.6f;
/// The tip's round cap stays inside the rim.
constexpr std::uint32_t NeedleEnds = LineEndFlags(128, 255);

} // namespace

TLineWheel::TLineWheel(TComponent* owner) : TCustomWheel(owner) {
    SetTransparent(true);
}

void TLineWheel::SetLineColor(TColor color) {
    FLineColor = color;
    Invalidate();
}

void TLineWheel::SetLinePressedColor(TColor color) {
    FLinePressedColor = color;
    Invalidate();
}

void TLineWheel::SetPressed(bool pressed) {
    // Compared before the base class takes over the new state, after which the two could no longer
    // differ.
    if (pressed != Pressed())
        Invalidate();
    TCustomWheel::SetPressed(pressed);
}

void TLineWheel::Paint() {
    TDIB* dib = QuickCanvas().DIB;
    if (!dib)
        return;
    TColor color = Pressed() ? FLinePressedColor : FLineColor;
    // The handler gets a local copy, so its change lasts for this painting alone.
    OnAdjustColor(this, color);

    // Position 0 gives 225 degrees, 0.5 gives 90, straight up, and 1 gives -45. The sine is
    // negated below because y grows downwards.
    const double angle = AngleOfMin - DisplayPos() * Sweep;
    const TPointF centre{static_cast<float>(Width() - 1) / 2, static_cast<float>(Height() - 1) / 2};
    const TPointF needle{static_cast<float>(std::cos(angle) * (centre.X + 1)),
                         static_cast<float>(-std::sin(angle) * (centre.Y + 1))};
    dib->DrawSubpixelLine(centre.X + needle.X * StartOffset, centre.Y + needle.Y * StartOffset, centre.X + needle.X,
                          centre.Y + needle.Y, Metrics().ScaledF(NeedleHalfWidth) + 1, OpaquePixelOf(color), NeedleEnds,
                          1);
}

} // namespace rb
