/*
 * Lays captioned exhibits out in rows and grows the page to fit them. FNext holds the next free
 * place, and the page's own height marks where the next row starts, so the two have to be kept in
 * step. Exhibits go through Reserve, which measures the caption, wraps if needed and moves both
 * on.
 */
#include "gallery/GalleryPage.h"

#include "graphics/bitmap/DIB.h"
#include "graphics/text/QuickFont.h"
#include "graphics/text/QuickText.h"
#include "gui/controls/VectorPanel.h"
#include "gui/core/QuickGraphicControl.h"

namespace rb {
namespace {

constexpr int PageWidth = 900;
constexpr int Gap = 14;
constexpr int TextHeight = 20;
// TPixel constants run alpha, red, green, blue, while TColor ones such as Orange run blue, green,
// red.
constexpr TPixel HeadingColor = 0xFFFFB050;
constexpr TPixel CaptionColor = 0xFFC8D0D4;

class TCaption : public TQuickGraphicControl {
public:
    explicit TCaption(TComponent* owner) : TQuickGraphicControl(owner) {
        SetTransparent(true);
        SetSolid(false);
        QuickFont().SetName(L"P_Normal");
    }

    void Paint() override {
        const TTextBox box{0, 0, static_cast<double>(Width()), static_cast<double>(Height())};
        DrawQuickText(*QuickCanvas().DIB, QuickFont(), Caption(), box, tfNoPrefix | tfVCenter, TextColor, OpaqueText);
    }

    TPixel TextColor = CaptionColor;
};

class TPictureBox : public TQuickGraphicControl {
public:
    using TQuickGraphicControl::TQuickGraphicControl;

    // Needs Picture to be set before the first paint; AddPicture does so right after creating the
    // control.
    void Paint() override { Picture->CopyRectTo(*QuickCanvas().DIB, 0, 0, Picture->BoundsRect()); }

    std::unique_ptr<TDIB> Picture;
};

} // namespace

TGalleryPage::TGalleryPage(TComponent* owner) : TWPControlForm(owner), FNext{Gap, Gap} {
    SetColor(Background);
    SetBounds(0, 0, PageWidth, Gap);
}

void TGalleryPage::StartRow() {
    FNext = {Gap, Height()};
}

void TGalleryPage::Heading(std::wstring_view title) {
    StartRow();
    auto& text = AddTo<TCaption>(*this, TRect::FromBounds(Gap, FNext.Y, PageWidth - 2 * Gap, TextHeight));
    text.SetCaption(title);
    text.TextColor = HeadingColor;
    // X is still Gap from StartRow. Height ends equal to FNext.Y, so a StartRow straight after a
    // heading changes nothing.
    FNext.Y += TextHeight + Gap / 2;
    SetHeight(FNext.Y);
}

// Just under the first heading FNext is {14, 41}. A 104 by 26 exhibit with a short caption takes
// 41 to 67, its caption 67 to 87, the height becomes 101 and FNext.X 132.
TRect TGalleryPage::Reserve(std::wstring_view caption, TSize size) {
    auto& text = AddTo<TCaption>(*this, {});
    text.SetCaption(caption);
    // A caption wider than its exhibit widens the slot, not the exhibit.
    const int width = std::max(size.Width, text.QuickFont().TextExtent(caption).Width + 1);
    if (FNext.X + width + Gap > PageWidth)
        StartRow();

    const TRect place = TRect::FromBounds(FNext.X, FNext.Y, size.Width, size.Height);
    text.SetBounds(place.Left, place.Bottom, width, TextHeight);
    SetHeight(std::max(Height(), place.Bottom + TextHeight + Gap));
    FNext.X += width + Gap;
    return place;
}

void TGalleryPage::AddPicture(std::wstring_view caption, const TDIB& picture) {
    Add<TPictureBox>(caption, picture.Width(), picture.Height()).Picture = TDIB::CreateCopy(picture, true);
}

void UseGalleryPanelLook(TVectorPanel& panel) {
    constexpr TColor Slate = 0x6E655A;
    constexpr TColor TextColor = 0xF0E8E0;
    panel.QuickFont().SetName(L"P_Normal");
    panel.QuickFont().SetColor(TextColor);
    panel.SetColor(Slate);
    panel.SetScrollerColor(Slate);
    panel.SetStyle(psSober);
}

} // namespace rb
