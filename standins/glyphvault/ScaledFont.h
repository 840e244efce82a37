#pragma once

#include "FontFace.h"
#include "GlyphFilter.h"

#include <unordered_map>

namespace glyphvault {

/// A character's shape at a font's size, in pixels from its origin on the baseline.
struct TGlyph {
    char32_t Character = 0;
    const TFontFace* Face = nullptr;
    int Index = 0; ///< in Face
    double Advance = 0;
    TOutline Outline;
    TBox Ink; ///< the filter's spread included
};

/// A face at one set of parameters. It makes each glyph, and each image of one, on first use and keeps it, which
/// is why a text is far cheaper to draw the second time. GUI thread only.
class TScaledFont {
public:
    /// Parameters that make no sense (NaN, absurd sizes) are replaced by the nearest that do.
    TScaledFont(std::shared_ptr<const TFontFace> face, const rb::TQFFontParams& params);

    int Ascent() const { return FAscent; }
    int LineHeight() const { return FAscent + FDescent; }
    double CapHeight() const { return FCapHeight.Fitted; }
    /// The pixels in one unit of weight or of spacing: a tenth of the height, so that both scale with the font.
    double Unit() const { return FParams.Height / 10.0; }
    /// How far a glyph's weight reaches to the left of the plain glyph.
    double WeightOverhang() const { return std::max(FParams.Weight, 0.0f) * Unit() / 2; }
    bool CastsShadow() const { return FFilter.CastsShadow(); }
    /// The line under an accelerator `width` wide, against the character's origin.
    TBox Underline(double width) const;

    /// Comes from the fallback face when this one lacks the character. Valid as long as the font.
    const TGlyph& Glyph(char32_t character);
    double Kerning(const TGlyph& left, const TGlyph& right);
    /// The nearest place at which a glyph can be drawn.
    TVertex Snap(TVertex origin) const;
    /// The glyph for a snapped origin, placed against the pixel in which that lies. Valid until the next call.
    const TGlyphImage& Image(const TGlyph& glyph, TVertex origin);

private:
    /// A height that many letters share, and the pixel row to which hinting moves it.
    struct TZone {
        double Natural = 0;
        double Fitted = 0;
    };

    bool HasOption(std::uint32_t option) const { return (FParams.Options & option) != 0; }
    TZone Zone(double ems) const;
    double FitHeight(double height) const;
    TGlyph MakeGlyph(char32_t character) const;

    std::shared_ptr<const TFontFace> FFace;
    rb::TQFFontParams FParams;
    TGlyphFilter FFilter;
    int FAscent;
    int FDescent;
    TZone FXHeight;
    TZone FCapHeight;
    std::unordered_map<char32_t, TGlyph> FGlyphs;
    std::unordered_map<std::uint64_t, double> FKerning;
    std::unordered_map<std::uint64_t, TGlyphImage> FImages;
    std::size_t FImageBytes = 0;
};

} // namespace glyphvault
