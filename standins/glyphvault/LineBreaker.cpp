/*
 * Turns a text into cells, one per UTF-16 unit, then cuts them into lines and gives the cells
 * their places and widths. MakeCells sorts the units by kind; Break then takes lines off the front
 * of what is left through TakeLine or TakeRest, has Place position them, and lets Shorten or
 * Spread adjust the result. Lines are spans into the caller's cells, not copies, so that storage
 * must outlive them and stay where it is. TakeLine already writes trial positions into the cells,
 * which Place overwrites.
 */
#include "LineBreaker.h"

#include <cmath>

namespace glyphvault {
namespace {

using enum TCell::TKind;

constexpr char32_t Ellipsis = 0x2026;
constexpr int BlanksPerTab = 8;
constexpr rb::TTextFlags Wrapping = rb::tfWordBreak | rb::tfCharBreak;
constexpr rb::TTextFlags Shortening = rb::tfStartEllipsis | rb::tfPathEllipsis;

bool IsHighSurrogate(wchar_t unit) {
    return (unit & 0xFC00) == 0xD800;
}

bool IsLowSurrogate(wchar_t unit) {
    return (unit & 0xFC00) == 0xDC00;
}

bool IsWhite(const TCell& cell) {
    return cell.Kind == Blank || cell.Kind == Tab;
}

bool Shows(const TCell& cell, std::u32string_view characters) {
    return cell.Kind == Visible && characters.find(cell.Glyph->Character) != characters.npos;
}

TCell MakeCell(TScaledFont& font, wchar_t unit, wchar_t next) {
    // The CR of a CR LF pair stays hidden, so that the pair ends one line, at its LF. A lone CR or
    // LF ends a line by itself.
    if (unit == L'\r' && next == L'\n')
        return {};
    if (unit == L'\r' || unit == L'\n')
        return {.Kind = LineEnd};
    if (unit == L'\t')
        return {.Kind = Tab};
    if (rb::GlyphRangeOf(unit) != 0 || IsLowSurrogate(unit))
        return {};

    // The first unit of a pair carries the glyph and the second stays hidden: D83D DE00 gives
    // 0x10000 + (0x3D << 10 | 0x200) = 0x1F600.
    const bool isPair = IsHighSurrogate(unit) && IsLowSurrogate(next);
    const TGlyph& glyph = font.Glyph(isPair ? 0x10000 + ((unit & 0x3FF) << 10 | (next & 0x3FF)) : unit);
    // Index 0 here means that the fallback face lacks the control character too, so it takes no
    // room instead of showing a missing glyph.
    if (unit < L' ' && glyph.Index == 0)
        return {};
    return {.Kind = unit == L' ' ? Blank : Visible, .Glyph = &glyph};
}

/// The cells up to the last visible one.
std::span<TCell> WithoutWhiteEnd(std::span<TCell> cells) {
    while (!cells.empty() && cells.back().Kind != Visible)
        cells = cells.first(cells.size() - 1);
    return cells;
}

// Needs placed cells. Subtracting the first X makes it work for a piece from the middle of a line
// as well.
double WidthOf(std::span<const TCell> cells) {
    return cells.empty() ? 0 : cells.back().X + cells.back().Width - cells.front().X;
}

/// How much of `room` a shortened path gives to its end: enough for the file name where that fits, else half.
double RoomForEndOfPath(std::span<const TCell> cells, double room) {
    // The search runs backwards, so the shortest tail, the last separator and what follows it, is
    // tried first.
    for (std::size_t i = cells.size(); i-- > 0;) {
        if (Shows(cells[i], U"\\/") && WidthOf(cells.subspan(i)) <= room)
            return WidthOf(cells.subspan(i));
    }
    return room / 2;
}

} // namespace

std::vector<TCell> MakeCells(TScaledFont& font, std::wstring_view text, bool hasPrefixes) {
    std::vector<TCell> cells(text.size());
    bool afterPrefix = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The prefix itself stays a hidden cell. In "&&" the second one finds afterPrefix set and
        // becomes an ordinary character without an underline.
        if (hasPrefixes && text[i] == L'&' && !afterPrefix) {
            afterPrefix = true;
            continue;
        }
        cells[i] = MakeCell(font, text[i], i + 1 < text.size() ? text[i + 1] : L'\0');
        cells[i].Underlined = afterPrefix && text[i] != L'&' && cells[i].Kind == Visible;
        afterPrefix = false;
    }
    return cells;
}

