#pragma once

#include "graphics/text/QuickFont.h"
#include "windowing/Control.h"

#include <array>

namespace rb {

/// The places in TQuickMenuProp::MenuFonts.
enum TMenuFont : std::uint8_t { mfItem, mfDefaultItem, mfTitle, mfShortcut, mfLargeGlyph, mfSmallGlyph, MenuFontCount };

/// How a palette's disabled, separator and title colours are derived. Any other style leaves those three alone.
constexpr int MenuColorsPlain = 0;
constexpr int MenuColorsShaded = 1;

/// All of a menu look but its fonts. Lengths are in pixels.
struct TQuickMenuValues {
    TColor FrameColor = 0; ///< Also of the lines between columns.
    TColor BackColor = 0;
    TColor TextColor = 0;
    TColor HotBackColor = 0;
    TColor HotTextColor = 0;
    TColor DisabledTextColor = 0;
    TColor SeparatorColor = 0; ///< Also the background of titles.
    TColor TitleTextColor = 0;
    int BaseAlpha = 0;     ///< The opacity of the hovered window, up to 255.
    int AlphaStep = 0;     ///< The opacity lost for each level below it.
    bool FlipSide = false; ///< Submenus open to the left.
    float MenuScale = 1;
    TMargins ContentMargins; ///< Between the frame and the items.
    int MinWidth = 0;
    int ItemHeight = 0;
    int TextInset = 0;
    int BorderWidth = 0;
    int ColumnGap = 0;         ///< The line after a column that ran out of room.
    int GutterWidth = 0;       ///< The column of check marks and glyphs.
    int NoGutterWidth = 0;     ///< The left inset without it.
    int ArrowWidth = 0;        ///< The column of submenu arrows.
    int NoArrowWidth = 0;      ///< The right inset without it.
    int CaptionGlyphWidth = 0; ///< The widest caption glyph and GlyphInset; a window works it out as it measures.
    int GlyphInset = 0;
    int TitleIndent = 0;
    int TitleHeight = 0;
    int LineThickness = 0;
    int LineMargin = 0; ///< Above and below a separator line.
    int ShortcutGap = 0;
};

/// The look of a popup menu window. Each window has its own copy, of GlobalMenuProp or of its parent's, which the
/// menu's OnOpenWindow may change. GUI thread only.
class TQuickMenuProp : public TQuickMenuValues {
public:
    std::array<TQuickFont, MenuFontCount> MenuFonts;

    /// Makes this the standard look: fonts, colours and the lengths for PopupsMetrics.
    void ResetFonts();
    /// Sets the font heights and all lengths. Text shrinks no further than to 9/11, and the rest not below 1.
    void SetScale(float scale);

    /// Black text, and a highlighted text that is lighter than its background.
    void SetColors(TColor back, TColor hotBack, int style);
    void SetColorsEx(TColor back, TColor hotBack, TColor text, TColor hotText, int style);
    /// Gives both backgrounds the hue of `color`.
    void Tint(TColor color);
    /// A dark, slightly translucent palette without content margins.
    void SetColorsFromBase(TColor base, TColor hotBack);
    /// Mixes each text colour with its background: 256 changes nothing, 0 leaves only the background.
    void FadeTextColors(int weight);
};

void CopyQuickMenuProp(TQuickMenuProp& target, const TQuickMenuProp& source);

/// The standard look. Exists from start-up to shut-down.
TQuickMenuProp& GlobalMenuProp();

enum class TMenuAlphaMode : std::uint8_t {
    Opaque,
    Layered,  ///< Translucent without a compositor: the opacity changes in steps.
    Composed, ///< The compositor is on: the opacity fades.
};
extern TMenuAlphaMode MenuAlphaMode;
/// Works out MenuAlphaMode from the look settings and the compositor.
void UpdateQuickMenuAnimLevel();

/// How far menu windows keep from the edges of a monitor's work area.
constexpr TMargins PopupWorkAreaMargins{1, 1, 1, 12};

/// Creates the standard look and has it follow the look settings.
void InitMenuLook();
void DoneMenuLook();

} // namespace rb
