#pragma once

#include "Outline.h"
#include "graphics/text/FontRenderer.h"

#include <array>

namespace glyphvault {

/// A glyph ready to be painted.
struct TGlyphImage {
    TMask Body;   ///< painted in the text's colour
    TMask Shadow; ///< painted in black beneath the text; usually empty
};

/// Gives the bare coverage of a glyph the look of a font's Filter and Sharpness.
class TGlyphFilter {
public:
    TGlyphFilter(rb::TQFFilter filter, double sharpness, double height);

    /// How many pixels the look reaches beyond the outline. Apply needs that margin in its mask.
    int Spread() const;
    bool CastsShadow() const;
    TGlyphImage Apply(TMask mask) const;

private:
    struct TLook;
    static const TLook& LookOf(rb::TQFFilter filter);

    const TLook& FLook;
    int FBlurRadius;
    std::array<std::uint8_t, 256> FTone{};
};

} // namespace glyphvault
