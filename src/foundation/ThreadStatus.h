#pragma once

#include "runtime/Method.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace rb {

/// Lets a long operation show its progress without knowing who listens. Every thread has its own.
struct TThreadStatus {
    TMethod<void(TObject* sender, std::int32_t position, std::uint32_t total)> Callback;
    std::wstring Text; ///< The text of the latest report, for the callback to read.
};

/// The calling thread's status; it starts without a callback.
TThreadStatus& ThreadStatus();

/// Stores `text` and calls the thread's callback. Does nothing at all on a thread that has none.
void ReportThreadStatus(TObject* sender, std::wstring_view text, std::int32_t position, std::uint32_t total);

void InitThreadStatus();
void DoneThreadStatus();

} // namespace rb
