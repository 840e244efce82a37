#pragma once

#include "runtime/Set.h"

#include <cstdint>

namespace rb {

/// The traits of a border. Those named "Old" tell only the pixel-exact border painters' styles apart.
enum TQuickBorderFlag : uint8_t {
    bsxSingle,
    bsxDouble,        ///< a line and a soft shadow
    bsxDoubleAlt,     ///< a line and a deeper shadow
    bsxDoubleOutline, ///< a line and a light halo
    bsxRoom,          ///< keeps the room of a border, but draws none
    bsxOpaque,        ///< a darkened back colour in place of translucent black
    bsxColor,         ///< a darkened face colour in place of translucent black
    bsxMiter,         ///< sharp corners
    bsxBlackFill,     ///< the frame lies on a black rectangle
    bsxGradient,      ///< an opaque border follows the shading of the face from top to bottom
    bsxOldRaised,
    bsxOldFlat,
    bsxOldRounded,
};
using TQuickBorderStyleEx = TSet<TQuickBorderFlag, uint16_t>;

/// The flags of which any one makes a border two lines thick.
constexpr TQuickBorderStyleEx DoubleBorderFlags = {bsxDouble, bsxDoubleAlt, bsxDoubleOutline};

/// Names for the usual sets of flags.
enum TQuickBorderStyle : uint8_t {
    bsNone,
    bsUnknown,
    bsRaised,
    bsRounded,
    bsBlack,
    bsSingle,
    bsFlatSingle,
    bsOpaqueSingle,
    bsMiterSingle,
    bsOpaqueMiterSingle,
    bsColorSingle,
    bsColorMiterSingle,
    bsRoomSingle,
    bsDouble,
    bsFlatDouble,
    bsOpaqueDouble,
    bsMiterDouble,
    bsColorDouble,
    bsOutlineDouble,
    bsOpaqueDoubleAlt,
};
constexpr int BorderStyleCount = 20;

TQuickBorderStyleEx BorderStyleToEx(TQuickBorderStyle style);
/// bsUnknown for a set that has no name.
TQuickBorderStyle BorderStyleFromEx(TQuickBorderStyleEx flags);

/// In lines: 0, 1 or 2.
int BorderThicknessOfEx(TQuickBorderStyleEx flags);
int BorderThicknessOf(TQuickBorderStyle style);

} // namespace rb
