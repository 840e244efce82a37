#pragma once

#include "runtime/Win32.h"
#include "windowing/Component.h"

#include <atomic>

namespace rb {

enum TQuickTimerMode : std::uint8_t {
    QT_Normal,
    QT_Video, ///< Each tick is aimed at a vertical blank, and ticks are merged as with NoOverflow.
};

/// Carries a tick to the GUI thread: WParam is the timer, LParam the number of merged ticks.
constexpr UINT QuickTimerMessage = 0x8FFC;

/// The GUI thread's half of a timer: it turns tick messages into events.
class TQuickBaseTimer : public TComponent {
public:
    using TComponent::TComponent;

    /// In milliseconds.
    int Interval() const { return FInterval; }
    /// Inside OnTimer: how many ticks were merged into this one.
    int DeliveredCount() const { return FDeliveredCount; }

    /// Runs on the GUI thread, and may free the timer.
    TNotifyEvent OnTimer;

protected:
    /// The window, created on first use, to which every timer posts its ticks.
    static HWND TimerWindow();

    // These two run on the timer thread.
    void PostTick(int mergedTicks);
    void PostOrMergeTick();

    int FInterval = 100;
    std::atomic<int> FTickCount = 0; ///< Ticks that fired while a message was pending.
    std::atomic<bool> FPending = false;
    HWND FWindow = nullptr;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Deliver(int mergedTicks);

    int FDeliveredCount = 0;
};

/// A timer that is more exact than a window timer, because a timer queue drives it. The queue's thread only posts a
/// message; everything else happens on the GUI thread.
class TQuickCustomTimer : public TQuickBaseTimer {
public:
    using TQuickBaseTimer::TQuickBaseTimer;

    /// A new value restarts an enabled timer.
    void SetInterval(int milliseconds);
    bool Enabled() const { return FEnabled; }
    /// Stays false when Windows refuses a timer. Once it is switched off no event follows, not even a queued one.
    void SetEnabled(bool enabled);
    int Resolution() const { return FResolution; }
    /// Asks the system for a clock of that many milliseconds; -1 asks for nothing.
    void SetResolution(int milliseconds);

    // These two take effect at the next start.
    TQuickTimerMode Mode = QT_Normal;
    /// Ticks that fire while one still waits for the GUI thread are merged into the next.
    bool NoOverflow = false;

protected:
    void BeforeDestruction() override;
    virtual bool StartTimer();
    virtual void StopTimer();

private:
    WAITORTIMERCALLBACK ChooseCallback();
    void AimAtVerticalBlank();

    std::atomic<HANDLE> FQueueTimer = nullptr;
    int FResolution = -1;
    int FAppliedResolution = -1;
    bool FEnabled = false;
};

class TQuickTimer : public TQuickCustomTimer {
public:
    using TQuickCustomTimer::TQuickCustomTimer;
};

/// The milliseconds until the vertical blank that is nearest to one `interval` from now, as a video timer uses them.
/// `toBlank`, the way from now to any vertical blank, and `refreshPeriod` are in counts of `frequency` per second.
int VideoTickDelay(int interval, std::int64_t toBlank, std::int64_t refreshPeriod, std::int64_t frequency);

/// Removes the timer's queued ticks, and leaves all other messages in the queue.
void PurgeTimerMessages(const TQuickBaseTimer& timer);

// One shared timer serves all auto-repeat, since the user can hold down only one thing at a time.

/// Takes the timer over from whoever had it.
void StartRepeatTimer(int interval, TNotifyEvent method);
/// Stop the timer if it calls that method, or any method of that object, and answer whether it did.
bool StopRepeatTimer(TNotifyEvent method);
bool StopRepeatTimerFor(const void* object);
/// Null until the first start.
TQuickTimer* RepeatTimer();

void DoneQuickTimers();

} // namespace rb
