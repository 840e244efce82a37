/*
 * Works a grid of selectable cells with the mouse, the wheel and direct calls, and checks the
 * values it reports and the pictures it paints. Changes gathers the values that user input brings
 * about, and Releases counts the ends of such input; a direct SetValue adds nothing to Changes.
 * The second fixture takes its look from glyph strips and tests which part of a strip is shown and
 * how the control gets its size.
 */
#include "ValueTest.h"
#include "gui/controls/Selector.h"
#include "gui/core/LookSettings.h"

namespace rb {
namespace {

/// Three columns and two rows of cells that are 20 pixels square.
class Selector : public TValueTest {
protected:
    Selector() { Grid.SetNumRows(2); }

    // The middle of a cell on the screen. Columns and rows beyond the grid are allowed and give
    // points outside it.
    TPoint Cell(int col, int row) const { return Grid.ClientToScreen({col * 20 + 10, row * 20 + 10}); }
    void Configure(TSelectorOptions options) {
        Grid.SetOptions(options);
        Grid.UpdateCells();
    }

    TNoPaintSelector& Grid = AddWatched<TNoPaintSelector>(TRect::FromBounds(50, 50, 60, 40));
};

TEST_F(Selector, CellsAndPointsAgreeInEveryLayout) {
    Grid.SetWidth(65);
    // A width of 65 gives columns of 21 and leaves 2 pixels over; seMustFit spreads them, so the
    // last column ends at 65. seAltOrder counts down the columns, which puts cell 2 at the top of
    // the second one.
    const std::pair<TSelectorOptions, TRect> thirdCells[] = {
        {{}, {42, 0, 63, 20}},
        {{seAltOrder}, {21, 0, 42, 20}},
        {{seMustFit}, {43, 0, 65, 20}},
        {{seMustFit, seAltOrder, seCacheCellRect}, {22, 0, 43, 20}},
    };
    for (const auto& [options, rect] : thirdCells) {
        Configure(options);
        EXPECT_EQ(Grid.GetCellRect(2), rect);
        for (int index = 0; index <= 5; ++index) {
            const TRect cell = Grid.GetCellRect(index);
            EXPECT_EQ(Grid.CellAt(cell.Left + 1, cell.Top), index);
            // Right and bottom are exclusive, so the last pixel of a cell lies one before them.
            EXPECT_EQ(Grid.CellAt(cell.Right - 1, cell.Bottom - 1), index);
        }
        // Points outside the grid count for the nearest end, cell 0 or cell 5.
        EXPECT_EQ(Grid.CellAt(-50, -50), 0);
        EXPECT_EQ(Grid.CellAt(500, 500), 5);
    }

    Grid.SetMax(3);
    Configure({seNoAutoMax, seCacheCellRect});
    // The point lies in column 1 of row 1, which is cell 4. With a maximum of 3 no value belongs
    // to it.
    EXPECT_EQ(Grid.CellAt(30, 30), TNoPaintSelector::NoCell);
}

TEST_F(Selector, APressSelectsAndOnlySomeDragsSlide) {
    DragMouse(Cell(1, 0), Cell(2, 1));
    DragMouse(Cell(2, 0), Cell(0, 1), mbRight);
    EXPECT_EQ(GetCapture(), nullptr);
    Configure({seCanSlide});
    DragMouse(Cell(0, 0), Cell(9, 9));
    MoveMouse(Cell(1, 1));
    Grid.SetValue(2);
    // The left drag selects 1 and does not slide. The right one presses on 2 and slides to 3 even
    // without the option. With seCanSlide the left drag goes from 0 to 5. The move without a
    // button and the direct SetValue add nothing.
    EXPECT_EQ(Changes, (std::vector{1, 2, 3, 0, 5}));
}

TEST_F(Selector, TwoCellsToggleUnlessTheySlide) {
    Grid.SetNumCols(1);
    for (const TSelectorOptions options : {TSelectorOptions{}, TSelectorOptions{seCanSlide}}) {
        Configure(options);
        for (int click = 0; click < 2; ++click)
            ClickAt(Cell(0, 1));
    }
    // The second click hits the cell that is already selected and switches to the other one. With
    // seCanSlide it stays at 1, so only the first click reports.
    EXPECT_EQ(Changes, (std::vector{1, 0, 1}));
}

TEST_F(Selector, TheMouseWheelStepsAndStopsOrWrapsAtTheEnds) {
    TurnWheelOver(Grid, 1);
    TurnWheelOver(Grid, -1);
    TurnWheelOver(Grid, -1, VK_SHIFT);
    Grid.SetValue(0);
    Configure({seEndless});
    TurnWheelOver(Grid, 1, VK_SHIFT);
    // Turning up at 0 stops there, turning down gives 1, and with Shift the step is 2, to 3. With
    // seEndless, 0 - 2 wraps over six values to 4.
    EXPECT_EQ(Changes, (std::vector{1, 3, 4}));
    // A turn that changes nothing still counts as a release.
    EXPECT_EQ(Releases, 4);

    // -2147483647 is one below a multiple of 6 and wraps to 5. Adding the range over and over, or
    // negating carelessly, would not do for such values.
    Grid.SetValue(-MaxInt);
    EXPECT_EQ(Grid.Value(), 5);
    // From 6 to 5 the range holds 5 - 6 + 1 = 0 values, and a remainder by 0 must not be taken.
    Grid.SetMin(6);
    Grid.SetValue(0);
    EXPECT_EQ(Grid.Value(), 5) << "a crossed range does not wrap";
}

TEST_F(Selector, AMiddleOrAltClickResetsWhenThereIsADefault) {
    // Without a default value the middle button selects like any other press.
    ClickAt(Cell(1, 0), mbMiddle);
    Grid.SetDefaultValue(4);
    ClickAt(Cell(2, 0), mbMiddle);
    Grid.SetValue(0);
    // Held from here to the end of the test, so it affects only the last click.
    const THeldKey alt(VK_MENU);
    ClickAt(Cell(2, 0));
    EXPECT_EQ(Changes, (std::vector{1, 4, 4}));
    EXPECT_EQ(Releases, 2);
}

TEST_F(Selector, HoveringShowsTheHintsOfTheCellsThatHaveOne) {
    std::vector<std::wstring> shown;
    const auto note = [&](TObject*) { shown.push_back(Application().Hint()); };
    const TScopedValue hook(Application().OnHint, TNotifyEvent::Of(note));
    Grid.Hints().SetText(L"Clean\nCrunch");
    Grid.MouseMove({}, 10, 10);
    Grid.Hint = L"Short|Amp";
    Grid.MouseMove({}, 30, 10);
    Grid.MouseMove({}, 50, 10);
    Grid.SetMin(2);
    Grid.MouseMove({}, 10, 10);
    // The part of Hint after the bar is put before the cell's own text. The third cell has no text
    // and stays silent, and so does the first one once the minimum is 2.
    EXPECT_EQ(shown, (std::vector<std::wstring>{L"Clean", L"Amp: Crunch"}));
}

TEST_F(Selector, TheHighlightRisesFasterThanItFallsAndThenRests) {
    Configure({seAnimate});
    Grid.SetValue(4);
    // After the first step the new cell has gained more than the old one has lost, and neither has
    // arrived.
    EXPECT_GT(Grid.CellLevel(4), 1 - Grid.CellLevel(0));
    EXPECT_TRUE(Grid.CellLevel(0) < 1 && Grid.CellLevel(4) < 1);
    ASSERT_TRUE(Frames.Settle());
    EXPECT_EQ(Grid.CellLevel(0), 0);
    EXPECT_EQ(Grid.CellLevel(4), 1);

    const TScopedValue still(AnimationLevel, 0);
    Grid.SetValue(1);
    EXPECT_EQ(Grid.CellLevel(4), 0);
    EXPECT_EQ(Grid.CellLevel(1), 1);
}

class GlyphSelector : public TValueTest {
protected:
    GlyphSelector() { List.SetNumCols(1); }

