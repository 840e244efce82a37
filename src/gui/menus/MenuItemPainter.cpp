/*
 * Draws a menu item in pieces: separator, title, caption with glyph and shortcut, gutter mark and
 * submenu arrow. Apart from the separator they all end in Draw(), since a glyph is a text of one
 * character in a glyph font. GutterGlyphKind() chooses the mark, and DrawGutterGlyph() fits it to
 * the checked and enabled state.
 */
#include "gui/menus/MenuItemPainter.h"

#include "graphics/bitmap/DIB.h"
#include "graphics/paint/Fills.h"
#include "graphics/paint/OpaquePixel.h"
#include "graphics/text/Glyphs.h"
#include "graphics/text/QuickText.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace rb {
namespace {

/// Counted from Glyph::FirstStock.
enum TStockGlyph : std::uint8_t {
    SubmenuArrow = 0,
    CheckMark = 1,
    EmptyBox = 2,
    DragHandle = 3,
    RadioRing = 9,
    RadioDot = 11,
    GlyphByCode = 12,
};

constexpr int CaptionGlyphAlpha = 226;
constexpr int ShortcutAlpha = 188;
constexpr int EmptyMarkAlpha = 72;
constexpr int UncheckedGlyphAlpha = 112;
/// At scale 1: how far to the left a caption is when it has faded away.
constexpr double FadeDistance = 5;

constexpr TTextFlags Centered = tfCenter | tfVCenter;

// The first match wins: the drag handle, then the item's own glyph, then a check or radio mark. An
// item with AutoCheck gets a mark even when it is unchecked, so that its empty box or ring can be
// drawn.
std::optional<int> GutterGlyphKind(const TMenuItem& item) {
    if (MenuItemFlagsOf(item).Has(qmfDraggable))
        return DragHandle;
    const int code = GutterGlyphOf(item);
    if (item.ImageIndex >= 0 && code != NoMenuGlyph)
        return GlyphByCode;
    if (item.Checked() || item.AutoCheck)
        return item.RadioItem ? RadioRing : CheckMark;
    // Reached with a code only when ImageIndex is negative. The low half then counts stock glyphs:
    // 3 gives the drag handle, while 12 and above become GlyphByCode and are drawn as a character.
    if (code != NoMenuGlyph)
        return std::min<int>(code, GlyphByCode);
    return std::nullopt;
}

} // namespace

wchar_t GutterGlyphOf(const TMenuItem& item) {
    return LOWORD(item.ImageIndex);
}

// An ImageIndex of 0x00410042 has 0x0041 here and 0x0042 in the gutter.
wchar_t CaptionGlyphOf(const TMenuItem& item) {
    return HIWORD(item.ImageIndex);
}

// The test for an empty caption is needed because substr(1) would throw on it. The view points
// into the item's caption and is good only as long as that is unchanged.
std::wstring_view TitleOf(const TMenuItem& item) {
    return item.Caption.empty() ? L"" : std::wstring_view(item.Caption).substr(1);
}

const TQuickFont& CaptionFontOf(const TQuickMenuProp& look, const TMenuItem& item) {
    return look.MenuFonts[item.Default() ? mfDefaultItem : mfItem];
}

TTextFlags PrefixFlagOf(const TMenuItem& item) {
    return MenuItemFlagsOf(item).Has(qmfNormalCaption) ? tfNoPrefix : 0;
}

TMenuItemPainter::TMenuItemPainter(TDIB& dib, const TQuickMenuProp& look, const TMenuItem& item, TColor textColor)
    : FDIB(dib), FLook(look), FItem(item), FTextColor(textColor) {}

void TMenuItemPainter::Draw(const TQuickFont& font, std::wstring_view text, const TTextBox& box, TTextFlags flags,
                            int alpha) const {
    DrawQuickText(FDIB, font, text, box, flags, OpaquePixelOf(FTextColor), alpha);
}

void TMenuItemPainter::DrawSeparator(const TRect& content) const {
    const int top = content.Top + FLook.LineMargin;
    FillRectAlpha(FDIB, {content.Left, top, content.Right, top + FLook.LineThickness},
                  OpaquePixelOf(FLook.SeparatorColor), FullAlpha);
}

