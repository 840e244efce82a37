// The name dialog's three menus: colours, icons and presets.

#include "graphics/bitmap/DIB.h"
#include "graphics/paint/Fills.h"
#include "graphics/paint/OpaquePixel.h"
#include "graphics/paint/PlotModes.h"
#include "graphics/text/Glyphs.h"
#include "graphics/text/QuickText.h"
#include "gui/core/LookSettings.h"
#include "gui/menus/QuickMenuItem.h"
#include "gui/menus/QuickPopupMenu.h"
#include "gui/menus/QuickPopupMenuWindow.h"
#include "gui/text/NameEdit.h"
#include "gui/text/QuickMemo.h"
#include "runtime/Format.h"
#include "runtime/Text.h"
#include "windowing/Screen.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace rb {
namespace {

// The colour menu's first column: "More colors...", "Random color" and the recent colours.
constexpr int MoreColorsItem = 0;
// These places must match the order in which BuildColorMenu adds its items, since measuring and
// the random pick go by index. With ten recent colours the palette starts at item 12.
constexpr int RandomColorItem = 1;
constexpr int FirstRecentItem = 2;
constexpr int FirstPaletteItem = FirstRecentItem + RecentCount;
/// Of those, the first that a random pick may take.
constexpr int FirstRandomItem = 10;

/// At 96 PPI and a menu scale of 1.
constexpr float ColorCellSide = 14;
constexpr float IconCellSide = 44;
// At a scale of 1 this leaves 6 pixels on each side of the cell.
constexpr float IconGlyphSize = 32;
/// The first column is as wide as a cell and this.
constexpr int FirstColumnExtra = 4;
/// Colour items that are wider than a cell keep this gap to their neighbours.
constexpr int SwatchInset = 2;
// Keep this even. DrawColorItem puts half of it on each side of the middle in whole numbers, so 3
// would still come out 2 pixels wide.
constexpr int PlusBarWidth = 2;
// As a part of half the swatch's shorter side.
constexpr float RingRadius = 0.8F;
constexpr float RingWidth = 4.0F / 3;
constexpr float RingOpacity = 2.0F / 3;
constexpr int IconAlpha = 248;

/// The look of the menus against the dialog.
constexpr int MenuBaseLift = 164;
constexpr int MoreColorsLift = 16;
constexpr int ColorMenuAlpha = 255;
constexpr int OtherMenuAlpha = 250;
/// A monitor whose shorter side has this many pixels for each unit of menu scale lets the palette grow.
constexpr float PalettePixelsPerScale = 400;
constexpr float TouchPaletteScale = 1.5F;
// The icon menu's scale is the desktop height times this, rounded to a whole number, times the
// step below. A height of 1080 gives 10.8, then 11, then 1.375.
constexpr double IconScalePerDesktopPixel = 0.01;
constexpr double IconScaleStep = 0.125;

/// Presets from the file, in each column.
constexpr int PresetsPerColumn = 10;

// Six hexadecimal digits in the order of a TColor, so red is the last pair. The value 0x12, a dark
// red, reads "Color 000012".
std::wstring ColorHint(int color) {
    return L"Color " + Format(L"%.6x", static_cast<unsigned>(color) & 0xFFFFFF);
}

// Null when no menu window is being painted. The drawing handlers then leave without drawing; they
// paint into this bitmap and ignore the canvas they are given.
TDIB* PaintingBitmap() {
    TQuickPopupMenuWindow* window = PaintingMenuWindow();
    return window ? window->QuickCanvas().DIB : nullptr;
}

// Drawing starts with this because the swatches of the first column leave a strip of their item
// uncovered.
void ClearWithMenuBackground(TDIB& dib, const TRect& rect, const TQuickMenuProp& look) {
    FillRectAlpha(dib, rect, OpaquePixelOf(look.BackColor), FullAlpha);
}

} // namespace

// Building

