#pragma once

// The records and the interface through which text crosses into the font service.

#include "graphics/text/TextFlags.h"

#include <cstddef>
#include <cstdint>

namespace rb {

enum TQFFilter : std::uint16_t {
    QFF_None,
    QFF_Default,
    QFF_Sharper,
    QFF_Smoother,
    QFF_Greyscale,
    QFF_Blur,
    QFF_LightShadow,
    QFF_StrongShadow,
    QFF_Glow,
    QFF_OutGlow,
};

enum TQFHinting : std::uint16_t { QFH_None, QFH_Default, QFH_Light, QFH_Internal, QFH_LCD };

// Bits of TQFFontParams::Options.
constexpr std::uint32_t FontOptionGlyphs = 0x20;   ///< pictures rather than letters
constexpr std::uint32_t FontOptionSymbols = 0x100; ///< the characters may be mapped as in a Windows symbol font

/// Everything besides the file that decides what the glyphs look like.
struct TQFFontParams {
    std::uint32_t Reserved = 0;
    float Height = 16;      ///< of the em square in pixels, 1 to 1000
    float Aspect = 1;       ///< horizontal stretch
    float Weight = 0;       ///< emboldening; negative is lighter
    float WeightAspect = 0; ///< the share of Weight that also applies vertically
    float Italic = 0;       ///< slant
    float Sharpness = 1;
    TQFFilter Filter = QFF_Default;
    TQFHinting Hinting = QFH_Default;
    std::uint32_t Options = 0;

    friend bool operator==(const TQFFontParams&, const TQFFontParams&) = default;
};
static_assert(sizeof(TQFFontParams) == 36 && offsetof(TQFFontParams, Height) == 4 &&
              offsetof(TQFFontParams, Filter) == 28 && offsetof(TQFFontParams, Options) == 32);

/// Where one character of a text lies. Top is that of its line.
struct TQFCharPos {
    float Left = 0;
    float Right = 0;
    float Top = 0;
};
static_assert(sizeof(TQFCharPos) == 12);

struct TQFMetrics {
    std::uint32_t Reserved = 0;
    std::int32_t Ascent = 0; ///< from the top of a line to its baseline
    float LineHeight = 0;
    float CapHeight = 0;
};
static_assert(sizeof(TQFMetrics) == 16 && offsetof(TQFMetrics, LineHeight) == 8);

#pragma pack(push, 1)
struct TQFTextParams {
    std::uint32_t Reserved = 0;
    void* Target = nullptr; ///< the first of the 32-bit pixels that may be drawn on
    std::int32_t Stride = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    // The layout rectangle in the target's coordinates; a measuring call leaves the text's extent here.
    double Left = 0;
    double Top = 0;
    double Right = 0;
    double Bottom = 0;
    const wchar_t* Text = nullptr;
    std::uint32_t Color = 0; ///< a pixel value
    std::int32_t Alpha = 0;
    TTextFlags Flags = 0;
    double XSpacing = 0;
    double YSpacing = 1;
    double MaxXSpacing = 0;
    TQFCharPos* Positions = nullptr; ///< room for one more than the text has characters, or null
};
#pragma pack(pop)
static_assert(sizeof(TQFTextParams) == 108 && offsetof(TQFTextParams, Target) == 4 &&
              offsetof(TQFTextParams, Left) == 24 && offsetof(TQFTextParams, Text) == 56 &&
              offsetof(TQFTextParams, XSpacing) == 76 && offsetof(TQFTextParams, Positions) == 100);

/// One font file at one set of parameters, made by the font service. Called by slot, on the GUI thread.
class IFontRenderer {
public:
    virtual void Release() = 0;
    virtual void Reserved1() = 0;
    virtual void Reserved2() = 0;
    /// Lays out a text, and draws or measures it as its flags say.
    virtual void Text(TQFTextParams* params) = 0;
    virtual void Metrics(TQFMetrics* metrics) = 0;

protected:
    ~IFontRenderer() = default;
};

} // namespace rb