void TMenuItemPainter::DrawTitle(const TRect& content) const {
    TTextBox box = ToTextBox(content);
    // A negative TitleIndent means that titles start where captions do.
    box.Left += FLook.TitleIndent < 0 ? FLook.TextInset : FLook.TitleIndent;
    const TQuickMenuItemFlags flags = MenuItemFlagsOf(FItem);
    const TTextFlags ellipsis = flags.Has(qmfStartEllipsis) ? tfStartEllipsis
                                : flags.Has(qmfEndEllipsis) ? tfEndEllipsis
                                                            : 0;
    Draw(FLook.MenuFonts[mfTitle], TitleOf(FItem), box, tfVCenter | ellipsis | PrefixFlagOf(FItem), StrongText);
}

void TMenuItemPainter::DrawCaption(const TRect& content, double slide, double fade) const {
    // The root makes the caption move quickly at first, and the square makes it dim quickly: at a
    // fade of 0.25 it has gone half of FadeDistance and keeps 0.5625 of its strength.
    const double shift = slide - std::sqrt(fade) * FadeDistance * FLook.MenuScale;
    const double strength = (1 - fade) * (1 - fade);
    TTextBox box = ToTextBox(content);
    box.Left += FLook.TextInset + shift;

    if (const wchar_t glyph = CaptionGlyphOf(FItem); glyph != NoMenuGlyph) {
        const TTextBox glyphBox{box.Left - FLook.GlyphInset, box.Top, box.Left + FLook.CaptionGlyphWidth, box.Bottom};
        Draw(FLook.MenuFonts[mfLargeGlyph], {&glyph, 1}, glyphBox, Centered | tfNoPrefix | tfMeasureLines,
             Round(strength * CaptionGlyphAlpha));
    }
    // Added without a glyph too, so the captions of a menu line up.
    box.Left += FLook.CaptionGlyphWidth;
    // The right edge moves along, so the caption keeps its width while it slides.
    box.Right += shift;
    Draw(CaptionFontOf(FLook, FItem), FItem.Caption, box, tfVCenter | PrefixFlagOf(FItem),
         Round(strength * StrongText));

    if (FItem.ShortCut != 0) {
        // Back to the resting edge: the shortcut neither slides nor fades with the caption.
        box.Right = content.Right - FLook.TextInset;
        Draw(FLook.MenuFonts[mfShortcut], ShortCutToText(FItem.ShortCut), box, tfRight | tfVCenter | tfNoPrefix,
             ShortcutAlpha);
    }
}

void TMenuItemPainter::DrawGutterGlyph(const TTextBox& box) const {
    const std::optional<int> kind = GutterGlyphKind(FItem);
    if (!kind)
        return;
    const bool checked = FItem.Checked();
    if (*kind == GlyphByCode) {
        const wchar_t glyph = GutterGlyphOf(FItem);
        // An item with its own glyph has no box to show its state, so the glyph itself is dimmed
        // while an AutoCheck item is unchecked.
        Draw(FLook.MenuFonts[mfSmallGlyph], {&glyph, 1}, box, Centered,
             FItem.AutoCheck && !checked ? UncheckedGlyphAlpha : OpaqueText);
    } else if (*kind == RadioRing || (!checked && (*kind == CheckMark || *kind == EmptyBox))) {
        // A disabled item shows no empty box or ring.
        if (!FItem.Enabled)
            return;
        // `checked` can be true here only for the ring, so the dot never lands in an empty box.
        DrawStockGlyph(box, *kind == RadioRing ? RadioRing : EmptyBox, EmptyMarkAlpha);
        if (checked)
            DrawStockGlyph(box, RadioDot, OpaqueText);
    } else {
        DrawStockGlyph(box, *kind, OpaqueText);
    }
}

void TMenuItemPainter::DrawSubmenuArrow(const TTextBox& box) const {
    DrawStockGlyph(box, SubmenuArrow, OpaqueText);
}

void TMenuItemPainter::DrawStockGlyph(const TTextBox& box, int kind, int alpha) const {
    const auto glyph = static_cast<wchar_t>(Glyph::FirstStock + kind);
    Draw(FLook.MenuFonts[mfLargeGlyph], {&glyph, 1}, box, Centered, alpha);
}

} // namespace rb
