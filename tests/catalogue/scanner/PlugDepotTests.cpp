#include "catalogue/scanner/PlugDepotLauncher.h"
#include "foundation/SharedFolders.h"
#include "runtime/Files.h"
#include "runtime/Handles.h"
#include "runtime/Text.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <string>

// The scanning program runs in a process of its own, so it sees the registry of the installation and not a test's
// private one: its database is the one of this build's own user.

namespace rb {
namespace {

struct TRun {
    DWORD ExitCode = STILL_ACTIVE;
    std::wstring Output;
};

/// Runs the staged scanning program with `arguments` as they stand, and collects what it prints.
TRun RunPlugDepot(const std::wstring& arguments) {
    constexpr DWORD Patience = 120'000;
    std::wstring command = L'"' + StagePath(L"System\\Tools\\Plug Depot\\PlugDepot.exe") + L'"' + arguments;
    SECURITY_ATTRIBUTES inherited{.nLength = sizeof inherited, .bInheritHandle = TRUE};
    HANDLE reading = nullptr, writing = nullptr;
    if (!CreatePipe(&reading, &writing, &inherited, 0))
        return {};
    const TKernelHandle reader(reading);
    TKernelHandle writer(writing);
    SetHandleInformation(reading, HANDLE_FLAG_INHERIT, 0);

    STARTUPINFOW startup{.cb = sizeof startup, .dwFlags = STARTF_USESTDHANDLES};
    startup.hStdOutput = startup.hStdError = writing;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr, nullptr, &startup,
                        &started))
        return {};
    const TKernelHandle process(started.hProcess), thread(started.hThread);
    writer.reset();

    std::string output;
    char buffer[4096];
    DWORD count = 0;
    while (ReadFile(reading, buffer, sizeof buffer, &count, nullptr) && count > 0)
        output.append(buffer, count);
    TRun run;
    if (WaitForSingleObject(process.get(), Patience) == WAIT_OBJECT_0)
        GetExitCodeProcess(process.get(), &run.ExitCode);
    run.Output = FromUtf8(output);
    return run;
}

TEST(PlugDepot, ScansTheFolderItIsGivenStoresTheDatabaseAndTellsOfFailures) {
    const TTempFolder host;
    const std::wstring good = host.Copy(FixturePath(L"vst2_plugin.dll"), L"Plugins\\VST\\Depot_x64.dll");
    const TBytes plugin = ReadAllBytes(good);
    const std::wstring broken = host.Write(L"Plugins\\VST\\Broken_x64.dll", TByteSpan(plugin).first(1024));

    // The launcher's own command line, whose quoted folder ends in a backslash.
    const std::wstring arguments = MakePlugDepotCommandLine(true, host.Path(), {});
    ASSERT_TRUE(arguments.ends_with(L"\\\" -deepscan"));
    TRun run = RunPlugDepot(arguments);
    EXPECT_EQ(run.ExitCode, 3u) << run.Output;
    EXPECT_NE(run.Output.find(L"Scanning " + host.Path(L"Plugins\\VST\\")), run.Output.npos) << run.Output;
    EXPECT_NE(run.Output.find(L"Depot_x64 [64bit]"), run.Output.npos) << run.Output;
    EXPECT_NE(run.Output.find(L"Failed to load " + broken), run.Output.npos) << run.Output;
    const std::wstring installed = GetSharedDataFolder() + L"TL Studio\\Presets\\Plugin database\\Installed\\";
    EXPECT_TRUE(FileExists(installed + L"Effects\\VST\\Depot_x64 [64bit].nfo"));

    DeleteFileW(broken.c_str());
    run = RunPlugDepot(arguments);
    EXPECT_EQ(run.ExitCode, 0u) << run.Output;
    EXPECT_EQ(run.Output.find(L"Failed to load"), run.Output.npos) << run.Output;

    EXPECT_EQ(RunPlugDepot(L" -tlpath \"" + host.Path(L"Missing\\") + L"\" -deepscan").ExitCode, 2u);
    EXPECT_EQ(RunPlugDepot(L" -loudly").ExitCode, 2u);
}

} // namespace
} // namespace rb