    TSelector& List = AddWatched<TSelector>(TRect::FromBounds(50, 50, 10, 10));
};

TEST_F(GlyphSelector, ShowsTheSelectedCellFromTheRightHalfOfItsGlyph) {
    List.SetNoFlicker(false);
    List.SetGlyph(*Strip({40, 60}, {clBlue, clRed}));
    EXPECT_EQ(List.BoundsRect().Size(), (TSize{40, 60}));
    // Blue is the left half, for cells that are not selected. What differs from it is the selected
    // row, 20 of the 60 pixels high.
    EXPECT_EQ(InkOn(*Render(List), clBlue), (TRect{0, 0, 40, 20}));
    ClickAt(List.ClientToScreen({5, 59}));
    EXPECT_EQ(InkOn(*Render(List), clBlue), (TRect{0, 40, 40, 60}));
    EXPECT_EQ(StaleArea(), TRect{});
    List.SetValue(1);
    // Only the old row and the new one need painting: 20 to 60 within the control, which starts at
    // 50.
    EXPECT_EQ(InvalidArea(List), (TRect{50, 70, 90, 110}));
}

TEST_F(GlyphSelector, ShowsOneWholeImageOfAStrip) {
    List.SetOptions({seMultiImage});
    List.SetNumRows(4);
    List.SetGlyph(*Strip({30, 40}, {clBlue, clRed, clLime}));
    // There are four values but three images, so the value 3 shows the last one.
    const std::pair<int, TColor> cases[] = {{0, clBlue}, {1, clRed}, {3, clLime}};
    for (const auto& [value, color] : cases) {
        List.SetValue(value);
        EXPECT_EQ(InkOn(*Render(List), color), TRect{}) << value;
        EXPECT_EQ(StaleArea(), TRect{});
    }
}

TEST_F(GlyphSelector, TakesItsSizeOnlyFromAGlyphOfItsOwnDensity) {
    const auto glyph = Strip({40, 60}, {clBlue, clRed});
    glyph->PPI = 144;
    List.SetGlyph(*glyph);
    // A glyph of another density is not taken as a measure, so the control keeps its 10 by 10.
    EXPECT_EQ(List.BoundsRect().Size(), (TSize{10, 10}));

    glyph->PPI = 96;
    List.SetGlyph(*glyph);
    MainMetrics.SetPPI(192);
    ApplyMainMetrics(*Panel);
    // At twice the density both the position and the size taken from the glyph double: 50 to 100,
    // and 40 by 60 to 80 by 120.
    EXPECT_EQ(List.BoundsRect(), TRect::FromBounds(100, 100, 80, 120));
    EXPECT_EQ(InkOn(*Render(List), clBlue), (TRect{0, 0, 80, 40}));
}

} // namespace
} // namespace rb
