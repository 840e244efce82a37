#pragma once

#include "foundation/Smoother.h"
#include "graphics/frames/FrameStyles.h"
#include "gui/controls/ControlEnums.h"
#include "gui/controls/FlickMeter.h"
#include "gui/controls/QuickBorderedControl.h"
#include "gui/controls/QuickScrollerOptions.h"

namespace rb {

class TQuickBtn;
class TQuickScrollerBtn;
class TQuickScrollerHandle;
enum class TScrollerZone : std::int8_t;

/// May change the length of the knob.
using TSetKnobWidth = TMethod<void(TObject* sender, int& knobWidth)>;
/// `drawWhat` is DrawScrollerTrack or the Tag of a part. `state` is 1 for a focused track and a part that is down.
using TOnPaintEvent = TMethod<void(TObject* sender, TCanvas& canvas, const TRect& rect, int drawWhat, int state)>;
constexpr int DrawScrollerTrack = -1;

/// The toolkit's scroll bar: a position in a range, and optionally a selected length that starts there.
///
/// Position and the knob move at once. What is scrolled should follow ShownPosition in OnChange instead: that glides,
/// and overshoots the move range only a little. OnChange may free the scroller. GUI thread only.
class TQuickScroller : public TQuickBorderedControl {
public:
    explicit TQuickScroller(TComponent* owner);

    // The range. The control is enabled exactly while it is not empty.

    /// With nbAutoElastic these two include the room for overshoot; the setters take the ends without it.
    double Min() const { return FMin; }
    double Max() const { return FMax; }
    void SetMin(double value);
    void SetMax(double value);
    /// Each of these also makes the move range the whole range.
    void SetMinMax(double min, double max) { SetRange(min, max, FSelMin); }
    void SetRange(double min, double max, double selMin);

    /// The part of the range that the track spans, and to which an elastic position returns.
    double MoveMin() const { return FMoveMin; }
    double MoveMax() const { return FMoveMax; }
    /// Setting one end puts the other back to that of the whole range.
    void SetMoveMin(double value) { SetMoveRange(value, FMax); }
    void SetMoveMax(double value) { SetMoveRange(FMin, value); }
    void SetMoveRange(double min, double max);

    /// The step of arrows, keys and the wheel. When negative, the wheel moves one step for each notch.
    double LineSize() const { return FLineSize; }
    void SetLineSize(double size) { FLineSize = size; }
    double PageSize() const { return FPageSize; }
    void SetPageSize(double size) { FPageSize = size; }
    int PageCount() const;

    // The value

    double Position() const { return FPosition; }
    /// Neither notifies nor animates.
    void SetPosition(double position);
    double ShownPosition() const;
    /// The nearest position at which the selection fits; with nbEndless, the opposite end.
    double ClampPosition(double position) const { return ClampStart(position, FSelLength); }

    /// All three are 0 without nbCanSelect.
    double SelLength() const { return FSelLength; }
    double SelMin() const { return FSelMin; }
    double SelMax() const;
    void SetSelLength(double length);
    void SetSelMin(double length);
    double ShownSelLength() const { return FShownLength.value_or(FSelLength); }

    /// A move that glides raises OnChange in each frame, whatever `notify` says.
    void MoveTo(double position, bool notify, TMoveFlags flags) { MoveSelection(position, FSelLength, notify, flags); }
    void MoveSelection(double start, double length, bool notify, TMoveFlags flags);
    /// The ends may come in either order.
    void SetSelection(double a, double b, bool notify, TMoveFlags flags);
    /// Ends an interaction: raises OnRelease, and lets the position run on, spring back or snap to a page.
    void Release();

    // Animation. Times are in milliseconds, and 0 switches the effect off.

    int SmoothingTime() const { return FSmoothingTime; }
    /// With a negative time the length of the selection glides too.
    void SetSmoothingTime(int time);
    bool IsSmoothing() const { return FShownStart.has_value(); }
    /// What is shown jumps to its target.
    void StopSmoothing(bool notify);
    int InertiaTime() const { return FInertiaTime; }
    void SetInertiaTime(int time);
    void StopInertia();

