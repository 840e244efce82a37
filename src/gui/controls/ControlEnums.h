#pragma once

#include <cstdint>

// Choices that several kinds of control offer.

namespace rb {

enum TTrackBarOrientation : std::uint8_t { trHorizontal, trVertical };

/// What raises a control's highlight effect.
enum TFXWhen : std::uint8_t { FX_OnPress, FX_OnOver, FX_OnDemand };
/// When the effect pulses instead of staying up.
enum TFXBlink : std::uint8_t { FX_NoBlink, FX_BlinkOnPress, FX_BlinkOnOver };

/// The side of a control on which its menu opens. Popup_Normal opens it at the mouse, as a context menu.
enum TPopupAlign : std::uint8_t { Popup_Right, Popup_Bottom, Popup_Normal, Popup_Left, Popup_Top };

enum TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };
enum TTextLayout : std::uint8_t { tlTop, tlCenter, tlBottom };

} // namespace rb
