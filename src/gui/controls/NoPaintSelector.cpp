/*
 * Keeps a grid of cells whose numbers are the values, and turns clicks, slides and wheel turns
 * into calls of SetValueEx. UpdateCells derives Max and the cell size, and with seAnimate or
 * seCacheCellRect fills a cache of rectangles and highlight levels. While that cache exists, hit
 * tests search its rectangles and HighlightFrame fades its levels; otherwise both are worked out
 * on demand from the grid and FValue. SetOptions merely stores the options here, so UpdateCells
 * has to run before Max and the cache follow them.
 */
#include "gui/controls/NoPaintSelector.h"

#include "foundation/Numbers.h"
#include "foundation/Rects.h"
#include "gui/core/AnimTimer.h"
#include "gui/core/ControlTools.h"
#include "gui/core/LookSettings.h"
#include "windowing/Application.h"

#include <cmath>

namespace rb {
namespace {

constexpr int HighlightRiseTime = 150;
constexpr int HighlightFallTime = 450;
/// A level that has come this close to 0 or 1 jumps there.
constexpr float LevelRestDistance = 1.0f / 2048;

/// Where the cell of that number starts, when `count` of them share a length.
int SharedEdge(int cell, int count, int length) {
    // Neighbours use the same rounded edge, so they neither overlap nor leave a gap: 3 cells in
    // 100 pixels start at 0, 33 and 67, and the last ends at 100.
    return Round(cell * (static_cast<double>(length) / count));
}

} // namespace

TNoPaintSelector::TNoPaintSelector(TComponent* owner) : TCustomSelector(owner) {
    // The qualified name makes plain that no override in a derived class can run during
    // construction.
    TNoPaintSelector::UpdateCells();
}

void TNoPaintSelector::SetNumCols(int count) {
    FNumCols = std::max(count, 1);
    UpdateCells();
}

void TNoPaintSelector::SetNumRows(int count) {
    FNumRows = std::max(count, 1);
    UpdateCells();
}

void TNoPaintSelector::UpdateCells() {
    // Max has to be settled first, since the cache gets one entry for each number up to it.
    // Rebuilding sets the levels to 0 or 1, which cuts short a fade under way.
    DivideIntoCells({Width(), Height()});
    FCellCache.clear();
    if (FOptions.HasAny({seAnimate, seCacheCellRect}))
        BuildCellCache();
}

void TNoPaintSelector::DivideIntoCells(TSize area) {
    if (!FOptions.Has(seNoAutoMax))
        SetMax(static_cast<int>(Min64(std::int64_t{FNumCols} * FNumRows - 1, MaxInt)));
    // At least one pixel, because CellAt divides by these lengths.
    FCellSize = {std::max(area.Width / FNumCols, 1), std::max(area.Height / FNumRows, 1)};
}

void TNoPaintSelector::BuildCellCache() {
    for (int index = 0; index <= FMax; ++index)
        FCellCache.push_back({ComputeCellRect(index), index == FValue ? 1.0f : 0.0f});
}

TRect TNoPaintSelector::GetCellRect(int index) const {
    return IsCached(index) ? FCellCache[index].Rect : ComputeCellRect(index);
}

TRect TNoPaintSelector::ComputeCellRect(int index) const {
    // Turns a number counted down the columns into one counted along the rows. With 3 columns and
    // 2 rows, 3 becomes 1 + 1 * 3 = 4, which is column 1, row 1.
    if (FOptions.Has(seAltOrder))
        index = index / FNumRows + index % FNumRows * FNumCols;
    const int col = index % FNumCols;
    const int row = index / FNumCols;
    if (!FOptions.Has(seMustFit))
        return TRect::FromBounds(col * CellWidth(), row * CellHeight(), CellWidth(), CellHeight());
    return {SharedEdge(col, FNumCols, Width()), SharedEdge(row, FNumRows, Height()),
            SharedEdge(col + 1, FNumCols, Width()), SharedEdge(row + 1, FNumRows, Height())};
}

int TNoPaintSelector::CellAt(int x, int y) const {
    if (!FCellCache.empty()) {
        // Points outside are drawn to the border, so a captured mouse still finds a cell there.
        // NoCell remains for spots that no kept rectangle covers.
        const TPoint inside{std::max(std::min(x, Width() - 1), 0), std::max(std::min(y, Height() - 1), 0)};
        const auto found = std::ranges::find_if(
            FCellCache, [&](const TCachedCell& cell) { return RectContainsPoint(cell.Rect, inside); });
        return found == FCellCache.end() ? NoCell : static_cast<int>(found - FCellCache.begin());
    }
    // The 64-bit product cannot overflow, and an empty control does not divide by zero. With
    // seMustFit, position 50 of 100 among 3 cells gives 150 / 100 = 1.
    const auto cellOf = [&](std::int64_t position, int count, int cellLength, int length) {
        const auto cell = FOptions.Has(seMustFit) ? position * count / std::max(length, 1) : position / cellLength;
        return static_cast<int>(Clamp64(cell, 0, count - 1));
    };
    const int col = cellOf(x, FNumCols, CellWidth(), Width());
    const int row = cellOf(y, FNumRows, CellHeight(), Height());
    return FOptions.Has(seAltOrder) ? row + col * FNumRows : col + row * FNumCols;
}

float TNoPaintSelector::CellLevel(int index) const {
    if (IsCached(index))
        return FCellCache[index].Level;
    return index == FValue ? 1 : 0;
}

int TNoPaintSelector::InRange(std::int64_t value) const {
    return FOptions.Has(seEndless) ? WrappedValue(value) : ClampedValue(value);
}

void TNoPaintSelector::SetValueEx(int value, bool notify) {
    value = InRange(value);
    if (value == FValue)
        return;
    const bool animate = FOptions.Has(seAnimate) && !FCellCache.empty() && AnimationLevel >= 1 && !CannotAnimate(*this);
    // Must come before FValue changes, while it still names the old cell. When animating,
    // HighlightFrame lowers that level instead.
    if (!animate)
        SetCellLevel(FValue, 0);
    FValue = value;

    // A handler of OnChange may free the selector or choose another value, so what follows needs
    // it alive and reads FValue, not `value`.
    const TKeepAlive alive(*this);
    if (notify)
        OnChange(this);
    if (animate)
        AnimTimerRegister(Bind<&TNoPaintSelector::HighlightFrame>(this), true);
    else
        SetCellLevel(FValue, 1);
}

void TNoPaintSelector::SetCellLevel(int index, float level) {
    if (IsCached(index))
        FCellCache[index].Level = level;
    InvalidateCell(index);
}

void TNoPaintSelector::InvalidateCell(int index) {
    InvalidateRect(FOptions.Has(seMultiImage) ? WholeRange : GetCellRect(index));
}

void TNoPaintSelector::HighlightFrame() {
    bool changed = false;
    for (int index = 0; IsCached(index); ++index) {
        const bool selected = index == FValue;
        const float target = selected ? 1 : 0;
        if (CellLevel(index) == target)
            continue;
        const double decay = AnimDecayFactor(selected ? HighlightRiseTime : HighlightFallTime);
        // Shrinks the distance to the target by the decay factor: from 0.2 towards 1, a factor of
        // 0.5 gives 0.6. This alone would only creep closer, so the next line jumps the last bit
        // and the comparison above can succeed.
        const auto level = static_cast<float>((CellLevel(index) - target) * decay + target);
        SetCellLevel(index, std::abs(level - target) <= LevelRestDistance ? target : level);
        changed = true;
    }
    if (!changed)
        AnimTimerUnregister(Bind<&TNoPaintSelector::HighlightFrame>(this));
}

void TNoPaintSelector::HoverCell(int x, int y, bool select) {
    int cell = CellAt(x, y);
    if (cell == NoCell)
        return;
    ShowCellHint(cell);
    if (!select)
        return;
    // Two values act as a switch: a click on either cell flips them.
    if (ValueCount() == 2 && !FOptions.Has(seCanSlide))
        cell = FValue == FMin ? FMax : FMin;
    // With seNoAutoMax the grid may have more cells than there are values; a click on such a cell
    // is ignored.
    if (IsInRange(cell, FMin, FMax))
        SetValueEx(cell, true);
}

void TNoPaintSelector::ShowCellHint(int cell) {
    const int line = ClampedValue(cell);
    if (!IsInRange(cell, 0, FHints.Count() - 1) || !IsInRange(line, 0, FHints.Count() - 1))
        return;
    const std::wstring lead = Hint.empty() ? L"" : Hint + L": ";
    Application().DirectHint(this, GetLongHint(lead + FHints[line]));
}

void TNoPaintSelector::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TCustomSelector::MouseDown(button, shift, x, y);
    if (IsDestroying() || (button == mbRight && PopupMenu()))
        return;
    if ((button == mbMiddle || shift.Has(ssAlt)) && HasDefaultValue()) {
        ResetToDefault();
        // Ends the press at once, so that moving on with the button held does not select a cell.
        MouseUp(button, shift, x, y);
        SetMouseCapture(false);
        return;
    }
    HoverCell(x, y, true);
    // The left button has taken the capture already.
    if (button != mbLeft && !IsDestroying())
        TakeMouseCapture(*this);
}

void TNoPaintSelector::MouseMove(TShiftState shift, int x, int y) {
    const bool slides = FOptions.Has(seCanSlide);
    // Two values without seCanSlide are left out, as each move with the right button held would
    // flip them.
    if (ValueCount() > 2 || slides)
        HoverCell(x, y, MouseCapture() && (slides || shift.Has(ssRight)));
    TCustomSelector::MouseMove(shift, x, y);
}

void TNoPaintSelector::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    ReleaseMouseCapture(*this);
    TCustomSelector::MouseUp(button, shift, x, y);
}

bool TNoPaintSelector::DoMouseWheel(TShiftState shift, int wheelDelta, TPoint) {
    if (GetCapture())
        return true;
    // Away from the user is upwards, where the lower numbers are.
    const std::int64_t cells = shift.Has(ssShift) ? 2 : 1;
    // Down from 8 in a grid of 9 asks for 9, which wraps to 0 with seEndless and otherwise stays
    // 8.
    SetValueEx(InRange(FValue + (wheelDelta < 0 ? cells : -cells)), true);
    OnRelease(this);
    return true;
}

} // namespace rb