void TNameEditForm::BuildColorMenu() {
    TMenuItem& items = ColMenu->Items();
    items.Clear();
    const auto add = [&](std::wstring_view caption, int color, std::wstring_view hint, TNotifyEvent onClick) {
        TQuickMenuItem& item = *AddQuickMenuItem(items, -1, caption, onClick);
        item.Flags = {qmfNormalCaption};
        item.Tag = color;
        item.Hint = hint.empty() ? ColorHint(color) : std::wstring(hint);
        item.OnMeasureItem = Bind<&TNameEditForm::MeasureColorItem>(this);
        item.OnDrawItem = Bind<&TNameEditForm::DrawColorItem>(this);
        return &item;
    };
    const TNotifyEvent pick = Bind<&TNameEditForm::ColorItemClick>(this);

    // A negative Tag marks this item as one without a colour to pick. DrawColorItem negates it to
    // get the face of the plus sign, and ColMenuSelectItem shows the saved colour instead.
    add(L"More colors...", -static_cast<int>(ShiftColorLevel(NewCaption->TextActiveColor(), MoreColorsLift) & 0xFFFFFF),
        L"More colors...", Bind<&TNameEditForm::MoreColorsClick>(this));
    // The 0 is provisional: ColorBtnBeforePopup puts a fresh random colour in the Tag at each
    // opening.
    add(L"Random color", 0, L"Random color", pick);
    // Empty places get button 1's colour rather than being left out, as the palette has to start
    // at item 12 whatever the history holds.
    for (int place = 0; place < RecentCount; ++place) {
        const int recent = RecentColors()[place].Color;
        const int color = recent != 0 ? recent : Color1();
        add(L"", color, L"Most recently used color " + std::to_wstring(place + 1), pick);
    }
    for (int index = 0; index < PaletteSize; ++index) {
        TQuickMenuItem* item = add(L"", static_cast<int>(PaletteColor(index)), L"", pick);
        // True for index 0 as well, which parts the palette from the first column. After that,
        // each 25 colours start a new one.
        if (index % PaletteRows == 0)
            item->Break = mbBreak;
    }
}

void TNameEditForm::BuildIconMenu() {
    IconBtn->QuickFont().SetFile(GlyphFontFile);
    TMenuItem& items = IconMenu->Items();
    items.Clear();
    const TNotifyEvent pick = Bind<&TNameEditForm::IconItemClick>(this);
    for (const TMixerIcon& row : MixerIcons()) {
        const std::wstring name = FromUtf8(row.Name);
        if (row.Code < NoIcon) {
            TQuickMenuItem& title = *AddQuickMenuItem(items, -1, name, {});
            // Both kinds of title get the same Tag. It only has to lie below NoIcon, so that
            // hovering a title does not preview an icon.
            title.Tag = IconColumnTitle;
            // The first title needs no column before it.
            if (row.Code == IconColumnTitle && items.Count() > 1)
                title.Break = mbBreak;
            continue;
        }
        // "None" shows a cross, as it has no glyph of its own.
        const wchar_t glyph = row.Code == NoIcon ? Glyph::Close : IconGlyph(row.Code);
        TQuickMenuItem& item = *AddQuickMenuItem(items, -1, std::wstring(1, glyph), pick);
        item.Flags = {qmfNormalCaption};
        item.Hint = name;
        item.Tag = row.Code;
        item.OnMeasureItem = Bind<&TNameEditForm::MeasureIconItem>(this);
        item.OnDrawItem = Bind<&TNameEditForm::DrawIconItem>(this);
    }
}

void TNameEditForm::BuildPresetsMenu() {
    TMenuItem& items = PresetsMenu->Items();
    items.Clear();
    const TNotifyEvent pick = Bind<&TNameEditForm::PresetClick>(this);
    const auto add = [&](const TNameColor& preset) {
        TQuickMenuItem& item = *AddQuickMenuItem(items, -1, preset.Name, pick);
        item.Flags = {qmfNormalCaption};
        item.Tag = PackPresetTag(preset.Color, preset.Icon);
        return &item;
    };
    for (const TNameColor& recent : RecentNames())
        if (recent.Color != 0)
            add(recent);
    // Has to be read before presets from the file are added, or it would count those as recent
    // names.
    const bool hadRecent = items.Count() > 0;
    int fromFile = 0;
    for (const TNameColor& preset : ReadNamePresets(PresetsFileName)) {
        // The file's first preset starts a column only if recent names stand before it. Presets
        // 10, 20 and so on, counted from 0, then start further columns behind a bar.
        TQuickMenuItem& item = *add(preset);
        if (fromFile == 0 && hadRecent)
            item.Break = mbBreak;
        else if (fromFile > 0 && fromFile % PresetsPerColumn == 0)
            item.Break = mbBarBreak;
        ++fromFile;
    }
}

