#pragma once

#include "gui/controls/NoPaintSelector.h"

namespace rb {

class TDIBmp;

/// A grid of cells that is painted from one bitmap, the glyph: its left half shows every cell in its normal look, and
/// its right half shows every cell selected. The selector takes its size and that of its cells from the glyph.
class TSelector : public TNoPaintSelector {
public:
    explicit TSelector(TComponent* owner);
    ~TSelector() override;

    TDIBmp& Glyph() const { return *FGlyph; }
    /// Takes a copy. A glyph that is made for other display metrics than the control's leaves its size alone.
    void SetGlyph(const TDIBmp& glyph);

    void SetOptions(TSelectorOptions options) override;
    /// It keeps no cell rectangles or levels.
    void UpdateCells() override;
    /// OnPaint replaces the painting.
    void Paint() override;
    /// Also resamples the glyph to the selector's display metrics.
    void ChangeScale(int m, int d) override;

private:
    TSize PictureSize() const;
    void GlyphChanged(TObject* glyph);

    std::unique_ptr<TDIBmp> FGlyph;
};

} // namespace rb
