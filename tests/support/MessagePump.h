#pragma once

#include "runtime/Sync.h"

#include <functional>

namespace rb {

/// How long a test waits for something that ought to happen at once. Only a failing test uses it up.
inline constexpr TMilliseconds Patience = 30'000;

/// Plays the host's message loop until the calling thread's queue is empty.
void PumpMessages();

/// Plays the host's message loop until the calling thread's queue is empty; false when it still is not after that many
/// messages, as happens with a window that is never validated or a message that posts itself again.
[[nodiscard]] bool PumpRunsEmpty(int mostMessages = 10'000);

/// Plays the host's message loop until the condition holds; false when it still does not after the time-out.
[[nodiscard]] bool PumpUntil(const std::function<bool()>& condition, TMilliseconds timeout = Patience);

} // namespace rb
