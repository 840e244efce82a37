// The operations that fill the gradient tables of a bitmap's vector engine.

#include "graphics/bitmap/DIB.h"
#include "graphics/paint/GradientRamp.h"

#include <algorithm>

namespace rb {
namespace {

// The difference is signed: a byte that runs from 200 to 100 starts at 25600 and has a delta of
// -12800.
void BuildColorRamp(TGradientEntry* entries, int count, uint32_t from, uint32_t to, float curve, unsigned flags) {
    const TColorF start = ColorToColorF128(from);
    TColorF delta = ColorToColorF128(to);
    SubColorF(delta, start);
    BuildGradientRamp(entries, count, start, delta, curve, flags);
}

// Here from and to are offsets in levels, added to the three colour elements of one colour. The
// delta has alpha 0, so alpha stays constant along the ramp. Sums are not limited to 0..255 at
// this point.
void BuildShadeRamp(TGradientEntry* entries, int count, uint32_t color, float from, float to, float curve,
                    unsigned flags) {
    TColorF start = ColorToColorF128(color);
    AddColorFRGB(start, from * GradientStepsPerLevel);
    TColorF delta;
    SetColorFRGB(delta, (to - from) * GradientStepsPerLevel);
    BuildGradientRamp(entries, count, start, delta, curve, flags);
}

} // namespace

void TDIB::SetGradient2(uint32_t color1, uint32_t color2, float curve, unsigned flags, TPaintTarget target) {
    BuildColorRamp(VectorEngine().GradientTable(target), GradientTableSize, color1, color2, curve, flags);
}

// The second colour ends the first part and starts the second. A split of 0 leaves the first part
// empty, so the table begins with color2; a split at the table size leaves out the second part.
void TDIB::SetGradient3(uint32_t color1, uint32_t color2, uint32_t color3, int split, float curve1, float curve2,
                        unsigned flags, TPaintTarget target) {
    TGradientEntry* const table = VectorEngine().GradientTable(target);
    split = std::clamp(split, 0, GradientTableSize);
    BuildColorRamp(table, split, color1, color2, curve1, flags);
    BuildColorRamp(table + split, GradientTableSize - split, color2, color3, curve2, flags);
}

void TDIB::SetShadeGradient(uint32_t color, float from, float to, float curve, unsigned flags, TPaintTarget target) {
    BuildShadeRamp(VectorEngine().GradientTable(target), GradientTableSize, color, from, to, curve, flags);
}

void TDIB::SetShadeGradientFrom(uint32_t color, float from, float to, int firstEntry, float curve,
                                TPaintTarget target) {
    TGradientEntry* const table = VectorEngine().GradientTable(target);
    // At least one entry must remain for the ramp, because its first entry is read below.
    firstEntry = std::clamp(firstEntry, 0, GradientTableSize - 1);
    BuildShadeRamp(table + firstEntry, GradientTableSize - firstEntry, color, from, to, curve, 0);
    // This has to follow the ramp: the entries before it repeat its first colour, which is read
    // from just outside the range being filled.
    std::fill_n(table, firstEntry, table[firstEntry]);
}

} // namespace rb
