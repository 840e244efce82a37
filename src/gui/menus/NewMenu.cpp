/*
 * Shows the top items of a menu as a bar, and lets the user move between their popups.
 * SetMirrorMenu() fills FEntries and LayOut() sets their edges, which painting, hit testing and
 * the popup's position all read. OpenEntry() runs a popup with FBusy set. Meanwhile the mouse and
 * the arrow keys go through SwitchTo(), which closes that popup and posts OpenMenuBarEntryMessage
 * for the next one.
 */
#include "gui/menus/NewMenu.h"

#include "foundation/Numbers.h"
#include "graphics/bitmap/DIB.h"
#include "graphics/paint/Fills.h"
#include "graphics/paint/GradientRamp.h"
#include "graphics/paint/OpaquePixel.h"
#include "gui/menus/QuickMenuProp.h"
#include "gui/menus/QuickPopupMenu.h"
#include "runtime/Scope.h"
#include "runtime/Text.h"

namespace rb {
namespace {

/// At scale 1: what the first and the last entry get extra, to keep their captions off the frame.
constexpr float EndEntryExtra = 3;
// In 256ths of the bar's luminance.
constexpr int FrameShade = -72;
constexpr int HighlightShade = -88;
constexpr int GlassAlpha = 0xAF;

// An entry without a source item counts as a line too, so it can be neither hot nor opened.
bool IsLine(const TNewMenuItem& entry) {
    return !entry.SourceItem || entry.SourceItem->IsLine();
}

/// The colour of the open menu's frame, which the highlight carries on into the bar.
TColor MenuFrameColor(int alpha = 255) {
    return WithAlpha(GlobalMenuProp().FrameColor, alpha);
}

/// Makes the paint a gradient that rises from the bottom of `rect` to the height `end`.
void SetRisingGradient(TDIB& dib, const TRect& rect, double end, TColor from, TColor to, float curve, unsigned flags) {
    dib.VectorEngine().LinearGradient(rect.Left, rect.Bottom, rect.Left, end, TPaintTarget::Fill);
    dib.SetGradient2(from, to, curve, flags, TPaintTarget::Fill);
}

// Tints the entry from its bottom edge up to half its height, where the colour has faded to
// nothing. The outermost columns are then drawn again from full opacity, as a continuation of the
// menu's frame.
void PaintGlassHighlight(TDIB& dib, const TRect& rect) {
    constexpr unsigned Flags = RampEase | RampExponential;
    const double middle = rect.Top + rect.Height() * 0.5;
    IVectorEngine& engine = dib.VectorEngine();
    engine.Reset();
    SetRisingGradient(dib, rect, middle, MenuFrameColor(GlassAlpha), MenuFrameColor(0), -0.25f, Flags);
    engine.Rectangle(rect.Left, rect.Top, rect.Right, rect.Bottom);
    SetRisingGradient(dib, rect, middle, MenuFrameColor(), MenuFrameColor(0), -1.5f, Flags);
    engine.Rectangle(rect.Right - 1, rect.Top, rect.Right, rect.Bottom);
    engine.Rectangle(rect.Left, rect.Top, rect.Left + 1, rect.Bottom);
}

} // namespace

TNewMenu::TNewMenu(TComponent* owner) : TQuickCustomControl(owner) {
    SetQuickFlags(QuickFlags() + TQuickFlags{TQuickFlag::NoFlicker, TQuickFlag::BitmapOnly});
    // The second press of a double click then arrives as an ordinary press.
    ControlStyle.Exclude(csDoubleClicks);
    QuickFont();
}

void TNewMenu::SetStyle(TNewMenuStyle style) {
    FStyle = style;
    SetTransparent(style == CS_Transparent);
    Invalidate();
}

// Entries hold pointers to the menu's items and a cached text in capitals without "&", so "&File"
// shows as "FILE". A later change to the menu needs another call to show here.
void TNewMenu::SetMirrorMenu(TMenu* menu) {
    FMirrorMenu = menu;
    FEntries.clear();
    if (menu) {
        for (TMenuItem* item : menu->Items().Items())
            if (item->Visible)
                FEntries.push_back({item, 0, 0, WideUpperCase(ReplaceAll(item->Caption, L"&", L""))});
    }
    // The hot entry is kept by index, and dropped if the new menu is too short for it.
    if (FHotIndex >= std::ssize(FEntries))
        FHotIndex = -1;
    LayOut();
}

void TNewMenu::Resize() {
    TQuickCustomControl::Resize();
    LayOut();
}

void TNewMenu::HandleMessage(TMessage& message) {
    if (message.Msg == OpenMenuBarEntryMessage)
        return OpenEntry(static_cast<int>(message.WParam));
    // Left and right are used up here even when no entry is hot.
    if (message.Msg == WM_KEYDOWN && (message.WParam == VK_LEFT || message.WParam == VK_RIGHT)) {
        if (FHotIndex >= 0)
            SwitchToNeighbour(message.WParam == VK_LEFT ? -1 : 1);
        return;
    }
    // The base class goes first, so that a changed font is in effect when LayOut() measures with
    // it.
    TQuickCustomControl::HandleMessage(message);
    if (message.Msg == CM_FONTCHANGED)
        LayOut();
}

/// Each entry gets the width of its text, and an equal share of what is left.
void TNewMenu::LayOut() {
    Invalidate();
    const int count = static_cast<int>(FEntries.size());
    std::vector<int> widths;
    // Becomes negative when the texts are wider than the bar, and the entries then shrink by equal
    // shares.
    int spare = Width();
    for (const TNewMenuItem& entry : FEntries) {
        widths.push_back(IsLine(entry) ? 0 : QuickFont().TextExtent(entry.DisplayText).Width);
        spare -= widths.back();
    }
    const int extra = Metrics().Scaled(EndEntryExtra);
    // Kept unrounded, so that rounding errors do not add up and the last entry ends at the bar's
    // width.
    double end = 0;
    for (int i = 0; i < count; ++i) {
        end += widths[i] + static_cast<double>(spare) / count;
        FEntries[i].LeftEdge = i > 0 ? FEntries[i - 1].RightEdge : 0;
        // Texts of 60, 40 and 50 in a bar of 300 leave 150, so 50 each, and the edges fall at 110,
        // 200 and 300. With an extra of 3 they become 113, 197 and 300: the last entry gains by
        // its neighbour's loss.
        FEntries[i].RightEdge = Round(end) + (i == 0 ? extra : i == count - 2 ? -extra : 0);
    }
}

// Answers true only for a real change. A negative index clears the hot entry; a line or an index
// past the end leaves it as it was.
bool TNewMenu::SetHot(int index) {
    if (index == FHotIndex || index >= std::ssize(FEntries) || (index >= 0 && IsLine(FEntries[index])))
        return false;
    FHotIndex = index;
    Invalidate();
    return true;
}

bool TNewMenu::SwitchTo(int index) {
    // Moving within the hot entry stops here, so its popup is not closed and opened again.
    if (!SetHot(index))
        return false;
    CloseQuickPopup();
    // Posted and not called, because OpenEntry() does nothing while FBusy is still set for the
    // popup that is closing.
    PostMessageW(Handle(), OpenMenuBarEntryMessage, index, 0);
    return true;
}

// Goes round the ends and steps over lines, which SwitchTo() refuses. From entry 0 of 5, one step
// left gives (0 - 1 + 5) % 5 = 4. FHotIndex must not be negative.
void TNewMenu::SwitchToNeighbour(int direction) {
    const int count = static_cast<int>(FEntries.size());
    for (int step = 1; step < count; ++step)
        if (SwitchTo((FHotIndex + step * direction + count) % count))
            return;
}

void TNewMenu::OpenEntry(int index) {
    if (FBusy)
        return;
    SetQuickPopupMenuBar(this);
    FBusy = true;
    // Runs on the early return below and on an exception as well, so the bar cannot stay busy.
    const TFinally end([&] {
        FBusy = false;
        SetQuickPopupMenuBar(nullptr);
        SetHot(-1);
    });
    // Needed after SwitchTo() too, since the end of the previous OpenEntry() has cleared the hot
    // entry.
    SetHot(index);
    auto* menu = dynamic_cast<TQuickPopupMenu*>(MirrorMenu());
    if (FHotIndex < 0 || !menu || !FEntries[FHotIndex].SourceItem)
        return;
    const TNewMenuItem& entry = FEntries[FHotIndex];
    const int line = Metrics().LineWidth;
    // The point lies one line inside the bar, so that the popup's edge overlaps the bar's.
    const TPoint point = ClientToScreen({entry.LeftEdge, menu->PopupAlign == Popup_Top ? line : Height() - line});
    menu->PopupEx(point.X, point.Y, this, entry.SourceItem);
}

void TNewMenu::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TQuickCustomControl::MouseDown(button, shift, x, y);
    MouseMove(shift, x, y);
}

