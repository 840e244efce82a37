#pragma once

#include "gui/core/QuickWinControl.h"
#include "windowing/Menu.h"

namespace rb {

/// Only CS_Transparent looks different: it has no background, and a highlight of glass.
enum TNewMenuStyle : std::uint8_t { CS_Normal, CS_OwnerDraw, CS_Sober, CS_Transparent };

struct TNewMenuItem {
    TComponentRef<TMenuItem> SourceItem;
    int LeftEdge = 0;
    int RightEdge = 0;
    std::wstring DisplayText;
};

/// Opens the menu of the entry whose index is in WParam. The bar posts it to itself, so that the menu before has
/// returned from its loop by then.
constexpr UINT OpenMenuBarEntryMessage = WM_USER + 333;

/// A menu bar: the top-level items of a menu, in capitals and spread over the bar's width. A press opens an entry's
/// menu; while that is open, the mouse and the Left and Right keys go from one entry to the next. GUI thread only.
class TNewMenu : public TQuickCustomControl {
public:
    explicit TNewMenu(TComponent* owner);

    TMenu* MirrorMenu() const { return FMirrorMenu; }
    /// Takes the visible items as they are now. Only those of a TQuickPopupMenu open.
    void SetMirrorMenu(TMenu* menu);
    TNewMenuStyle Style() const { return FStyle; }
    void SetStyle(TNewMenuStyle style);

    const std::vector<TNewMenuItem>& Entries() const { return FEntries; }
    /// The entry whose menu is open or about to open, or -1.
    int HotIndex() const { return FHotIndex; }

    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void Resize() override;
    void Paint() override;

    /// The text colour of the hot entry.
    TColor ExtraColor = 0;
    /// Before a press opens a menu.
    TNotifyEvent OnPopup;
    /// Kept for the bar's user, and never raised.
    TMethod<void(const TNewMenuItem& entry)> OnPaint;

protected:
    void HandleMessage(TMessage& message) override;

private:
    void LayOut();
    bool SetHot(int index);
    bool SwitchTo(int index);
    void SwitchToNeighbour(int direction);
    void OpenEntry(int index);

    TColor Shade(int amount) const;
    void PaintHighlight(TDIB& dib, const TRect& rect) const;

    std::vector<TNewMenuItem> FEntries;
    TComponentRef<TMenu> FMirrorMenu;
    TNewMenuStyle FStyle = CS_Normal;
    int FHotIndex = -1;
    bool FBusy = false; ///< An entry's menu is open.
};

} // namespace rb
