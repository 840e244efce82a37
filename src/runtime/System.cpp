/*
 * Wraps Windows calls for modules, error texts and GUIDs, and returns their results as strings,
 * exceptions and TGuid values.
 */
#include "runtime/System.h"

#include "runtime/Exceptions.h"
#include "runtime/Format.h"
#include "runtime/Text.h"

#include <bit>
#include <rpc.h>

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace rb {

HMODULE ThisModule() {
    return reinterpret_cast<HMODULE>(&__ImageBase);
}

std::wstring ModuleFileName(HMODULE module) {
    // A full buffer means a cut path: 300 characters fill the first 260, so 520 is tried next. A
    // failure gives length 0 and ends the loop with an empty path.
    for (DWORD capacity = MAX_PATH;; capacity *= 2) {
        std::wstring path(capacity, L'\0');
        path.resize(GetModuleFileNameW(module, path.data(), capacity));
        if (path.size() < capacity)
            return path;
    }
}

std::wstring SysErrorMessage(DWORD error) {
    wchar_t text[512];
    // System messages end in a line break, which Trim removes.
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                                        text, std::size(text), nullptr);
    return length > 0 ? Trim({text, length}) : Format(L"System error %u", error);
}

void RaiseLastOSError(std::wstring_view what) {
    // Read first, because the calls that build the message may change the last error.
    const DWORD error = GetLastError();
    throw EOSError(Format(L"%s: %s", what, SysErrorMessage(error)));
}

TGuid CreateGuid() {
    UUID uuid{};
    UuidCreate(&uuid);
    return std::bit_cast<TGuid>(uuid);
}

} // namespace rb
