// What the scroller does by itself: gliding, running on after a flick, springing back and snapping to pages.

#include "foundation/Numbers.h"
#include "gui/controls/QuickScroller.h"
#include "gui/core/AnimTimer.h"
#include "gui/core/LookSettings.h"

namespace rb {
namespace {

// Carried by the moves that inertia makes on each frame and by page snapping. SnapBack moves with
// AnimatedMove instead, which lacks KeepInertia.
constexpr TMoveFlags CoastingMove{TMoveFlag::Animate, TMoveFlag::KeepInertia};
/// The AnimationSmoothing at which SmoothingTime counts as it is.
constexpr double NormalSmoothing = 256;
constexpr double SmootherParameter = 0.999;
/// The longest inertia time outside the move range.
constexpr int OvershootInertiaTime = 250;

/// What shows of an overshoot: at first half of it, and never more than pi / 16 of the room.
double CompressedOvershoot(double overshoot, double room) {
    // The function is odd, so a negative overshoot below the range works too. With a room of 80,
    // an overshoot of 20 shows as atan(1) * 10, about 7.9. The room must not be zero.
    return std::atan(overshoot / room * 4) * room / 8;
}

} // namespace

double TQuickScroller::ShownPosition() const {
    const double position = FShownStart ? Limit(*FShownStart, FMin, FMax) : FPosition;
    if (!FOptions.Has(nbElastic))
        return position;
    // Besides the position, the test checks that there is room beyond the move range, since
    // CompressedOvershoot divides by it.
    if (position < FMoveMin && FMoveMin > FMin)
        return FMoveMin + CompressedOvershoot(position - FMoveMin, FMoveMin - FMin);
    if (position > FMoveMax && FMax > FMoveMax)
        return FMoveMax + CompressedOvershoot(position - FMoveMax, FMax - FMoveMax);
    return position;
}

// Serves both as the distance at which a glide counts as arrived and as the speed per frame below
// which inertia ends.
double TQuickScroller::ChangeThreshold() const {
    return FOptions.Has(nbInteger) ? 0.5 : 0x1p-20;
}

bool TQuickScroller::IsOvershooting() const {
    return FOptions.Has(nbElastic) && (FPosition < FMoveMin || FPosition > FMoveMax);
}

void TQuickScroller::SetSmoothingTime(int time) {
    if (time == FSmoothingTime)
        return;
    const TKeepAlive alive(*this);
    // The old glide must finish under the old time. It may call OnChange, hence the TKeepAlive
    // around the lines that still use the object.
    StopSmoothing(true);
    FSmoothingTime = time;
    UpdateSmoothing();
}

void TQuickScroller::UpdateSmoothing() {
    AcquireAnimTimer();
    // The sign of the time plays no part here. A time of 100 with an AnimationSmoothing of 128 and
    // a frame period of 10 gives 100 * 0.5 / 10 = 5 frames.
    const double frames = std::abs(FSmoothingTime) * (AnimationSmoothing / NormalSmoothing) / AnimFramePeriod();
    SetupSmoother(FSmoother, TSmootherKind::TwoPole, frames, SmootherParameter);
}

// True when the frames of the glide take over the notification.
bool TQuickScroller::Glide(double oldStart, double oldLength, TMoveFlags flags) {
    // A negative smoothing time lets the length glide along with the start.
    const bool lengthGlides = FSmoothingTime < 0;
    // A changed length that cannot glide would not match a start still under way, so the glide
    // ends. It does so silently, because false leaves the notification to the caller.
    if (!flags.Has(TMoveFlag::Animate) || (FSelLength != oldLength && !lengthGlides)) {
        StopSmoothing(false);
        return false;
    }
    if (FSmoothingTime == 0 || AnimationSmoothing <= 0 || IsDestroying() || !AcquireAnimTimer())
        return false;
    // A running glide needs no restart: AnimateSmoothing reads FPosition on each frame and so
    // heads for the new target from where it is.
    if (IsSmoothing())
        return true;

    UpdateSmoothing();
    FShownStart = oldStart;
    ResetSmoother(FStartChannel, oldStart);
    if (lengthGlides) {
        FShownLength = oldLength;
        ResetSmoother(FLengthChannel, oldLength);
    }
    AnimTimerRegister(Bind<&TQuickScroller::AnimateSmoothing>(this), true);
    return true;
}

void TQuickScroller::AnimateSmoothing() {
    if (!FShownStart)
        return;
    const double startBefore = *FShownStart;
    const double lengthBefore = ShownSelLength();
    // One sample for each elapsed frame keeps the glide's pace when a tick comes late.
    for (int frames = AnimTimerElapsedFrames(); frames > 0; --frames) {
        FShownStart = SmoothSample(FSmoother, FStartChannel, FPosition);
        if (FShownLength)
            FShownLength = SmoothSample(FSmoother, FLengthChannel, FSelLength);
    }
    // With nbInteger, a start shown at 99.6 on its way to 100 is 0.4 off, so the glide ends.
    // StopSmoothing stays silent, as the comparison below notifies once for the whole tick.
    if (std::max(std::abs(*FShownStart - FPosition), std::abs(ShownSelLength() - FSelLength)) < ChangeThreshold())
        StopSmoothing(false);
    if (FShownStart.value_or(FPosition) != startBefore || ShownSelLength() != lengthBefore) {
        const TKeepAlive alive(*this);
        OnChange(this);
    }
}

void TQuickScroller::StopSmoothing(bool notify) {
    if (!FShownStart)
        return;
    // Must be worked out before the resets, which discard the shown values.
    const bool jumps = *FShownStart != FPosition || ShownSelLength() != FSelLength;
    AnimTimerUnregister(Bind<&TQuickScroller::AnimateSmoothing>(this));
    FShownStart.reset();
    FShownLength.reset();
    if (notify && jumps) {
        const TKeepAlive alive(*this);
        OnChange(this);
    }
}

void TQuickScroller::KeepSmoothingInRange() {
    if (!FShownStart)
        return;
    // Leaves room for the smallest selection. The smoother restarts from the limited value, so its
    // earlier samples do not pull the start back out.
    const double start = Limit(*FShownStart, FMin, FMax - FSelMin);
    FShownStart = start;
    ResetSmoother(FStartChannel, start);
    if (FShownLength) {
        // Limits the end rather than the length: from 0 to 100, a start of 80 with a length of 30
        // would end at 110, so the length becomes 20.
        FShownLength = Limit(start + *FShownLength, FMin, FMax) - start;
        ResetSmoother(FLengthChannel, *FShownLength);
    }
}

void TQuickScroller::Release() {
    const TKeepAlive alive(*this);
    if (!IsDestroying())
        OnRelease(this);
    // Checked again because the OnRelease handler may have begun the destruction.
    if (IsDestroying())
        return;
    if (!StartInertia())
        SnapBack();
    SnapToPage();
}

void TQuickScroller::SetInertiaTime(int time) {
    if (time == FInertiaTime)
        return;
    const TKeepAlive alive(*this);
    StopInertia();
    FInertiaTime = time;
}

bool TQuickScroller::StartInertia() {
    if (FInertiaTime == 0 || AnimationLevel <= 0 || !AcquireAnimTimer())
        return false;
    // Turns the flick's speed into a distance per frame: 0.5 over a period of 10 gives 5. The
    // samples are then dropped, even if the speed proves too low to run on.
    FVelocity = FFlick.Speed(FPosition) * AnimFramePeriod();
    FFlick.Clear();
    return std::abs(FVelocity) > ChangeThreshold() &&
           AnimTimerRegister(Bind<&TQuickScroller::AnimateInertia>(this), true);
}

void TQuickScroller::AnimateInertia() {
    const TKeepAlive alive(*this);
    // Outside the move range an inertia time of 1000 counts as 250, while one of 100 stays as it
    // is.
    FVelocity *= AnimDecayFactor(IsOvershooting() ? std::min(FInertiaTime, OvershootInertiaTime) : FInertiaTime);
    MoveTo(FPosition + FVelocity, true, CoastingMove);
    if (std::abs(FVelocity) < ChangeThreshold()) {
        // Inertia ends first, which brings an overshoot back to the move range, and only then is
        // the page chosen.
        StopInertia();
        SnapToPage();
    }
}

void TQuickScroller::StopInertia() {
    // SnapBack follows only if there was a run to end, so a call without one moves nothing.
    if (!AnimTimerUnregister(Bind<&TQuickScroller::AnimateInertia>(this)))
        return;
    FFlick.Clear();
    SnapBack();
}

void TQuickScroller::SnapBack() {
    if (IsOvershooting())
        MoveTo(FPosition < FMoveMin ? FMoveMin : FMoveMax, true, AnimatedMove);
}

void TQuickScroller::SnapToPage() {
    // Halves go to the even page in the default rounding mode: with a PageSize of 100, 250 goes to
    // 200 and 350 to 400. A PageSize of 0 would divide by zero.
    if (FOptions.HasAny({nbPages, nbSnapToPage}) && FPageSize != 0)
        MoveTo(std::nearbyint(FPosition / FPageSize) * FPageSize, true, CoastingMove);
}

} // namespace rb
