#include "graphics/text/QuickText.h"

#include "graphics/bitmap/DIB.h"
#include "runtime/Numbers.h"

namespace rb {
namespace {

TRect Rounded(const TTextBox& box) {
    return {Round(box.Left), Round(box.Top), Round(box.Right), Round(box.Bottom)};
}

TTextBox Moved(const TTextBox& box, double dx, double dy) {
    return {box.Left + dx, box.Top + dy, box.Right + dx, box.Bottom + dy};
}

} // namespace

TTextBox DrawQuickText(TDIB& target, const TQuickFont& font, std::wstring_view text, const TTextBox& box,
                       TTextFlags flags, std::uint32_t color, int alpha) {
    const TTextFlags measure = flags & tfMeasureMask;
    if (!measure && alpha <= 0)
        return box;

    TRect area = target.GetClipRect();
    if (flags & tfClip) {
        area = Rounded(box);
        if (!ClipRectToClip(target, area))
            return measure ? TTextBox{} : box;
    }

    TQFTextParams params{.Color = color, .Alpha = alpha, .Flags = flags};
    // The service is told no pixel format: it would overrun anything narrower than 32 bits.
    if (target.BitCount() == 32 && !target.ClipIsEmpty()) {
        params.Target = target.PixelAddress(area.Left, area.Top);
        params.Stride = static_cast<std::int32_t>(target.Stride());
        params.Width = area.Width();
        params.Height = area.Height();
    }
    const double top = area.Top - font.YOffset;
    const TTextBox extent = font.RunText(text, Moved(box, -area.Left, -top), params);
    // The ink is where it was drawn, the font's offset included; the lines are where they were asked for.
    return measure ? Moved(extent, area.Left, measure == tfMeasureInk ? area.Top : top) : box;
}

TRect TDIB::DrawQuickTextRect(const TQuickFont& font, std::wstring_view text, const TRect& rect, std::uint32_t flags,
                              std::uint32_t color, int alpha) {
    return Rounded(DrawQuickText(*this, font, text, ToTextBox(rect), flags, color, alpha));
}

} // namespace rb