    // Look and layout

    TNumBarOptions Options() const { return FOptions; }
    virtual void SetOptions(TNumBarOptions options);
    TTrackBarOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TTrackBarOrientation orientation);
    TQuickScrollerStyle Style() const { return FStyle; }
    void SetStyle(TQuickScrollerStyle style);
    /// The style of the knob and the arrows.
    TBtnFrameStyle BtnStyle() const { return FBtnStyle; }
    void SetBtnStyle(TBtnFrameStyle style);
    /// The knob's caption.
    const std::wstring& Text() const;
    void SetText(std::wstring_view text);
    /// The colour of a frameless knob and of the arrowheads, at an effect level from 0 to 1.
    TColor KnobColor(float effect);

    // Pixels along the axis.
    int ArrowsWidth() const { return FArrowsWidth; }
    void SetArrowsWidth(int width);
    int TrackStart() const { return FTrackStart; }
    int TrackLength() const { return FTrackLength; }
    int KnobLength() const { return FKnobLength; }
    int PixelOfValue(double value) const;
    double ValueOfPixel(int pixel) const;

    /// QuickScrollerParts.h has these. The arrows are null until options without nbHideArrows are set.
    TQuickScrollerHandle& Knob() const { return *FKnob; }
    TQuickScrollerBtn* Arrow1() const { return FArrow1; }
    TQuickScrollerBtn* Arrow2() const { return FArrow2; }
    bool IsDragging() const { return FDrag.State != TDragState::Idle; }

    void Paint() override;
    TColor GetBackColor() const override;
    void UpdateWindowStyles() override;
    void ChangeScale(int m, int d) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    bool DoMouseWheel(TShiftState shift, int wheelDelta, TPoint screenPos) override;
    void KeyDown(WORD& key, TShiftState shift) override;
    void KeyUp(WORD& key, TShiftState shift) override;

    /// Units for each pixel of an endless drag: one with Alt, or with the right or the middle button.
    float MoveSpeed = 1;
    /// Follows the movement across the axis in such a drag. Without one, that movement zooms a selection.
    TComponentRef<TQuickScroller> LinkedScroller;

    TNotifyEvent OnChange;
    TNotifyEvent OnRelease;
    TSetKnobWidth OnSetKnobWidth;
    /// Paints in place of whatever the nbPaint options name.
    TOnPaintEvent OnPaintKnob;

protected:
    void BeforeDestruction() override;
    void Loaded() override;
    void CreateWnd() override;
    void HandleMessage(TMessage& message) override;

private:
    friend class TQuickScrollerBtn;
    friend class TQuickScrollerHandle;

    enum class TDragState : std::uint8_t { Idle, Knob, Endless, NewSelection, StartEdge, EndEdge };

    struct TDrag {
        TDragState State = TDragState::Idle;
        double Value = 0;       ///< The end that stays put or, in an endless drag, where the drag has got to.
        int GrabOffset = 0;     ///< From the pointer to the pixel that it drags.
        int Consumed = 0;       ///< With nbReversed: the pixel up to which the movement has been applied.
        double StartLength = 0; ///< Of the selection that is being zoomed.
        int Zoom = 0;
    };

    // QuickScroller.cpp
    double ClampStart(double start, double length) const;
    void ColorChanged();

    // QuickScrollerMotion.cpp
    double ChangeThreshold() const;
    bool IsOvershooting() const;
    void UpdateSmoothing();
    bool Glide(double oldStart, double oldLength, TMoveFlags flags);
    void KeepSmoothingInRange();
    void AnimateSmoothing();
    bool StartInertia();
    void AnimateInertia();
    void SnapBack();
    void SnapToPage();