void TNewMenu::MouseMove(TShiftState shift, int x, int y) {
    // With no popup open, moving the mouse does nothing unless this window has the capture, so
    // hovering alone opens no menu. OnPopup comes before the entries are read, so its handler may
    // still change them.
    if (!FBusy) {
        if (!HandleAllocated() || GetCapture() != ExistingHandle())
            return;
        OnPopup(this);
    }
    if (x >= 0 && x < Width() && y < Height() && !FEntries.empty()) {
        int index = static_cast<int>(FEntries.size()) - 1;
        // Ends at entry 0 at the latest, because its left edge is 0 and x is not negative.
        while (x < FEntries[index].LeftEdge)
            --index;
        SwitchTo(index);
    }
    TQuickCustomControl::MouseMove(shift, x, y);
}

// `amount` is in 256ths of the colour's luminance: -72 on a luminance of 200 levels darkens by 200
// * 72 / 256, about 56 levels.
TColor TNewMenu::Shade(int amount) const {
    const TColor color = WithAlpha(ColorToRGB(Color()), 255);
    // With the luminance's fraction, which decides the last level of a shade.
    constexpr std::int64_t ToLevel = std::int64_t{1} << 24;
    return ShiftColorLevel(color, static_cast<int>(MulDiv64(WeightedLuminance(color), amount, ToLevel)));
}

