#pragma once

#include "runtime/Set.h"

#include <cstdint>

namespace rb {

enum TNumBarOption : std::uint8_t {
    nbInteger,     ///< Positions are rounded.
    nbCanSelect,   ///< The knob is a selection, whose ends can be dragged.
    nbEndless,     ///< A step beyond one end jumps to the other.
    nbPages,       ///< The track shows a dot for each page, and the position snaps to them.
    nbSnapToPage,  ///< The position comes to rest on a multiple of PageSize.
    nbElastic,     ///< A position outside the move range is shown compressed, and springs back.
    nbAutoElastic, ///< Setting the range adds room for that at both ends.
    nbHideArrows,
    nbArrowsOnly,
    nbShowNumber, ///< The knob's caption is the position.
    nbNoGrip,
    nbNotPressed,     ///< The knob does not go down during a drag.
    nbSlideKnob,      ///< A knob that is grabbed does not centre itself on the pointer.
    nbSlideKnobOnly,  ///< Nor does it jump to a press on the track.
    nbUpdateOnChange, ///< Every move is painted at once.
    nbSnapKnobWidth,  ///< The knob of ssDefault has room for a whole number of ribs.
    nb1To1KnobWidth,  ///< The knob travels one pixel for each unit, as far as the track allows.

    // What OnPaintKnob paints.
    nbPaint_Arrows,
    nbPaint_Handle,
    nbPaint_Background,

    nbIncrementalScroll, ///< A press beside the knob steps towards the pointer. Shift inverts this option.
    nbReversed,          ///< Arrows and drags move the position the other way.
};
using TNumBarOptions = TSet<TNumBarOption, std::uint32_t>;
static_assert(nbReversed == 21);

/// The look of the track.
enum TQuickScrollerStyle : std::uint8_t {
    ssDefault, ///< Shaded, in a black frame.
    ssSimple,  ///< A flat fill through which the background just shows.
    ssSimpleOpaque,
    ssSimpleTransparent,
    ssSober,       ///< A vector frame of the knob's style.
    ssSoberOpaque, ///< A patterned groove.
    ssArrowEnds,   ///< As ssSober, with pointed arrow buttons.
    ssRoundedEnds, ///< As ssSober, with rounded ones.
};

constexpr bool IsOpaqueScrollerStyle(TQuickScrollerStyle style) {
    return style == ssDefault || style == ssSimpleOpaque || style == ssSoberOpaque;
}

/// How a scroller makes one move.
enum class TMoveFlag : std::uint8_t {
    Animate,     ///< 0x01: the shown position glides there, instead of jumping.
    Sample,      ///< 0x02: the move is part of a drag, whose speed the inertia takes over.
    KeepInertia, ///< 0x04
    Release,     ///< 0x08: the move ends an interaction.
    InMoveRange, ///< 0x10: no elastic overshoot.
};
using TMoveFlags = TSet<TMoveFlag, std::uint8_t>;

constexpr TMoveFlags AnimatedMove{TMoveFlag::Animate};
constexpr TMoveFlags DraggedMove{TMoveFlag::Animate, TMoveFlag::Sample};

} // namespace rb
