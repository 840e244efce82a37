#pragma once

#include "graphics/text/SharedAnimTimer.h"
#include "runtime/Win32.h"

#include <chrono>
#include <vector>

namespace glyphvault {

/// The animation clock that all products in a process share.
///
/// It runs on a thread timer of the GUI thread. That needs no window and no second thread, and a busy host merely
/// gets fewer frames, each of which tells how many periods it stands for.
class TAnimTimer final : public rb::ISharedAnimTimer {
public:
    /// The one timer, with a reference for the caller. When the last is released, it is as new.
    static TAnimTimer& Acquire();

    std::int32_t CallbackCount() override { return static_cast<std::int32_t>(FCallbacks.size()); }
    std::int32_t ElapsedFrames() override { return FElapsedFrames; }
    std::int32_t FramePeriod() override { return FPeriod; }
    bool IsTicking() override { return FClock != 0; }
    void SetFramePeriod(std::int32_t milliseconds) override;
    void Release() override;
    void SetManual(bool manual) override;
    void Step(std::int32_t elapsedFrames) override;
    std::int32_t Register(const rb::TAnimFrameEvent* callback) override;
    bool Unregister(const rb::TAnimFrameEvent* callback) override;
    bool UnregisterObject(const void* object) override;

private:
    static constexpr std::int32_t DefaultPeriod = 16;

    struct TCallback {
        std::uint64_t Serial = 0; // rises with every registration
        rb::TAnimFrameEvent Event;
    };

    TAnimTimer() = default;
    ~TAnimTimer() { StopClock(); }

    static TAnimTimer& Instance();
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
    std::int32_t TakeFramesDue();
    void Run(TCallback callback);
    void UpdateClock();
    void StopClock();

    std::vector<TCallback> FCallbacks;
    std::vector<std::uint64_t> FRunning; // more than one when a callback runs a message loop
    std::uint64_t FLastSerial = 0;
    std::int32_t FReferences = 0;
    std::int32_t FPeriod = DefaultPeriod;
    std::int32_t FElapsedFrames = 1;
    bool FManual = false;
    UINT_PTR FClock = 0;
    std::chrono::steady_clock::time_point FLastFrame;
};

} // namespace glyphvault
