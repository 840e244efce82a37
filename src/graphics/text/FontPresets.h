#pragma once

#include "graphics/text/QuickFont.h"

namespace rb {

/// The toolkit's standard faces. A font that is given one of their names ("P_Normal") copies its parameters.
const std::vector<std::unique_ptr<TQuickFont>>& FontPresets();

/// The index in FontPresets of the preset with this name in any case, or -1.
int FindFontPreset(std::wstring_view name);
/// Adds `font` under its name, in place of a preset that has the same.
void RegisterFontPreset(std::unique_ptr<TQuickFont> font);

/// Adds the two font folders and the standard presets.
void BuildFontPresets();
void FreeFontPresets();

/// Loads the font service and builds the presets. Later calls do nothing.
void InitQuickFonts();
void DoneQuickFonts();
/// Has the display set-up call InitQuickFonts, between reading its settings and building the cursors.
void SubscribeQuickFonts();

} // namespace rb