// Opening

int TNameEditForm::RandomMenuColor() const {
    static std::minstd_rand generator(GetTickCount());
    const TMenuItem& items = ColMenu->Items();
    const int count = items.Count() - FirstRandomItem;
    if (count <= 0)
        return Color1();
    return items.Item(FirstRandomItem + std::uniform_int_distribution<int>(0, count - 1)(generator)).Tag;
}

void TNameEditForm::ColorBtnMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int, int) {
    const int which = static_cast<TComponent*>(sender)->Tag;
    if (button == mbMiddle) {
        OpenColorDialog(which);
    } else if (button == mbRight) {
        // Shift copies the colour of the other button. Button 1 may copy only if button 2 is
        // visible; a click on button 2 already shows that it is. In other cases the right button
        // picks a random colour.
        const bool copies = shift.Has(ssShift) && (which == 2 || Color2Btn->Visible());
        const int other = static_cast<int>(ColorButton(which == 1 ? 2 : 1).Color());
        SetColor(copies ? other : RandomMenuColor(), which);
    }
}

void TNameEditForm::ColorBtnBeforePopup(TObject* sender, TPoint& point) {
    // Everything that follows while the menu is open reads the target button from here:
    // ColMenuPopup, PreviewColor and MoreColorsClick.
    ColMenu->Tag = static_cast<TComponent*>(sender)->Tag;
    point.Y -= GlobalMenuProp().BorderWidth;
    // Drawn once for each opening, so the colour previewed on hovering is the one a click then
    // sets. The test covers a menu that has not been filled.
    if (ColMenu->Items().Count() > RandomColorItem)
        ColMenu->Items().Item(RandomColorItem).Tag = RandomMenuColor();
}

void TNameEditForm::IconBtnBeforePopup(TObject*, TPoint& point) {
    point.X -= MenuBtn->Left();
    // The sum is the distance from the presets button's lower edge to that of the form, less one
    // thin line. The button's own top counts within the bar, so the bar's top is taken off as
    // well.
    point.Y += Height() - NewCaption->Top() - MenuBtn->Top() - MenuBtn->Height() - Metrics().ThinLineWidth;
}

void TNameEditForm::ColMenuPopup(TObject*) {
    Selected = false;
    // Saved before any preview changes the button, as ColMenuSelectItem returns to this value when
    // no colour is under the pointer. A Tag other than 2 means button 1.
    SavedValue = static_cast<int>(ColorButton(ColMenu->Tag == 2 ? 2 : 1).Color());
    SavedColor2 = Color2();
}

void TNameEditForm::IconMenuPopup(TObject*) {
    Selected = false;
    SavedValue = Icon();
    for (TMenuItem* item : IconMenu->Items().Items())
        if (item->Tag == SavedValue && item->OnClick)
            item->SetDefault(true);
}

void TNameEditForm::ApplyMenuPalette(TQuickPopupMenuWindow& window) const {
    // Undoes what SetColor did to the selection colour: red and blue are swapped back and the
    // alpha is dropped. The menus thus highlight in the same colour as the edit.
    const auto selection = static_cast<TColor>(SwapRedBlue(NameEdit->SelColor()) & 0xFFFFFF);
    window.MenuProp.SetColorsFromBase(ShiftColorLevel(Color(), MenuBaseLift), selection);
}

void TNameEditForm::ColMenuOpenWindow(TObject*, TQuickPopupMenuWindow& window) {
    ApplyMenuPalette(window);
    TQuickMenuProp& look = window.MenuProp;
    const TRect area = Screen().NearestMonitor(BoundsRect()).WorkareaRect;
    // The menu's own scale is the upper limit, and the monitor may lower it, though not below 1.
    // With a shorter side of 1040 the bound is 2.6, so a menu scale of 3 becomes 2.6 and one of 2
    // stays. Touch then raises anything under 1.5.
    float scale =
        std::min(look.MenuScale, std::max(1.0F, std::min(area.Width(), area.Height()) / PalettePixelsPerScale));
    if (InputDeviceType == TouchDevice)
        scale = std::max(scale, TouchPaletteScale);
    look.SetScale(scale);
    look.BaseAlpha = ColorMenuAlpha;
    // Without margins, gaps, gutter or arrow room the cells touch, and the palette forms one
    // unbroken block.
    look.ContentMargins = {};
    look.ColumnGap = 0;
    look.NoGutterWidth = 0;
    look.NoArrowWidth = 0;
    // Taken after SetScale, because the items are measured and drawn by this field. The icon menu
    // shares it, so each of the two menus has to set it on opening.
    FMenuScale = look.MenuScale;
}

