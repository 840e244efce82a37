/*
 * Shows a value by copying parts of one glyph, either a whole frame for each value or a lit cell
 * over an unlit picture. In the second case the glyph holds two pictures side by side, unlit on
 * the left and lit on the right. A change of glyph, options or scale divides the control into
 * cells again, and Paint relies on those cells.
 */
#include "gui/controls/Selector.h"

#include "foundation/Numbers.h"
#include "graphics/bitmap/DIBmp.h"
#include "gui/core/ControlTools.h"
#include "gui/core/Regions.h"

namespace rb {

TSelector::TSelector(TComponent* owner) : TNoPaintSelector(owner), FGlyph(std::make_unique<TDIBmp>()) {
    FGlyph->OnChange = Bind<&TSelector::GlyphChanged>(this);
    SetNoFlicker(true);
}

TSelector::~TSelector() = default;

void TSelector::SetGlyph(const TDIBmp& glyph) {
    FGlyph->Assign(&glyph);
    GlyphChanged(FGlyph.get());
}

void TSelector::SetOptions(TSelectorOptions options) {
    TNoPaintSelector::SetOptions(options);
    GlyphChanged(FGlyph.get());
}

TSize TSelector::PictureSize() const {
    return {Options().Has(seMultiImage) ? FGlyph->FrameWidth() : FGlyph->Width() / 2, FGlyph->Height()};
}

void TSelector::UpdateCells() {
    DivideIntoCells(FGlyph->Empty() ? TSize{Width(), Height()} : PictureSize());
}

void TSelector::GlyphChanged(TObject*) {
    // A glyph without a PPI counts as BasePPI. The control takes the picture's size only if the
    // glyph already matches the display.
    const int glyphPPI = FGlyph->PPI == 0 ? BasePPI : FGlyph->PPI;
    if (!FGlyph->Empty() && glyphPPI == Metrics().PPI)
        SetBoundsKeepAnchors(*this, Left(), Top(), PictureSize().Width, PictureSize().Height);
    UpdateCells();
    Invalidate();
}

void TSelector::ChangeScale(int m, int d) {
    TNoPaintSelector::ChangeScale(m, d);
    if (m != d) {
        FGlyph->SetPPI(Metrics().PPI, 0);
        UpdateCells();
    }
}

void TSelector::Paint() {
    if (OnPaint)
        return OnPaint(this);
    TDIB* dib = QuickCanvas().DIB;
    if (!dib || FGlyph->Empty())
        return;
    if (Options().Has(seMultiImage)) {
        // Subtracts in 64 bits, as the difference may overflow an int. With an FMin of 2 and 4
        // frames, a value of 7 gives 5 and shows frame 3, the last.
        const auto frame = static_cast<int>(Clamp64(std::int64_t{FValue} - FMin, 0, FGlyph->FrameCount() - 1));
        FGlyph->DrawRectTo(*dib, 0, 0, FGlyph->GetFrameRect(frame));
        return;
    }
    const TSize half = PictureSize();
    FGlyph->DrawRectTo(*dib, 0, 0, {0, 0, half.Width, half.Height});
    // The bounds may come in either order. A value outside them lights no cell.
    if (IsInRange(FValue, std::min(FMin, FMax), std::max(FMin, FMax))) {
        const TRect cell = GetCellRect(FValue);
        // The lit cell lies at the same place in the right half, hence the shift by one picture
        // width.
        FGlyph->DrawRectTo(*dib, cell.Left, cell.Top, MovedRect(cell, {half.Width, 0}));
    }
}

} // namespace rb
