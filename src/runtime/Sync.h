#pragma once

#include "runtime/Handles.h"

#include <cstdint>

namespace rb {

using TMilliseconds = std::uint32_t;
inline constexpr TMilliseconds Forever = INFINITE;

/// A recursive lock that makes no system call while nobody competes for it. Hold it with a TLock.
class TCriticalSection {
public:
    TCriticalSection() { InitializeCriticalSection(&FSection); }
    TCriticalSection(const TCriticalSection&) = delete;
    TCriticalSection& operator=(const TCriticalSection&) = delete;
    ~TCriticalSection() { DeleteCriticalSection(&FSection); }

    // Spelled as the standard library wants them, so that std::unique_lock works too.
    void lock() { EnterCriticalSection(&FSection); }
    bool try_lock() { return TryEnterCriticalSection(&FSection); }
    void unlock() { LeaveCriticalSection(&FSection); }

private:
    CRITICAL_SECTION FSection;
};

class [[nodiscard]] TLock {
public:
    explicit TLock(TCriticalSection& section) : FSection(section) { FSection.lock(); }
    TLock(const TLock&) = delete;
    TLock& operator=(const TLock&) = delete;
    ~TLock() { FSection.unlock(); }

private:
    TCriticalSection& FSection;
};

enum class TResetMode { Automatic, Manual };

/// A Windows event, not signalled at first. With a name it is the one that other processes know by that name.
class TEvent {
public:
    /// Raises EOSError when Windows refuses.
    explicit TEvent(TResetMode mode = TResetMode::Automatic, const wchar_t* name = nullptr);

    void Set() const { SetEvent(Handle()); }
    void Reset() const { ResetEvent(Handle()); }
    /// False on time-out.
    bool Wait(TMilliseconds timeout = Forever) const { return WaitForSingleObject(Handle(), timeout) == WAIT_OBJECT_0; }

    HANDLE Handle() const { return FEvent.get(); }

private:
    TKernelHandle FEvent;
};

} // namespace rb
