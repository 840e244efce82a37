// How a wheel turns the movements of a mouse, a finger or a gesture into values.

#include "gui/controls/CustomWheel.h"

#include "gui/core/QuickTimer.h"

#include <algorithm>
#include <cmath>

namespace rb {
namespace {

/// How far a drag moves while a pause holds it.
constexpr int PausePixels = 20;
/// The milliseconds for which a drag must rest before wwDelayedChange raises OnRelease.
constexpr int RestTime = 60;

} // namespace

double TCustomWheel::PauseWidth() const {
    return static_cast<double>(MoveSpeed) * PausePixels * FSlowMotionDiv;
}

std::span<const int> TCustomWheel::ActivePauses() const {
    return FIgnorePauses ? std::span<const int>() : FPauses;
}

void TCustomWheel::BeginMove() {
    FStartValue = FValue;
    FAccumulator = UnitsOf(FValue);
    FAtPause = false;
    for (const int pause : ActivePauses()) {
        if (FValue >= pause)
            FAccumulator += PauseWidth();
        if (FValue == pause)
            FAtPause = true;
    }
}

void TCustomWheel::MoveBy(double delta, TShiftState shift) {
    if (delta == 0)
        return;
    const double units = delta * MoveSpeed * (shift.HasAny(FSlowMotionKeys) ? 1 : FSlowMotionDiv);
    FAccumulator += units;
    if (FOptions.Has(wwEndless))
        WrapAccumulator();
    // A drag that begins on a pause stands at its upper end, and leaves it at once downwards too.
    if (std::exchange(FAtPause, false) && units < 0)
        FAccumulator -= PauseWidth();

    const TKeepAlive alive(*this);
    const std::int64_t steps = std::llrint(UnitsWithoutPauses() / UnitsPerStep());
    SetValueWrapped(FMin + steps, true, shift.Has(ssTouch) || FOptions.Has(wwTweakSmoothing));
    if (FOptions.Has(wwDelayedChange) && !IsDestroying()) {
        StopRepeatTimer(Bind<&TCustomWheel::DelayedRelease>(this));
        StartRepeatTimer(RestTime, Bind<&TCustomWheel::DelayedRelease>(this));
    }
}

void TCustomWheel::WrapAccumulator() {
    const double span = UnitsOf(FMax) + UnitsPerStep() + static_cast<double>(ActivePauses().size()) * PauseWidth();
    if (FMax >= FMin && span > 0)
        FAccumulator -= std::floor(FAccumulator / span) * span;
}

double TCustomWheel::UnitsWithoutPauses() const {
    double units = FAccumulator;
    for (const int pause : ActivePauses()) {
        if (units < UnitsOf(pause) + PauseWidth())
            return std::min(units, UnitsOf(pause));
        units -= PauseWidth();
    }
    return units;
}

bool TCustomWheel::IsHorizontal() const {
    return (FOrientation == trHorizontal) != FOptions.Has(wwFlipOrientation);
}

TCustomWheel::TDragMove TCustomWheel::SplitMove(double right, double up) const {
    return IsHorizontal() ? TDragMove{right, up} : TDragMove{up, right};
}

void TCustomWheel::BeginLinkedMove() {
    BeginMove();
    if (LinkedWheel)
        LinkedWheel->BeginMove();
}

void TCustomWheel::MoveLinked(TDragMove move, TShiftState shift) {
    MoveBy(move.Along, shift);
    if (LinkedWheel)
        LinkedWheel->MoveBy(move.Across, shift);
}

bool TCustomWheel::IsReleaseDue() const {
    return FValue != FStartValue || FOptions.Has(wwNeedRelease);
}

void TCustomWheel::DelayedRelease(TObject*) {
    StopRepeatTimer(Bind<&TCustomWheel::DelayedRelease>(this));
    OnRelease(this);
}

} // namespace rb
