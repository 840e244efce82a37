#pragma once

#include <cstdint>

// Round shapes computed from the distance to their centre. Fills.h has the conventions.

namespace rb {

class TDIB;

/// An anti-aliased disc, or a ring when `inner` is above 1. Coverage reaches 0 at the radii `outer` and `inner` - 1.
void DrawAADisc(TDIB& dib, float cx, float cy, float inner, float outer, uint32_t color, float alpha);

/// A soft ellipse that reaches `radius` sideways and `radius * aspect` up and down, and fades from its centre to
/// nothing: in a straight line for falloff 0, ever faster for larger ones.
void DrawGlow(TDIB& dib, float cx, float cy, float radius, float aspect, uint32_t color, float alpha, float falloff);

} // namespace rb
