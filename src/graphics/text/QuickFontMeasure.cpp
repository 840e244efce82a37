// The half of TQuickFont that talks to the renderer.

#include "graphics/text/FontService.h"
#include "graphics/text/QuickFont.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"

namespace rb {
namespace {

/// What would move, wrap, shorten or spread the text.
constexpr TTextFlags PlacementFlags =
    tfHorizontalMask | tfVerticalMask | tfStartEllipsis | tfPathEllipsis | tfCharBreak | tfWordBreak | tfFillWidth;
// The bits of tfStartEllipsis (0xC0) include tfEndEllipsis (0x40), so the mask removes both.
static_assert(PlacementFlags == 0x2DFB);

} // namespace

// Without the service FStale stays true, so the font asks again at each use and recovers once the
// library is loaded.
void TQuickFont::AcquireRenderer() const {
    FRenderer.Reset();
    if (!GlyphVault.AcquireFont)
        return;
    // Adopt takes over the reference that the service hands out. The converted path is a temporary
    // that lives until the call has returned.
    FRenderer = TInterfacePtr<IFontRenderer>::Adopt(GlyphVault.AcquireFont(ToAnsi(FFilePath).c_str(), &FParams));
    FStale = false;
}

IFontRenderer* TQuickFont::Renderer() const {
    if (FStale)
        AcquireRenderer();
    return FRenderer.Get();
}

TQFMetrics TQuickFont::Metrics() const {
    TQFMetrics metrics;
    if (IFontRenderer* renderer = Renderer())
        renderer->Metrics(&metrics);
    return metrics;
}

int TQuickFont::RowHeight(double scale) const {
    constexpr double CapitalsPerRow = 2.5;
    const double capHeight = CapHeight();
    const int capitals = Round(capHeight);
    // With capitals of 12 and a scale of 1 the row would be 30; the 18 pixels left over become 19,
    // which gives 31. A capital height of 0 gives 1.
    return capitals + ((Round(capHeight * CapitalsPerRow * scale) - capitals) | 1);
}

float TQuickFont::CapHeight() const {
    return Metrics().CapHeight;
}

int TQuickFont::CenteringOffset() const {
    const TQFMetrics metrics = Metrics();
    // Doubling the ascent puts as much room below the baseline as there is above the capitals,
    // less one pixel: an ascent of 15 and capitals of 11 give 18, with 4 above and 3 below.
    return 2 * metrics.Ascent - Round(metrics.CapHeight) - 1;
}

int TQuickFont::LineHeight() const {
    return Round(LineHeightF() * YSpacing);
}

float TQuickFont::LineHeightF() const {
    return Metrics().LineHeight;
}

TTextBox TQuickFont::RunText(std::wstring_view text, const TTextBox& box, TQFTextParams params) const {
    IFontRenderer* renderer = Renderer();
    if (!renderer)
        return {box.Left, box.Top, box.Left, box.Top};

    // The record has no field for a length and a view need not end in a null, so the renderer gets
    // a terminated copy, which must live until Text returns.
    const std::wstring terminated(text);
    params.Text = terminated.c_str();
    params.Left = box.Left;
    params.Top = box.Top;
    params.Right = box.Right;
    params.Bottom = box.Bottom;
    params.XSpacing = XSpacing;
    params.YSpacing = YSpacing;
    params.MaxXSpacing = MaxXSpacing;
    renderer->Text(&params);
    return {params.Left, params.Top, params.Right, params.Bottom};
}

TTextBox TQuickFont::Measure(std::wstring_view text, TTextFlags flags) const {
    if (!(flags & tfMeasureMask))
        flags |= tfMeasureLines;
    // With the box open to the right and below and the placement bits gone, nothing wraps or
    // shortens the text, and its extent counts from 0.
    return RunText(text, {0, 0, OpenTextEdge, OpenTextEdge}, {.Flags = (flags & ~PlacementFlags) | tfNoDraw});
}

TSize TQuickFont::TextExtent(std::wstring_view text, TTextFlags flags) const {
    constexpr double AlmostHalf = 0.49999999999999994;
    const TTextBox extent = Measure(text, flags);
    // A fraction of a pixel widens the result, so the text is not cut off: 40.2 becomes 41 as a
    // width but 40 as a height.
    return {Round(extent.Right + AlmostHalf), Round(extent.Bottom)};
}

TTextSize TQuickFont::TextExtentF(std::wstring_view text, TTextFlags flags, bool fromOrigin) const {
    const TTextBox extent = Measure(text, flags);
    return {fromOrigin ? extent.Right : extent.Right - extent.Left, extent.Bottom - extent.Top};
}

void TQuickFont::RenderText(std::wstring_view text, std::vector<TQFCharPos>& positions, TTextBox& box,
                            TTextFlags flags) const {
    // Sized before the call, because the renderer writes through the bare pointer. Without a
    // renderer the entries stay zero and `box` shrinks to its top left corner.
    positions.assign(text.size() + 1, {});
    box = RunText(text, box, {.Flags = flags | tfCharPositions | tfNoDraw, .Positions = positions.data()});
}

} // namespace rb
