// The scroller's life, range and value.

#include "gui/controls/QuickScroller.h"

#include "foundation/Numbers.h"
#include "gui/controls/QuickScrollerParts.h"
#include "gui/core/ControlTools.h"
#include "gui/core/LookSettings.h"
#include "gui/core/QuickTimer.h"
#include "windowing/drawing/Colors.h"

namespace rb {
namespace {

constexpr double DefaultMax = 100;
constexpr float AutoElasticRoom = 300;

} // namespace

TQuickScroller::TQuickScroller(TComponent* owner)
    : TQuickBorderedControl(owner), FKnob(CreateComponent<TQuickScrollerHandle>(this)) {
    // Only a font that exists follows the parent's, and is followed by the knob's.
    QuickFont();
    SetupPart(*FKnob);
    ControlStyle -= {csAcceptsControls, csSetCaption};
    ControlStyle.Include(csDesignInteractive);
    SetQuickFlags(QuickFlags() + TQuickFlags{TQuickFlag::TouchTarget, TQuickFlag::NoFlicker});
    TQuickScroller::SetOptions({nbHideArrows, nbSlideKnob});
    SetColor(clSilver);
    SetMinMax(0, DefaultMax);
}

// The repeat timer is stopped before the inherited teardown, so that it cannot call into a
// scroller that is being taken apart.
void TQuickScroller::BeforeDestruction() {
    StopRepeatTimerFor(this);
    TQuickBorderedControl::BeforeDestruction();
}

void TQuickScroller::Loaded() {
    TQuickBorderedControl::Loaded();
    SetOptions(FOptions + TNumBarOptions{nbPaint_Arrows, nbPaint_Handle});
}

void TQuickScroller::CreateWnd() {
    TQuickBorderedControl::CreateWnd();
    UpdateLayout();
}

void TQuickScroller::SetOptions(TNumBarOptions options) {
    FOptions = options;
    // Keeps the rule that nothing is selected without nbCanSelect; SelMax answers 0 in that case
    // too.
    if (!options.Has(nbCanSelect))
        FSelMin = FSelLength = 0;
    if (!options.Has(nbHideArrows)) {
        // Arrows that exist are only hidden later, not freed, so Arrow1 and Arrow2 stay valid once
        // they have been created.
        CreateArrows();
    } else if (FArrow1) {
        FArrow1->Hide();
        FArrow2->Hide();
    }
    // Each change of options clears the knob's caption, so a text set before it is lost.
    FKnob->SetCaption({});
    TTransBtnOptions knobOptions = FKnob->Options();
    knobOptions.Put(tbTextCenterUpper, options.Has(nbShowNumber));
    FKnob->SetOptions(knobOptions);
    UpdateLayout();
}

void TQuickScroller::SetMin(double value) {
    // The stored ends include the elastic room. A range of 0 to 100 with a room of 300 is held as
    // -300 to 400, so the minimum compares as -300 + 300 = 0, and the other end is passed on as
    // 400 - 300 = 100.
    if (value != FMin + FElasticRoom)
        SetMinMax(value, FMax - FElasticRoom);
}

void TQuickScroller::SetMax(double value) {
    if (value != FMax - FElasticRoom)
        SetMinMax(FMin + FElasticRoom, value);
}

void TQuickScroller::SetRange(double min, double max, double selMin) {
    const TKeepAlive alive(*this);
    FSelMin = FOptions.Has(nbCanSelect) ? selMin : 0;
    FMin = min;
    // A reversed range collapses instead of failing: 10 to 5 without a minimum selection becomes
    // 10 to 10, and the control is disabled below.
    FMax = std::max(max, min + FSelMin);
    // The room must be 0 while the move range is set, so that the latter takes the plain ends. The
    // room is added only afterwards, which lets the position overshoot the move range.
    FElasticRoom = 0;
    SetMoveRange(FMin, FMax);
    if (IsDestroying())
        return;

    // OnChange may have set another range meanwhile, which has its room already.
    if (FOptions.Has(nbAutoElastic) && FMax > FMin && AnimationLevel > 0 && FElasticRoom == 0) {
        FElasticRoom = Metrics().Scaled(AutoElasticRoom);
        FMin -= FElasticRoom;
        FMax += FElasticRoom;
    }
    KeepSmoothingInRange();
    SetEnabled(FMax > FMin);
}

void TQuickScroller::SetMoveRange(double min, double max) {
    const TKeepAlive alive(*this);
    FMoveMin = std::max(min, FMin);
    FMoveMax = std::min(max, FMax);
    // This may raise OnChange, which may free the scroller; the guard above keeps the object valid
    // for the call that follows.
    SetSelection(FPosition, FPosition + FSelLength, true, {});
    UpdateKnobSize();
}

int TQuickScroller::PageCount() const {
    // An end of 100 with pages of 10 gives 11, since a page also starts at 100. A page size of 0
    // or less counts as one page, and is not divided by.
    return FPageSize > 0 ? Round((FMax - FElasticRoom) / FPageSize) + 1 : 1;
}

double TQuickScroller::SelMax() const {
    return FOptions.Has(nbCanSelect) ? MaxInt : 0;
}

void TQuickScroller::SetSelLength(double length) {
    SetSelection(FPosition, FPosition + std::min(length, SelMax()), true, AnimatedMove);
}

void TQuickScroller::SetSelMin(double length) {
    // While loading, the length is accepted even without nbCanSelect, as the options may not have
    // been set yet.
    if (!FOptions.Has(nbCanSelect) && !IsLoading())
        length = 0;
    if (length == FSelMin)
        return;
    FSelMin = std::min(length, FMax - FMin);
    SetSelection(FPosition, FPosition + FSelLength, true, AnimatedMove);
}

double TQuickScroller::ClampStart(double start, double length) const {
    if (FOptions.Has(nbInteger))
        start = std::nearbyint(start);
    const bool wraps = FOptions.Has(nbEndless) && !FWrapSuspended;
    // The last start at which the length still fits. In a range of 0 to 100 with a length of 20 it
    // is 80: a start of 90 becomes 80, or 0 when wrapping, and -5 becomes 0, or 80 when wrapping.
    const double last = FMax - length;
    if (start < FMin)
        return wraps ? last : FMin;
    if (start > last)
        return wraps ? FMin : last;
    return start;
}

void TQuickScroller::SetPosition(double position) {
    FPosition = ClampPosition(position);
    PlaceKnob();
}

void TQuickScroller::SetSelection(double a, double b, bool notify, TMoveFlags flags) {
    a = ClampStart(a, 0);
    b = ClampStart(b, 0);
    const double length = std::max(std::abs(b - a), FSelMin);
    // A selection that is too short grows around its middle. Ends of 40 and 44 with a minimum of
    // 10 give (84 - 10) / 2 = 37, thus 37 to 47.
    const double start = std::abs(b - a) < FSelMin ? (a + b - length) / 2 : std::min(a, b);
    MoveSelection(ClampStart(start, length), length, notify, flags);
}

void TQuickScroller::MoveSelection(double start, double length, bool notify, TMoveFlags flags) {
    if (IsDestroying())
        return;
    const TKeepAlive alive(*this);
    if (flags.Has(TMoveFlag::InMoveRange)) {
        // Both ends are limited, so the selection is cut rather than shifted: 90 to 110 in a move
        // range up to 100 becomes 90 with a length of 10.
        const double end = Limit(start + length, FMoveMin, FMoveMax);
        start = Limit(start, FMoveMin, FMoveMax);
        length = end - start;
    }
    const double oldStart = FPosition;
    // The length has to be stored before SetPosition, which clamps with FSelLength.
    const double oldLength = std::exchange(FSelLength, Limit(length, FSelMin, SelMax()));
    SetPosition(start);

    if (FPosition != oldStart || FSelLength != oldLength) {
        // Any move without KeepInertia takes over from a running one.
        if (FInertiaTime != 0 && !flags.Has(TMoveFlag::KeepInertia)) {
            StopInertia();
            if (flags.Has(TMoveFlag::Sample))
                FFlick.Sample(FPosition);
        }
        // A gliding move raises OnChange from its frames, so it is not raised here as well.
        const bool glides = Glide(oldStart, oldLength, flags);
        if (FOptions.Has(nbUpdateOnChange) && !IsDestroying())
            Update();
        if (notify && !glides && !IsDestroying())
            OnChange(this);
    }
    // Stands outside the change test, because an interaction also ends when its last move changed
    // nothing.
    if (flags.Has(TMoveFlag::Release))
        Release();
}

const std::wstring& TQuickScroller::Text() const {
    return FKnob->Caption();
}

void TQuickScroller::SetText(std::wstring_view text) {
    FKnob->SetCaption(text);
}

TColor TQuickScroller::GetBackColor() const {
    return FStyle == ssSoberOpaque ? Color() : ParentBackColor(*this);
}

void TQuickScroller::ColorChanged() {
    SetColorShades(FColorShades, ColorToRGB(Color()), ControlShadeAmount);
    ApplyPartStyles();
}

void TQuickScroller::HandleMessage(TMessage& message) {
    switch (message.Msg) {
    case WM_GETDLGCODE:
        // Without this, a dialog would use the arrow keys to move the focus. Returning at once
        // keeps the inherited handler from replacing the result.
        message.Result = DLGC_WANTARROWS;
        return;
    case WM_CONTEXTMENU:
        ControlContextMenu(*this, message);
        return;
    case CM_COLORCHANGED:
        ColorChanged();
        break;
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
        if (!IsDestroying())
            FKnob->SetHover(message.Msg == CM_MOUSEENTER);
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        FocusChanged(message.Msg == WM_SETFOCUS);
        break;
    // LParam holds the window that gains the capture, so the drag goes on if that is the scroller
    // itself.
    case WM_CAPTURECHANGED:
        // Without the capture the release may never come.
        if (message.LParamAs<HWND__>() != ExistingHandle())
            EndDrag(MouseOriginToShiftState());
        break;
    default:
        break;
    }
    // The inherited handler goes first, so that the layout sees the new size and enabled state.
    TQuickBorderedControl::HandleMessage(message);
    if (message.Msg == WM_SIZE || message.Msg == CM_ENABLEDCHANGED)
        UpdateLayout();
}

} // namespace rb