void TNameEditForm::IconMenuOpenWindow(TObject*, TQuickPopupMenuWindow& window) {
    ApplyMenuPalette(window);
    TQuickMenuProp& look = window.MenuProp;
    const double desktopScale = Round(Screen().DesktopRect().Height() * IconScalePerDesktopPixel) * IconScaleStep;
    look.SetScale(static_cast<float>(std::min<double>(look.MenuScale, desktopScale)));
    look.BaseAlpha = OtherMenuAlpha;
    look.ContentMargins = {};
    look.ColumnGap = 0;
    FMenuScale = look.MenuScale;
}

void TNameEditForm::PresetsMenuOpenWindow(TObject*, TQuickPopupMenuWindow& window) {
    ApplyMenuPalette(window);
    window.MenuProp.BaseAlpha = OtherMenuAlpha;
}

// Hovering and choosing

void TNameEditForm::PreviewColor(int color) {
    const int which = ColMenu->Tag == 2 ? 2 : 1;
    // Moving between items of equal colour then costs no repaint of the edit.
    if (ColorButton(which).Color() != static_cast<TColor>(color))
        SetColor(color, which);
}

void TNameEditForm::ColMenuSelectItem(TObject*, TMenuItem* item) {
    // No item, or one with a negative Tag, brings back the colour from before the menu opened.
    PreviewColor(item && item->Tag >= 0 ? item->Tag : SavedValue);
}

void TNameEditForm::ColorItemClick(TObject* sender) {
    // Sets the colour again in case the click came without a preview. Selected then records that
    // the menu closed with a choice.
    PreviewColor(static_cast<TMenuItem*>(sender)->Tag);
    Selected = true;
}

void TNameEditForm::MoreColorsClick(TObject*) {
    OpenColorDialog(ColMenu->Tag == 2 ? 2 : 1);
    Selected = true;
}

void TNameEditForm::IconMenuSelectItem(TObject*, TMenuItem* item) {
    // "None" has Tag 0 and is previewed like an icon. Titles and empty space bring back the saved
    // icon.
    const int code = item && item->Tag >= NoIcon ? item->Tag : SavedValue;
    if (code != Icon())
        SetIcon(code);
}

void TNameEditForm::IconItemClick(TObject* sender) {
    SetIcon(static_cast<TMenuItem*>(sender)->Tag);
    Selected = true;
}

void TNameEditForm::PresetClick(TObject* sender) {
    const auto& item = *static_cast<TMenuItem*>(sender);
    const TPresetTag preset = UnpackPresetTag(item.Tag);
    // Values the preset lacks are skipped, as are those whose button is hidden. The name is taken
    // in either case, and the modal result then closes the dialog as accepted.
    if (preset.Color && Color1Btn->Visible())
        SetColor(*preset.Color, 1);
    if (preset.Icon && IconBtn->Visible())
        SetIcon(*preset.Icon);
    NameEdit->SetText(item.Caption);
    ModalResult = mrOk;
}

// Measuring and drawing

int TNameEditForm::ColorCellSize() const {
    // At least 14, and cleared of its lowest bit so that it is even: a scale of 1.5 gives 21 and
    // then 20.
    return Round(std::max(FMenuScale, 1.0F) * ColorCellSide) & ~1;
}

void TNameEditForm::MeasureColorItem(TObject* sender, TCanvas&, int& width, int& height) {
    const int cell = ColorCellSize();
    const int index = static_cast<TMenuItem*>(sender)->MenuIndex();
    width = index < FirstPaletteItem ? cell + FirstColumnExtra : cell;
    // The first column is as high as a column of the palette.
    const int moreHeight = Color1Btn->Height();
    // The added fraction, just under a half, makes Round round up while whole numbers stay put.
    // With cells of 14 and a button 43 high, (350 - 43) / 12 = 25.6 becomes 26.
    const int recentHeight = Round(1.0 * (PaletteRows * cell - moreHeight) / 12 + 0.49999999999999994);
    if (index == MoreColorsItem)
        height = moreHeight;
    else if (index == RandomColorItem)
        height = PaletteRows * cell - moreHeight - RecentCount * recentHeight;
    else if (index < FirstPaletteItem)
        height = recentHeight;
    else
        height = cell;
}

