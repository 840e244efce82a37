#pragma once

// What the two fonts of pictures hold. Their outlines are in assets/fonts/.

namespace rb {

constexpr wchar_t GlyphFontFile[] = L"KVGlyphsEx.kvfont";
constexpr wchar_t CursorFontFile[] = L"KVCursors.kvfont";

/// Characters of the glyph font.
namespace Glyph {
constexpr wchar_t FirstStock = L'a'; ///< the menus' stock glyphs are this and the eleven letters after it
constexpr wchar_t Check = L'b';
constexpr wchar_t Close = L'm';
constexpr wchar_t Minimize = L'n';
constexpr wchar_t Maximize = L'o';
constexpr wchar_t Captionize = L'q';
constexpr wchar_t PickIcon = 0xA3;
constexpr wchar_t Search = 0xF05B;
constexpr wchar_t IconBase = 0xF400; ///< plus an icon's code
} // namespace Glyph

} // namespace rb
