// The least that a bridge program has to do to start: create one hidden window, and say so through a named event.

#include "runtime/Win32.h"

int wmain(int, wchar_t** argv) {
    CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    SetEvent(OpenEventW(EVENT_MODIFY_STATE, FALSE, argv[1]));
    return 0;
}
