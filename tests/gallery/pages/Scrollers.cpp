/*
 * Shows the scroller in each look, lying and upright, and then with single options. A look pairs a
 * track style with the frame style of the parts, and AddScroller applies it together with a common
 * range and position. Callers change the range or selection afterwards on the scroller it returns.
 */
#include "gallery/GalleryPage.h"
#include "graphics/text/QuickFont.h"
#include "gui/controls/QuickScroller.h"
#include "gui/controls/QuickScrollerParts.h"

namespace rb {
namespace {

constexpr TColor Slate = 0x8A7F70;
constexpr TColor White = 0xFFFFFF;

struct TLook {
    const wchar_t* Name;
    TQuickScrollerStyle Track;
    TBtnFrameStyle Parts;
};

constexpr TLook Looks[] = {
    {L"Default", ssDefault, FS_OrbFlat2},
    {L"Simple", ssSimple, FS_VectorTransparent},
    {L"Opaque", ssSimpleOpaque, FS_VectorTransparent},
    {L"Transparent", ssSimpleTransparent, FS_VectorTransparent},
    {L"Sober", ssSober, FS_Sober},
    {L"Grooved", ssSoberOpaque, FS_Sober},
    {L"Arrow ends", ssArrowEnds, FS_Sober},
    {L"Round ends", ssRoundedEnds, FS_SoberLight},
};
// Picked by index, so reordering the table changes what the options section shows. Simple is the
// entry with the opaque track.
constexpr TLook Shaded = Looks[0];
constexpr TLook Simple = Looks[2];
constexpr TLook Sober = Looks[4];

TQuickScroller& AddScroller(TGalleryPage& page, std::wstring_view caption, const TLook& look, TNumBarOptions options,
                            TSize size = {170, 19}) {
    auto& scroller = page.Add<TQuickScroller>(caption, size.Width, size.Height);
    scroller.QuickFont().SetName(L"P_Normal");
    // The transparent track is the one look that gets white instead of slate.
    scroller.SetColor(look.Track == ssSimpleTransparent ? White : Slate);
    // The shape decides: 19 by 130 stands upright, while 170 by 19 and even 45 by 19 lie flat.
    scroller.SetOrientation(size.Height > size.Width ? trVertical : trHorizontal);
    scroller.SetOptions(options + TNumBarOptions{nbSlideKnob});
    scroller.SetBtnStyle(look.Parts);
    scroller.SetStyle(look.Track);
    // A starting state that callers override; "Number", for one, raises the maximum to 127 and
    // keeps position 1.
    scroller.SetMax(3);
    scroller.SetPosition(1);
    return scroller;
}

} // namespace

void BuildScrollersPage(TGalleryPage& page) {
    page.Heading(L"Looks");
    for (const TLook& look : Looks)
        AddScroller(page, look.Name, look, {});
    page.Heading(L"Upright");
    for (const TLook& look : Looks)
        AddScroller(page, look.Name, look, {}, {19, 130});

    page.Heading(L"Options");
    for (const TLook& look : {Shaded, Sober}) {
        TQuickScroller& range = AddScroller(page, L"Selection", look, {nbCanSelect, nbHideArrows});
        range.SetSelection(0.5, 2, false, {});
        range.Knob().StartFX(true, false);
        range.Knob().SnapFX();
    }
    TQuickScroller& pages = AddScroller(page, L"Pages", Simple, {nbPages});
    pages.SetPageSize(1);
    pages.SetMax(5);
    AddScroller(page, L"Number", Sober, {nbShowNumber, nbInteger}).SetMax(127);
    AddScroller(page, L"Arrows only", Shaded, {nbArrowsOnly}, {45, 19});
    // Lowers the maximum to 0 after the helper has set position 1, so the scroller also has to
    // cope with a position beyond its new end.
    AddScroller(page, L"Empty range", Shaded, {}).SetMax(0);
}

} // namespace rb
