#pragma once

#include "gui/controls/CustomSelector.h"
#include "runtime/StringList.h"

#include <vector>

namespace rb {

enum TSelectorOption : std::uint8_t {
    seCanSlide,      ///< A left drag selects the cells that it passes, and a selector of two cells does not toggle.
    seNoAutoMax,     ///< Max does not follow the number of cells.
    seAnimate,       ///< The cells' levels fade.
    seEndless,       ///< Values beyond the range wrap round.
    seAltOrder,      ///< The cells are numbered down the columns, not along the rows.
    seMustFit,       ///< The cells share the control exactly, instead of all having one size.
    seCacheCellRect, ///< The cells' rectangles are kept.
    seMultiImage,    ///< A TSelector's glyph is a strip of whole images, one for each value.
};
using TSelectorOptions = TSet<TSelectorOption, std::uint8_t>;

/// A grid of cells of which the user chooses one, by clicking, by sliding or with the mouse wheel. The cell's number is
/// the value. Painting is left to OnPaint. GUI thread only.
class TNoPaintSelector : public TCustomSelector {
public:
    /// What CellAt answers where there is no cell.
    static constexpr int NoCell = MaxInt;

    explicit TNoPaintSelector(TComponent* owner);

    void SetValueEx(int value, bool notify) override;

    // Both are at least 1, and setting either updates the cells.
    int NumCols() const { return FNumCols; }
    int NumRows() const { return FNumRows; }
    void SetNumCols(int count);
    void SetNumRows(int count);
    TSelectorOptions Options() const { return FOptions; }
    virtual void SetOptions(TSelectorOptions options) { FOptions = options; }
    /// Works out Max and the cells again, for the present size and options.
    virtual void UpdateCells();

    int CellWidth() const { return FCellSize.Width; }
    int CellHeight() const { return FCellSize.Height; }
    TRect GetCellRect(int index) const;
    /// The cell at a client point, or the one nearest to it.
    int CellAt(int x, int y) const;
    /// How much a cell is highlighted, from 0 to 1. Only with seAnimate does it lie in between.
    float CellLevel(int index) const;

    /// The hint of each cell, which is shown after the control's own while the mouse is over the cell.
    TStringList& Hints() { return FHints; }
    void SetHints(const TStringList& hints) { FHints.Assign(hints); }

    void Paint() override { OnPaint(this); }
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    bool DoMouseWheel(TShiftState shift, int wheelDelta, TPoint screenPos) override;

    TNotifyEvent OnPaint;

protected:
    /// Sets Max and the cell size for a grid that covers this area.
    void DivideIntoCells(TSize area);

private:
    struct TCachedCell {
        TRect Rect;
        float Level = 0;
    };

    int InRange(std::int64_t value) const;
    std::int64_t ValueCount() const { return std::int64_t{FMax} - FMin + 1; }
    bool IsCached(int index) const { return index >= 0 && index < std::ssize(FCellCache); }
    void BuildCellCache();
    TRect ComputeCellRect(int index) const;
    void HoverCell(int x, int y, bool select);
    void ShowCellHint(int cell);
    void SetCellLevel(int index, float level);
    void InvalidateCell(int index);
    void HighlightFrame();

    int FNumCols = 3;
    int FNumRows = 3;
    TSize FCellSize{1, 1};
    TSelectorOptions FOptions;
    TStringList FHints;
    std::vector<TCachedCell> FCellCache; ///< Empty without seAnimate and seCacheCellRect.
};

} // namespace rb
