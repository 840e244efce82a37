#pragma once

#include "gui/menus/QuickMenuItem.h"
#include "gui/menus/QuickMenuProp.h"

namespace rb {

class TDIB;

// What measuring and painting an item must agree on.

/// The two halves of ImageIndex; NoMenuGlyph for none.
wchar_t GutterGlyphOf(const TMenuItem& item);
wchar_t CaptionGlyphOf(const TMenuItem& item);
/// The caption of a titled separator, without its "-".
std::wstring_view TitleOf(const TMenuItem& item);
const TQuickFont& CaptionFontOf(const TQuickMenuProp& look, const TMenuItem& item);
/// tfNoPrefix for an item whose "&" is plain text.
TTextFlags PrefixFlagOf(const TMenuItem& item);

/// Draws the texts and glyphs of one menu item in one colour. The window decides where they go.
class TMenuItemPainter {
public:
    TMenuItemPainter(TDIB& dib, const TQuickMenuProp& look, const TMenuItem& item, TColor textColor);

    void DrawSeparator(const TRect& content) const;
    void DrawTitle(const TRect& content) const;
    /// With its glyph and shortcut. `slide` moves it right; `fade`, from 0 to 1, takes it away to the left.
    void DrawCaption(const TRect& content, double slide, double fade) const;
    /// The check mark, radio mark, drag handle or glyph, if the item has one.
    void DrawGutterGlyph(const TTextBox& box) const;
    void DrawSubmenuArrow(const TTextBox& box) const;

private:
    void DrawStockGlyph(const TTextBox& box, int kind, int alpha) const;
    void Draw(const TQuickFont& font, std::wstring_view text, const TTextBox& box, TTextFlags flags, int alpha) const;

    TDIB& FDIB;
    const TQuickMenuProp& FLook;
    const TMenuItem& FItem;
    TColor FTextColor;
};

} // namespace rb
