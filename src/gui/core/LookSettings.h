#pragma once

// The user's process-wide look switches. Read the variables freely; change them through the setters. GUI thread only.

namespace rb {

/// Buttons and menus combine it with their own HighVisibility.
extern bool GlobalHighVisibility;
/// 0 switches animations off; some effects need 2 or 3.
extern int AnimationLevel;
/// Roughly the milliseconds that a value glides; 0 switches gliding off.
extern int AnimationSmoothing;
/// Not 0 when popup menus may be translucent.
extern int MenuTransparency;

// Values of InputDeviceType; any other stands for some further device.
constexpr int MouseDevice = 0;
constexpr int PenDevice = 1;
constexpr int TouchDevice = 2;
/// What the look suits: it chooses the default cursor, menu fonts and grip sizes.
extern int InputDeviceType;

/// Reads GlobalHighVisibility from the registry.
void ReadLookSettings();
void SetAnimationLevel(int level);
void SetAnimationSmoothing(int factor);
void SetMenuTransparency(int value);
/// A new type rebuilds the glyph cursors, unless `keepCursors`. The menus' fonts are reset in every case.
void SetInputDeviceType(int type, bool keepCursors);

/// The content margin of the standard menu look at the current AnimationLevel.
int MenuContentMargin();

/// Subscribes to the display set-up, which applies the stored settings and has the cursors built.
void InitLookSettings();
void DoneLookSettings();

} // namespace rb
