/*
 * Starts the separate scanning program from the installation folder with a command line built
 * here, and neither waits for it nor learns its outcome.
 */
#include "catalogue/scanner/PlugDepotLauncher.h"

#include "foundation/Files.h"
#include "runtime/Files.h"
#include "runtime/Format.h"
#include "runtime/Win32.h"

#include <shellapi.h>

namespace rb {

void LaunchPlugDepot(const std::wstring& hostFolder) {
    const std::wstring program = hostFolder + L"System\\Tools\\Plug Depot\\PlugDepot.exe";
    if (hostFolder.empty() || !FileExistsQuiet(program))
        return;
    const std::wstring arguments = MakePlugDepotCommandLine(true, hostFolder, {});
    ShellExecuteW(nullptr, L"open", program.c_str(), arguments.c_str(), L"", SW_SHOW);
}

std::wstring MakePlugDepotCommandLine(bool deepScan, const std::wstring& hostFolder, const std::wstring& vstFolder) {
    std::wstring line = Format(L" -tlpath \"%s\"", hostFolder);
    if (deepScan)
        line += L" -deepscan";
    if (DirectoryExists(vstFolder))
        line += Format(L" -vstpath \"%s\"", vstFolder);
    return line;
}

} // namespace rb
