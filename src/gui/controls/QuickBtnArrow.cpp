// The button's drop arrow, and how it shares the room with the caption.

#include "foundation/Numbers.h"
#include "graphics/bitmap/DIB.h"
#include "graphics/frames/Arrows.h"
#include "graphics/paint/FloatDiffers.h"
#include "graphics/text/QuickFont.h"
#include "gui/controls/QuickBtn.h"
#include "gui/core/LookSettings.h"

#include <cmath>

namespace rb {
namespace {

constexpr float QuarterTurn = std::numbers::pi_v<float> / 2;

// Lengths at 96 PPI.
constexpr float LargestVectorArrow = 9;
constexpr float LargeLegacyArrow = 8;
constexpr float SmallLegacyArrow = 6;
constexpr float RoomForLargeLegacyArrow = 16;
constexpr float LegacyArrowGap = 4;
constexpr float BounceReach = 3.3f;

constexpr float VectorSnapBias = 0.09f;
constexpr float NarrowingAtFullFX = 0.1f;
constexpr int RestingAlpha = 112;
constexpr int AlphaAddedAtFullFX = 132;

/// A half goes down.
int RoundLow(double value) {
    // The tolerance takes a tie just below the half, so 4.5 gives 4 however Round settles halves.
    // A value that float error left a hair above the half goes down too.
    return Round(value - CoordinateTolerance);
}

} // namespace

// The arrow of a single paint: DropArrowFor fills it in, CenterBesideCaption moves it when there
// is a caption, and DrawDropArrow draws it.
struct TCustomQuickBtn::TDropArrow {
    float Size = 0;
    int Gap = 0;
    float Angle = 0;
    /// How far past a pixel boundary the base is put, as a share of the size.
    float SnapBias = 0;
    /// The effect level that decides the opacity.
    int Level = 0;
    double X = 0;
    double Y = 0;

    // A size of 9 gives 5, so the arrow is never given less than half its size.
    int HalfSize() const { return Round((Size + 1) * 0.5); }

