/*
 * Draws a form's title bar and turns presses, moves, double clicks and gestures on it into actions
 * on the form that owns it. The style and the active amount decide colours, paint opacity and text
 * position, which SetActiveAmount prepares and Paint uses. The owner is cast to the needed type at
 * each use, so under another kind of owner the bar just does less. A TVectorForm is handed the
 * drag at the press, while other forms are moved from MouseMove.
 */
#include "gui/forms/NewCaption.h"

#include "graphics/bitmap/DIB.h"
#include "graphics/paint/Fills.h"
#include "graphics/text/QuickText.h"
#include "gui/core/ControlTools.h"
#include "gui/core/PaintList.h"
#include "gui/core/PaintRoots.h"
#include "gui/forms/VectorForm.h"
#include "windowing/drawing/Colors.h"

#include <cmath>

namespace rb {
namespace {

constexpr int DefaultHeight = 20;
/// The paint opacity of the sober bar of an inactive form.
constexpr int InactiveAlpha = 128;
/// How far the text of an inactive sober bar slides, in sizes of its font.
constexpr double InactiveTextShift = 3.0 / 22;

template <typename Form>
Form* OwnerAs(const TComponent& bar) {
    // Null if there is no owner or it is of another type, so callers test the result.
    return dynamic_cast<Form*>(bar.Owner());
}

TColor Mixed(TColor active, TColor inactive, float amount) {
    // The weight runs from 0 to 256, so an amount of 0.5 gives 128. ColorToRGB comes first because
    // system colours have no components to mix.
    return MixColors(ColorToRGB(active), ColorToRGB(inactive), Round(amount * 256.0));
}

} // namespace

TNewCaption::TNewCaption(TComponent* owner)
    : TQuickCustomControl(owner), FActiveColor(clActiveCaption), FInactiveColor(clInactiveCaption),
      FTextActiveColor(clCaptionText), FTextInactiveColor(clInactiveCaptionText) {
    ControlStyle.Include(csAcceptsControls);
    SetQuickFlags(QuickFlags() + TQuickFlags{TQuickFlag::NoFlicker, TQuickFlag::BitmapOnly});
    SetHeight(DefaultHeight);
    SetAlign(alTop);
}

void TNewCaption::AfterConstruction() {
    TQuickCustomControl::AfterConstruction();
    UpdateColors();
    if (const auto* owner = OwnerAs<TControl>(*this))
        SetCaption(owner->Caption());
    if (auto* form = OwnerAs<TUnpaintedWPForm>(*this))
        form->CaptionBar = this;
}

void TNewCaption::BeforeDestruction() {
    // The comparison matters if the form has had a second bar: freeing the first must not clear
    // the pointer to the other.
    if (auto* form = OwnerAs<TUnpaintedWPForm>(*this); form && form->CaptionBar == this)
        form->CaptionBar = nullptr;
    TQuickCustomControl::BeforeDestruction();
}

void TNewCaption::Loaded() {
    TQuickCustomControl::Loaded();
    if (QuickFont().Name().empty())
        QuickFont().SetName(L"P_TitleBar");
    UpdateColors();
    Touch.InteractiveGestureOptions = {};
    Touch.InteractiveGestures = {igPan, igTwoFingerTap};
    Touch.SetTabletOptions({toPressAndHold});
}

void TNewCaption::SetStyle(TNewCaptionStyle style) {
    FStyle = style;
    SetTransparent(style == CS_Sober);
    if (const auto* form = OwnerAs<TUnpaintedWPForm>(*this); form && style == CS_Sober) {
        SetActiveColor(form->Color());
        SetInactiveColor(form->Color());
    }
    InvalidateParentPaintList(*this);
    Invalidate();
}

void TNewCaption::ChangeColor(TColor& field, TColor color) {
    field = color;
    UpdateColors();
}

void TNewCaption::ChangeInset(int& field, int inset) {
    // The inset is stored in either case, but only a different value causes a repaint.
    if (std::exchange(field, inset) != inset)
        Invalidate();
}

void TNewCaption::UpdateColors() {
    if (FStyle == CS_Sober) {
        QuickFont().SetColor(FTextActiveColor);
    } else {
        const auto* form = OwnerAs<TCustomForm>(*this);
        // A bar without an owning form counts as inactive.
        SetActiveAmount(form && form->Active() ? 1 : 0);
    }
}

void TNewCaption::SetActiveAmount(float amount) {
    FActiveAmount = amount;
    if (FStyle == CS_Sober) {
        // An amount of 0 gives InactiveAlpha, and 1 or -1 gives OpaquePaintAlpha. Without the text
        // animation nothing inside the bar depends on the amount, so the repaint below is skipped.
        SetPaintAlpha(*this, Round(std::abs(double{amount}) * (OpaquePaintAlpha - InactiveAlpha)) + InactiveAlpha);
        if (Options.Has(NC_NoTextAnim))
            return;
    } else {
        if (FStyle == CS_Normal)
            SetColor(Mixed(FActiveColor, FInactiveColor, amount));
        QuickFont().SetColor(Mixed(FTextActiveColor, FTextInactiveColor, amount));
    }
    Invalidate();
}

void TNewCaption::ChangeScale(int m, int d) {
    for (int* inset : {&FTextLeft, &FTextTop, &TextRightGap})
        *inset = *inset * m / d;
    TQuickCustomControl::ChangeScale(m, d);
}

void TNewCaption::HandleMessage(TMessage& message) {
    TQuickCustomControl::HandleMessage(message);
    // Only the strip that holds the text is repainted, with one pixel more on either side.
    if (message.Msg == CM_TEXTCHANGED && Parent() && Parent()->Visible())
        InvalidateRect({FTextLeft - 1, 0, Width() - TextRightGap + 1, Height()});
}

TRect TNewCaption::GetRect_Opacity() const {
    return FStyle == CS_SoberAlt ? TRect{} : TQuickCustomControl::GetRect_Opacity();
}

void TNewCaption::PaintCaption(TDIB& dib) {
    const TQuickFont& font = QuickFont();
    // The box is as high as the bar but starts at FTextTop, so the centred text moves down by that
    // much: in a bar of 20, an FTextTop of 2 centres it on 12 instead of 10.
    TRect rect{FTextLeft, FTextTop, Width() - TextRightGap, FTextTop + Height()};
    // Makes the bottom odd: 22 becomes 23, and 23 stays.
    if (FStyle == CS_Normal)
        rect.Bottom |= 1;
    TTextBox box = ToTextBox(rect);
    if (FStyle != CS_Normal && !Options.Has(NC_NoTextAnim)) {
        // At an amount of 1 the text is in place; at 0 a font of size 22 puts it 3 to the left.
        // Both sides move, so the width for the ellipsis stays the same.
        const double shift = (FActiveAmount - 1.0) * font.GetSize() * InactiveTextShift;
        box.Left += shift;
        box.Right += shift;
    }
    DrawQuickText(dib, font, Caption(), box, tfNoPrefix | tfEndEllipsis | tfVCenter, font.ColorBGRA(), StrongText);
}

void TNewCaption::Paint() {
    TDIB* dib = QuickCanvas().DIB;
    if (!dib)
        return;
    if (FStyle == CS_Normal)
        FillRectAlpha(*dib, dib->GetClipRect(), SwapRedBlue(ColorToRGB(Color()) | ColorAlphaMask), OpaquePaintAlpha);
    // With CS_OwnerDraw the handler draws everything; in the other styles it draws over the
    // finished bar.
    if (FStyle != CS_OwnerDraw)
        PaintCaption(*dib);
    OnPaint(this);
}

void TNewCaption::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    // The second press of a double click starts no drag, as DblClick may maximize the form.
    if (EasyMove && !shift.Has(ssDouble)) {
        if (auto* form = OwnerAs<TVectorForm>(*this)) {
            form->StartFrameDrag(*this, shift, x, y, ZoneInside);
        } else {
            FPressPoint = {x, y};
            FMoving = false;
        }
    }
    TQuickCustomControl::MouseDown(button, shift, x, y);
}

