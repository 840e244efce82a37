// Opens Wine's desktop, says so, and stays until the Wine server ends. See hold_desktop in common.sh.

#include <cstdio>
#include <windows.h>

int wmain() {
    GetDesktopWindow();
    std::puts("ready");
    std::fflush(stdout);
    Sleep(INFINITE);
    return 0;
}
