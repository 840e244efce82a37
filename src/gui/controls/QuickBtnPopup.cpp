// The button's popup menu: where it opens, and how the button looks meanwhile.

#include "gui/controls/QuickBtn.h"
#include "gui/core/ControlTools.h"
#include "gui/menus/QuickMenuProp.h"
#include "gui/menus/QuickPopupMenu.h"
#include "gui/menus/QuickPopupMenuWindow.h"
#include "runtime/Scope.h"
#include "windowing/ControlRoutines.h"

namespace rb {
namespace {

constexpr int MenuAccentShift = -48;
constexpr int MenuBaseShift = 128;
constexpr int DisabledMenuTextWeight = 160;

/// Corners that point out sideways are part of the button's shape, and stay.
void Flatten(TBtnCornerStyle& corner) {
    if (corner != BC_Bulge_H && corner != BC_Arrow_Out_H)
        corner = BC_Square;
}

} // namespace

// Shows the menu to the inherited context menu handling only with Popup_Normal. With the other
// alignments MouseDown opens it through ShowPopup, and it would otherwise have two ways to open.
TPopupMenu* TCustomQuickBtn::GetPopupMenu() {
    return PopupAlign == Popup_Normal ? PopupMenu() : nullptr;
}

void TCustomQuickBtn::DoContextPopup(TPoint mousePos, bool& handled) {
    if (PopupMenu())
        SetHover(false);
    TCustomSelector::DoContextPopup(mousePos, handled);
}

void TCustomQuickBtn::OpenPopup(bool atCursor) {
    // If CloseQuickPopup reports that it closed a menu, the call ends there, so a second call
    // closes the menu instead of opening it again.
    if ((!PopupMenu() && !BeforePopup) || CloseQuickPopup())
        return;
    if (!atCursor) {
        // Without the cursor as anchor, the menu opens the way a left press would open it.
        MouseDown(mbLeft, {}, 0, 0);
        return;
    }
    const TKeepAlive alive(*this);
    TPoint point = ScreenToClient(MouseCursorPos());
    // The handler runs before PopupMenu() is read below, so a menu that it assigns is the one that
    // opens.
    BeforePopup(this, point);
    if (!IsDestroying())
        TrackPopup(PopupMenu(), ClientToScreen(point), PopupButton);
}

// Changes the look, runs the menu and puts everything back on any way out. Scope objects are
// destroyed in reverse order: the effect is restored first, then MinWidth, then the look, and the
// button is released last.
void TCustomQuickBtn::ShowPopup(TPopupMenu* menu, TPopupAlign align, int flags) {
    const TKeepAlive alive(*this);
    // BeforePopup can run code that frees the menu, so this reference goes to TrackPopup instead
    // of the raw pointer.
    const TComponentRef<TPopupMenu> liveMenu = menu;

    // The corners and the down state are copied here, before the lines below change them.
    const TFinally restoreLook([this, corners = Corners(), down = FDown] {
        if (FOptions.Has(tbFlatCornersOnPopup))
            SetCorners(corners);
        if (!IsDestroying())
            SetDown(down);
    });
    if (FOptions.Has(tbFlatCornersOnPopup))
        FlattenCornersFacing(align);
    if (!Options2.Has(tbKeepStateOnPopup))
        SetDown(true);

    // Measured after the corners are flattened, since square corners leave a longer straight edge
    // for the menu to line up with.
    const TAnchorRange range = PopupAnchorRange(align);
    int& minWidth = GlobalMenuProp().MinWidth;
    // MinWidth is shared by all menus, hence the scoped change. Without PopupMatchWidth it is set
    // to the value that it already has.
    const TScopedValue widen(minWidth, flags & PopupMatchWidth ? range.Length : minWidth);

    // The pointer leaves for the menu, which must not end a hover effect.
    const bool holdsEffect = FXWhen == FX_OnOver;
    const TFinally restoreEffect([this, holdsEffect, blink = FXBlink] {
        if (holdsEffect) {
            FXWhen = FX_OnOver;
            FXBlink = blink;
            StartFX(false, false);
        }
        if (Parent())
            SendCursorMouseMove(*Parent());
    });
    // While FXWhen is FX_OnPress, SetHover(false) no longer starts the fade-out, so the effect
    // stays lit until restoreEffect puts the setting back.
    if (holdsEffect) {
        FXWhen = FX_OnPress;
        FXBlink = FX_NoBlink;
        StartFX(true, false);
    }

    TPoint point = PopupAnchor(menu, align, range.Start);
    BeforePopup(this, point);
    if (!IsDestroying())
        TrackPopup(liveMenu, ClientToScreen(point), PopupButton);
}

void TCustomQuickBtn::FlattenCornersFacing(TPopupAlign align) {
    if (align != Popup_Right && align != Popup_Bottom)
        return;
    // The bottom right corner touches the menu in both cases; the second one is the bottom left
    // for a menu below and the top right for a menu beside the button.
    Flatten(BottomRightCorner);
    Flatten(align == Popup_Bottom ? BottomLeftCorner : TopRightCorner);
    Invalidate();
}

TCustomQuickBtn::TAnchorRange TCustomQuickBtn::PopupAnchorRange(TPopupAlign align) {
    const int border = BorderThickness();
    if (!IsVectorFrameStyle(FStyle)) {
        // The menu overlaps the innermost pixel of the border: a border of 3 on a width of 100
        // gives start 2 and length 96. Borders of 0 and 1 both start at 0.
        const int start = std::max(border - 1, 0);
        return {start, Width() - 2 * start};
    }
    // The menu's own frame lines up with the innermost line of the border.
    const int inset = border > 0 ? border - Metrics().LineWidth : 0;
    const TFrameAxis axis = align == Popup_Bottom ? TFrameAxis::Horizontal : TFrameAxis::Vertical;
    const TContentRange straight = GetFrameContentRange(FillFrameParams(GetClientRect()), axis);
    const int start = WholePixels(straight.Lo) + inset;
    // Negating twice mirrors the rounding used for the start. With a straight part from 4 to 96
    // and an inset of 2, the range runs from 6 to 94, a length of 88.
    const int end = -WholePixels(-straight.Hi) - inset;
    return {start, end - start};
}

// Returns client coordinates; start runs down the side for Popup_Right and along the width
// otherwise. A left-aligned menu below a 100 by 30 button with border 2 and start 1 opens at 1,
// 28.
TPoint TCustomQuickBtn::PopupAnchor(const TPopupMenu* menu, TPopupAlign align, int start) const {
    const int border = BorderThickness();
    if (align == Popup_Right)
        return {Width() - border, start};
    const TPopupAlignment side = menu ? menu->Alignment : paLeft;
    const int x = side == paRight ? Width() - 1 : side == paCenter ? Width() / 2 : start;
    return {x, align == Popup_Top ? border : Height() - border};
}

void TCustomQuickBtn::TrackPopup(TPopupMenu* menu, TPoint screenPoint, TMouseButton button) {
    if (!menu)
        return;
    const TKeepAlive alive(*menu);
    // Tells the menu whose it is; TQuickCombo checks this on destruction to see whether the shared
    // list is its own.
    menu->PopupComponent = this;
    const TScopedValue trackButton(menu->TrackButton, button == mbLeft ? tbLeftButton : tbRightButton);

    auto* quickMenu = dynamic_cast<TQuickPopupMenu*>(menu);
    if (quickMenu)
        quickMenu->PopupAlign = PopupAlign;
    if (!quickMenu || !FOptions.Has(tbOwnPopupProp)) {
        menu->Popup(screenPoint.X, screenPoint.Y);
        return;
    }
    // The menu's own handler is copied because the hook below takes its place. It runs after
    // ApplyMenuLook and so can override these colours.
    const auto applyLook = [this, ownHandler = quickMenu->OnOpenWindow](TObject* sender,
                                                                        TQuickPopupMenuWindow& window) {
        ApplyMenuLook(window);
        ownHandler(sender, window);
    };
    // applyLook is declared before the hook and therefore outlives it; the former handler is back
    // before the function object goes away.
    const TScopedValue hook(quickMenu->OnOpenWindow, TOnOpenWindow::Of(applyLook));
    menu->Popup(screenPoint.X, screenPoint.Y);
}

void TCustomQuickBtn::ApplyMenuLook(TQuickPopupMenuWindow& window) {
    const THsl text = ColorToHsl(ShiftColorLevel(FontColor(), MenuAccentShift));
    // Doubles the saturation up to the maximum, keeping hue and lightness: 0.3 becomes 0.6, while
    // 0.7 stops at 1.
    const TColor accent = HslToColor(text.Hue, text.Lightness, std::min(text.Saturation * 2, 1.0f));
    window.MenuProp.SetColorsFromBase(ShiftColorLevel(FaceColor(), MenuBaseShift), accent);
    if (ShowDisabled())
        window.MenuProp.FadeTextColors(DisabledMenuTextWeight);
}

} // namespace rb
