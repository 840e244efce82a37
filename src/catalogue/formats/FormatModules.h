#pragma once

#include <string>
#include <vector>

// An installation adds plugin formats by listing their modules in "System\Plugin Formats\formats.txt".
// For the main thread, while no scan runs. Host folders end in a backslash; an empty one has no modules.

namespace rb {

/// The 64-bit files of the listed modules, as far as they exist.
std::vector<std::wstring> ReadFormatModuleList(const std::wstring& hostFolder);

/// Adds the modules' formats to PluginFormats; the first to offer an id keeps it. Acts only once, unless forced.
/// A fault in a module is raised as EExternalFault.
void LoadFormatModules(const std::wstring& hostFolder, bool force = false);

void DoneFormatModules();

} // namespace rb