void TNewMenu::Paint() {
    TDIB* dib = QuickCanvas().DIB;
    if (!dib)
        return;
    const TRect bar = GetClientRect();
    const TPixel framePixel = OpaquePixelOf(Shade(FrameShade));
    if (FStyle != CS_Transparent)
        dib->FrameAndFill(bar, framePixel, OpaquePixelOf(Shade(0)), FullAlpha, Metrics().LineWidth);

    for (int index = 0; index < std::ssize(FEntries); ++index) {
        const TNewMenuItem& entry = FEntries[index];
        const TRect rect{entry.LeftEdge, bar.Top, entry.RightEdge, bar.Bottom};
        if (IsLine(entry)) {
            const int x = (rect.Left + rect.Right) / 2;
            // The line fills the middle third: in a height of 24 it runs from 8 to 16.
            const int inset = Round(rect.Height() / 3.0);
            FillRectAlpha(*dib, {x, rect.Top + inset, x + 1, rect.Bottom - inset}, framePixel, FullAlpha);
            continue;
        }
        const bool hot = index == FHotIndex;
        if (hot && FStyle == CS_Transparent)
            PaintGlassHighlight(*dib, rect);
        else if (hot)
            PaintHighlight(*dib, rect);
        dib->DrawQuickTextRect(QuickFont(), entry.DisplayText, rect, tfCenter | tfVCenterUpper,
                               hot ? OpaquePixelOf(ExtraColor) : QuickFont().ColorBGRA(), StrongText);
    }
}

/// A dark tab whose sides fade upwards out of the menu's frame. At the ends of the bar they fade into its top line.
void TNewMenu::PaintHighlight(TDIB& dib, const TRect& rect) const {
    const int line = Metrics().LineWidth;
    const int side = GlobalMenuProp().BorderWidth;
    const TColor frame = MenuFrameColor();
    const TColor fill = Shade(HighlightShade);
    const TColor topLine = MixColors(fill, frame, 128);
    // The order matters: the top and bottom lines go over the fill, and the sides start below the
    // top line and cover the ends of the bottom one.
    FillRectAlpha(dib, rect, OpaquePixelOf(fill), FullAlpha);
    FillRectAlpha(dib, {rect.Left, rect.Top, rect.Right, rect.Top + line}, OpaquePixelOf(topLine), FullAlpha);
    FillRectAlpha(dib, {rect.Left, rect.Bottom - line, rect.Right, rect.Bottom}, OpaquePixelOf(frame), FullAlpha);

    const bool first = FHotIndex == 0;
    const bool last = FHotIndex == std::ssize(FEntries) - 1;
    IVectorEngine& engine = dib.VectorEngine();
    engine.Reset();
    // For an entry other than the first, the gradient ends half a height above the bar, so it is
    // cut off unfinished: at a height of 24 it is 24 / 36, or two thirds, of the way at the top.
    SetRisingGradient(dib, rect, first ? rect.Top : rect.Top - rect.Height() * 0.5, frame, first ? topLine : fill, 0,
                      0);
    engine.Rectangle(rect.Left, rect.Top + line, rect.Left + side, rect.Bottom);
    // The right side reaches its end colour at the top for every entry; only that colour depends
    // on whether it is the last.
    SetRisingGradient(dib, rect, rect.Top, frame, last ? topLine : fill, -1, RampExponential);
    engine.Rectangle(rect.Right - side, rect.Top + line, rect.Right, rect.Bottom);
}

} // namespace rb
