#pragma once

#include "graphics/text/FontService.h"

namespace rb {

/// While it lives, the shared animation timer runs a frame only when the test asks for one.
/// The graphics layer must have been started.
class TManualAnimTimer {
public:
    TManualAnimTimer() : FTimer(*GlyphVault.AcquireSharedAnimTimer()) { FTimer.SetManual(true); }
    TManualAnimTimer(const TManualAnimTimer&) = delete;
    TManualAnimTimer& operator=(const TManualAnimTimer&) = delete;
    ~TManualAnimTimer() {
        FTimer.SetManual(false);
        FTimer.Release();
    }

    ISharedAnimTimer* operator->() const { return &FTimer; }

    /// Runs that many frames, one period apart.
    void Step(int frames = 1) const {
        for (int i = 0; i < frames; ++i)
            FTimer.Step(1);
    }

    /// Runs frames until no callback is left; false when there still is one after `mostFrames`.
    bool Settle(int mostFrames = 2000) const {
        for (int i = 0; i < mostFrames && FTimer.CallbackCount() > 0; ++i)
            FTimer.Step(1);
        return FTimer.CallbackCount() == 0;
    }

private:
    ISharedAnimTimer& FTimer;
};

} // namespace rb
