// The button's frame, and the order in which its parts are painted.

#include "foundation/Rects.h"
#include "graphics/bitmap/DIB.h"
#include "graphics/bitmap/TempDIBs.h"
#include "graphics/frames/LegacyFrames.h"
#include "graphics/frames/QuickBorders.h"
#include "graphics/paint/Fills.h"
#include "graphics/paint/OpaquePixel.h"
#include "graphics/text/QuickFont.h"
#include "gui/controls/QuickBtn.h"
#include "gui/core/ControlTools.h"
#include "windowing/drawing/Colors.h"

namespace rb {
namespace {

/// These are painted against ExtraColor instead of the parent's colour.
constexpr TSet<TBtnFrameStyle> OutlineStyles{FS_SoberOutline, FS_SoberOutlineColor, FS_SoberOutlineTransparent,
                                             FS_SoberOutlineSwitch, FS_SoberOutlineFill};
/// These light up: from a darkened font colour to their own.
constexpr TSet<TBtnFrameStyle> LitStyles{FS_Pad, FS_TitleBar, FS_SoberOutlineColor, FS_Pad2Color};
// Negative, so ShiftColorLevel darkens the font colour.
constexpr int UnlitShift = -144;

TColor ColorBehind(const TControl& control) {
    return control.Parent() ? ColorToRGB(ParentBackColor(control)) : NoBackColor;
}

} // namespace

// The handler runs last and can paint over the finished button.
void TCustomQuickBtn::Paint() {
    PaintButton(ClientRectOf(*this));
    OnPaint(this);
}

void TCustomQuickBtn::PaintButton(const TRect& rect) {
    TDIB* dib = QuickCanvas().DIB;
    if (!dib)
        return;
    // Nothing is painted beneath an opaque control, yet soft borders, round corners and glyphs leave gaps.
    if (!Transparent())
        FillRectAlpha(*dib, rect, OpaquePixelOf(ColorBehind(*this)), FullAlpha);
    // A bitmap button consists of its border, its frame and its glyph; no caption or arrow is
    // painted.
    if (FStyle == FS_Bitmap) {
        DrawGlyph(PaintLegacyBorderAndFrame(*dib, rect));
        return;
    }
    // The shift applies to the content after the frame is painted, so the frame stays in place
    // while the glyph and the caption move together.
    const TTextBox content = ShiftedIfPressed(PaintFrame(*dib, rect));
    const TRect glyph =
        GlyphRect({Round(content.Left), Round(content.Top), Round(content.Right), Round(content.Bottom)});
    DrawGlyph(glyph);
    PaintCaptionAndArrow(*dib, content, glyph);
}

// Paints the frame and returns the box left for the content. A vector frame reports its inner
// edges in its own fields, so they are read after PaintVector has run.
TTextBox TCustomQuickBtn::PaintFrame(TDIB& dib, const TRect& rect) {
    if (!HasVectorStyle())
        return ToTextBox(PaintLegacyBorderAndFrame(dib, rect));
    if (FStyle == FS_VectorTransparent)
        return ToTextBox(rect);
    TBtnFrameParams frame = FillFrameParams(rect);
    frame.PaintVector(dib);
    return FOptions.Has(tbNoAutoMargins) ? ToTextBox(rect) : TTextBox{frame.Left, frame.Top, frame.Right, frame.Bottom};
}

// The rectangle is a copy that shrinks by the border before the frame is painted. A border of 2
// turns 0, 0, 100, 30 into 2, 2, 98, 28, and that is also the area returned for the content.
TRect TCustomQuickBtn::PaintLegacyBorderAndFrame(TDIB& dib, TRect rect) {
    if (const int border = BorderThickness(); border > 0) {
        TColorShades behind;
        SetColorShades(behind, ColorBehind(*this), ControlShadeAmount);
        PaintQuickBorderDIB(BorderStyle(), dib, rect, behind);
        InflateRectAll(rect, -border);
    }
    PaintLegacyFrame(FStyle, dib, rect, FColorShades, FDown);
    return rect;
}

TTextBox TCustomQuickBtn::ShiftedIfPressed(const TTextBox& content) const {
    if (!FDown || !FOptions.Has(tbShowPressed))
        return content;
    // The comparison relies on the order of the style enumeration: styles from
    // FS_VectorTransparent to FS_PanelTab move straight down, the others also to the right.
    const int dx = FStyle >= FS_VectorTransparent && FStyle <= FS_PanelTab ? 0 : 1;
    // Half a line rounded up, so a line width of 1 or 2 shifts by 1 and a width of 3 by 2.
    const int dy = (Metrics().LineWidth + 1) / 2;
    return {content.Left + dx, content.Top + dy, content.Right + dx, content.Bottom + dy};
}

TColor TCustomQuickBtn::FontColor() {
    return QuickFont().Color() & ColorRgbMask;
}

// Painting, hit testing and the popup's anchor range all take their shape from here, so a change
// to the frame reaches all three alike.
TBtnFrameParams TCustomQuickBtn::FillFrameParams(const TRect& rect) {
    TBtnFrameParams frame;
    frame.Metrics = &Metrics();
    frame.SetRect(rect);
    frame.Corners = Corners();
    frame.Style = FStyle;
    frame.BorderEx = BorderStyleEx;
    // With FX_Blend the frame follows the running effect; otherwise it jumps between 0 for up and
    // 1 for down.
    frame.Mix = FFXType == FX_Blend ? FXFraction() : static_cast<float>(FDown);
    frame.Color = FStyle == FS_SoberOutlineSwitch && !FDown ? FontColor() : FaceColor();
    frame.BackColor = OutlineStyles.Has(FStyle) ? ExtraColor : ColorBehind(*this);
    frame.ExtraColor = ExtraColor;

    if (LitStyles.Has(FStyle)) {
        const TColor unlit = ShiftColorLevel(FontColor(), UnlitShift);
        frame.Color = MixColors(FaceColor(), unlit, Round(frame.Mix * FullAlpha));
        // The two colours run in opposite directions: at Mix 0 ExtraColor is lit and the face
        // colour unlit, at Mix 1 it is the other way round.
        if (FStyle == FS_Pad2Color)
            frame.ExtraColor = MixColors(ExtraColor, unlit, Round((1 - frame.Mix) * FullAlpha));
    }
    return frame;
}

// Tests the point against the frame in its present state, not just the bounding rectangle, so
// cut-off corners can lie outside. The scratch bitmap has the client size, and nothing reaches the
// button's own canvas.
bool TCustomQuickBtn::OutlineContains(TPoint point) {
    const TTempDIB scratch(GetTempDIB(ClientWidth(), ClientHeight(), true));
    return FillFrameParams(GetClientRect()).HitTest(*scratch, point.X, point.Y);
}

} // namespace rb
