#pragma once

#include "LineBreaker.h"

namespace glyphvault {

/// A text laid out in its rectangle. Drawing, measuring and character positions all read this one result, so they
/// cannot disagree.
class TTextLayout {
public:
    TTextLayout(TScaledFont& font, const rb::TQFTextParams& params);
    TTextLayout(const TTextLayout&) = delete;
    TTextLayout& operator=(const TTextLayout&) = delete;

    std::span<const TLine> Lines() const { return FLines; }
    /// Where the glyph of a visible cell is drawn.
    TVertex Origin(const TLine& line, const TCell& cell) const;
    /// The whole pixels of an accelerator's underline.
    TBox Underline(const TLine& line, const TCell& cell) const;

    /// The box that the measuring flags ask for.
    TBox Extent() const;
    /// Fills an entry for each unit of the text, and one for its end.
    void GetPositions(rb::TQFCharPos* positions) const;

private:
    std::size_t CountedLines() const;
    double HeightOfLines() const;
    TBox Ink(const TLine& line) const;
    TBox Ink() const;
    void AlignLine(TLine& line, const TBox& room) const;
    double FirstTop(const TBox& room) const;

    TScaledFont& FFont;
    rb::TTextFlags FFlags;
    double FPitch;
    std::vector<TCell> FCells;
    std::vector<TLine> FLines;
};

} // namespace glyphvault
