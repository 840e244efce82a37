#pragma once

#include <cstdint>

namespace rb {

/// How the font service lays out, measures and draws a text: a combination of the tf constants.
using TTextFlags = std::uint32_t;

// Horizontal placement: one of these.
constexpr TTextFlags tfLeft = 0;
constexpr TTextFlags tfRight = 0x1;
constexpr TTextFlags tfCenter = 0x2;
constexpr TTextFlags tfHorizontalMask = 0x3;

// Vertical placement: one of these.
constexpr TTextFlags tfTop = 0;
constexpr TTextFlags tfBaseline = 0x8; ///< the first baseline lies on the top edge
constexpr TTextFlags tfBottom = 0x10;
constexpr TTextFlags tfVCenter = 0x18;      ///< centres the lines
constexpr TTextFlags tfVCenterUpper = 0x20; ///< centres the capital letters
constexpr TTextFlags tfVCenterGlyph = 0x28; ///< centres the ink
constexpr TTextFlags tfVerticalMask = 0x38;

// A line that is too long: at most one of these.
constexpr TTextFlags tfEndEllipsis = 0x40;
constexpr TTextFlags tfStartEllipsis = 0xC0;
constexpr TTextFlags tfPathEllipsis = 0x100; ///< shortens the middle, keeping a file name whole where it can
constexpr TTextFlags tfCharBreak = 0x400;
constexpr TTextFlags tfWordBreak = 0x800;

/// Spreads the characters over the width, each gap by at most the font's MaxXSpacing.
constexpr TTextFlags tfFillWidth = 0x2000;
/// Fills the width with wider blanks, and only in lines that were wrapped.
constexpr TTextFlags tfJustify = 0x4000 | tfFillWidth;
/// "&" is an ordinary character. Otherwise it underlines the next one, and "&&" shows one.
constexpr TTextFlags tfNoPrefix = 0x8000;
/// The font's weight grows evenly round each glyph, which can so serve as the outline of a lighter one.
constexpr TTextFlags tfOutline = 0x20000;
/// Nothing is drawn outside the rectangle.
constexpr TTextFlags tfClip = 0x40000;

// Measuring replaces the rectangle with the text's extent. The text is still drawn, unless tfNoDraw is set too.
constexpr TTextFlags tfNoDraw = 0x80000;
constexpr TTextFlags tfMeasureLines = 0x100000; ///< the box of the lines
constexpr TTextFlags tfMeasureInk = 0x200000;   ///< the box of what is painted
constexpr TTextFlags tfMeasureMask = tfMeasureLines | tfMeasureInk;

/// Moves a line inwards when its ink would stick out over the edge to which it is aligned.
constexpr TTextFlags tfKeepInside = 0x2000000;
/// Blanks and empty lines at the end of the text take room, because a caret may stand there.
constexpr TTextFlags tfEditing = 0x4000000;
/// The call wants the position of every character.
constexpr TTextFlags tfCharPositions = 0x8000000;

/// Opacity of plain text.
constexpr int OpaqueText = 256;
/// Opacity of captions: the excess over 256 strengthens the anti-aliased edges.
constexpr int StrongText = 272;

/// Texts may hold codes from two private-use ranges that take no room. Returns 1 or 2 for those, else 0.
constexpr int GlyphRangeOf(wchar_t character) {
    switch (character >> 8) {
    case 0xE4:
        return 1;
    case 0xE5:
        return 2;
    default:
        return 0;
    }
}

} // namespace rb
