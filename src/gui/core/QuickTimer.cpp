#include "gui/core/QuickTimer.h"

#include "foundation/NewerApis.h"
#include "foundation/Processor.h"
#include "gui/core/FramePeriod.h"
#include "runtime/Scope.h"
#include "runtime/System.h"
#include "windowing/Application.h"

#include <algorithm>
#include <mmsystem.h>

namespace rb {
namespace {

constexpr const wchar_t* TimerWindowClass = L"TTimerWindow";
constexpr int MillisecondsPerSecond = 1000;
/// A video tick comes this many milliseconds after the blank, so that rounding never puts it before.
constexpr int AfterBlank = 2;

/// Not an owning handle: static destruction could come on any thread.
HWND SharedWindow = nullptr;
TComponentPtr<TQuickTimer> SharedRepeatTimer;

void RegisterTimerWindowClass(WNDPROC windowProc) {
    WNDCLASSW windowClass{};
    // A class that an earlier load of this library left behind points to code that is gone.
    if (GetClassInfoW(ThisModule(), TimerWindowClass, &windowClass)) {
        if (windowClass.lpfnWndProc == windowProc)
            return;
        UnregisterClassW(TimerWindowClass, ThisModule());
    }
    windowClass = {};
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = ThisModule();
    windowClass.lpszClassName = TimerWindowClass;
    RegisterClassW(&windowClass);
}

int LimitToClockRange(int milliseconds) {
    TIMECAPS caps{};
    if (timeGetDevCaps(&caps, sizeof caps) != TIMERR_NOERROR)
        return milliseconds;
    return static_cast<int>(std::min(std::max(static_cast<UINT>(milliseconds), caps.wPeriodMin), caps.wPeriodMax));
}

bool StopRepeatTimerIf(bool condition) {
    if (condition)
        SharedRepeatTimer->SetEnabled(false);
    return condition;
}

} // namespace

HWND TQuickBaseTimer::TimerWindow() {
    if (!IsWindow(SharedWindow)) {
        RegisterTimerWindowClass(&WindowProc);
        SharedWindow =
            CreateWindowExW(0, TimerWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, ThisModule(), nullptr);
    }
    return SharedWindow;
}

LRESULT CALLBACK TQuickBaseTimer::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != QuickTimerMessage)
        return DefWindowProcW(window, message, wParam, lParam);
    try {
        reinterpret_cast<TQuickBaseTimer*>(wParam)->Deliver(static_cast<int>(lParam));
    } catch (...) {
        Application().HandleException();
    }
    return 0;
}

void TQuickBaseTimer::Deliver(int mergedTicks) {
    const TKeepAlive alive(*this);
    const TFinally handled([this] {
        FPending = false;
        FDeliveredCount = 0;
    });
    FDeliveredCount = mergedTicks;
    OnTimer(this);
}

void TQuickBaseTimer::PostTick(int mergedTicks) {
    if (!PostMessageW(FWindow, QuickTimerMessage, reinterpret_cast<WPARAM>(this), mergedTicks))
        FPending = false;
}

void TQuickBaseTimer::PostOrMergeTick() {
    if (FPending.exchange(true))
        ++FTickCount;
    else
        PostTick(FTickCount.exchange(0));
}

void TQuickCustomTimer::BeforeDestruction() {
    StopTimer();
    FEnabled = false;
    SetResolution(-1);
    TQuickBaseTimer::BeforeDestruction();
}

void TQuickCustomTimer::SetInterval(int milliseconds) {
    if (milliseconds == FInterval)
        return;
    StopTimer();
    FInterval = milliseconds;
    if (FEnabled)
        FEnabled = StartTimer();
}

void TQuickCustomTimer::SetEnabled(bool enabled) {
    if (enabled == FEnabled)
        return;
    if (enabled)
        FPending = false;
    else
        StopTimer();
    FEnabled = enabled && StartTimer();
}

void TQuickCustomTimer::SetResolution(int milliseconds) {
    if (milliseconds == FResolution)
        return;
    FResolution = milliseconds;
    if (FAppliedResolution >= 0)
        timeEndPeriod(static_cast<UINT>(FAppliedResolution));
    FAppliedResolution = milliseconds >= 0 ? LimitToClockRange(milliseconds) : -1;
    if (FAppliedResolution >= 0)
        timeBeginPeriod(static_cast<UINT>(FAppliedResolution));
}

