#pragma once

#include "runtime/Set.h"

#include <cstdint>

namespace rb {

enum TTransBtnOption : std::uint8_t {
    tbDirectClick,  ///< Click comes with the press instead of the release.
    tbNoRelease,    ///< A button that is down cannot be released by a click.
    tbNoLostFocus,  ///< The pressed look stays when the pointer leaves during a press.
    tbShowPressed,  ///< The content is shifted while the button is down.
    tbShowDisabled, ///< The caption and the arrow look disabled even while the button is enabled.
    tbOnOver,       ///< Hovering repaints the button, and a release leaves it down.

    // The frames that follow the plain one in the strip, in this order.
    tbHasDownGlyph,
    tbHasDisabledGlyph,
    tbHasOnOverGlyph,

    tbAutoOnOverGlyph,   ///< No effect.
    tbAutoDisabledGlyph, ///< No effect.
    tbAutoSize,          ///< An FS_Bitmap button takes the size of one frame.
    tbBorder,
    tbFocusParent,        ///< A left press focuses the parent.
    tbTransparent,        ///< Also lets a button without frame and caption trim itself to its glyph.
    tbOwnPopupProp,       ///< The popup menu takes the button's colours.
    tbFlatCornersOnPopup, ///< The corners that face the open menu are square.
    tbHiddenAnim,         ///< The effect is animated even while the button is hidden.
    tbDownArrow,
    tbHighlight, ///< The caption stands out while the button is down or, with tbOnOver, hovered.

    // For the combo box.
    tbCanEdit,        ///< A right click renames the current item.
    tbSplitList,      ///< No effect.
    tbGlyphFromValue, ///< ILIndex follows the value.
    tbNoText,         ///< The caption does not.
    tbLeftPopupAlign, ///< The list opens to the left.

    tbTextFillWidth,
    tbTextCenterUpper, ///< The capital letters are centred vertically, instead of the line.
    tbTextCenterGlyph, ///< The ink is.
    tbTextMidEllipsis,
    tbNoAutoMargins,  ///< The content ignores the inner margins of a vector frame.
    tbTrashGlyph,     ///< No effect at run time.
    tbLightenCaption, ///< The effect brightens the caption instead of blending it.
};
using TTransBtnOptions = TSet<TTransBtnOption, std::uint32_t>;
static_assert(tbLightenCaption == 31);

enum TTransBtnOption2 : std::uint8_t {
    tbStayDown,         ///< Each click toggles the button.
    tbSorted,           ///< A combo box lists and steps in alphabetical order.
    tbNoTree,           ///< A combo box lists folders as titles.
    tbKeepStateOnPopup, ///< The button does not go down while its menu is open.
};
using TTransBtnOptions2 = TSet<TTransBtnOption2, std::uint8_t>;

/// How the effect level shows.
enum TFXType : std::uint8_t {
    FX_None,
    FX_Blend,        ///< The glyph and the frame fade to their down look.
    FX_Color,        ///< Only the caption and the arrow follow.
    FX_HRasterBlend, ///< The glyph's down frame sweeps in row by row.
};

/// Levels per animation frame.
using TFXSpeed = std::uint16_t;
constexpr int FullFXLevel = 12288;
constexpr TFXSpeed DefaultFXAttack = 85;
constexpr TFXSpeed DefaultFXRelease = 64;

} // namespace rb
