// Painting a menu window, and its animations.

#include "foundation/NewerApis.h"
#include "foundation/Rects.h"
#include "graphics/paint/Fills.h"
#include "graphics/paint/OpaquePixel.h"
#include "graphics/paint/RoundRects.h"
#include "gui/controls/NumBar.h"
#include "gui/core/AnimTimer.h"
#include "gui/core/ControlTools.h"
#include "gui/core/LookSettings.h"
#include "gui/core/PaintSurface.h"
#include "gui/menus/MenuItemPainter.h"
#include "gui/menus/QuickPopupMenuWindow.h"
#include "windowing/Application.h"

#include <algorithm>
#include <cmath>

namespace rb {
namespace {

// The lowest AnimationLevel for each.
constexpr int ItemAnimationLevel = 2;
// Below this level a highlighted item takes its full colour at once.
constexpr int HighlightFadeLevel = 3;

// At scale 1.
constexpr float HoverSlide = 1.75f;
// In pixels at scale 1, like HoverSlide and ArrowSwing: how far the gutter glyphs start to the
// left of their place.
constexpr double GutterSlide = 1.5;
constexpr double ArrowSwing = 3;

/// The weight of the highlight's colour when the slide begins. It is 256 at its end.
constexpr int FirstHighlightWeight = 176;

// Below these, a movement is over.
constexpr float ItemRestDistance = 0x1p-10f;
constexpr float OpenRestDistance = 0x1p-16f;

// In milliseconds.
constexpr int FadeOutTime = 1800;
constexpr int FadeInTime = 400;
constexpr double BlinkDuration = 1152;
/// The larger, the steeper the blink's first fall.
constexpr double BlinkCurve = 5000;

/// What is left of a difference in opacity after one frame. The windows of a menu fade together, so there is one.
float OpacityDecay = 0;

void Fill(TDIB& dib, const TRect& rect, TColor color) {
    FillRectAlpha(dib, rect, OpaquePixelOf(color), FullAlpha);
}

/// `distance` after that many frames; 0 once it is less than `rest`.
float Decayed(float distance, float factor, int frames, float rest) {
    // The power makes up for missed frames: with a factor of 0.9, three frames at once leave
    // 0.729, as three single ones would.
    distance *= std::pow(factor, static_cast<float>(frames));
    return std::abs(distance) < rest ? 0 : distance;
}

} // namespace

void TQuickPopupMenuWindow::Paint() {
    TDIB* dib = QuickCanvas().DIB;
    if (!dib)
        return;
    // From here on the window consists of one picture. The menu is detached and its items may be
    // gone, so nothing below this block may run.
    if (IsBlinking()) {
        FBlink.Image->CopyRectTo(*dib, FBlink.Rect.Left, FBlink.Rect.Top, FBlink.Image->BoundsRect());
        dib->MultiplyRect(FBlink.Rect, OpacityFactor());
        return;
    }
    FrameRoundRect(*dib, GetClientRect(), 0, MenuProp.BorderWidth, OpaquePixelOf(MenuProp.FrameColor), FullAlpha);
    PaintColumns(*dib);
    // Comes last, so that the frame and all items are dimmed alike; anything drawn after it would
    // stand out at full strength.
    dib->MultiplyRect(GetClientRect(), OpacityFactor());
}

void TQuickPopupMenuWindow::PaintColumns(TDIB& dib) {
    TRect content = ContentRect();
    // The bar overlaps the content by one row, which is painted as well.
    if (FScrollBar->Visible())
        ++content.Bottom;
    // The clip is narrowed for this scope only.
    const TBitmapScope keepClip(dib, {});
    if (!dib.IntersectClipRect(content))
        return;
    Fill(dib, content, MenuProp.BackColor);

    const TMargins& margins = MenuProp.ContentMargins;
    const TRect clip = dib.GetClipRect();
    int x = MenuProp.BorderWidth + margins.Left - FScrollPos;
    for (int column = 0; column < std::ssize(FColumns) && x <= clip.Right; ++column) {
        for (const TMenuInfo& info : InfosOfColumn(column)) {
            // Rectangles in FInfos do not include scrolling, so the position is taken off here. An
            // item freed or hidden since the arrangement leaves plain background.
            const TRect rect = MovedRect(info.ItemRect, {-FScrollPos, 0});
            if (RectsIntersect(rect, clip) && info.Item && info.Item->Visible)
                PaintItem(dib, info, rect);
        }
        const int gapStart = x + FColumns[column].ColumnWidth;
        x = gapStart + FColumns[column].GapWidth;
        // With margins of 2 and a line of 1 the gap is 5, and only its third pixel is filled.
        Fill(dib, {gapStart + margins.Right, content.Top, x - margins.Left, content.Bottom}, MenuProp.FrameColor);
    }
}

TQuickPopupMenuWindow::TItemColors TQuickPopupMenuWindow::ColorsOf(const TMenuInfo& info) const {
    // A title keeps its colours, whether highlighted or disabled.
    if (info.LineKind == TMenuLineKind::Title)
        return {MenuProp.TitleTextColor, MenuProp.SeparatorColor};
    TItemColors colors{MenuProp.TextColor, MenuProp.BackColor};
    if (info.Item == FHotItem.get() && info.Selectable) {
        colors = {MenuProp.HotTextColor, MenuProp.HotBackColor};
        if (AnimationLevel >= HighlightFadeLevel) {
            // AnimateItem moves HoverOffset towards this same product, so the quotient runs from 0
            // to 1. Halfway the weight is 176 + 40 = 216.
            const float progress = info.HoverOffset / (MenuProp.MenuScale * HoverSlide);
            const int weight = FirstHighlightWeight + Round(progress * (FullAlpha - FirstHighlightWeight));
            colors.Back = MixColors(MenuProp.HotBackColor, MenuProp.BackColor, weight);
        }
    }
    // Follows the highlight, so a disabled item shows as disabled even under the cursor. The item
    // must not be null, which both callers of PaintItem ensure.
    if (!info.Item->Enabled)
        colors.Text = MenuProp.DisabledTextColor;
    return colors;
}

void TQuickPopupMenuWindow::PaintItem(TDIB& dib, const TMenuInfo& info, const TRect& rect) {
    TMenuItem& item = *info.Item;
    // The drawing handlers may free the item, which is still needed afterwards for the glyph and
    // the arrow.
    const TKeepAlive alive(item);
    const TItemColors colors = ColorsOf(info);
    // Both callers have already filled the ground with BackColor.
    if (colors.Back != MenuProp.BackColor)
        Fill(dib, rect, colors.Back);

    const TMenuItemPainter painter(dib, MenuProp, item, colors.Text);
    // The part between the side columns. Gutter glyph and arrow lie outside it, and are drawn for
    // owner-drawn items too.
    const TRect content{rect.Left + GutterSpace(), rect.Top, rect.Right - ArrowSpace(), rect.Bottom};
    if (!OwnerDrawItem(item, content)) {
        const TBitmapScope keepClip(dib, {});
        // Keeps a caption that is sliding inside its own row.
        dib.IntersectClipRect(rect);
        if (info.LineKind == TMenuLineKind::Title)
            painter.DrawTitle(content);
        else if (info.LineKind == TMenuLineKind::Separator)
            painter.DrawSeparator(content);
        else
            painter.DrawCaption(content, info.HoverOffset, OpeningFade(content));
    }

    TTextBox box = ToTextBox(rect);
    if (FShowGutter) {
        // The root makes the glyphs lag behind the opening: with a quarter of the progress left,
        // they still have half of their slide to go.
        const double slide = std::sqrt(FOpenProgress) * GutterSlide * MenuProp.MenuScale;
        painter.DrawGutterGlyph({box.Left - 1 - slide, box.Top, content.Left - slide, box.Bottom});
    }
    // At scale 1 a bounce of 1 puts the arrow 3 pixels left of the content's end, 0.5 puts it
    // right at that end, and 0 brings it back to 3, where it rests.
    if (FShowArrows && item.Count() > 0) {
        // While the bounce decays, the arrow swings out to the edge and back.
        box.Left = content.Right - std::abs(2 * info.ArrowBounce - 1) * ArrowSwing * MenuProp.MenuScale;
        painter.DrawSubmenuArrow(box);
    }
}

/// From 0 to 1. The lower a caption is in the window, the later it comes in.
double TQuickPopupMenuWindow::OpeningFade(const TRect& row) const {
    constexpr double ShortestWindow = 256;
    // Depth runs to about 4 at the lower edge; a window under 256 pixels at scale 1 counts as that
    // high. In one of 400, a row ending at 100 starts at 0.4, and one ending at 200 at 1.6, cut to
    // 1. At half the progress the second still has 0.8, and at the end both have 0.
    const double depth = row.Bottom * 4 / std::max<double>(Height(), MenuProp.MenuScale * ShortestWindow);
    return std::clamp(FOpenProgress * 0.4 * depth * depth, 0.0, 1.0);
}

bool TQuickPopupMenuWindow::OwnerDrawItem(TMenuItem& item, const TRect& content) {
    if (!item.OnAdvancedDrawItem && !item.OnDrawItem)
        return false;
    BecomePaintingWindow();
    const bool hot = &item == FHotItem;
    // The advanced handler takes precedence; when an item has both, OnDrawItem is not called.
    if (item.OnAdvancedDrawItem) {
        TOwnerDrawState state;
        state.Put(odSelected, hot);
        state.Put(odDisabled, !item.Enabled);
        state.Put(odDefault, item.Default());
        item.OnAdvancedDrawItem(&item, *Canvas(), content, state);
    } else {
        item.OnDrawItem(&item, *Canvas(), content, hot);
    }
    // GDI may hold drawing calls back in a batch. The glyph and the opacity go into the same
    // bitmap next, so the handler's output has to be there first.
    GdiFlush();
    return true;
}

void TQuickPopupMenuWindow::InvalidateItem(const TMenuItem* item) {
    if (item)
        InvalidateRect(ItemClientRect(item));
}

std::unique_ptr<TDIB> TQuickPopupMenuWindow::SnapshotItem(const TMenuItem& item, TPoint& screenPos) {
    const TMenuInfo* info = InfoOf(&item);
    if (!info)
        return nullptr;
    auto image = TDIB::CreateSize(info->ItemRect.Width(), info->ItemRect.Height(), 32, false);
    // Drawing is redirected while this lives, so that an owner-drawing handler paints into the
    // picture and not into the window.
    const TCanvasTarget target(QuickCanvas(), image.get(), image->MemoryDC());
    Fill(*image, image->BoundsRect(), MenuProp.BackColor);
    // The picture's own bounds stand in for the item's place, so the item lands in its corner.
    PaintItem(*image, *info, image->BoundsRect());
    screenPos = ClientToScreen(info->ItemRect.TopLeft());
    return image;
}

void TQuickPopupMenuWindow::OpenLevel() {
    FAnimated = AnimTimerRegister(Bind<&TQuickPopupMenuWindow::Animate>(this), false);
    // Without frames nothing would bring the captions to rest, so the slide is skipped.
    if (!FAnimated)
        FOpenProgress = 0;
    ShowNoActivate();
}

void TQuickPopupMenuWindow::StopAnimating() {
    // The flag is cleared as it is read, so repeated calls, such as from CloseLevel and then
    // BeforeDestruction, unregister only once.
    if (std::exchange(FAnimated, false))
        AnimTimerUnregister(Bind<&TQuickPopupMenuWindow::Animate>(this));
}

bool TQuickPopupMenuWindow::StartItemAnimation(const TMenuItem* item) {
    const int index = IndexOf(item);
    if (index < 0 || AnimationLevel < ItemAnimationLevel || IsBlinking())
        return false;
    // An item listed twice would move two steps in one frame.
    if (std::ranges::find(FAnimatedItems, index) == FAnimatedItems.end())
        FAnimatedItems.push_back(index);
    return true;
}

void TQuickPopupMenuWindow::SetTargetAlpha(int alpha) {
    FTargetAlpha = alpha;
    // A fade needs the frame callback, so before OpenLevel has registered it the opacity is set at
    // once.
    if (MenuAlphaMode == TMenuAlphaMode::Composed && FAnimated)
        OpacityDecay = static_cast<float>(AnimDecayFactor(Opacity() > alpha ? FadeOutTime : FadeInTime));
    else
        SetOpacity(static_cast<std::uint8_t>(alpha));
    // Starts a fade from what is on screen. When the opacity was set at once this equals the
    // target, and AnimateOpacity has nothing to do.
    FCurrentAlpha = Opacity();
}

void TQuickPopupMenuWindow::BlinkItem(const TMenuItem& item) {
    // The index test guarantees that SnapshotItem returns a picture, and the timer test that the
    // window left behind will be released.
    if (!IsCompositionEnabled() || !NewerApis.UpdateLayeredWindow || !FAnimated || !FMenu || FMenu->DragStarted() ||
        MenuItemFlagsOf(item).Has(qmfNoAnim) || IndexOf(&item) < 0)
        return;
    TPoint corner;
    // Rectangle and picture are taken while the layout, the scroll position and the highlight are
    // still as shown. Once the picture is set, IsBlinking is true, and Paint and Animate take
    // their other path.
    FBlink.Rect = ItemClientRect(&item);
    FBlink.Image = SnapshotItem(item, corner);
    FBlink.StartOpacity = Opacity();
    FOpenProgress = 0;
    FAnimatedItems.clear();

    // The corner stays and only the right and lower edges move in, so the item keeps its client
    // coordinates. The region below cuts off what is left of it and above it.
    SetBounds(Left(), Top(), FBlink.Rect.Right, FBlink.Rect.Bottom);
    UpdateGlassFrame(true);
    // Lets the mouse through to whatever lies beneath the fading item.
    SetWindowStyleBits(Handle(), GWL_EXSTYLE, WS_EX_TRANSPARENT, true);
    // The window owns a region that it has accepted.
    if (TRegionHandle region = MakeRegion(FBlink.Rect); SetWindowRgn(Handle(), region.get(), TRUE))
        static_cast<void>(region.release());

    // From now on CloseLevel leaves the window alone, and its destruction no longer reaches the
    // menu. The application becomes the owner, so the fade outlives the component that owned the
    // window.
    FMenu = nullptr;
    Application().InsertComponent(*this);
}

void TQuickPopupMenuWindow::Animate() {
    const int frames = AnimTimerElapsedFrames();
    if (IsBlinking())
        return AnimateBlink(frames);
    // Items at rest leave the list. The places are valid because StackItems clears the list
    // whenever it rebuilds FInfos.
    std::erase_if(FAnimatedItems, [&](int index) { return !AnimateItem(FInfos[index], frames); });
    if (FOpenProgress > 0) {
        FOpenProgress = Decayed(FOpenProgress, FOpenDecay, frames, OpenRestDistance);
        // The slide moves all captions, so the whole content is repainted.
        InvalidateRect(ContentRect());
    }
    AnimateOpacity(frames);
}

void TQuickPopupMenuWindow::AnimateBlink(int frames) {
    FBlink.Frames += frames;
    const double timeLeft = 1 - FBlink.Frames * AnimFramePeriod() / BlinkDuration;
    // An exponential fall from StartOpacity to 0: starting at 255, a tenth of the time leaves 109,
    // and half of it only 4.
    const int opacity = Round((std::pow(BlinkCurve + 1, timeLeft) - 1) / BlinkCurve * FBlink.StartOpacity);
    if (opacity < 1) {
        // The callback stops first, because Release frees the window only later and another frame
        // could come in between.
        StopAnimating();
        Release();
    } else if (FBlink.Frames % 2 == 0) {
        // Set at even frame counts only, which saves repaints. Nothing is lost by skipping one,
        // since the opacity follows from the total count.
        SetOpacity(static_cast<std::uint8_t>(opacity));
    }
}

/// False once the item has come to rest.
bool TQuickPopupMenuWindow::AnimateItem(TMenuInfo& info, int frames) {
    // Tested anew at each frame, so an item that loses the highlight midway turns round where it
    // is. A disabled item stays put.
    const bool slidesOut = info.Item && info.Item == FHotItem.get() && info.Item->Enabled;
    const float goal = slidesOut ? MenuProp.MenuScale * HoverSlide : 0;
    const float way = Decayed(info.HoverOffset - goal, slidesOut ? FSlowDecay : FReturnDecay, 1, ItemRestDistance);
    // Decayed cuts a tiny remainder to 0, so the offset ends exactly at its goal and the item can
    // leave the list.
    info.HoverOffset = goal + way;
    info.ArrowBounce = Decayed(info.ArrowBounce, FSlowDecay, frames, ItemRestDistance);
    InvalidateItem(info.Item);
    return way != 0 || info.ArrowBounce != 0;
}

void TQuickPopupMenuWindow::AnimateOpacity(int frames) {
    const auto target = static_cast<float>(FTargetAlpha);
    if (FCurrentAlpha == target)
        return;
    // The fraction is kept in FCurrentAlpha because Opacity is a whole number: with 3 to go and a
    // factor of 0.99, rounding at each frame would stay at 3 for ever.
    FCurrentAlpha = target + Decayed(FCurrentAlpha - target, OpacityDecay, frames, 0);
    SetOpacity(static_cast<std::uint8_t>(Round(FCurrentAlpha)));
    // With a rest of 0 the decay has no cut-off of its own, so the fade ends once the rounded
    // value meets the target.
    if (Opacity() == FTargetAlpha)
        FCurrentAlpha = target;
}

} // namespace rb