// Spacing comes in font units and is turned into pixels here. The tab width is at least 1 because
// Put divides by it.
TLineBreaker::TLineBreaker(TScaledFont& font, const rb::TQFTextParams& params)
    : FFont(font), FFlags(params.Flags), FRoom(params.Right - params.Left), FSpacing(params.XSpacing * font.Unit()),
      FMaxSpread(params.MaxXSpacing * font.Unit()), FTabWidth(std::max(1.0, BlanksPerTab * font.Glyph(U' ').Advance)) {}

std::vector<TLine> TLineBreaker::Break(std::span<TCell> cells, double roomForLines) {
    std::vector<TLine> lines;
    for (bool more = true; more;) {
        // True when the line after this one would no longer fit. With room for 3 lines, the third
        // (size 2, 2 + 2 > 3) takes the rest; with 2.5 the second does.
        const bool mustEnd = HasAny(Wrapping) && HasAny(Shortening) && lines.size() + 2.0 > roomForLines;
        TLine line = mustEnd ? TakeRest(cells) : TakeLine(cells);
        cells = cells.subspan(line.Cells.size());
        // A line end at the very end leaves no cells, yet the loop runs once more and adds the
        // empty line. Wrapped lines hold at least one cell, so the loop makes progress.
        more = line.Wrapped || (!line.Cells.empty() && line.Cells.back().Kind == LineEnd);

        Place(line);
        // With tfJustify an unwrapped line keeps its natural width, so a paragraph's last line is
        // not pulled apart.
        if (HasAny(Shortening) && Overflows(WidthOf(WithoutWhiteEnd(line.Cells))))
            Shorten(line);
        else if (Has(rb::tfJustify) ? line.Wrapped : Has(rb::tfFillWidth))
            Spread(line);
        lines.push_back(line);
    }
    return lines;
}

bool TLineBreaker::Overflows(double width) const {
    // A text must fit the width that was measured for it, whatever the rounding on the way.
    constexpr double Tolerance = 1.0 / 64;
    return width > FRoom + Tolerance;
}

void TLineBreaker::Put(TPen& pen, TCell& cell) {
    cell.Width = 0;
    if (cell.Glyph) {
        // Kerning goes into the width of the glyph before, so that neighbours still touch: a glyph
        // 10 wide kerned by -1 becomes 9 wide. Hidden cells between the two move along. The
        // pointer walk needs both glyphs in the same run of cells.
        if (pen.Last) {
            const double kerning = FFont.Kerning(*pen.Last->Glyph, *cell.Glyph);
            pen.X += kerning;
            pen.Last->Width += kerning;
            for (TCell* hidden = pen.Last + 1; hidden != &cell; ++hidden)
                hidden->X = pen.X;
        }
        cell.Width = cell.Glyph->Advance + FSpacing;
        pen.Last = &cell;
    } else if (cell.Kind == Tab) {
        // Goes on to the next tab stop: with stops every 64, a pen at 70 gets 58. The small term
        // makes a pen that rounding left just short of a stop count as being on it, instead of
        // yielding a tab of almost no width.
        cell.Width = (std::floor(pen.X / FTabWidth + 1e-6) + 1) * FTabWidth - pen.X;
        pen.Last = nullptr;
    }
    cell.X = pen.X;
    pen.X += cell.Width;
}

void TLineBreaker::Place(TLine& line) {
    TPen pen;
    for (TCell& cell : line.Cells)
        Put(pen, cell);
    // Hanging blanks keep their cells and positions but not their share of the line's width, so
    // alignment goes by the visible text.
    const bool blanksHang = line.Wrapped || (HasAny(Wrapping) && !Has(rb::tfEditing));
    line.Width = WidthOf(blanksHang ? WithoutWhiteEnd(line.Cells) : line.Cells);
}

