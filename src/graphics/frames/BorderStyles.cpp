/*
 * Translates between the names of borders and their sets of flags through one table, and works out
 * from the flags how many lines a border takes.
 */
#include "graphics/frames/BorderStyles.h"

#include <algorithm>
#include <iterator>

namespace rb {
namespace {

struct TNamedBorder {
    TQuickBorderStyle Style;
    TQuickBorderStyleEx Flags;
};

// The rows must stay in the order of the enum, because BorderStyleToEx uses the style as the
// index. The assertion below checks their number, not their order.
constexpr TNamedBorder NamedBorders[] = {
    {bsNone, {}},
    {bsUnknown, {}},
    {bsRaised, {bsxOldRaised}},
    {bsRounded, {bsxSingle, bsxOldRounded}},
    {bsBlack, {bsxSingle, bsxBlackFill}},
    {bsSingle, {bsxSingle}},
    {bsFlatSingle, {bsxSingle, bsxOldFlat}},
    {bsOpaqueSingle, {bsxSingle, bsxOpaque}},
    {bsMiterSingle, {bsxSingle, bsxMiter}},
    {bsOpaqueMiterSingle, {bsxSingle, bsxOpaque, bsxMiter}},
    {bsColorSingle, {bsxSingle, bsxColor}},
    {bsColorMiterSingle, {bsxSingle, bsxColor, bsxMiter}},
    {bsRoomSingle, {bsxSingle, bsxRoom}},
    {bsDouble, {bsxDouble}},
    {bsFlatDouble, {bsxDouble, bsxOldFlat}},
    {bsOpaqueDouble, {bsxDouble, bsxOpaque}},
    {bsMiterDouble, {bsxDouble, bsxMiter}},
    {bsColorDouble, {bsxDouble, bsxColor}},
    {bsOutlineDouble, {bsxDoubleOutline, bsxOpaque}},
    {bsOpaqueDoubleAlt, {bsxDoubleAlt, bsxOpaque}},
};
static_assert(std::size(NamedBorders) == BorderStyleCount);

} // namespace

TQuickBorderStyleEx BorderStyleToEx(TQuickBorderStyle style) {
    // A value beyond the last name gives the empty set, and so a thickness of 0.
    return style < BorderStyleCount ? NamedBorders[style].Flags : TQuickBorderStyleEx{};
}

TQuickBorderStyle BorderStyleFromEx(TQuickBorderStyleEx flags) {
    // The first match wins: the empty set gives bsNone, although bsUnknown has the same flags. The
    // whole set must match, so one additional flag leads to bsUnknown.
    const auto* named = std::ranges::find(NamedBorders, flags, &TNamedBorder::Flags);
    return named != std::end(NamedBorders) ? named->Style : bsUnknown;
}

int BorderThicknessOfEx(TQuickBorderStyleEx flags) {
    // bsxSingle takes precedence over the double flags. A set with neither, such as that of
    // bsRaised, counts as 0 lines.
    if (flags.Has(bsxSingle))
        return 1;
    return flags.HasAny(DoubleBorderFlags) ? 2 : 0;
}

int BorderThicknessOf(TQuickBorderStyle style) {
    return BorderThicknessOfEx(BorderStyleToEx(style));
}

} // namespace rb
