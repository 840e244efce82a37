#pragma once

#include "host/Instrument.h"

namespace host {

/// Plays the built-in riff on a thread of its own, as a host would, and saves it as a WAV file.
/// Raises when the instrument stays silent or the file cannot be written.
void SaveRiff(TInstrument& instrument, const std::wstring& path);

/// Saves a PNG picture of the editor, for which it needs a parent window that may stay hidden.
void SaveEditorPicture(TInstrument& instrument, HWND parent, const std::wstring& path);

} // namespace host