    /// The centre, moved along the arrow's direction so that the base is sharp.
    TPointF SnappedCenter() const {
        // The base lies a quarter of the size behind the centre. With size 8, no bias and a centre
        // of 10, it falls on 8.5, is rounded to 8, and the correction is -0.5.
        const double bias = Size * SnapBias;
        const auto correction = [&](double center) {
            const double base = center + bias - Size * 0.25 + 0.5;
            return bias + RoundLow(base) - base;
        };
        // Sine and cosine share the correction between the axes. A legacy arrow, at three quarter
        // turns, moves in Y alone; one that is turning shifts smoothly from one axis to the other.
        const TSinCos direction = SinCosF(Angle + QuarterTurn);
        return {static_cast<float>(X + direction.Sine * correction(X)),
                static_cast<float>(Y + direction.Cosine * correction(Y))};
    }
};

void TCustomQuickBtn::PaintCaptionAndArrow(TDIB& dib, const TTextBox& content, const TRect& glyph) {
    const TColor color = CaptionColor();
    // A disabled button shows no arrow, so its caption gets the whole room.
    if (!FOptions.Has(tbDownArrow) || !Enabled()) {
        if (!Caption().empty())
            DrawCaption(dib, content, glyph, color);
        return;
    }

    // The order matters: the arrow's size limits the caption's room, and the right edge of the
    // drawn text then decides whether the arrow fits.
    TDropArrow arrow = DropArrowFor(content);
    double captionRight = 0;
    if (!Caption().empty()) {
        captionRight = DrawCaption(dib, RoomBesideArrow(content, arrow), glyph, color).Right;
        CenterBesideCaption(arrow, content);
    } else if (HasVectorStyle()) {
        // An arrow without a caption is drawn at its strongest even at rest.
        arrow.Level = FullFXLevel;
    }
    // At rest the arrow gives way to a long caption.
    const bool hasRoom =
        content.Right - arrow.Size > captionRight || (FTextAlign == ttaBitmapTop && !Caption().empty());
    // With a right edge of 100 and an arrow of 10, a caption ending at 89 leaves room and one
    // ending at 90 does not. Once the effect has begun, the arrow is drawn regardless.
    if (hasRoom || FFXLevel > 0)
        DrawDropArrow(dib, arrow, color);
}

TCustomQuickBtn::TDropArrow TCustomQuickBtn::DropArrowFor(const TTextBox& content) {
    const TDispMetrics& metrics = Metrics();
    // The -1 gives the middle of the pixels themselves: content from 0 to 10 covers pixels 0 to 9,
    // with its centre at 4.5.
    TDropArrow arrow{.Level = FFXLevel,
                     .X = (content.Left + content.Right - 1) * 0.5,
                     .Y = (content.Top + content.Bottom - 1) * 0.5};
    if (!HasVectorStyle()) {
        // At 96 PPI, content 17 pixels high gets the arrow of 8, and content 16 high that of 6.
        const bool tall = content.Bottom > content.Top + metrics.ScaledF(RoomForLargeLegacyArrow);
        arrow.Size = metrics.ScaledF(tall ? LargeLegacyArrow : SmallLegacyArrow);
        arrow.Gap = metrics.Scaled(LegacyArrowGap);
        arrow.Angle = 3 * QuarterTurn;
        return arrow;
    }

    arrow.Size = static_cast<float>(Round(std::min(QuickFont().CapHeight() + 1, metrics.ScaledF(LargestVectorArrow))));
    arrow.Gap = FSpacing;
    arrow.SnapBias = VectorSnapBias;
    // As the effect rises, the arrow turns towards where the menu will open.
    const bool turns = AnimationLevel != 0 && FTextAlign != ttaBitmapTop;
    // By default the arrow goes from pointing right (0) to pointing down (minus a quarter turn) as
    // the level rises. Popup_Right mirrors this into down to right, Popup_Top into right to up. An
    // arrow that does not turn has the final direction from the start.
    arrow.Angle = -QuarterTurn * (turns ? FXFraction() : 1);
    if (PopupAlign == Popup_Right)
        arrow.Angle = 3 * QuarterTurn - arrow.Angle;
    else if (PopupAlign == Popup_Top)
        arrow.Angle = 4 * QuarterTurn - arrow.Angle;
    return arrow;
}

TTextBox TCustomQuickBtn::RoomBesideArrow(TTextBox content, const TDropArrow& arrow) const {
    const int taken = Round(arrow.Size) + arrow.Gap - Metrics().LineWidth;
    switch (FTextAlign) {
    case ttaBitmapTop:
        // Here the arrow sits below the caption, so height is given up instead of width.
        content.Bottom -= 2 * FSpacing + arrow.Size * 0.5;
        break;
    case ttaLeft:
        // At rest the caption has the full width. The cubic curve yields most of the room early:
        // at half effect, 0.875 of it is already taken.
        content.Right -= taken * (1 - std::pow(1 - FXFraction(), 3));
        break;
    case ttaRight:
        content.Right = Round(content.Right) - arrow.Gap - Round(arrow.Size + 1) - Metrics().IntScale;
        break;
    default:
        content.Right -= taken;
    }
    return content;
}

void TCustomQuickBtn::CenterBesideCaption(TDropArrow& arrow, const TTextBox& content) const {
    if (FTextAlign == ttaBitmapTop) {
        arrow.X = (content.Left + content.Right) * 0.5;
        arrow.Y = content.Bottom - arrow.Size * 0.5 - FSpacing;
    } else {
        // With a right edge of 100, a gap of 2 and a size of 9, the centre is 93.
        arrow.X = Round(content.Right) - arrow.Gap - arrow.HalfSize();
    }
    // Makes the size even, so 9 becomes 10. This comes after the position, which is worked out
    // from the old size.
    arrow.Size = static_cast<float>(2 * arrow.HalfSize());
    if (HasVectorStyle())
        arrow.Y = RoundLow(arrow.Y);
}

void TCustomQuickBtn::DrawDropArrow(TDIB& dib, const TDropArrow& arrow, TColor color) {
    TPointF center = arrow.SnappedCenter();
    // As FArrowBounce falls from 1 to 0, the offset rises from 0 to half of BounceReach, at 0.5,
    // and returns to 0: at most 1.65 pixels at 96 PPI.
    const float bounce = (0.5f - std::abs(FArrowBounce - 0.5f)) * Metrics().ScaledF(BounceReach);
    (PopupAlign == Popup_Right ? center.X : center.Y) += bounce;

    // The opacity runs from 112 to 244. A button that looks disabled stays at 112 whatever its
    // level.
    const int alpha = RestingAlpha + (LooksDisabled() ? 0 : arrow.Level * AlphaAddedAtFullFX / FullFXLevel);
    const float aspect = HasVectorStyle() ? 1 - NarrowingAtFullFX * FXFraction() : 1;
    dib.DrawArrow(center.X, center.Y, arrow.Size, aspect, 0, arrow.Angle, SwapRedBlue(WithAlpha(color, alpha)),
                  ArrowFractionalSize);
}

} // namespace rb
