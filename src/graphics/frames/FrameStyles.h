#pragma once

#include <array>
#include <cstdint>

// The look vocabulary that buttons, selectors, scrollers and panels share. BorderStyles.h has the borders.

namespace rb {

enum TBtnFrameStyle : uint8_t {
    FS_Bitmap, ///< no frame: the control draws its own bitmap
    FS_Transparent,

    // Painted by PaintLegacyFrame.
    FS_Orb3D,
    FS_Orb3D2,
    FS_OrbFlat,
    FS_OrbFlat2,
    FS_OrbGradient,
    FS_Raised,
    FS_Engraved,
    FS_Plain,
    FS_FlatBorder,
    FS_Glass,
    FS_Glass2,
    FS_OrbFlatOld,

    FS_VectorTransparent,

    // Painted by TBtnFrameParams::PaintVector.
    FS_Sober,
    FS_SoberCombo,
    FS_SoberDarkBottom,
    FS_SoberFlat,
    FS_SoberLight,
    FS_SoberLightFill,
    FS_SoberGlass,
    FS_SoberPlain,
    FS_Pad,
    FS_TitleBar,
    FS_DigiWheel,
    FS_SoberSunken,
    FS_SoberOutline,
    FS_SoberOutlineColor,
    FS_SoberOutlineTransparent,
    FS_SoberOutlineSwitch,
    FS_SoberOutlineFill,
    FS_SoberPlainFadeIn,
    FS_Channel,
    FS_PanelTab,
    FS_DistinctArrow,
    FS_ColorBtn,
    FS_Pad2Color,
};
constexpr int FrameStyleCount = 38;
static_assert(FS_Sober == 15 && FS_Pad2Color == FrameStyleCount - 1);

constexpr bool IsLegacyFrameStyle(TBtnFrameStyle style) {
    return style >= FS_Orb3D && style <= FS_OrbFlatOld;
}
constexpr bool IsVectorFrameStyle(TBtnFrameStyle style) {
    return style >= FS_Sober && style <= FS_Pad2Color;
}

/// The shape of one corner of a vector frame. Unknown values are square.
enum TBtnCornerStyle : uint8_t {
    BC_Square,
    BC_Rounded_Light,
    BC_Rounded_Medium,
    BC_Rounded_Full,
    BC_Rounded_Full_MoreRoom,
    BC_Rounded_Full_H,
    BC_Rounded_Full_V,
    BC_Rounded_Rel_Light,
    BC_Balloon_Light,
    BC_Balloon_Medium,
    BC_Balloon_Full,
    BC_CRT,
    BC_Pad_Soft,
    BC_Pad_Light,
    BC_Pad_Medium,
    BC_Pad_Full,
    BC_Pad_Cut,
    BC_Bulge_H,
    BC_Bulge_V,
    BC_Drop_H,
    BC_Drop_V,
    BC_Bean,
    BC_Bean_H,
    BC_Bean_V,
    BC_Bean_Alt_H,
    BC_Cushion_Light_H,
    BC_Cushion_Medium_H,
    BC_Drop_In_H,
    BC_Arrow_In_H,
    BC_Arrow_In_V,
    BC_Arrow_Out_H,
    BC_Arrow_Out_V,
    BC_Skew_H,
    BC_Skew_V,
    BC_AltSkew_H,
    BC_AltSkew_V,
    BC_SharpSkew_H,
    BC_SharpSkew_V,
};
constexpr int CornerStyleCount = 38;
static_assert(BC_SharpSkew_V == CornerStyleCount - 1);

/// Top-left, top-right, bottom-right, bottom-left.
using TBtnCorners = std::array<TBtnCornerStyle, 4>;

constexpr void SetCornerStyles(TBtnCorners& corners, TBtnCornerStyle style) {
    corners.fill(style);
}
constexpr void SetCornerStyle(TBtnCorners& corners, int index, TBtnCornerStyle style) {
    corners.at(index) = style;
}
constexpr void ClearCornerStyles(TBtnCorners& corners) {
    SetCornerStyles(corners, BC_Square);
}

/// Where a button puts its caption and glyph.
enum TTextAlign : uint8_t {
    ttaTopLeft,
    ttaTop,
    ttaTopRight,
    ttaRight,
    ttaBottomRight,
    ttaBottom,
    ttaBottomLeft,
    ttaLeft,
    ttaCenter,
    ttaBitmapLeft,
    ttaBitmapRight,
    ttaBitmapTop,
    ttaBitmapBottom,
};

} // namespace rb
