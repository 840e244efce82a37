// The text editor's painting, and its caret: the one that blinks softly, and the invisible system caret that tells
// magnifiers and input methods where the typing goes.

#include "foundation/Rects.h"
#include "graphics/bitmap/DIB.h"
#include "graphics/paint/Fills.h"
#include "graphics/paint/OpaquePixel.h"
#include "graphics/text/QuickText.h"
#include "gui/text/QuickMemo.h"
#include "runtime/Numbers.h"

#include <cmath>

namespace rb {
namespace {

/// FillRectSubpixel's gamma table for the selection and the caret.
constexpr int EdgeGamma = 2;

// The blink: a period of 800 ms that starts 100 ms before full strength, in 16 steps of opacity.
constexpr DWORD BlinkLead = 100;
constexpr double BlinkPhasePerMs = 0.007853981633974483;
constexpr int BlinkSteps = 16;

/// The system caret's picture: one pixel that is never drawn, as the blinking one is ours.
TBitmapHandle SystemCaretBitmap;
/// The thread has one system caret. It belongs to the editor that has the focus, and it goes with the focus.
const TQuickCustomMemo* SystemCaretOwner = nullptr;

HBITMAP SharedCaretBitmap() {
    if (!SystemCaretBitmap) {
        constexpr WORD Blank = 0;
        SystemCaretBitmap.reset(CreateBitmap(1, 1, 1, 1, &Blank));
    }
    return SystemCaretBitmap.get();
}

TRectF Moved(TRectF rect, TPoint by) {
    return {rect.Left + by.X, rect.Top + by.Y, rect.Right + by.X, rect.Bottom + by.Y};
}

} // namespace

void TQuickCustomMemo::Paint() {
    TVectorPanel::Paint();
    TDIB* dib = QuickCanvas().DIB;
    if (!dib || RectIsEmpty(GetClientRect()))
        return;
    const TRect view = GetViewRect();
    const TRect savedClip = dib->GetClipRect();
    if (dib->IntersectClipRect(view)) {
        if (Style() == psPaintBg)
            FillRectAlpha(*dib, view, OpaquePixelOf(Color()), FullAlpha);
        PaintSelection(*dib);
        PaintText(*dib);
        PaintCaret(*dib);
    }
    dib->SetClipRect(savedClip);
    PaintFadeOut(*dib, view);
}

int TQuickCustomMemo::SelectionWeight() const {
    const int weight = static_cast<int>(FSelColor >> 24) + 1;
    if (FEditMode != qmFull)
        return weight * 2 / 3;
    return Focused() ? weight : weight / 3;
}

// A run of the selection ends where the next character lies on a lower line.
void TQuickCustomMemo::PaintSelection(TDIB& dib) const {
    if (!FCurrent.HasSelection() || FCharPositions.empty())
        return;
    const int last = static_cast<int>(FCharPositions.size()) - 1;
    const int low = std::min(FCurrent.SelLow(), last);
    const int high = std::min(FCurrent.SelHigh(), last);
    const TPoint scroll{-HPos(), -VPos()};
    const int weight = SelectionWeight();
    for (int start = low; start < high;) {
        int end = start;
        while (end + 1 < high && FCharPositions[end + 1].Top <= FCharPositions[start].Top)
            ++end;
        const TQFCharPos& first = FCharPositions[start];
        const float nextTop = FCharPositions[end + 1].Top;
        const float bottom = nextTop > first.Top ? nextTop : first.Top + FLineHeight;
        FillRectSubpixel(dib, Moved({first.Left, first.Top, FCharPositions[end].Right, bottom}, scroll), FSelColor,
                         weight, EdgeGamma);
        start = end + 1;
    }
}

void TQuickCustomMemo::PaintText(TDIB& dib) const {
    const TRect clip = dib.GetClipRect();
    int blockTop = 0;
    const std::wstring text = VisibleText(DisplayText(true), clip.Top + VPos(), clip.Bottom + VPos(), blockTop);
    TTextBox box = ToTextBox(FLayoutRect);
    box.Left -= HPos();
    box.Right -= HPos();
    box.Top += blockTop - VPos();
    box.Bottom -= VPos();
    const TQuickFont& font = *ExistingQuickFont();
    DrawQuickText(dib, font, text, box, FTextFlags, font.ColorBGRA(), OpaqueText);
}

void TQuickCustomMemo::PaintCaret(TDIB& dib) const {
    if (FCaretAlpha <= 0 || FCaretXY.X == NoCaret)
        return;
    const TRectF caret{FCaretXY.X, FCaretXY.Y, FCaretXY.X + FCaretWidth, FCaretXY.Y + FLineHeight};
    FillRectSubpixel(dib, Moved(caret, {-HPos(), -VPos()}), ExistingQuickFont()->ColorBGRA(), FCaretAlpha, EdgeGamma);
}

// Each row of the margins is more covered by the background the nearer it is to the edge.
void TQuickCustomMemo::PaintFadeOut(TDIB& dib, const TRect& view) const {
    if (!FOptions.Has(qmVFadeOut) || TopMargin <= 0)
        return;
    const TPixel background = SwapRedBlue(GetBackColor());
    for (int row = 0; row < TopMargin; ++row) {
        const int alpha = FullAlpha - Round((row + 1) * double{FullAlpha} / (TopMargin + 1));
        FillRectAlpha(dib, {view.Left, view.Top + row, view.Right, view.Top + row + 1}, background, alpha);
        FillRectAlpha(dib, {view.Left, view.Bottom - row - 1, view.Right, view.Bottom - row}, background, alpha);
    }
}

void TQuickCustomMemo::ResetBlink() {
    FBlinkStart = GetTickCount();
    if (Focused())
        AnimateBlink();
}

void TQuickCustomMemo::AnimateBlink() {
    const double t = static_cast<double>(static_cast<std::int32_t>(GetTickCount() - FBlinkStart - BlinkLead));
    const double wave = std::cos(t * BlinkPhasePerMs);
    const double dip = 1 - std::abs(wave);
    const double strength = (1 - dip * dip * dip) * (wave < 0 ? -0.5 : 0.5) + 0.5;
    const int alpha = Round(BlinkSteps * strength) * (FullAlpha / BlinkSteps);
    if (std::exchange(FCaretAlpha, alpha) != alpha)
        InvalidateRect(CaretRect());
}

void TQuickCustomMemo::CreateSystemCaret() {
    DestroySystemCaret();
    if (FEditMode == qmViewOnly || !HandleAllocated())
        return;
    if (CreateCaret(Handle(), SharedCaretBitmap(), 0, 0))
        SystemCaretOwner = this;
    PlaceSystemCaret();
}

// Follows the caret, or hides when there is none.
void TQuickCustomMemo::PlaceSystemCaret() {
    if (SystemCaretOwner != this)
        return;
    if (FCaretXY.X == NoCaret) {
        if (std::exchange(FSystemCaretShown, false))
            HideCaret(ExistingHandle());
        return;
    }
    const TRect caret = CaretRect();
    SetCaretPos(caret.Left, caret.Top);
    if (!std::exchange(FSystemCaretShown, true))
        ShowCaret(ExistingHandle());
}

void TQuickCustomMemo::DestroySystemCaret() {
    if (SystemCaretOwner != this)
        return;
    if (std::exchange(FSystemCaretShown, false))
        HideCaret(ExistingHandle());
    DestroyCaret();
    SystemCaretOwner = nullptr;
}

void TQuickCustomMemo::ScrollerChanged(TObject* scroller) {
    TVectorPanel::ScrollerChanged(scroller);
    if (FSystemCaretShown && SystemCaretOwner == this) {
        const TRect caret = CaretRect();
        SetCaretPos(caret.Left, caret.Top);
    }
}

void DoneQuickMemo() {
    SystemCaretBitmap.reset();
}

} // namespace rb
