#pragma once

namespace rb {

/// Lets the host's controller steer the open popup menu: a navigation code becomes an arrow key, Return or Escape.
/// Answers 1 for a code that menus understand, even when `value` asks for no key; 0 for any other, or without a menu.
int QuickPopupNavigate(int code, int value);

/// The letter or digit of a virtual key, the numeric pad's included; 0 for any other key.
wchar_t MenuKeyToChar(int virtualKey);

} // namespace rb
