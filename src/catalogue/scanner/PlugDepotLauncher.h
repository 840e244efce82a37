#pragma once

#include <string>

// Verifying loads every plugin, and one of them may take its process down: a program of its own does that.

namespace rb {

/// Starts the installation's scanning program for a deep scan, if there is one, and leaves it to itself.
void LaunchPlugDepot(const std::wstring& hostFolder);

/// Folders are put between quotes as they are, so a backslash may stand before the closing one.
/// `vstFolder` is left out unless it exists.
std::wstring MakePlugDepotCommandLine(bool deepScan, const std::wstring& hostFolder, const std::wstring& vstFolder);

} // namespace rb