    // QuickScrollerLayout.cpp, which lays every scroller out as a horizontal one, and turns the results.
    bool IsVertical() const { return FOrientation == trVertical; }
    int Along(TPoint point) const { return IsVertical() ? point.Y : point.X; }
    TRect Turned(TRect rect) const;
    int KnobTravel() const;
    void SetupPart(TQuickBtn& part);
    void CreateArrows();
    void ApplyPartStyle(TQuickBtn& part);
    void ApplyPartStyles();
    void UpdateLayout();
    bool PlaceArrows(TSize size);
    int ShortestKnob() const;
    int ProportionalKnobLength();
    void UpdateKnobSize();
    void PlaceKnob();

    // QuickScrollerDrag.cpp
    void PressKnob(TMouseButton button, TShiftState shift, TPoint knobPoint);
    void Press(TMouseButton button, TShiftState shift, TPoint point, TScrollerZone zone);
    void BeginSelecting(TShiftState shift, TPoint point, TScrollerZone zone);
    void BeginEndlessDrag(TShiftState shift, TPoint point);
    void HandToArrow(TQuickScrollerBtn& arrow, TPoint point);
    TQuickScrollerBtn* ArrowTowards(TPoint point) const;
    void DragKnob(TShiftState shift, TPoint point);
    void DragEndlessly(TShiftState shift);
    void DragBy(int pixels);
    void ZoomAndPan(int zoom, std::optional<int> pan);
    void EndDrag(TShiftState shift);

    // QuickScrollerSteps.cpp
    void ArrowStep(int direction, bool pressed);
    void StepLine();
    void RepeatStep(TObject* timer);
    std::optional<double> TargetOfKey(WORD key) const;
    void FocusChanged(bool gained);

    // QuickScrollerPaint.cpp
    bool PaintByEvent(TNumBarOption option, TControl& control, const TRect& rect, int drawWhat, bool state);
    TRect TrackRect() const;
    TColor FaceColor() const;
    void PaintShadedTrack(TDIB& dib) const;
    void PaintSimpleTrack(TDIB& dib) const;
    void PaintPageDots(TDIB& dib) const;
    void PaintGroovedTrack(TDIB& dib) const;
    void PaintGroove(TDIB& dib, const TRect& stretch, std::uint32_t frameColor) const;
    void PaintFramedTrack(TDIB& dib) const;

    double FMin = 0;
    double FMax = 0;
    double FElasticRoom = 0; ///< What nbAutoElastic has added at each end.
    double FMoveMin = 0;
    double FMoveMax = 0;
    double FPosition = 0;
    double FSelLength = 0;
    double FSelMin = 0;
    double FLineSize = 1;
    double FPageSize = 10;

    int FSmoothingTime = 0;
    // Empty while they do not glide.
    std::optional<double> FShownStart;
    std::optional<double> FShownLength;
    TSmootherCoefs FSmoother;
    TSmootherState FStartChannel;
    TSmootherState FLengthChannel;

    int FInertiaTime = 0;
    double FVelocity = 0; ///< Units per frame.
    TFlickMeter FFlick;

    TDrag FDrag;
    bool FWrapSuspended = false; ///< A drag stops at the ends, even with nbEndless.
    int FArrowDir = 0;
    bool FKeyHeld = false;

    TNumBarOptions FOptions;
    TTrackBarOrientation FOrientation = trHorizontal;
    TQuickScrollerStyle FStyle = ssDefault;
    TBtnFrameStyle FBtnStyle = FS_OrbFlat2;
    TColorShades FColorShades;

    TQuickScrollerHandle* FKnob = nullptr;
    TQuickScrollerBtn* FArrow1 = nullptr;
    TQuickScrollerBtn* FArrow2 = nullptr;
    int FArrowsWidth = 23;
    int FTrackStart = 0;
    int FTrackLength = 0;
    int FKnobLength = 0;
    int FKnobExtra = 0;  ///< The part of the track that the knob itself takes up.
    int FKnobOffset = 0; ///< How far the knob has travelled.
    int FPageExtent = 0;
};

} // namespace rb
