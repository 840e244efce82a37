#pragma once

#include <cstdint>
#include <string_view>

// The process's one plugin scanner. For the main thread.

namespace rb {

class TPluginScanner;

using TScanFlags = std::uint8_t;
constexpr TScanFlags ScanInProcess = 0x01; ///< Even when verifying.
/// Loads the new and changed plugins. Without ScanInProcess, the scanning program does the whole scan.
constexpr TScanFlags ScanVerify = 0x02;
constexpr TScanFlags ScanStore = 0x04;
constexpr TScanFlags ScanOnWorker = 0x08;
constexpr TScanFlags ScanFromScratch = 0x10; ///< The stored entries are not loaded.
constexpr TScanFlags ScanRetryFailed = 0x40;

/// Registers the installation's format modules, and creates the scanner or gives it the new folder. With `rescan` it
/// goes on to EnsurePluginDatabase; without, nothing is scanned or written. A fault in a module is raised as
/// EExternalFault.
void InitPluginScanning(std::wstring_view hostFolder, bool rescan);
void DonePluginScanning();

/// Raises EInvalidOperation before InitPluginScanning, as the two below do.
TPluginScanner& PluginScanner();

/// Makes a first database, in place and without verifying, unless the user has one.
void EnsurePluginDatabase();
/// `verify` takes the place of ScanVerify in `flags`.
void RequestPluginScan(bool verify, TScanFlags flags);

} // namespace rb