void TNameEditForm::DrawColorItem(TObject* sender, TCanvas&, TRect rect, bool selected) {
    TDIB* dib = PaintingBitmap();
    if (!dib)
        return;
    const TQuickMenuProp& look = PaintingMenuWindow()->MenuProp;
    ClearWithMenuBackground(*dib, rect, look);
    const int color = static_cast<TMenuItem*>(sender)->Tag;
    const int cell = ColorCellSize();

    if (color < 0) {
        TRect square = rect;
        square.Right -= SwatchInset;
        std::uint32_t face = OpaquePixelOf(static_cast<TColor>(-color));
        std::uint32_t sign = OpaquePixelOf(look.BackColor);
        // The swap of face and sign is this item's highlight, as it gets no ring.
        if (selected)
            std::swap(face, sign);
        FillRectAlpha(*dib, square, face, FullAlpha);
        const TPoint middle{(square.Left + square.Right) / 2, (square.Top + square.Bottom) / 2};
        // For a cell of 14 the arm is 3, which makes a plus 6 pixels across.
        const int arm = cell / 4;
        FillRectAlpha(*dib, {middle.X - arm, middle.Y - PlusBarWidth / 2, middle.X + arm, middle.Y + PlusBarWidth / 2},
                      sign, FullAlpha);
        FillRectAlpha(*dib, {middle.X - PlusBarWidth / 2, middle.Y - arm, middle.X + PlusBarWidth / 2, middle.Y + arm},
                      sign, FullAlpha);
        return;
    }

    TRect swatch = rect;
    // True only in the first column, whose items are 4 wider than a cell. Palette cells fill their
    // whole rectangle.
    if (swatch.Width() > cell) {
        swatch.Right -= SwatchInset;
        swatch.Bottom -= SwatchInset;
    }
    FillRectAlpha(*dib, swatch, OpaquePixelOf(static_cast<TColor>(color)), FullAlpha);
    if (selected) {
        // A swatch of 14 gives 0.8 * 13 / 2 = 5.2, rounded to 5, and so an outer radius of 5.45
        // and an inner one of about 4.12.
        const float outer = Round(RingRadius * std::min(swatch.Width() - 1, swatch.Height() - 1) / 2) + 0.45F;
        // The right and bottom edges lie outside the swatch, hence the - 1: from 0 to 14 the
        // centre is 6.5, between the two middle pixels.
        dib->DrawSubpixelDisc(0.5F * (swatch.Left + swatch.Right - 1), 0.5F * (swatch.Top + swatch.Bottom - 1),
                              outer - RingWidth, outer, ColorAlphaMask, RingOpacity);
    }
}

void TNameEditForm::MeasureIconItem(TObject*, TCanvas&, int& width, int& height) {
    // Unlike the colour cells, these also shrink below a scale of 1. At 1.25 a cell is 55 pixels.
    width = height = Round(FMenuScale * IconCellSide);
}

void TNameEditForm::DrawIconItem(TObject* sender, TCanvas&, TRect rect, bool selected) {
    TDIB* dib = PaintingBitmap();
    if (!dib)
        return;
    const TQuickMenuProp& look = PaintingMenuWindow()->MenuProp;
    TQuickFont& font = IconMenuFont();
    // The font is shared by all items and outlives the menu, so its height is set before each
    // drawing. The clamp keeps it at 1 or more for very small scales.
    font.SetHeight(static_cast<float>(std::clamp(Round(FMenuScale * IconGlyphSize), 1, 1000)));
    const auto& item = *static_cast<TMenuItem*>(sender);
    const TColor color = selected ? look.HotTextColor : look.TextColor;
    DrawQuickText(*dib, font, item.Caption, ToTextBox(rect), tfCenter | tfVCenterGlyph | tfNoPrefix,
                  OpaquePixelOf(color), IconAlpha);
}

} // namespace rb
