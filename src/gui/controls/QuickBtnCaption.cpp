// The button's caption: its place and its colour.

#include "graphics/bitmap/DIB.h"
#include "graphics/paint/OpaquePixel.h"
#include "graphics/text/QuickText.h"
#include "gui/controls/QuickBtn.h"

namespace rb {
namespace {

// The caption of these styles follows the effect: from the button's colour, or from a darker shade of it.
constexpr TSet<TBtnFrameStyle> OutlinedCaptionStyles{FS_SoberOutlineColor, FS_SoberOutlineTransparent,
                                                     FS_SoberOutlineFill};
constexpr TSet<TBtnFrameStyle> PadCaptionStyles{FS_Pad, FS_TitleBar, FS_Pad2Color};
constexpr int PadCaptionShift = -68;
constexpr int FullLightening = 32;

/// Above 256, a mix pushes the caption's colour away from that of the face.
constexpr int HighlightWeight = 352;
constexpr int DisabledOpacity = 100;
constexpr int EmbossDarkAmount = 96;
constexpr int EmbossLightAmount = 60;

TTextFlags CaptionFlags(TTextAlign align, TTransBtnOptions options) {
    // When both centring options are set, tbTextCenterGlyph wins.
    const TTextFlags middle = options.Has(tbTextCenterGlyph)   ? tfVCenterGlyph
                              : options.Has(tbTextCenterUpper) ? tfVCenterUpper
                                                               : tfVCenter;
    // Indexed by the alignment itself, so the rows must keep the order of TTextAlign.
    const TTextFlags placements[] = {
        tfTop | tfLeft,      // ttaTopLeft
        tfTop | tfCenter,    // ttaTop
        tfTop | tfRight,     // ttaTopRight
        middle | tfRight,    // ttaRight
        tfBottom | tfRight,  // ttaBottomRight
        tfBottom | tfCenter, // ttaBottom
        tfBottom | tfLeft,   // ttaBottomLeft
        middle | tfLeft,     // ttaLeft
        middle | tfCenter,   // ttaCenter
        middle | tfRight,    // ttaBitmapLeft
        middle | tfLeft,     // ttaBitmapRight
        middle | tfCenter,   // ttaBitmapTop
        middle | tfCenter,   // ttaBitmapBottom
    };
    // Catches a missing or extra row, but not two rows that have changed places.
    static_assert(std::size(placements) == ttaBitmapBottom + 1);
    return placements[align] | tfMeasureLines | (options.Has(tbTextMidEllipsis) ? tfPathEllipsis : tfEndEllipsis) |
           (options.Has(tbTextFillWidth) ? tfFillWidth : 0);
}

// Takes the spacing off all four sides, then keeps the caption clear of the glyph. In a room from
// 0 to 100 with a spacing of 2 and a glyph from 40 to 60, ttaBitmapLeft leaves 2 to 38 and
// ttaBitmapRight 62 to 98. Alignments not named here ignore the glyph, so there the caption may
// run across it.
TTextBox CaptionBox(const TTextBox& room, const TRect& glyph, TTextAlign align, int spacing) {
    TTextBox box{room.Left + spacing, room.Top + spacing, room.Right - spacing, room.Bottom - spacing};
    if (align == ttaTopLeft || align == ttaTop || align == ttaTopRight)
        box.Bottom = glyph.Top - spacing;
    else if (align == ttaBitmapLeft)
        box.Right = glyph.Left - spacing;
    else if (align == ttaBitmapRight)
        box.Left = glyph.Right + spacing;
    return box;
}

} // namespace

TColor TCustomQuickBtn::CaptionColor() {
    if (FStyle == FS_SoberOutlineSwitch && FDown)
        return FaceColor();
    const bool outlined = OutlinedCaptionStyles.Has(FStyle);
    if (!outlined && !PadCaptionStyles.Has(FStyle))
        return FontColor();

    // A hover effect alone would not show that the button is latched.
    const float lit = outlined && FDown && StayDown() && FXWhen == FX_OnOver ? 1 : FXFraction();
    // The outlined styles start from the face colour, the pad styles from a darker shade of it.
    // With tbLightenCaption the font's colour plays no part: the start colour is only shifted, by
    // 16 at half effect and 32 at full.
    const TColor base = outlined ? FaceColor() : ShiftColorLevel(FaceColor(), PadCaptionShift);
    return FOptions.Has(tbLightenCaption) ? ShiftColorLevel(base, Round(lit * FullLightening))
                                          : MixColors(base, FontColor(), Round(lit * FullAlpha));
}

bool TCustomQuickBtn::CaptionIsHighlighted() const {
    if (FOptions.Has(tbHighlight) && (FDown || (FHover && FOptions.Has(tbOnOver))))
        return true;
    // A button with a drop arrow highlights its caption while down even without tbHighlight. Of
    // the pad caption styles, FS_TitleBar is not excepted.
    return FOptions.Has(tbDownArrow) && FDown && FStyle != FS_Pad && FStyle != FS_Pad2Color;
}

// PaintCaptionAndArrow compares the right edge of the answered box with the arrow, so every path
// has to return one.
TTextBox TCustomQuickBtn::DrawCaption(TDIB& dib, const TTextBox& room, const TRect& glyph, TColor color) {
    if (OnPaintCaption) {
        OnPaintCaption(this);
        // What the handler drew is not known, so the whole room counts as taken.
        return room;
    }
    const TTextBox box = CaptionBox(room, glyph, FTextAlign, FSpacing);
    // The flags are worked out once, when the lambda is made, so both passes of the embossed
    // caption break and align the text alike.
    const auto draw = [&, flags = CaptionFlags(FTextAlign, FOptions)](const TTextBox& at, TColor ink, int opacity) {
        return DrawQuickText(dib, QuickFont(), Caption(), at, flags, OpaquePixelOf(ink), opacity);
    };

    if (!LooksDisabled()) {
        if (!CaptionIsHighlighted())
            return draw(box, color, StrongText);
        // An ExtraColor of 0 means that none is set, so black cannot serve as the highlight
        // colour.
        const bool takesExtraColor = ExtraColor != 0 && (FStyle == FS_Transparent || FStyle == FS_VectorTransparent);
        return draw(box, takesExtraColor ? ExtraColor : MixColors(color, FaceColor(), HighlightWeight), StrongText);
    }
    // These styles show the disabled state by a fainter caption in its usual colour; the others
    // emboss it in shades of the face and ignore `color`.
    if (HasVectorStyle() || FStyle == FS_Glass)
        return draw(box, color, DisabledOpacity);

    TColor darker = 0;
    TColor lighter = 0;
    MakeShadeColors(FaceColor(), darker, lighter, EmbossDarkAmount, EmbossLightAmount);
    // The light copy lies a third of a pixel to the right, scaled, and 1 pixel down for a line
    // width of 1 or 2, or 2 pixels for 3.
    const double dx = Metrics().ScaledF(1.0f / 3);
    const int dy = (Metrics().LineWidth + 1) / 2;
    // The light copy goes first so that the dark one covers it, leaving only a rim. Its box is
    // dropped, because the unshifted text is what the caller measures by.
    draw({box.Left + dx, box.Top + dy, box.Right + dx, box.Bottom + dy}, lighter, OpaqueText);
    return draw(box, darker, StrongText);
}

} // namespace rb
