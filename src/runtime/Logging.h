#pragma once

#include <cstdint>
#include <string_view>

namespace rb {

/// A receiver of log lines. It may be called from any thread.
class TLogger {
public:
    virtual ~TLogger() = default;

    /// An `indent` of +1 opens a section with this line, and -1 closes one.
    virtual void Log(std::wstring_view text, int level, int indent, std::uint32_t flags) = 0;
};

/// The process-wide logger, not owned. There is none, and nothing is logged, unless the program installs one
/// before it starts other threads.
extern TLogger* GlobalLogger;

/// Hands a line to GlobalLogger, if there is one.
void LogLine(std::wstring_view text, int indent = 0);

/// In a catch block: logs "EXCEPTION (<place>): <message>". Never raises.
void LogException(std::wstring_view place) noexcept;

} // namespace rb
