#pragma once

#include "graphics/codecs/PixelFormat.h"
#include "runtime/ByteReader.h"

namespace rb {

/// Each target defines this. It may refuse the input with one of our own exceptions; anything else is a finding.
void Fuzz(TByteSpan input);

/// A finding unless it holds.
void Require(bool condition);

/// Reads both ends of every row, as a bitmap that copies them would.
void TouchRows(const TDIBRows& rows);

} // namespace rb
