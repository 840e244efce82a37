/*
 * Lays out a text once, in the constructor, and answers drawing, measuring and position queries
 * from the result. MakeCells supplies the cells and TLineBreaker the lines; AlignLine then places
 * each line sideways, and FirstTop gives one downward shift for the whole block. FLines refers to
 * the storage of FCells, so the cells must exist first and must not be resized afterwards. Ink and
 * paint positions both go through Origin, which keeps them equal.
 */
#include "TextLayout.h"

#include <cmath>

namespace glyphvault {

// A null text counts as an empty one. The pitch is a whole number of pixels, so snapping the first
// line's top puts the others on the grid too.
TTextLayout::TTextLayout(TScaledFont& font, const rb::TQFTextParams& params)
    : FFont(font), FFlags(params.Flags), FPitch(std::nearbyint(font.LineHeight() * params.YSpacing)),
      FCells(MakeCells(font, params.Text ? params.Text : L"", !(params.Flags & rb::tfNoPrefix))) {
    const TBox room{params.Left, params.Top, params.Right, params.Bottom};
    // The first line needs its full height, each further one just the pitch: a room of 50 with
    // line height 20 and pitch 15 holds (50 - 20) / 15 + 1 = 3 lines.
    FLines = TLineBreaker(font, params).Break(FCells, (room.Height() - font.LineHeight()) / FPitch + 1);

    // The tops are first counted from 0, because FirstTop measures the block there before it can
    // say where it belongs.
    double top = 0;
    for (TLine& line : FLines) {
        AlignLine(line, room);
        line.Top = top;
        top += FPitch;
    }
    // The lines go where their glyphs will be drawn, so that what is measured is what is seen.
    const double firstTop = font.Snap({0, FirstTop(room)}).Y;
    for (TLine& line : FLines)
        line.Top += firstTop;
}

void TTextLayout::AlignLine(TLine& line, const TBox& room) const {
    const bool keepInside = FFlags & rb::tfKeepInside;
    if (FFlags & rb::tfCenter) {
        line.Left = (room.Left + room.Right - line.Width) / 2;
    } else if (FFlags & rb::tfRight) {
        line.Left = room.Right - line.Width;
        // Ink depends on Left, which must therefore be set first. The correction is in whole
        // pixels, so the glyphs keep their subpixel phase: ink 0.4 past the edge moves the line by
        // 1.
        if (keepInside)
            line.Left -= std::ceil(std::max(0.0, Ink(line).Right - room.Right));
    } else {
        line.Left = room.Left;
        if (keepInside)
            line.Left += std::ceil(std::max(0.0, room.Left - Ink(line).Left));
    }
}

/// Where the first line belongs, while it still lies at 0.
double TTextLayout::FirstTop(const TBox& room) const {
    const auto centring = [&](double top, double bottom) { return (room.Top + room.Bottom - top - bottom) / 2; };
    // The top of the last line that counts.
    const double lastTop = HeightOfLines() - FFont.LineHeight();
    switch (FFlags & rb::tfVerticalMask) {
    case rb::tfBaseline:
        return room.Top - FFont.Ascent();
    case rb::tfBottom:
        return room.Bottom - HeightOfLines();
    case rb::tfVCenter:
        return centring(0, HeightOfLines());
    case rb::tfVCenterUpper:
        // Centres from the top of the first line's capitals to the last baseline. One line with
        // ascent 16 and capitals 12 high in a room from 0 to 40 gets top 10, so its capitals span
        // 14 to 26.
        return centring(FFont.Ascent() - FFont.CapHeight(), lastTop + FFont.Ascent());
    case rb::tfVCenterGlyph: {
        const TBox ink = Ink();
        return ink.IsEmpty() ? centring(0, HeightOfLines()) : centring(ink.Top, ink.Bottom);
    }
    default:
        return room.Top;
    }
}

/// A final line end only closes its line. Further empty lines count only for an editor.
std::size_t TTextLayout::CountedLines() const {
    // "a" followed by two line ends makes three lines. The empty last one is dropped for
    // everybody, the second one too unless tfEditing is set. One line is left at the least, on
    // which HeightOfLines relies.
    std::size_t count = FLines.size();
    if (count > 1 && FLines.back().Cells.empty())
        --count;
    while (count > 1 && !(FFlags & rb::tfEditing) && FLines[count - 1].Width == 0)
        --count;
    return count;
}

double TTextLayout::HeightOfLines() const {
    return static_cast<double>(CountedLines() - 1) * FPitch + FFont.LineHeight();
}

TVertex TTextLayout::Origin(const TLine& line, const TCell& cell) const {
    // A heavier glyph reaches further left, so it is moved right by that much, unless tfOutline is
    // set.
    const double inset = FFlags & rb::tfOutline ? 0 : FFont.WeightOverhang();
    return FFont.Snap({line.Left + cell.X + inset, line.Top + FFont.Ascent()});
}

TBox TTextLayout::Underline(const TLine& line, const TCell& cell) const {
    const TVertex origin = Origin(line, cell);
    // Rounded to whole pixels because the painter fills whole pixels and cuts off fractions of the
    // size.
    return FFont.Underline(std::round(cell.Glyph->Advance)).Moved(std::round(origin.X), std::round(origin.Y));
}

TBox TTextLayout::Ink(const TLine& line) const {
    TBox ink;
    for (const TCell& cell : line.Cells) {
        if (cell.Kind != TCell::TKind::Visible)
            continue;
        const TVertex origin = Origin(line, cell);
        ink.Include(cell.Glyph->Ink.Moved(origin.X, origin.Y));
        if (cell.Underlined)
            ink.Include(Underline(line, cell));
    }
    return ink;
}

TBox TTextLayout::Ink() const {
    TBox ink;
    for (const TLine& line : FLines)
        ink.Include(Ink(line));
    return ink;
}

TBox TTextLayout::Extent() const {
    const TLine& first = FLines.front();
    TBox extent = Ink();
    if (!(FFlags & rb::tfMeasureLines))
        return extent.IsEmpty() ? TBox{first.Left, first.Top, first.Left, first.Top} : extent;

    // Ink that leans out sideways always counts, or a box of this width would cut it off.
    if (!(FFlags & rb::tfMeasureInk))
        extent.Top = extent.Bottom = first.Top;
    for (const TLine& line : Lines().first(CountedLines()))
        extent.Include({line.Left, line.Top, line.Left + line.Width, line.Top + FFont.LineHeight()});
    return extent;
}

void TTextLayout::GetPositions(rb::TQFCharPos* positions) const {
    const auto position = [](const TLine& line, double x, double width) {
        return rb::TQFCharPos{static_cast<float>(line.Left + x), static_cast<float>(line.Left + (x + width)),
                              static_cast<float>(line.Top)};
    };
    // The lines together hold every cell once and in order, so the array needs one entry more than
    // the text has units.
    for (const TLine& line : FLines)
        for (const TCell& cell : line.Cells)
            *positions++ = position(line, cell.X, cell.Width);

    // After a final line end the last line is empty, so the end of the text lies at the start of
    // that new line.
    const TLine& last = FLines.back();
    *positions = position(last, last.Cells.empty() ? 0 : last.Cells.back().X + last.Cells.back().Width, 0);
}

} // namespace glyphvault
