#pragma once

#include "windowing/Input.h"

#include <string>
#include <string_view>

namespace rb {

/// A virtual key in the low byte, with Shift, Ctrl and Alt above it. 0 is no shortcut.
using TShortCut = std::uint16_t;

TShortCut MakeShortCut(WORD key, TShiftState shift);
/// Such as "Shift+Ctrl+Del"; empty for no shortcut.
std::wstring ShortCutToText(TShortCut shortCut);
/// 0 for a text that names no key.
TShortCut TextToShortCut(std::wstring_view text);

/// The character that a caption marks with "&", or 0. "&&" is a plain ampersand.
wchar_t GetHotkey(std::wstring_view caption);
/// Whether the caption marks this character, in either case.
bool IsAccel(wchar_t character, std::wstring_view caption);

} // namespace rb
