/*
 * Keeps a label's bounds, its reported paint area and its drawn text in step. A new caption, font
 * or set of options leads to TextChanged, which repaints and lets AdjustBounds fit the control
 * around the text; a mere resize skips the fitting. Both paths end in UpdateTextRect, which stores
 * the covered area that GetRect_Outside answers. MeasureText and Paint start from the same TextBox
 * and TextFlags, so a change to the placement of the text has to go into those two, or the
 * measured area no longer matches what is drawn.
 */
#include "gui/controls/QuickLabel.h"

#include "graphics/bitmap/DIB.h"
#include "graphics/paint/Fills.h"
#include "graphics/paint/OpaquePixel.h"
#include "graphics/paint/RoundRects.h"
#include "graphics/text/QuickText.h"
#include "gui/core/ControlTools.h"
#include "gui/core/PaintList.h"
#include "gui/core/PaintRoots.h"
#include "runtime/Scope.h"

#include <cmath>

namespace rb {
namespace {

constexpr TSize InitialSize{64, 16};
constexpr TQuickLabelOptions SizingOptions{loAutoSize, loAutoWidth};

// The embossed look: the strength of its two shades, and how far the light one is moved.
constexpr int EmbossDarkening = 86;
constexpr int EmbossLightening = 60;
constexpr double EmbossOffsetX = 2.0 / 3;
constexpr int EmbossOffsetY = 1;

/// By TAlignment.
constexpr TTextFlags AlignmentFlags[] = {tfLeft, tfRight, tfCenter};

constexpr std::pair<TQuickLabelOption, TTextFlags> OverflowFlags[] = {
    {loWordWrap, tfWordBreak},
    {loEndEllipsis, tfEndEllipsis},
    {loPathEllipsis, tfPathEllipsis},
};

// The table below is indexed by the style, so its order must follow that enum. The radius counts
// line widths: 4 at a line width of 2 pixels gives 8 pixels.
struct TBackgroundShape {
    int RadiusInLines;
    TRoundCorners Corners;
};

/// By TQuickLabelStyle.
constexpr TBackgroundShape BackgroundShapes[] = {
    {0, {}}, {4, {}}, {4, {.BottomLeft = false, .BottomRight = false}}, {4, {.TopLeft = false, .TopRight = false}},
    {2, {}},
};

// Fractional edges must not cut off ink: a box from -0.3 to 10.2 becomes -1 to 11.
TRect RoundedOutwards(const TTextBox& box) {
    return {Trunc(std::floor(box.Left)), Trunc(std::floor(box.Top)), Trunc(std::ceil(box.Right)),
            Trunc(std::ceil(box.Bottom))};
}

TRect Enclosing(const TRect& a, const TRect& b) {
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

} // namespace

TQuickLabel::TQuickLabel(TComponent* owner) : TQuickGraphicControl(owner) {
    SetNoFlicker(true);
    SetBounds(Left(), Top(), InitialSize.Width, InitialSize.Height);
    // Only a font that exists follows the parent's.
    QuickFont();
}

void TQuickLabel::SetOptions(TQuickLabelOptions options) {
    FOptions = options;
    SetTransparent(options.Has(loTransparent));
    SetSolid(!options.Has(loNoClicks));
    // This overwrites the stored alignment, so taking loHCenter away later leaves the label
    // centred.
    if (options.Has(loHCenter))
        FAlignment = taCenter;
    TextChanged();
}

void TQuickLabel::SetAlignment(TAlignment alignment) {
    // Going through SetOptions applies loHCenter again: with that option, setting taLeftJustify
    // still ends at taCenter.
    if (std::exchange(FAlignment, alignment) != alignment)
        SetOptions(FOptions);
}

void TQuickLabel::SetStyle(TQuickLabelStyle style) {
    if (std::exchange(FStyle, style) == style)
        return;
    // GetRect_Opacity depends on the style, so a change affects the parent's list as well as the
    // label's own pixels.
    InvalidateParentPaintList(*this);
    Invalidate();
}

void TQuickLabel::SetLayout(TTextLayout layout) {
    if (std::exchange(FLayout, layout) != layout)
        Invalidate();
}

TTextFlags TQuickLabel::TextFlags() const {
    TTextFlags flags = tfNoPrefix | AlignmentFlags[FAlignment];
    for (const auto& [option, flag] : OverflowFlags)
        if (FOptions.Has(option))
            flags |= flag;
    if (FOptions.Has(loVCenterUpper))
        flags |= tfVCenterUpper;
    else if (FOptions.Has(loVCenter))
        flags |= tfVCenter;
    // Centred text has no edge to which it is aligned, so the option has no effect there.
    if (FOptions.Has(loKeepInside) && FAlignment != taCenter)
        flags |= tfKeepInside;
    return flags;
}

// AdjustBounds does nothing while loading, so the fitting is made up for here, after the inherited
// call.
void TQuickLabel::Loaded() {
    TQuickGraphicControl::Loaded();
    TextChanged();
}

void TQuickLabel::HandleMessage(TMessage& message) {
    TQuickGraphicControl::HandleMessage(message);
    if (message.Msg == CM_TEXTCHANGED || message.Msg == CM_FONTCHANGED)
        TextChanged();
}

void TQuickLabel::Resize() {
    TQuickGraphicControl::Resize();
    UpdateTextRect();
}

void TQuickLabel::ChangeScale(int m, int d) {
    {
        // The font grows before the bounds do, which would scale a label that follows it twice.
        const TScopedValue fixedSize(FOptions, FOptions - SizingOptions);
        TQuickGraphicControl::ChangeScale(m, d);
    }
    // This has to stay outside the block: only there are the sizing options back, without which
    // FollowsText answers false and the bounds would not be fitted.
    AdjustBounds();
}

// A name or a file path is enough to make the font a chosen one. Until then the label keeps its
// bounds, whatever its options say.
bool TQuickLabel::FollowsText() const {
    const TQuickFont* font = ExistingQuickFont();
    const bool fontIsChosen = font && !(font->Name().empty() && font->FilePath().empty());
    return FOptions.HasAny(SizingOptions) && fontIsChosen;
}

void TQuickLabel::TextChanged() {
    Invalidate();
    AdjustBounds();
}

void TQuickLabel::AdjustBounds() {
    if (IsLoading())
        return;
    if (FollowsText()) {
        // Of the layout flags only tfKeepInside is passed on. Wrapping and ellipses are left out,
        // so they do not influence the width that is asked for.
        const TSize text = QuickFont().TextExtent(Caption(), (TextFlags() & tfKeepInside) | tfNoPrefix | tfMeasureMask);
        const int height = FOptions.Has(loAutoSize) ? text.Height + (FOptions.Has(loShowDisabled) ? 1 : 0) : Height();
        int left = Left();
        // The new left edge keeps the aligned side in place. With Left 100, Width 50 and a text of
        // 30, right alignment gives 120, so the right edge stays at 150; centring gives 100 + 25 -
        // 15 = 110, so the middle stays at 125.
        if (FAlignment == taRightJustify)
            left += Width() - text.Width;
        else if (FAlignment == taCenter)
            left += Width() / 2 - text.Width / 2;
        SetBoundsKeepAnchors(*this, left, Top(), text.Width, height);
    }
    UpdateTextRect();
}

void TQuickLabel::UpdateTextRect() {
    // FollowsText also guarantees that the font exists, which MeasureText relies on when it
    // dereferences it.
    TRect area = FollowsText() && !Caption().empty() ? MeasureText() : GetClientRect();
    if (!FOptions.Has(loTransparent))
        area = Enclosing(area, GetClientRect());
    if (area == FTextRect)
        return;
    // GetRect_Outside answers FTextRect, so the call before the assignment concerns the old area
    // and the one after it the new. Without the first, remains of a longer text could stay on the
    // screen.
    InvalidateOutside(*this);
    FTextRect = area;
    InvalidateParentPaintList(*this);
    InvalidateOutside(*this);
}

/// Where the text is laid out. A label that sizes itself does not limit it on the side towards which it grows.
TTextBox TQuickLabel::TextBox() const {
    TTextBox box = ToTextBox(GetClientRect());
    if (FOptions.HasAny(SizingOptions) && FAlignment == taLeftJustify)
        box.Right = OpenTextEdge;
    if (FOptions.HasAny(SizingOptions) && FAlignment == taRightJustify)
        box.Left = -OpenTextEdge;
    // Leaves room at the bottom for the light copy, which is drawn one pixel lower.
    if (FOptions.Has(loShowDisabled))
        box.Bottom -= EmbossOffsetY;
    if (!FOptions.Has(loNoMoveUp))
        box.Top -= 1;
    return box;
}

TRect TQuickLabel::MeasureText() const {
    TTextBox box = TextBox();
    // Opening both sides by the same amount leaves the middle where it was, so the measured text
    // sits where Paint centres it. The same holds for the top and bottom below; without vertical
    // centring the top stays fixed, as the text hangs from it.
    if (FAlignment == taCenter) {
        box.Left -= OpenTextEdge;
        box.Right += OpenTextEdge;
    }
    if (FOptions.HasAny({loVCenter, loVCenterUpper}))
        box.Top -= OpenTextEdge;
    box.Bottom += OpenTextEdge;

    const TTextFlags flags = TextFlags() | tfNoDraw | (FOptions.Has(loAutoSize) ? tfMeasureMask : tfMeasureInk);
    TRect area = RoundedOutwards(ExistingQuickFont()->RunText(Caption(), box, {.Flags = flags}));
    if (FOptions.Has(loShowDisabled))
        area.Bottom += EmbossOffsetY;
    return area;
}

TRect TQuickLabel::GetRect_Opacity() const {
    // What lies beneath shows in rounded corners.
    return FStyle == QL_Square ? TQuickGraphicControl::GetRect_Opacity() : TRect{};
}

void TQuickLabel::Paint() {
    TDIB* dib = QuickCanvas().DIB;
    if (!dib)
        return;
    if (!FOptions.Has(loTransparent))
        PaintBackground(*dib);

    const TQuickFont& font = QuickFont();
    const TTextBox box = TextBox();
    TPixel ink = font.ColorBGRA();
    if (FOptions.Has(loShowDisabled)) {
        TColor darker = 0;
        TColor lighter = 0;
        MakeShadeColors(ColorToRGB(Color()), darker, lighter, EmbossDarkening, EmbossLightening);
        const TTextBox below{box.Left + EmbossOffsetX, box.Top + EmbossOffsetY, box.Right + EmbossOffsetX,
                             box.Bottom + EmbossOffsetY};
        // The light copy goes first, so that the dark text covers it where they overlap. The two
        // shades derive from Color, and the font's own colour is not used.
        DrawQuickText(*dib, font, Caption(), below, TextFlags(), OpaquePixelOf(lighter), OpaqueText);
        ink = OpaquePixelOf(darker);
    }
    DrawQuickText(*dib, font, Caption(), box, TextFlags(), ink, TextStrength);
}

void TQuickLabel::PaintBackground(TDIB& dib) const {
    const TPixel pixel = OpaquePixelOf(Color());
    if (FStyle == QL_Square)
        return FillRectAlpha(dib, GetClientRect(), pixel, FullAlpha);
    const TBackgroundShape& shape = BackgroundShapes[FStyle];
    FillRoundRect(dib, GetClientRect(), shape.RadiusInLines * Metrics().LineWidth, pixel, FullAlpha, shape.Corners);
}

} // namespace rb
