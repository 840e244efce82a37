#pragma once

#include "gui/controls/ControlEnums.h"
#include "gui/controls/CustomSelector.h"

#include <optional>
#include <span>
#include <vector>

namespace rb {

struct TTouchPoint;

/// The members without a comment are only stored.
enum TWheelOption : std::uint8_t {
    wwAutoSize,
    wwCentered, ///< A slider's fill bar runs from the middle.
    wwRight,
    wwEndless, ///< The value wraps round from Max to Min and back.
    wwPause,   ///< The default value is the one pause.
    wwRulerPauses,
    wwRulerPauses_Small,
    wwShowDisabled,      ///< The effect never rises.
    wwNoMouseRelocation, ///< After a slider's drag the cursor shows where it was pressed, not on the thumb.
    wwSmoothing,         ///< The shown position glides to a new value, unless the mouse has set it.
    wwTweakSmoothing,    ///< It glides for drags and repeated steps too.
    wwBorder,
    wwNoPress,
    wwIncMode, ///< The upper and lower end are hot sides, which step the value while they are pressed.
    wwSliderIncMode,
    wwNeedRelease,   ///< OnRelease also ends a gesture that has changed nothing.
    wwDelayedChange, ///< OnRelease is also raised whenever a drag comes to rest.
    wwNoVisSmoothing,
    wwInvalidateHandle,
    wwKnobBeforeMask,
    wwFixedMoveSpeed,  ///< Touch and pen drags are no faster than the mouse's.
    wwFlipOrientation, ///< Drags run across the orientation.
    wwNoRightClick,
    wwBigLine,
    wwShadow,
};
using TWheelOptions = TSet<TWheelOption, std::uint32_t>;

/// The behaviour of every knob and fader; a subclass paints DisplayPos. GUI thread only.
///
/// A drag adds up in an accumulator that is much finer than the value, so a pixel may be worth many steps or a fraction
/// of one. Each pause is a stretch of the accumulator over which the value stands still. Besides drags the wheel takes
/// the mouse wheel, hot sides and the X buttons with auto-repeat, raw touch (with csTouch), and gestures.
class TCustomWheel : public TCustomSelector {
public:
    explicit TCustomWheel(TComponent* owner);

    void SetValueEx(int value, bool notify) override;
    void SetRangeBound(int index, int value) override;
    void SetDefaultValue(int value) override;
    /// The value as a fraction of the range. An endless wheel never reaches 1.
    double Position() const { return (static_cast<double>(FValue) - FMin) * FInvSpan; }
    /// The position that is shown, which may still be on its way to Position.
    double DisplayPos() const { return FDisplayPos; }
    /// Such a wheel repeats more slowly, and does not take wwSmoothing when it is loaded.
    bool IsSmallRange() const;

    TWheelOptions Options() const { return FOptions; }
    void SetOptions(TWheelOptions options);
    /// The values, in ascending order, at which drags and notches hold. Shift or Ctrl at the press skips them.
    const std::vector<int>& Pauses() const { return FPauses; }
    virtual void SetPauses(std::span<const int> values);

    int SlowMotionDiv() const { return FSlowMotionDiv; }
    /// How many times slower slow motion is: 1 to 256.
    void SetSlowMotionDiv(int divisor);
    TMouseButton MouseButton() const { return FMouseButton; }
    /// The button that is meant for dragging. Holding the other one, or Ctrl, gives slow motion.
    void SetMouseButton(TMouseButton button);
    TTrackBarOrientation Orientation() const { return FOrientation; }

    /// How far beyond its bounds the wheel takes the mouse: to the left and right, and above and below.
    int HotSideX() const { return FHotSideX; }
    int HotSideY() const { return FHotSideY; }
    void SetHotSideX(int pixels);
    void SetHotSideY(int pixels);

    /// The user is working the wheel, by whatever means.
    bool Pressed() const { return FPressed; }
    /// The level of the hover or press effect, from 0 to 1.
    float EffectLevel() const { return FEffectLevel; }
    /// Lets the effect rise or fall. The wheel does so itself, unless FXWhen is FX_OnDemand.
    void EffectTo(bool on);

    void UpdatePaintRect() override;
    void ChangeScale(int m, int d) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    bool DoMouseWheel(TShiftState shift, int wheelDelta, TPoint screenPos) override;
    void DoTouch() override;
    void DoGesture(const TGestureEventInfo& info, bool& handled) override;

    /// Sixteenths of a step for each pixel of a drag.
    int MoveSpeed = 32;
    /// How many times farther a notch of the mouse wheel goes with Shift.
    int WheelShiftFactor = 2;
    /// A second wheel, which the cross axis of this one's drags moves.
    TComponentRef<TCustomWheel> LinkedWheel;
    TFXWhen FXWhen = FX_OnPress;
    TFXBlink FXBlink = FX_NoBlink;

protected:
    struct TPickedValue {
        int Value = 0;
        bool PressGoesOn = false; ///< A drag starts from the picked value.
    };