TLine TLineBreaker::TakeLine(std::span<TCell> cells) {
    TPen pen;
    const TCell* previous = nullptr; // the last cell that takes room
    std::size_t wordStart = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        TCell& cell = cells[i];
        if (cell.Kind == LineEnd)
            return {.Cells = cells.first(i + 1)};
        if (cell.Kind == Hidden || !HasAny(Wrapping))
            continue;

        Put(pen, cell);
        // Overflow is tested at visible cells, so blanks may run over the edge. With room 50 and
        // cells 10 wide, "abc defg" overflows at "e" and is cut at wordStart 4, after the blank. A
        // word that starts the line has wordStart 0 and is cut at i, even without tfCharBreak.
        // Requiring `previous` keeps one cell in the line however narrow the room.
        if (cell.Kind == Visible && previous) {
            if (Has(rb::tfWordBreak) && (IsWhite(*previous) || Shows(*previous, U"-")))
                wordStart = i;
            if (Overflows(pen.X))
                return {.Cells = cells.first(wordStart > 0 ? wordStart : i), .Wrapped = true};
        }
        previous = &cell;
    }
    return {.Cells = cells};
}

TLine TLineBreaker::TakeRest(std::span<TCell> cells) {
    // The rest may span several paragraphs. Their line ends become blanks for good, which also
    // leaves Break no reason to go on.
    for (TCell& cell : cells)
        if (cell.Kind == LineEnd)
            cell = {.Kind = Blank, .Glyph = &FFont.Glyph(U' ')};
    return {.Cells = cells};
}

/// Hides what does not fit, and lets the first hidden cell show the ellipsis.
void TLineBreaker::Shorten(TLine& line) {
    const std::span<TCell> cells = WithoutWhiteEnd(line.Cells);
    if (std::ranges::count(cells, Visible, &TCell::Kind) < 2)
        return;

    const TGlyph& ellipsis = FFont.Glyph(Ellipsis);
    const double room = FRoom - ellipsis.Advance - FSpacing;
    const bool inMiddle = Has(rb::tfPathEllipsis);
    // What the end may keep: a path's tail, all the room, or nothing. In "C:\dir\a.txt" with cells
    // and ellipsis 10 wide and FRoom 100, room is 90 and the tail "\a.txt" takes 60. That leaves
    // 30 for "C:\", and the ellipsis replaces "dir".
    const double endRoom = inMiddle ? RoomForEndOfPath(cells, room) : Has(rb::tfStartEllipsis) ? room : 0;

    std::size_t end = cells.size();
    // The bounds of both loops keep start below end, so that a cell remains to hold the ellipsis.
    while (end > 1 && WidthOf(cells.subspan(end - 1)) <= endRoom)
        --end;
    const double startRoom = !inMiddle && Has(rb::tfStartEllipsis) ? 0 : room - WidthOf(cells.subspan(end));
    std::size_t start = 0;
    while (start + 1 < end && WidthOf(cells.first(start + 1)) <= startRoom)
        ++start;

    std::ranges::fill(cells.subspan(start, end - start), TCell{});
    std::ranges::fill(line.Cells.subspan(cells.size()), TCell{});
    cells[start] = {.Kind = Visible, .Glyph = &ellipsis};
    Place(line);
}

void TLineBreaker::Spread(TLine& line) const {
    const std::span<TCell> text = WithoutWhiteEnd(line.Cells);
    if (text.empty())
        return;
    const std::span<TCell> gapped = text.first(text.size() - 1);
    // Justified text widens its blanks and tabs if it has some before its last visible cell;
    // otherwise the gap after each glyph grows.
    const bool byBlanks = Has(rb::tfJustify) && std::ranges::any_of(gapped, IsWhite);
    const auto widens = [&](const TCell& cell) { return byBlanks ? IsWhite(cell) : cell.Glyph != nullptr; };
    const auto gaps = std::ranges::count_if(gapped, widens);
    // With 12 pixels left and 3 gaps each grows by 4. FMaxSpread may stop a line short of the
    // edge.
    const double extra = gaps > 0 ? std::min((FRoom - line.Width) / gaps, FMaxSpread) : 0;
    if (!(extra > 0))
        return;

    double shift = 0;
    for (TCell& cell : line.Cells) {
        cell.X += shift;
        // The last visible cell and the blanks behind it are moved but not widened, or the text
        // would end before the edge.
        if (&cell < &text.back() && widens(cell)) {
            cell.Width += extra;
            shift += extra;
        }
    }
    line.Width += shift;
}

} // namespace glyphvault
