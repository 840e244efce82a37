#pragma once

#include "runtime/Geometry.h"

#include <ostream>

// Readable values in the messages of failed expectations.

namespace rb {

inline void PrintTo(TPoint p, std::ostream* out) {
    *out << '(' << p.X << ", " << p.Y << ')';
}
inline void PrintTo(TSize s, std::ostream* out) {
    *out << s.Width << " x " << s.Height;
}
inline void PrintTo(const TRect& r, std::ostream* out) {
    *out << '(' << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ')';
}

} // namespace rb