void TNewCaption::MouseMove(TShiftState shift, int x, int y) {
    if (auto* form = OwnerAs<TCustomForm>(*this); form && EasyMove && !OwnerAs<TVectorForm>(*this))
        CaptionDragMove(*form, shift, {x, y});
    TQuickCustomControl::MouseMove(shift, x, y);
}

void TNewCaption::CaptionDragMove(TCustomForm& form, TShiftState shift, TPoint point) {
    // Without the capture the press did not start here or has been taken over, and a form that is
    // maximized or minimized is not to be moved.
    if (!shift.Has(ssLeft) || GetCapture() != ExistingHandle() || form.WindowState() != wsNormal)
        return;
    const TPoint distance = point - FPressPoint;
    // The move that passes the threshold only starts the drag; the form follows from the next one
    // on, then even by single pixels.
    if (!FMoving) {
        FMoving = std::abs(distance.X) >= TrueTwoPixels || std::abs(distance.Y) >= TrueTwoPixels;
        return;
    }
    // The point is relative to the bar, which travels with the form, so FPressPoint stays valid:
    // pressed at X 10 and now at 18, the form moves by 8 and the pointer is at 10 again.
    TPoint position = form.BoundsRect().TopLeft() + distance;
    if (auto* snapping = dynamic_cast<TCustomWPForm*>(&form))
        position = snapping->SnapPosition(position);
    form.SetBounds(position.X, position.Y, form.Width(), form.Height());
}

void TNewCaption::DblClick() {
    // CanMaximize governs both directions, so a form with a maximum size of its own ignores the
    // double click.
    if (auto* form = OwnerAs<TUnpaintedWPForm>(*this); form && form->CanMaximize())
        form->SetMaximized(!form->Maximized());
    TQuickCustomControl::DblClick();
}

void TNewCaption::DoGesture(const TGestureEventInfo& info, bool& handled) {
    if (auto* form = OwnerAs<TVectorForm>(*this))
        ForwardGesture(*form, *this, info, handled);
}

} // namespace rb