    void BeforeDestruction() override;
    void Loaded() override;
    void HandleMessage(TMessage& message) override;

    virtual void BeginMove();
    /// One movement of a drag, in 96-PPI pixels.
    virtual void MoveBy(double delta, TShiftState shift);
    virtual void SetDisplayPos(double position);
    /// Above 0 for a wheel that looks different while its pauses are skipped.
    virtual int NeedsPressRedraw() const { return 0; }
    /// Invalidates what depends on DisplayPos and EffectLevel.
    virtual void Redraw() { Invalidate(); }
    virtual void SetPressed(bool pressed);
    /// In milliseconds.
    virtual int RepeatDelay(bool first) const;
    /// One step of the auto-repeat. A strong hot side shortens `delay`.
    virtual void RepeatStep(int& delay);
    /// The direction and strength of the hot side at a client coordinate along the drag axis; 0 for none.
    virtual int HotSideAt(int coordinate);
    /// Each is worth a pixel of a drag, and together at least one step.
    virtual void StepByNotches(int notches);
    /// Lets a subclass answer a right or Ctrl press with the value that it shows at that point.
    virtual std::optional<TPickedValue> PickValueAt(int x, int y);

    /// A mouse button is down and drags or steps the wheel.
    bool IsWorkedByMouse() const { return FDragState != TDragState::Idle && FDragState != TDragState::Touch; }
    int HotSide() const { return FHotSide; }

    TTrackBarOrientation FOrientation = trVertical;

private:
    enum class TDragState : std::uint8_t { Idle, Mouse, HotSideRepeat, XButtonRepeat, Touch };

    /// A movement split up by the drag axis. Positive is towards Max.
    struct TDragMove {
        double Along, Across;
    };

    static constexpr int NoStartValue = MaxInt;
    /// The unit of MoveSpeed.
    static constexpr int SpeedPerStep = 16;

    // The value and what is shown
    void SetValueWrapped(std::int64_t value, bool notify, bool keepSmoothing);
    void UpdateDisplay();
    void SmoothingFrame();
    void FinishSmoothing();
    void EffectFrame();
    void HoverEffectTo(bool on);
    void MouseEntered();
    void MouseLeft();

    // Drags, by whatever means
    double UnitsPerStep() const { return FSlowMotionDiv * SpeedPerStep; }
    double UnitsOf(int value) const { return (static_cast<double>(value) - FMin) * UnitsPerStep(); }
    double PauseWidth() const;
    std::span<const int> ActivePauses() const;
    void WrapAccumulator();
    double UnitsWithoutPauses() const;
    bool IsHorizontal() const;
    TDragMove SplitMove(double right, double up) const;
    void BeginLinkedMove();
    void MoveLinked(TDragMove move, TShiftState shift);
    bool IsReleaseDue() const;
    void DelayedRelease(TObject* timer);

    // The mouse
    bool IsResetPress(TMouseButton button, TShiftState shift) const;
    bool PickOnPress(TMouseButton button, TShiftState shift, TPoint point);
    void StartDrag(TMouseButton button, TShiftState shift, TPoint point);
    void EnterPress(TMouseButton button, TDragState state);
    void FollowMouse(TShiftState shift);
    void EndPress(TShiftState shift);
    void ForgetPressKeys();

    // Steps
    std::int64_t Stepped(int notches) const;
    void StepToPause(int direction);
    void ChooseHotSide(TMouseButton button, TShiftState shift);
    void StartRepeat(TMouseButton button, TShiftState shift, TPoint point);
    bool IsRepeating() const;
    void RepeatTick(TObject* timer);
    void EndRepeat();
    void SetHotSideCursor();

    // Touch and gestures
    void TouchDown(TTouchPoint& point);
    void TouchMove(const TTouchPoint& point);
    void TouchUp();
    void FollowGesture(TGestureFlags flags, double measure, double pixelsPerMeasure);

    TWheelOptions FOptions{wwAutoSize};
    std::vector<int> FPauses;
    int FSlowMotionDiv = 4;
    TMouseButton FMouseButton = mbLeft;
    TShiftState FSlowMotionKeys;
    int FHotSideX = 0;
    int FHotSideY = 0;
    TCursor FSavedCursor = crDefault; ///< The wheel's own cursor, also while that of a hot side shows.

    double FInvSpan = 0;
    double FDisplayPos = 0;
    float FEffectLevel = 0;
    bool FEffectRising = false;
    bool FMouseInside = false;

    TDragState FDragState = TDragState::Idle;
    bool FPressed = false;
    bool FIgnorePauses = false;
    bool FAtPause = false; ///< The drag began on a pause, and has not moved yet.
    int FHotSide = 0;
    int FStartValue = NoStartValue;
    double FAccumulator = 0;
    /// How far a pen has strayed sideways in this drag, or what the last event of a gesture measured.
    double FCrossAccum = 0;
    TPointF FLastTouch;
};

} // namespace rb
