#pragma once

#include "runtime/Method.h"

#include <cstdint>

namespace rb {

/// A method that is called once in every animation frame.
using TAnimFrameEvent = TMethod<void()>;
static_assert(sizeof(TAnimFrameEvent) == 16, "the timer takes a record of code and object");

// Answers of ISharedAnimTimer::Register. Any other answer means the same as AnimRegistered.
constexpr std::int32_t AnimNotRegistered = 0;
constexpr std::int32_t AnimRegistered = 1;
constexpr std::int32_t AnimRegisteredDontCall = 2; ///< registered, but the caller must not run it at once

/// The process's one animation clock, which lives in the font service. Called by slot, on the GUI thread, where
/// it also calls back from the message loop. A callback may register and remove callbacks, itself included.
///
/// CallbackCount, IsTicking, SetManual and Step fill slots that the product never calls: they are for tests.
class ISharedAnimTimer {
public:
    virtual std::int32_t CallbackCount() = 0;
    /// During a frame: how many frame periods have passed since the one before.
    virtual std::int32_t ElapsedFrames() = 0;
    /// In milliseconds.
    virtual std::int32_t FramePeriod() = 0;
    /// Whether the clock is running: not while nothing is registered, nor in manual mode.
    virtual bool IsTicking() = 0;
    virtual void SetFramePeriod(std::int32_t milliseconds) = 0;
    /// Gives back what one call of AcquireSharedAnimTimer handed out.
    virtual void Release() = 0;
    /// In manual mode frames happen only through Step.
    virtual void SetManual(bool manual) = 0;
    /// Runs one frame now, in which ElapsedFrames is `elapsedFrames`.
    virtual void Step(std::int32_t elapsedFrames) = 0;
    /// A callback that is registered already stays so once, and the answer is AnimRegisteredDontCall.
    virtual std::int32_t Register(const TAnimFrameEvent* callback) = 0;
    /// False when the callback was not registered.
    virtual bool Unregister(const TAnimFrameEvent* callback) = 0;
    /// Removes every callback of `object`; false when it had none.
    virtual bool UnregisterObject(const void* object) = 0;

protected:
    ~ISharedAnimTimer() = default;
};

} // namespace rb
