#pragma once

#include "ScaledFont.h"

#include <span>
#include <string_view>

namespace glyphvault {

/// The room of one UTF-16 unit of a text. Every unit has one, so that positions can be reported for each.
struct TCell {
    enum class TKind : std::uint8_t { Hidden, Visible, Blank, Tab, LineEnd };

    TKind Kind = TKind::Hidden;
    bool Underlined = false;
    const TGlyph* Glyph = nullptr; ///< for Visible and Blank
    double X = 0;                  ///< from the start of the line
    double Width = 0;
};

/// One cell for each unit of `text`, not yet placed.
std::vector<TCell> MakeCells(TScaledFont& font, std::wstring_view text, bool hasPrefixes);

struct TLine {
    std::span<TCell> Cells;
    double Width = 0;     ///< without the blanks that hang over its end
    bool Wrapped = false; ///< its paragraph goes on in the next line
    double Left = 0;
    double Top = 0;
};

/// The horizontal half of the layout: cuts cells into lines and places each within its line, wrapping, shortening
/// and spreading as the flags ask. No line depends on those before it, so an editor may draw from any line's start.
class TLineBreaker {
public:
    TLineBreaker(TScaledFont& font, const rb::TQFTextParams& params);

    /// At least one line; after a final line end comes an empty one. `roomForLines` matters only to wrapped text
    /// with an ellipsis, whose rest is put into the last line that fits.
    std::vector<TLine> Break(std::span<TCell> cells, double roomForLines);

private:
    /// How far a line has been filled.
    struct TPen {
        double X = 0;
        TCell* Last = nullptr; // the glyph with which the next one kerns
    };

    bool Has(rb::TTextFlags flags) const { return (FFlags & flags) == flags; }
    bool HasAny(rb::TTextFlags flags) const { return (FFlags & flags) != 0; }
    bool Overflows(double width) const;
    void Put(TPen& pen, TCell& cell);
    void Place(TLine& line);
    TLine TakeLine(std::span<TCell> cells);
    TLine TakeRest(std::span<TCell> cells);
    void Shorten(TLine& line);
    void Spread(TLine& line) const;

    TScaledFont& FFont;
    rb::TTextFlags FFlags;
    double FRoom;
    double FSpacing;
    double FMaxSpread;
    double FTabWidth;
};

} // namespace glyphvault
