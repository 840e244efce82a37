/*
 * Fills one gallery page with vector panels in three groups: backgrounds and borders, captions,
 * and scrolling. AddPanel makes a panel with the common gallery look, and the other two helpers
 * build on it by adding a caption or a field of tiles. All three return the panel, so that
 * settings made by the caller come after the common look and can replace parts of it.
 */
#include "gallery/GalleryPage.h"
#include "gui/controls/VectorPanel.h"

namespace rb {
namespace {

TVectorPanel& AddPanel(TGalleryPage& page, std::wstring_view name, TQuickScrollBoxOptions options = {}) {
    auto& panel = page.Add<TVectorPanel>(name, 160, 110);
    UseGalleryPanelLook(panel);
    panel.SetScrollOptions(options);
    return panel;
}

TVectorPanel& AddCaptioned(TGalleryPage& page, std::wstring_view name, TQuickScrollBoxOptions options = {}) {
    TVectorPanel& panel = AddPanel(page, name, options);
    panel.SetCaption(L"Amp & cab");
    return panel;
}

TVectorPanel& AddScrolling(TGalleryPage& page, std::wstring_view name, TQuickScrollBoxOptions options = {}) {
    constexpr int Tiles = 6;
    constexpr int Pitch = 50;
    // The caller's options are joined with the four that all scrolling exhibits share, so a caller
    // can add to these but not take one away.
    TVectorPanel& panel =
        AddPanel(page, name, options + TQuickScrollBoxOptions{sbScrollChildren, sbPan, sbAutoHMax, sbAutoVMax});
    // The last tile starts at 5 * 50 + 8 = 258 and ends at 300, well beyond the panel of 160 by
    // 110, so there is something to scroll both ways. The orange diagonal shows how far each
    // direction has moved.
    for (int row = 0; row < Tiles; ++row)
        for (int column = 0; column < Tiles; ++column)
            page.AddTo<TWPControl>(panel, TRect::FromBounds(column * Pitch + 8, row * Pitch + 8, 42, 42))
                .SetColor(row == column ? Orange : Teal);
    return panel;
}

} // namespace

void BuildVectorPanelsPage(TGalleryPage& page) {
    page.Heading(L"Backgrounds and borders");
    AddPanel(page, L"Plain").SetStyle(psDefault);
    AddPanel(page, L"Gradient").SetGradColor(Teal);
    TVectorPanel& translucent = AddPanel(page, L"Alpha 96, double border");
    translucent.SetAlpha(96);
    translucent.SetBorderStyle(bsDouble);
    AddPanel(page, L"Shown disabled").SetShowDisabled(true);

    page.Heading(L"Captions");
    AddCaptioned(page, L"Tab");
    AddCaptioned(page, L"Solid border, collapsible", {sbSolidBorder, sbCollapsible});
    AddCaptioned(page, L"Band", {sbFullCaption, sbSolidBorder, sbCaptionParentCol});
    // The panel is made with sbCollapsible before it is told to collapse.
    AddCaptioned(page, L"Collapsed", {sbCollapsible}).SetCollapsed(true);

    page.Heading(L"Scrolling");
    AddScrolling(page, L"Elastic, with inertia", {sbElastic, sbInertia});
    AddScrolling(page, L"Reversed", {sbReversedPosition}).SetScrollerStyle(ssSimpleOpaque);
    AddScrolling(page, L"Pages", {sbPages, sbEndless});
    TVectorPanel& framed = AddScrolling(page, L"Framed scrollers");
    framed.SetScrollerBtnStyle(FS_OrbFlat2);
    framed.SetScrollerStyle(ssDefault);
}

} // namespace rb