bool TQuickCustomTimer::StartTimer() {
    if (ComponentState().Has(csDesigning))
        return true;
    StopTimer();
    FWindow = TimerWindow();
    FTickCount = 0;
    const auto interval = static_cast<DWORD>(FInterval);
    HANDLE timer = nullptr;
    if (!FWindow || IsDestroying() ||
        !CreateTimerQueueTimer(&timer, nullptr, ChooseCallback(), this, interval, interval, WT_EXECUTEINTIMERTHREAD))
        return false;
    FQueueTimer = timer;
    return true;
}

void TQuickCustomTimer::StopTimer() {
    const HANDLE timer = FQueueTimer.exchange(nullptr);
    if (!timer)
        return;
    DeleteTimerQueueTimer(nullptr, timer, INVALID_HANDLE_VALUE); // Waits for a running callback.
    PurgeTimerMessages(*this);
    FPending = false;
    FTickCount = 0;
}

WAITORTIMERCALLBACK TQuickCustomTimer::ChooseCallback() {
    if (Mode == QT_Video && PerformanceFrequency() != 0 && GetRefreshFramePeriod(0) > 0) {
        return [](void* timer, BOOLEAN) {
            static_cast<TQuickCustomTimer*>(timer)->PostOrMergeTick();
            static_cast<TQuickCustomTimer*>(timer)->AimAtVerticalBlank();
        };
    }
    if (NoOverflow || Mode == QT_Video)
        return [](void* timer, BOOLEAN) { static_cast<TQuickCustomTimer*>(timer)->PostOrMergeTick(); };
    return [](void* timer, BOOLEAN) { static_cast<TQuickCustomTimer*>(timer)->PostTick(0); };
}

void TQuickCustomTimer::AimAtVerticalBlank() {
    DWM_TIMING_INFO timing{};
    timing.cbSize = sizeof timing;
    LARGE_INTEGER now{};
    int delay = FInterval;
    if (SUCCEEDED(GetCompositionTimingInfo(nullptr, timing)) && QueryPerformanceCounter(&now) &&
        timing.qpcRefreshPeriod != 0) {
        delay = VideoTickDelay(FInterval, static_cast<std::int64_t>(timing.qpcVBlank) - now.QuadPart,
                               static_cast<std::int64_t>(timing.qpcRefreshPeriod), PerformanceFrequency());
    }
    if (const HANDLE timer = FQueueTimer)
        ChangeTimerQueueTimer(nullptr, timer, static_cast<ULONG>(delay), static_cast<ULONG>(delay));
}

int VideoTickDelay(int interval, std::int64_t toBlank, std::int64_t refreshPeriod, std::int64_t frequency) {
    const std::int64_t intervalCounts = interval * frequency / MillisecondsPerSecond;
    toBlank += refreshPeriod * ((intervalCounts + refreshPeriod / 2 - toBlank) / refreshPeriod);
    const std::int64_t delay = std::max<std::int64_t>(toBlank * MillisecondsPerSecond / frequency + AfterBlank, 1);
    return static_cast<int>(std::min(delay, std::int64_t{interval} * 3 / 2));
}

void PurgeTimerMessages(const TQuickBaseTimer& timer) {
    if (!SharedWindow)
        return;
    std::vector<MSG> kept;
    for (MSG message; PeekMessageW(&message, SharedWindow, QuickTimerMessage, QuickTimerMessage, PM_REMOVE);)
        if (message.message == WM_QUIT || message.wParam != reinterpret_cast<WPARAM>(&timer))
            kept.push_back(message);
    for (const MSG& message : kept) {
        if (message.message == WM_QUIT)
            PostQuitMessage(static_cast<int>(message.wParam));
        else
            PostMessageW(message.hwnd, message.message, message.wParam, message.lParam);
    }
}

void StartRepeatTimer(int interval, TNotifyEvent method) {
    if (!SharedRepeatTimer) {
        SharedRepeatTimer = MakeComponent<TQuickTimer>();
        SharedRepeatTimer->NoOverflow = true;
    }
    SharedRepeatTimer->SetInterval(interval);
    SharedRepeatTimer->OnTimer = method;
    SharedRepeatTimer->SetEnabled(true);
}

bool StopRepeatTimer(TNotifyEvent method) {
    return StopRepeatTimerIf(SharedRepeatTimer && SharedRepeatTimer->OnTimer == method);
}

bool StopRepeatTimerFor(const void* object) {
    return StopRepeatTimerIf(SharedRepeatTimer && SharedRepeatTimer->OnTimer.Data == object);
}

TQuickTimer* RepeatTimer() {
    return SharedRepeatTimer.get();
}

void DoneQuickTimers() {
    SharedRepeatTimer.reset();
    if (SharedWindow)
        DestroyWindow(std::exchange(SharedWindow, nullptr));
    UnregisterClassW(TimerWindowClass, ThisModule());
}

} // namespace rb
