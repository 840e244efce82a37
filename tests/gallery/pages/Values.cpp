/*
 * Fills one gallery page with wheels, sliders, selectors and labels, in that order, with a heading
 * above each group. The helpers add a control through the page, give it the settings that its
 * group shares and often hand back a reference, through which the caller changes the one trait
 * that the exhibit is about. The sliders share a single list of thumb pictures, while a selector
 * gets a glyph drawn to the size of its own grid. Nothing is compared here; the page is there to
 * be looked at.
 */
#include "gallery/GalleryPage.h"
#include "graphics/bitmap/DIBmpList.h"
#include "graphics/paint/Discs.h"
#include "graphics/paint/Fills.h"
#include "graphics/paint/RoundRects.h"
#include "graphics/text/QuickFont.h"
#include "gui/controls/LineWheel.h"
#include "gui/controls/QuickLabel.h"
#include "gui/controls/QuickSlider.h"
#include "gui/controls/Selector.h"

namespace rb {
namespace {

constexpr TColor Ivory = 0xE0F0F0;

// The maximum goes in first, so that percent is a value on a scale that ends at 100, whatever
// range the control started with.
void ShowAt(TCustomWheel& wheel, int percent) {
    wheel.SetMax(100);
    wheel.SetValue(percent);
}

TLineWheel& AddWheel(TGalleryPage& page, std::wstring_view caption, int size, int percent) {
    auto& wheel = page.Add<TLineWheel>(caption, size, size);
    wheel.SetLineColor(Ivory);
    wheel.SetLinePressedColor(Orange);
    ShowAt(wheel, percent);
    return wheel;
}

void AddWheels(TGalleryPage& page) {
    page.Heading(L"Line wheels");
    AddWheel(page, L"Minimum", 41, 0);
    AddWheel(page, L"Middle", 41, 50);
    AddWheel(page, L"Maximum", 41, 100);
    AddWheel(page, L"Start offset", 41, 30).StartOffset = 0.5f;
    AddWheel(page, L"Small", 13, 70);
    AddWheel(page, L"Shown disabled", 41, 70).SetShowDisabled(true);
    // DoGesture needs a variable for its answer, which is of no interest here. The zoom gesture is
    // begun but not ended, so the wheel stays as the beginning left it.
    bool handled = false;
    AddWheel(page, L"Pressed", 41, 70).DoGesture({.GestureID = igiZoom, .Flags = {gfBegin}}, handled);
}

TDIBmpList& MakeThumbs(TGalleryPage& page) {
    const auto strip = TDIBmp::CreateSize(36, 12, 32, false);
    // The frame count has to be set before GetFrameRect is asked for frames 0 and 1.
    strip->SetILCount(2);
    strip->DrawMode = dmAlphaBlend;
    // The whole strip is set to colour 0 first; the rounded rectangles leave that value in their
    // corners.
    FillRectAlpha(*strip, strip->BoundsRect(), 0, FullAlpha);
    FillRoundRect(*strip, strip->GetFrameRect(0), 4, 0xFFC8D0D8, FullAlpha);
    FillRoundRect(*strip, strip->GetFrameRect(1), 4, 0xFFF08020, FullAlpha);
    auto& thumbs = *CreateComponent<TDIBmpList>(&page);
    thumbs.SetGlyph(strip.get());
    return thumbs;
}

void AddSliders(TGalleryPage& page) {
    page.Heading(L"Sliders");
    TDIBmpList& thumbs = MakeThumbs(page);
    const auto add = [&](std::wstring_view caption, int percent, TColor fill) -> TQuickSlider& {
        auto& slider = page.Add<TQuickSlider>(caption, 30, 90);
        slider.SetBmpList(&thumbs);
        slider.FillColor = fill;
        slider.FillMargins = {2, 0, 2, 2};
        ShowAt(slider, percent);
        return slider;
    };
    add(L"Plain", 70, NoFillColor);
    add(L"Filled", 70, Orange);
    add(L"Half opaque", 70, Orange).SetAlpha(0.5f);
    add(L"Centred", 10, Orange).SetOptions({wwCentered});
    add(L"Glowing", 90, Orange).BlurAlpha = 200;

    // Made without the lambda, because it has another size and sets no fill.
    auto& horizontal = page.Add<TQuickSlider>(L"Horizontal", 120, 20);
    horizontal.SetOrientation(trHorizontal);
    horizontal.SetBmpList(&thumbs);
    ShowAt(horizontal, 30);
}

/// A grid of lamps, dark in the left half of the glyph and lit in the right.
TSelector& AddLamps(TGalleryPage& page, std::wstring_view caption, int cols, int rows) {
    constexpr int Side = 20;
    // The glyph holds the grid twice, side by side. For 4 columns and 3 rows it is 160 by 60
    // pixels, while the selector is 80 by 60.
    const auto glyph = TDIBmp::CreateSize(2 * cols * Side, rows * Side, 32, false);
    FillRectAlpha(*glyph, glyph->BoundsRect(), 0xFF202830, FullAlpha);
    // A cell covers pixels 0 to 19, so its middle lies at 9.5. In a grid of 4 columns, column 5 is
    // in the lit half and centred on 5 * 20 + 9.5 = 109.5.
    for (int col = 0; col < 2 * cols; ++col)
        for (int row = 0; row < rows; ++row)
            DrawAADisc(*glyph, col * Side + 9.5f, row * Side + 9.5f, 0, 7, col < cols ? 0xFF506070 : 0xFFF08020, 1);
    auto& selector = page.Add<TSelector>(caption, cols * Side, rows * Side);
    // Columns and rows are set before the value, which picks a lamp from that grid.
    selector.SetNumCols(cols);
    selector.SetNumRows(rows);
    selector.SetGlyph(*glyph);
    selector.SetValue(1);
    return selector;
}

void AddSelectors(TGalleryPage& page) {
    page.Heading(L"Selectors");
    AddLamps(page, L"Toggle", 2, 1);
    AddLamps(page, L"Column", 1, 3);
    AddLamps(page, L"Grid", 4, 3).SetOptions({seCanSlide});
    // Grid size and value match the exhibit before, so a difference in the lit lamp comes from the
    // options.
    AddLamps(page, L"Columns first", 4, 3).SetOptions({seAltOrder});
}

void AddLabels(TGalleryPage& page) {
    page.Heading(L"Labels");
    // An exhibit that names no style gets QL_Square, as the first two and the last two do.
    const struct {
        std::wstring_view Caption;
        TQuickLabelOptions Options;
        TQuickLabelStyle Style = QL_Square;
    } exhibits[] = {
        {L"Auto size", {loAutoSize}},
        {L"Transparent", {loAutoSize, loTransparent}},
        {L"Rounded", {loHCenter, loVCenterUpper}, QL_Rounded},
        {L"Rounded top", {loHCenter, loVCenter}, QL_RoundedTop},
        {L"Disabled", {loHCenter, loVCenter, loShowDisabled}, QL_RoundedSubtle},
        {L"Wrapped in two lines", {loWordWrap}},
        {L"Cut short with an ellipsis", {loEndEllipsis, loVCenter}},
    };
    for (const auto& exhibit : exhibits) {
        // The page is given an empty caption, since the label shows the text itself.
        auto& label = page.Add<TQuickLabel>(L"", 84, 34);
        label.SetOptions(exhibit.Options);
        label.SetStyle(exhibit.Style);
        label.SetColor(Teal);
        label.QuickFont().SetName(L"P_Small");
        label.QuickFont().SetColor(Ivory);
        label.SetCaption(exhibit.Caption);
    }
}

} // namespace

void BuildValuesPage(TGalleryPage& page) {
    AddWheels(page);
    AddSliders(page);
    AddSelectors(page);
    AddLabels(page);
}

} // namespace rb
