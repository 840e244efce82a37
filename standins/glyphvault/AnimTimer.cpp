#include "AnimTimer.h"

#include "runtime/Logging.h"
#include "runtime/Scope.h"

#include <algorithm>
#include <cmath>

namespace glyphvault {

TAnimTimer& TAnimTimer::Instance() {
    static TAnimTimer timer;
    return timer;
}

TAnimTimer& TAnimTimer::Acquire() {
    ++Instance().FReferences;
    return Instance();
}

void TAnimTimer::Release() {
    if (FReferences == 0 || --FReferences > 0)
        return;
    FCallbacks.clear();
    FPeriod = DefaultPeriod;
    FManual = false;
    StopClock();
}

void TAnimTimer::SetFramePeriod(std::int32_t milliseconds) {
    FPeriod = milliseconds > 0 ? milliseconds : DefaultPeriod;
    StopClock();
    UpdateClock();
}

void TAnimTimer::SetManual(bool manual) {
    FManual = manual;
    UpdateClock();
}

std::int32_t TAnimTimer::Register(const rb::TAnimFrameEvent* callback) {
    if (!callback || !*callback)
        return rb::AnimNotRegistered;
    // An animation that is under way would jump if it got an extra frame.
    if (std::ranges::find(FCallbacks, *callback, &TCallback::Event) != FCallbacks.end())
        return rb::AnimRegisteredDontCall;

    try {
        FCallbacks.push_back({++FLastSerial, *callback});
    } catch (const std::bad_alloc&) {
        return rb::AnimNotRegistered;
    }
    UpdateClock();
    if (!FManual && !IsTicking()) {
        FCallbacks.pop_back();
        return rb::AnimNotRegistered;
    }
    return rb::AnimRegistered;
}

bool TAnimTimer::Unregister(const rb::TAnimFrameEvent* callback) {
    const auto removed =
        std::erase_if(FCallbacks, [&](const TCallback& c) { return callback && c.Event == *callback; });
    UpdateClock();
    return removed > 0;
}

bool TAnimTimer::UnregisterObject(const void* object) {
    const auto removed = std::erase_if(FCallbacks, [&](const TCallback& c) { return c.Event.Data == object; });
    UpdateClock();
    return removed > 0;
}

void TAnimTimer::Step(std::int32_t elapsedFrames) {
    const rb::TScopedValue frames(FElapsedFrames, elapsedFrames);
    // Any callback may change the list, so the next one is sought by its serial. Those that are registered during
    // this frame wait for the next.
    const std::uint64_t last = FLastSerial;
    for (std::uint64_t done = 0;;) {
        const auto next = std::ranges::upper_bound(FCallbacks, done, {}, &TCallback::Serial);
        if (next == FCallbacks.end() || next->Serial > last)
            return;
        done = next->Serial;
        Run(*next);
    }
}

void TAnimTimer::Run(TCallback callback) {
    if (std::ranges::find(FRunning, callback.Serial) != FRunning.end())
        return;
    try {
        FRunning.push_back(callback.Serial);
        const rb::TFinally finished([this] { FRunning.pop_back(); });
        callback.Event();
    } catch (...) {
        rb::LogException(L"Animation frame");
    }
}

void CALLBACK TAnimTimer::Tick(HWND, UINT, UINT_PTR clock, DWORD) {
    TAnimTimer& timer = Instance();
    if (clock == timer.FClock)
        timer.Step(timer.TakeFramesDue());
}

std::int32_t TAnimTimer::TakeFramesDue() {
    // After a long stall nobody wants every missed frame replayed.
    constexpr double MostFrames = 64;
    const auto now = std::chrono::steady_clock::now();
    const std::chrono::duration<double, std::milli> elapsed = now - std::exchange(FLastFrame, now);
    return static_cast<std::int32_t>(std::clamp(std::round(elapsed.count() / FPeriod), 1.0, MostFrames));
}

void TAnimTimer::UpdateClock() {
    if (FManual || FCallbacks.empty()) {
        StopClock();
    } else if (!IsTicking()) {
        FClock = SetTimer(nullptr, 0, FPeriod, &Tick);
        FLastFrame = std::chrono::steady_clock::now();
    }
}

void TAnimTimer::StopClock() {
    if (IsTicking())
        KillTimer(nullptr, std::exchange(FClock, 0));
}

} // namespace glyphvault
