#pragma once

namespace rb {

// Flags of TDIB::DrawArrow.
constexpr unsigned ArrowOutline = 1;        ///< an open chevron, stroked `width` wide, in place of a solid head
constexpr unsigned ArrowFractionalSize = 2; ///< the size is not brought to whole pixels
constexpr unsigned ArrowKeepPaint = 4;      ///< paints with the engine's current colour or gradient

} // namespace rb
