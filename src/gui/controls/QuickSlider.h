#pragma once

#include "gui/controls/CustomWheel.h"

namespace rb {

class TDIB;
class TDIBmpList;

using TOnAdjustFilling = TMethod<void(TObject* sender, TColor& color, TColor& pressedColor, const TRect& bar)>;

/// The FillColor of a slider without a fill bar.
constexpr TColor NoFillColor = 0xFFFFFFFF;

/// A fader: a thumb image that moves over the artwork behind it, with Max at the top or at the right.
/// A vertical one may have a fill bar below the thumb, and the bar may glow.
class TQuickSlider : public TCustomWheel {
public:
    explicit TQuickSlider(TComponent* owner);

    /// Drops the BmpList, so set this first.
    void SetOrientation(TTrackBarOrientation orientation);
    TDIBmpList* BmpList() const;
    /// The thumb: frame 0, and frame 1 while it is pressed. The slider does not own the list.
    void SetBmpList(TDIBmpList* list);
    /// Where the thumb is at the present DisplayPos.
    TRect ThumbRect() const;

    /// The opacity of the fill bar and its glow, from 0 to 1.
    float Alpha() const { return FAlpha; }
    void SetAlpha(float alpha);

    void Paint() override;
    /// Also resamples the BmpList to the slider's display metrics.
    void ChangeScale(int m, int d) override;
    /// After a drag the cursor shows up on the thumb.
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

    TColor FillColor = NoFillColor;
    /// What the bar's colour turns into as the effect rises.
    TColor FillPressedColor = NoFillColor;
    /// Left and Right: how far the bar reaches to either side of the middle. Bottom: how far below the track's end.
    TRect FillMargins{0, 1, 1, 2};
    /// The strength of the glow, where 256 is the bar's own colour; 0 for none.
    int BlurAlpha = 0;
    /// The radius of the glow in pixels.
    int BlurAmount = 2;
    /// May change the bar's colours before each painting.
    TOnAdjustFilling OnAdjustFilling;

protected:
    void HandleMessage(TMessage& message) override;
    void SetPressed(bool pressed) override;
    void Redraw() override;

private:
    bool HasFillBar() const { return static_cast<std::int32_t>(FillColor) >= 0; }
    TRect FillBarRect() const;
    void PaintFillBar(TDIB& dib);
    void PaintGlowingBar(TDIB& dib, const TRect& bar, std::uint32_t pixel) const;

    TComponentRef<TDIBmpList> FBmpList;
    int FThumbOffset = 0; ///< Across the track.
    int FTrackLength = 0;
    TRect FShownThumb; ///< What must be repainted when the thumb moves on.
    float FAlpha = 1;
};

} // namespace rb
