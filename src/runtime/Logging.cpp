#include "runtime/Logging.h"

#include "runtime/Exceptions.h"
#include "runtime/Format.h"

namespace rb {

TLogger* GlobalLogger = nullptr;

void LogLine(std::wstring_view text, int indent) {
    if (GlobalLogger)
        GlobalLogger->Log(text, 0, indent, 0);
}

void LogException(std::wstring_view place) noexcept {
    try {
        if (GlobalLogger)
            LogLine(Format(L"EXCEPTION (%s): %s", place, ExceptionMessage()));
    } catch (...) {
        // The callers are the last line of defence before foreign frames; there is nobody left to tell.
    }
}

} // namespace rb
