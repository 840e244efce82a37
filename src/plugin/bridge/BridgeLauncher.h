#pragma once

#include "runtime/Handles.h"
#include "runtime/Method.h"

#include <string>
#include <string_view>

// Where the bridge program is, and how it is started. For the thread that loads plugins.

namespace rb {

void InitBridgeLauncher();
void DoneBridgeLauncher();

/// The two builds of the bridge program, below the bridge folder.
inline constexpr std::wstring_view BridgeProgram32 = L"32bit\\kvbridge.exe";
inline constexpr std::wstring_view BridgeProgram64 = L"64bit\\kvbridge.exe";

// The bridge program's options.
inline constexpr std::wstring_view WrapperOption = L"-wrapper";
inline constexpr std::wstring_view AddressOption = L"-address";
inline constexpr std::wstring_view ProcessIdOption = L"-processid";
inline constexpr std::wstring_view DpiAwareOption = L"-dpiaware";

void SetBridgeFolder(std::wstring_view hostFolder, std::wstring_view relative);
/// With its backslash.
const std::wstring& GetBridgeFolder();

/// The arguments that make the bridge program a client of this process's bridge. They begin with a blank.
std::wstring MakeBridgeCommandLine(std::wstring_view bridgeName, bool dpiAware);

/// Starts bridge programs. Nothing ever has to queue: each one is started at once.
class TBridgeLoaderQueue {
public:
    /// The handler owns the handle.
    using TStartedEvent = TMethod<void(std::wstring_view executable, HANDLE process)>;

    /// A job object for the programs, if the caller wants them in one.
    TKernelHandle Job;

    /// Answers the process, which `started` has been given or else the caller owns; INVALID_HANDLE_VALUE on failure.
    HANDLE StartProcess(std::wstring_view executable, std::wstring_view arguments, TStartedEvent started);

private:
    HANDLE LaunchProcess(std::wstring_view executable, std::wstring_view arguments) const;
};

TBridgeLoaderQueue& BridgeLoaderQueue();

} // namespace rb
