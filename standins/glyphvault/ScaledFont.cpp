/*
 * Keeps one face at one set of parameters and makes glyph shapes, kerning and filtered images from
 * it on first request. MakeGlyph fits, slants and thickens an outline; Image later rasterises it
 * at a fraction of a pixel and runs it through the filter. Origins for Image must come from Snap,
 * because the cache tells apart just the quarter pixels. Glyph references stay good while the font
 * lives, but image references do not, as that cache is emptied when it grows too large.
 */
#include "ScaledFont.h"

#include <cmath>

namespace glyphvault {
namespace {

constexpr int SubpixelSteps = 4;
constexpr double SlantOfItalic = 0.3; // per unit of the Italic parameter
constexpr std::size_t ImageBudget = 16 << 20;
constexpr char32_t SymbolPage = 0xF000;

// In ems, for fonts without the letters to measure. Pictures are drawn round the middle of such a capital.
constexpr double UsualCapHeight = 0.75;
constexpr double UsualXHeight = 0.5;

rb::TQFFontParams Sane(rb::TQFFontParams params) {
    const rb::TQFFontParams usual;
    const auto limit = [&](float rb::TQFFontParams::*field, float least, float most) {
        // NaN needs its own test, as std::clamp would let it through.
        params.*field = std::isnan(params.*field) ? usual.*field : std::clamp(params.*field, least, most);
    };
    limit(&rb::TQFFontParams::Height, 1, 1000);
    limit(&rb::TQFFontParams::Aspect, 0.05f, 8);
    limit(&rb::TQFFontParams::Weight, -2, 8);
    limit(&rb::TQFFontParams::WeightAspect, 0, 4);
    limit(&rb::TQFFontParams::Italic, -8, 8);
    limit(&rb::TQFFontParams::Sharpness, 0.25f, 16);
    return params;
}

double RoundToSteps(double value, int steps) {
    // Halves go up on both sides of zero, so rounding is the same wherever the text lies. With 4
    // steps, 2.6 becomes 2.5.
    return std::floor(value * steps + 0.5) / steps;
}

std::uint64_t PairKey(std::uint32_t high, std::uint32_t low) {
    return std::uint64_t{high} << 32 | low;
}

} // namespace

// The filter and the metrics read FParams, so it must stay declared before them. An ascent of at
// least 1 keeps the line height above 0.
TScaledFont::TScaledFont(std::shared_ptr<const TFontFace> face, const rb::TQFFontParams& params)
    : FFace(std::move(face)), FParams(Sane(params)), FFilter(FParams.Filter, FParams.Sharpness, FParams.Height),
      FAscent(std::max(1, static_cast<int>(std::lround(FFace->Ascent() * FParams.Height)))),
      FDescent(std::max(0, static_cast<int>(std::lround(FFace->Descent() * FParams.Height)))) {
    const bool pictures = HasOption(rb::FontOptionGlyphs);
    FXHeight = Zone(pictures ? UsualXHeight : FFace->TopOf(U'x', UsualXHeight));
    FCapHeight = Zone(pictures ? UsualCapHeight : FFace->TopOf(U'H', UsualCapHeight));
}

TScaledFont::TZone TScaledFont::Zone(double ems) const {
    // Small letters gain more from a row of pixels than they lose by being too tall.
    constexpr double RoundUpFrom = 0.35;
    const double height = ems * FParams.Height;
    const bool fit =
        FParams.Hinting != rb::QFH_None && FParams.Hinting != rb::QFH_Light && !HasOption(rb::FontOptionGlyphs);
    // A height of 7.3 is fitted to 7, one of 7.4 to 8.
    return {height, fit ? std::max(1.0, std::ceil(height - RoundUpFrom)) : height};
}

/// Stretches a height above the baseline so that the tops of small letters and capitals meet the pixel grid.
double TScaledFont::FitHeight(double height) const {
    // Linear between the baseline, the x-height and the capital height. If these move from 7.4 to
    // 8 and from 10.2 to 10, then 3.7 becomes 4 and 8.8 becomes 9. Anything taller shifts with the
    // capitals, and heights below the baseline stay as they are.
    TZone below;
    for (const TZone& zone : {FXHeight, FCapHeight}) {
        if (height > below.Natural && height <= zone.Natural)
            return std::lerp(below.Fitted, zone.Fitted, (height - below.Natural) / (zone.Natural - below.Natural));
        if (height > zone.Natural)
            below = zone;
    }
    return height - below.Natural + below.Fitted;
}

TBox TScaledFont::Underline(double width) const {
    const double thickness = std::max(1.0, std::round(FParams.Height / 14.0));
    return {0, thickness, width, 2 * thickness};
}

TGlyph TScaledFont::MakeGlyph(char32_t character) const {
    TGlyph glyph;
    glyph.Character = character;
    glyph.Face = FFace.get();
    glyph.Index = FFace->GlyphOf(character);
    // Symbol fonts keep their characters on a page of their own, where 0x41 is found at 0xF041.
    if (glyph.Index == 0 && HasOption(rb::FontOptionSymbols) && character <= 0xFF)
        glyph.Index = FFace->GlyphOf(SymbolPage + character);
    if (glyph.Index == 0) {
        glyph.Face = TFontFace::Fallback().get();
        glyph.Index = glyph.Face->GlyphOf(character);
    }

    glyph.Advance = glyph.Face->Advance(glyph.Index) * FParams.Height * FParams.Aspect;
    glyph.Outline = glyph.Face->OutlineOf(glyph.Index, FParams.Height);
    for (TContour& contour : glyph.Outline) {
        for (TVertex& vertex : contour) {
            // Outlines have Y running down, while fitting and slanting want the height above the
            // baseline. The slant moves points below the baseline to the left.
            const double height = FitHeight(-vertex.Y);
            vertex = {vertex.X * FParams.Aspect + height * FParams.Italic * SlantOfItalic, -height};
        }
    }
    // Both edges of a stem move, so each gets half: at height 20 a weight of 1 moves them 1 pixel
    // each. The advance stays that of the plain glyph.
    if (const double growth = FParams.Weight * Unit() / 2; growth != 0)
        Embolden(glyph.Outline, growth, growth * FParams.WeightAspect);
    glyph.Ink = BoundsOf(glyph.Outline).Grown(FFilter.Spread());
    return glyph;
}

const TGlyph& TScaledFont::Glyph(char32_t character) {
    const auto known = FGlyphs.find(character);
    // An unordered_map does not move its elements when it grows, so the glyph pointers held in
    // cells remain valid.
    return (known != FGlyphs.end() ? known : FGlyphs.emplace(character, MakeGlyph(character)).first)->second;
}

double TScaledFont::Kerning(const TGlyph& left, const TGlyph& right) {
    if (left.Face != right.Face || HasOption(rb::FontOptionGlyphs))
        return 0;
    // Within one font a character settles its face and index, so the two characters are key
    // enough.
    const auto [pair, isNew] = FKerning.try_emplace(PairKey(left.Character, right.Character));
    if (isNew)
        pair->second = left.Face->Kerning(left.Index, right.Index) * FParams.Height * FParams.Aspect;
    return pair->second;
}

TVertex TScaledFont::Snap(TVertex origin) const {
    return {RoundToSteps(origin.X, FParams.Hinting == rb::QFH_Internal ? 1 : SubpixelSteps),
            RoundToSteps(origin.Y, FParams.Hinting == rb::QFH_None ? SubpixelSteps : 1)};
}

const TGlyphImage& TScaledFont::Image(const TGlyph& glyph, TVertex origin) {
    const TVertex fraction{origin.X - std::floor(origin.X), origin.Y - std::floor(origin.Y)};
    // Numbers the 16 quarter-pixel phases: fractions of 0.25 across and 0.5 down give (0.5 * 4 +
    // 0.25) * 4 = 9. An origin that was not snapped would share the image of another phase.
    const auto phase = static_cast<std::uint32_t>((fraction.Y * SubpixelSteps + fraction.X) * SubpixelSteps);
    const std::uint64_t key = PairKey(phase, glyph.Character);
    if (const auto known = FImages.find(key); known != FImages.end())
        return known->second;

    // Emptied as a whole before the new image is made, which is what ends the life of references
    // handed out earlier.
    if (FImageBytes > ImageBudget) {
        FImages.clear();
        FImageBytes = 0;
    }
    TGlyphImage image = FFilter.Apply(Rasterize(glyph.Outline, fraction, FFilter.Spread()));
    FImageBytes += image.Body.Coverage.size() + image.Shadow.Coverage.size();
    return FImages.emplace(key, std::move(image)).first->second;
}

} // namespace glyphvault
