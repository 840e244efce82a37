#include "GlyphFilter.h"

#include <cmath>

namespace glyphvault {
namespace {

constexpr int FullCoverage = 255;
constexpr int BlurPasses = 2;
constexpr double EmsOfBlur = 1.0 / 16;

/// What becomes of a blurred copy of the glyph.
enum class THalo { None, Replaces, Shadow, Glow, GlowOnly };

/// Averages along each row of `mask` (steps 1, Width) or each column (steps Width, 1).
void BoxBlur(TMask& mask, int radius, int length, int step, int lineCount, int lineStep) {
    std::vector<int> sums(length + 1);
    for (int line = 0; line < lineCount; ++line) {
        std::uint8_t* const first = mask.Coverage.data() + line * lineStep;
        for (int i = 0; i < length; ++i)
            sums[i + 1] = sums[i] + first[i * step];
        for (int i = 0; i < length; ++i) {
            const int sum = sums[std::min(i + radius + 1, length)] - sums[std::max(i - radius, 0)];
            first[i * step] = static_cast<std::uint8_t>(sum / (2 * radius + 1));
        }
    }
}

TMask Blurred(TMask mask, int radius, double gain) {
    for (int pass = 0; pass < BlurPasses; ++pass) {
        BoxBlur(mask, radius, mask.Width, 1, mask.Height, mask.Width);
        BoxBlur(mask, radius, mask.Height, mask.Width, mask.Width, 1);
    }
    for (std::uint8_t& coverage : mask.Coverage)
        coverage = static_cast<std::uint8_t>(std::min<double>(coverage * gain, FullCoverage));
    return mask;
}

} // namespace

struct TGlyphFilter::TLook {
    double Gamma;    // below 1 keeps strokes thinner than a pixel from fading
    double Contrast; // above 1 steepens the edges
    THalo Halo = THalo::None;
    double HaloGain = 1;
};

const TGlyphFilter::TLook& TGlyphFilter::LookOf(rb::TQFFilter filter) {
    // In the order of TQFFilter.
    static constexpr TLook Looks[] = {
        {1, 1},
        {0.8, 1.1},
        {0.9, 1.35},
        {0.8, 0.85},
        {0.8, 1},
        {1, 1, THalo::Replaces, 1.3},
        {0.8, 1.1, THalo::Shadow, 1},
        {0.8, 1.1, THalo::Shadow, 2.5},
        {0.8, 1.1, THalo::Glow, 1},
        {0.8, 1.1, THalo::GlowOnly, 2},
    };
    return Looks[filter < std::size(Looks) ? filter : rb::QFF_Default];
}

TGlyphFilter::TGlyphFilter(rb::TQFFilter filter, double sharpness, double height)
    : FLook(LookOf(filter)), FBlurRadius(std::max(1, static_cast<int>(height * EmsOfBlur))) {
    const double contrast = FLook.Contrast * sharpness;
    for (int coverage = 0; coverage <= FullCoverage; ++coverage) {
        const double level = std::pow(static_cast<double>(coverage) / FullCoverage, FLook.Gamma);
        const double ink = std::pow(level, contrast);
        const double paper = std::pow(1 - level, contrast);
        FTone[coverage] = static_cast<std::uint8_t>(std::lround(FullCoverage * ink / (ink + paper)));
    }
}

int TGlyphFilter::Spread() const {
    return FLook.Halo == THalo::None ? 0 : BlurPasses * FBlurRadius;
}

bool TGlyphFilter::CastsShadow() const {
    return FLook.Halo == THalo::Shadow;
}

TGlyphImage TGlyphFilter::Apply(TMask mask) const {
    for (std::uint8_t& coverage : mask.Coverage)
        coverage = FTone[coverage];
    if (FLook.Halo == THalo::None)
        return {std::move(mask), {}};

    TMask halo = Blurred(mask, FBlurRadius, FLook.HaloGain);
    if (FLook.Halo == THalo::Shadow)
        return {std::move(mask), std::move(halo)};
    if (FLook.Halo != THalo::Replaces) {
        for (std::size_t i = 0; i < halo.Coverage.size(); ++i) {
            const int body = mask.Coverage[i];
            const int outside = halo.Coverage[i] * (FullCoverage - body) / FullCoverage;
            halo.Coverage[i] = static_cast<std::uint8_t>(FLook.Halo == THalo::Glow ? outside + body : outside);
        }
    }
    return {std::move(halo), {}};
}

} // namespace glyphvault
