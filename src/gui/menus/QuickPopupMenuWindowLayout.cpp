// Where a menu window and its items go.

#include "foundation/Rects.h"
#include "gui/controls/NumBar.h"
#include "gui/core/Regions.h"
#include "gui/menus/MenuItemPainter.h"
#include "gui/menus/NewMenu.h"
#include "gui/menus/QuickPopupMenuWindow.h"
#include "windowing/Screen.h"

#include <algorithm>

namespace rb {
namespace {

// At scale 1.
constexpr int ScrollBarHeight = 17;
constexpr int ScrollArrowWidth = 23;

/// An arrow drawn in an odd number of pixels has a sharp tip.
int OddLength(float length) {
    // Setting the lowest bit raises an even length by one and leaves an odd one: at scale 2 the
    // bar's 34 becomes 35, and the arrows' 46 becomes 47.
    return Round(length) | 1;
}

bool NeedsGutter(const TMenuItem* item) {
    return item->Checked() || item->RadioItem || item->AutoCheck || GutterGlyphOf(*item) != NoMenuGlyph;
}

/// Where something of that size starts so that it lies from `low` to `high`. When it cannot, its start shows.
int KeptInside(int start, int size, int low, int high) {
    // Between 0 and 1000, a size of 300 starting at 900 moves to 700. A size of 1200 would have to
    // start at -200, and starts at 0 instead.
    return std::max(std::min(start, high - size), low);
}

} // namespace

void TQuickPopupMenuWindow::Arrange(int x, int y, TPopupAlignment alignment) {
    if (!FMenu || !FShownItem)
        return;
    // Measuring raises OnMeasureItem, whose handlers find the window through PaintingMenuWindow.
    BecomePaintingWindow();
    // A bar left visible by an earlier arrangement would shorten ContentRect.
    FScrollBar->Hide();
    FScrollBar->SetHeight(OddLength(MenuProp.MenuScale * ScrollBarHeight));
    FScrollBar->SetArrowsWidth(OddLength(MenuProp.MenuScale * ScrollArrowWidth));
    // One pixel less than the bar's height, so the bar covers the last row of the content.
    const int scrollBarSpace = FScrollBar->Height() - 1;
    const int border = MenuProp.BorderWidth;
    const TRect area = AvailableArea();

    // The order matters from here on: StackItems adds the side columns to the widths,
    // SpreadColumns needs those widths, and only the full width tells whether the window has to
    // scroll.
    ChooseSideColumns();
    // Room for the scroll bar is kept free before it is known whether one is needed, so adding it
    // below cannot push the window past the area.
    int height = StackItems(area.Height() - scrollBarSpace) + 2 * border;
    // Taken before SpreadColumns, which may widen the last column to reach MinWidth.
    const int widestColumn = std::ranges::max(FColumns, {}, &TColumnInfo::ColumnWidth).ColumnWidth;
    const int fullWidth = SpreadColumns();
    const bool singleColumn = FMenu->Options().Has(poSingleColumn);
    const int width = singleColumn ? widestColumn + FrameWidth() : std::min(area.Width(), fullWidth);
    // A lone column does not scroll, even if it is wider than the area. With poSingleColumn the
    // window is as wide as its widest column, and further columns are reached by scrolling.
    const bool scrolls = FColumns.size() > 1 && (width < fullWidth || singleColumn);
    if (scrolls)
        height += scrollBarSpace;

    // Only the root level opens to the left of its point or above it; a submenu takes the point as
    // given.
    if (FShownItem == FMenu->RootItem()) {
        x -= FMenu->PopupAlign == Popup_Left ? width : 0;
        y -= FMenu->PopupAlign == Popup_Top ? height : 0;
    }
    // With paRight the last pixel column lies at x: for x = 500 and a width of 200 the window
    // covers 301 to 500.
    x -= alignment == paRight ? width - 1 : alignment == paCenter ? width / 2 : 0;
    SetBounds(KeptInside(x, width, area.Left, area.Right), KeptInside(y, height, area.Top, area.Bottom), width, height);
    // Needs the final client size, so it follows SetBounds.
    SetUpScrolling(scrolls, fullWidth - width);

    // Cleared directly, so that SetHotItem takes even the same item for a new one. Its entry in
    // FInfos has been rebuilt, and has no animation running.
    FHotItem = nullptr;
    SetHotItem(FirstHighlight(), true, false);
}

void TQuickPopupMenuWindow::ChooseSideColumns() {
    const std::vector<TMenuItem*>& items = FShownItem->Items();
    // The option hides the gutter only if no item has anything to show there; one such item brings
    // it back for the whole window. The arrows follow the same rule.
    FShowGutter = !FMenu->Options().Has(poHideGutter) || std::ranges::any_of(items, NeedsGutter);
    FShowArrows = !FMenu->Options().Has(poHideSubArrows) ||
                  std::ranges::any_of(items, [](const TMenuItem* item) { return item->Count() > 0; });
}

/// The part of the screen that the window may take. It leaves room for the menu bar that opened the menu.
TRect TQuickPopupMenuWindow::AvailableArea() const {
    const int border = MenuProp.BorderWidth;
    // The test point lies one border inside the window's corner. If no monitor is found for it,
    // the screen's own work area serves.
    const auto monitor = Screen().MonitorFromPoint(FMenu->PopupPoint + TPoint{border, border});
    const TRect work = monitor ? monitor->WorkareaRect : Screen().WorkAreaRect();
    const TMargins& keep = PopupWorkAreaMargins;
    // The two borders come off here because Arrange adds them to the stacked height. A window of
    // full height thus ends at the lower limit of the work area.
    TRect area{work.Left + keep.Left, work.Top + keep.Top, work.Right - keep.Right,
               work.Bottom - keep.Bottom - 2 * border};

    // A menu that opens upwards has the bar below it and gives up room at the bottom; otherwise
    // the bar is above, and the room goes at the top.
    if (const auto* bar = dynamic_cast<const TNewMenu*>(FMenu->PopupComponent.get())) {
        const auto* mirrored = dynamic_cast<const TQuickPopupMenu*>(bar->MirrorMenu());
        if (mirrored && mirrored->PopupAlign == Popup_Top)
            area.Bottom -= bar->Height();
        else
            area.Top += bar->Height();
    }
    return area;
}

/// Measures the items and stacks them into columns, which get their widths. Answers the height of the tallest.
int TQuickPopupMenuWindow::StackItems(int availableHeight) {
    const TMargins margins = MenuProp.ContentMargins;
    const int top = MenuProp.BorderWidth + margins.Top;
    // An item must end at or above this line to stay in its column.
    const int lowest = top + availableHeight - margins.Top - margins.Bottom;
    // Grows while CaptionWidth measures the items, which is why the widths get it only after the
    // loop.
    MenuProp.CaptionGlyphWidth = 0;
    // These are places in FInfos, so they must go together with the entries they point to.
    FAnimatedItems.clear();
    // There is a first column even for an item without children, so back() is valid throughout.
    FColumns.assign(1, {});
    FInfos.clear();
    FInfos.reserve(FShownItem->Items().size());

    int y = top;
    int bottom = top;
    // By index, because OnMeasureItem may do anything to the items.
    for (int index = 0; FShownItem && index < FShownItem->Count(); ++index) {
        TMenuItem& item = FShownItem->Item(index);
        // Comes before the test of Visible, because DescribeItem may change it.
        TMenuInfo info = DescribeItem(item);
        if (item.Visible) {
            // Read before measuring, since the handler may free the item; `item` is not touched
            // after MeasureItem.
            const TMenuBreak itemBreak = item.Break;
            const TSize size = MeasureItem(item);
            // With `lowest` at 300 and y at 290, an item 20 high opens the next column, as does
            // one that asks for a break.
            if (y + size.Height > lowest || itemBreak != mbNone) {
                const int line = itemBreak == mbBreak ? MenuProp.BorderWidth : MenuProp.ColumnGap;
                // The gap belongs to the column on its left, so the last column keeps a gap of 0.
                // PaintColumns fills the part between the two margins.
                FColumns.back().GapWidth = line + margins.Left + margins.Right;
                FColumns.push_back({.FirstItem = index, .ColumnWidth = size.Width});
                y = top;
            } else {
                FColumns.back().ColumnWidth = std::max(FColumns.back().ColumnWidth, size.Width);
            }
            // Only top and bottom are known yet; SpreadColumns fills in left and right.
            info.ItemRect = {0, y, 0, y + size.Height};
            y += size.Height;
            bottom = std::max(bottom, y);
        }
        info.ColumnIndex = static_cast<int>(FColumns.size()) - 1;
        // Hidden items get an entry too, with an empty rectangle. This keeps places in FInfos
        // equal to the item indexes stored in FirstItem.
        FInfos.push_back(std::move(info));
    }
    for (TColumnInfo& column : FColumns)
        column.ColumnWidth += GutterSpace() + ArrowSpace() + MenuProp.CaptionGlyphWidth;
    return bottom - top + margins.Top + margins.Bottom;
}

TMenuInfo TQuickPopupMenuWindow::DescribeItem(TMenuItem& item) const {
    TMenuInfo info;
    info.Item = &item;
    // An item with qmfHideIfChild shows at level 0 only. This writes to the item itself and sets
    // it both ways, so the result holds for the level arranged last.
    info.ItemFlags = MenuItemFlagsOf(item);
    if (info.ItemFlags.Has(qmfHideIfChild))
        item.Visible = FLevel < 1;
    info.Selectable = TQuickPopupMenu::IsClickable(item);
    info.LineKind = MenuLineKindOf(item);
    return info;
}

int TQuickPopupMenuWindow::FrameWidth() const {
    return 2 * MenuProp.BorderWidth + MenuProp.ContentMargins.Left + MenuProp.ContentMargins.Right;
}

/// Puts the columns side by side, and answers the width of a window that shows them all.
int TQuickPopupMenuWindow::SpreadColumns() {
    std::vector<int> offsets;
    int width = 0;
    for (const TColumnInfo& column : FColumns) {
        // Columns of 100 and 120 with a gap of 10 start at 0 and 110, and take 230 in all.
        offsets.push_back(width);
        width += column.ColumnWidth + column.GapWidth;
    }
    const int shortfall = std::max(MenuProp.MinWidth - width - FrameWidth(), 0);
    // The last column takes what is missing to MinWidth, which leaves the offsets right. With a
    // width of 230, a frame of 10 and a MinWidth of 300 it grows by 60.
    FColumns.back().ColumnWidth += shortfall;

    for (TMenuInfo& info : FInfos) {
        // A bottom of 0 marks a hidden item, whose rectangle stays empty.
        if (info.ItemRect.Bottom == 0)
            continue;
        info.ItemRect.Left = MenuProp.BorderWidth + MenuProp.ContentMargins.Left + offsets[info.ColumnIndex];
        info.ItemRect.Right = info.ItemRect.Left + FColumns[info.ColumnIndex].ColumnWidth;
    }
    return width + shortfall + FrameWidth();
}

void TQuickPopupMenuWindow::SetUpScrolling(bool needed, int range) {
    // Panning is on only while there is something to scroll, and this also turns it off after an
    // earlier arrangement.
    Touch.InteractiveGestures = needed ? TInteractiveGestures{igPan} : TInteractiveGestures{};
    Touch.InteractiveGestureOptions =
        needed ? TInteractiveGestureOptions{igoPanSingleFingerHorizontal} : TInteractiveGestureOptions{};
    if (!needed)
        return;
    const int border = MenuProp.BorderWidth;
    const int height = FScrollBar->Height();
    FScrollBar->SetBounds(border, ClientHeight() - height - border, ClientWidth() - 2 * border, height);
    // The position is the number of pixels hidden on the left, so its maximum is the part that
    // does not fit.
    FScrollBar->SetMinMax(0, range);
    FScrollBar->Show();
}

/// The default item or, in a menu of nothing but radio items, the checked one.
TMenuItem* TQuickPopupMenuWindow::FirstHighlight() const {
    TMenuItem* preferred = nullptr;
    TMenuItem* checked = nullptr;
    bool allRadio = true;
    for (const TMenuInfo& info : FInfos) {
        TMenuItem* item = info.Item;
        allRadio = allRadio && item && item->Visible && item->RadioItem;
        if (item && item->Default() && info.Selectable)
            preferred = item;
        if (item && item->Checked() && !checked)
            checked = item;
    }
    return preferred ? preferred : allRadio ? checked : nullptr;
}

TSize TQuickPopupMenuWindow::MeasureItem(TMenuItem& item) {
    TSize size;
    switch (MenuLineKindOf(item)) {
    case TMenuLineKind::Separator:
        // Asks for no width, so a separator does not widen its column.
        size = {0, 2 * MenuProp.LineMargin + MenuProp.LineThickness};
        break;
    case TMenuLineKind::Title:
        size = {TitleWidth(item), MenuProp.TitleHeight};
        break;
    case TMenuLineKind::Item:
        size = {CaptionWidth(item), MenuProp.ItemHeight};
        break;
    }
    // The handler starts from the size computed above. Neither contains the side columns, which
    // StackItems adds later.
    item.OnMeasureItem(&item, *Canvas(), size.Width, size.Height);
    return size;
}

/// A title may reach into the side columns, which are added to every item's width later.
int TQuickPopupMenuWindow::TitleWidth(const TMenuItem& item) const {
    // Such a title is shortened to fit, so it does not widen the menu.
    if (MenuItemFlagsOf(item).HasAny({qmfStartEllipsis, qmfEndEllipsis}))
        return 0;
    const int text = MenuProp.MenuFonts[mfTitle].TextExtent(TitleOf(item), tfNoPrefix).Width;
    // Side columns are taken off here because StackItems adds them back. With an inset of 4, a
    // text of 100, an indent of 10, a gutter of 24 and arrows of 16 the result is 89, and 129 once
    // both are added: the text, its insets and the indent twice.
    const int indent = MenuProp.TitleIndent <= 0 ? MenuProp.TextInset : 2 * MenuProp.TitleIndent - GutterSpace();
    return 2 * MenuProp.TextInset + text + 1 - ArrowSpace() + indent;
}

/// Also makes room in CaptionGlyphWidth for the item's glyph.
int TQuickPopupMenuWindow::CaptionWidth(const TMenuItem& item) {
    int width = CaptionFontOf(MenuProp, item).TextExtent(item.Caption, PrefixFlagOf(item)).Width;
    if (const wchar_t glyph = CaptionGlyphOf(item); glyph != NoMenuGlyph) {
        const int glyphWidth = MenuProp.MenuFonts[mfLargeGlyph].TextExtent({&glyph, 1}, tfNoPrefix).Width;
        // The widest glyph sets the room for all items: glyphs of 14 and 20 with an inset of 4
        // reserve 24.
        MenuProp.CaptionGlyphWidth = std::max(MenuProp.CaptionGlyphWidth, glyphWidth + MenuProp.GlyphInset);
    }
    if (item.ShortCut != 0) {
        width += MenuProp.MenuFonts[mfShortcut].TextExtent(ShortCutToText(item.ShortCut), tfNoPrefix).Width;
        width += MenuProp.ShortcutGap;
    }
    return 2 * MenuProp.TextInset + width + 1;
}

// Runs up to the next column's first item, or to the end for the last one. `column` must be a
// valid index; ColumnAt's -1 is not.
std::span<const TMenuInfo> TQuickPopupMenuWindow::InfosOfColumn(int column) const {
    const auto end = column + 1 < std::ssize(FColumns) ? FInfos.begin() + FColumns[column + 1].FirstItem : FInfos.end();
    return {FInfos.begin() + FColumns[column].FirstItem, end};
}

int TQuickPopupMenuWindow::IndexOf(const TMenuItem* item) const {
    // An entry whose item has been freed holds null, and would otherwise match.
    if (!item)
        return -1;
    const auto found = std::ranges::find_if(FInfos, [&](const TMenuInfo& info) { return info.Item == item; });
    return found == FInfos.end() ? -1 : static_cast<int>(found - FInfos.begin());
}

TMenuInfo* TQuickPopupMenuWindow::InfoOf(const TMenuItem* item) {
    const int index = IndexOf(item);
    // Points into FInfos, so it is valid only until the next arrangement.
    return index < 0 ? nullptr : &FInfos[index];
}

TRect TQuickPopupMenuWindow::ContentRect() const {
    TRect rect = GetClientRect();
    InflateRectAll(rect, -MenuProp.BorderWidth);
    if (FScrollBar->Visible())
        rect.Bottom -= FScrollBar->Height();
    return rect;
}

TRect TQuickPopupMenuWindow::ItemClientRect(const TMenuItem* item) const {
    const int index = IndexOf(item);
    return index < 0 ? TRect{} : MovedRect(FInfos[index].ItemRect, {-FScrollPos, 0});
}

TRect TQuickPopupMenuWindow::ItemScreenRect(const TMenuItem* item) const {
    return MovedRect(ItemClientRect(item), GetClientOrigin());
}

int TQuickPopupMenuWindow::ColumnAt(int x) const {
    // The left margin is not counted, so the boundary between two columns falls right behind the
    // dividing line. With a border of 1, no margins, a width of 100 and a gap of 3, unscrolled,
    // column 1 begins at x = 104. Any x further left gives column 0, even on the border, which
    // ItemAt rules out.
    int end = MenuProp.BorderWidth;
    for (int column = 0; column < std::ssize(FColumns); ++column) {
        end += FColumns[column].ColumnWidth + FColumns[column].GapWidth;
        if (x + FScrollPos < end)
            return column;
    }
    return -1;
}

TMenuItem* TQuickPopupMenuWindow::ItemAt(int x, int y) const {
    const int border = MenuProp.BorderWidth;
    const int column = ColumnAt(x);
    if (x < border || x >= ClientWidth() - border || y < border || column < 0)
        return nullptr;
    // The first item that ends below y is the one, so the margin above the first item counts as
    // part of it. A hidden item has a bottom of 0 and is passed over; below the last item there is
    // none.
    for (const TMenuInfo& info : InfosOfColumn(column))
        if (y < info.ItemRect.Bottom)
            return info.Item;
    return nullptr;
}

} // namespace rb
