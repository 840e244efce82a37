#pragma once

#include "gui/forms/GlassForm.h"
#include "gui/menus/QuickMenuItem.h"
#include "gui/menus/QuickMenuProp.h"
#include "gui/menus/QuickPopupMenu.h"

#include <span>

namespace rb {

class TNumBar;

struct TColumnInfo {
    int FirstItem = 0;
    int ColumnWidth = 0;
    int GapWidth = 0; ///< The strip after the column.
};

/// What a window knows of one child of the item that it shows.
struct TMenuInfo {
    TComponentRef<TMenuItem> Item;
    TRect ItemRect; ///< In client coordinates, before scrolling. Without height for a hidden item.
    int ColumnIndex = 0;
    float ArrowBounce = 0; ///< Falls from 1 while the submenu arrow swings.
    float HoverOffset = 0; ///< How far the caption has slid to the right.
    TQuickMenuItemFlags ItemFlags;
    bool Selectable = false;
    TMenuLineKind LineKind = TMenuLineKind::Item;
};

/// One level of a TQuickPopupMenu: the children of one item, from the top down, in as many columns as the monitor
/// needs, with a scroll bar when those do not fit side by side. It never takes the focus, and apart from the scroll bar
/// it handles no input: the menu's loop does.
///
/// It shows the items as they were when it was arranged; one that is freed meanwhile leaves a gap. GUI thread only.
class TQuickPopupMenuWindow : public TBaseGlassForm {
public:
    TQuickPopupMenuWindow(TComponent* owner, TQuickPopupMenu& menu, TMenuItem& shownItem, int level);
    ~TQuickPopupMenuWindow() override;

    /// Null for a window that has stayed behind to fade its item out.
    TQuickPopupMenu* ParentMenu() const { return FMenu; }
    TMenuItem* ShownItem() const { return FShownItem; }
    int Level() const { return FLevel; }

    // Layout

    /// Lays the items out, puts the window at a screen point as far as the monitor allows, and highlights the default
    /// item. With paRight the window ends at `x`.
    void Arrange(int x, int y, TPopupAlignment alignment);
    TSize MeasureItem(TMenuItem& item);
    const std::vector<TMenuInfo>& Infos() const { return FInfos; }
    const std::vector<TColumnInfo>& Columns() const { return FColumns; }
    std::span<const TMenuInfo> InfosOfColumn(int column) const;
    /// Null for an item that the window does not show.
    TMenuInfo* InfoOf(const TMenuItem* item);
    /// The item's place in Infos, or -1.
    int IndexOf(const TMenuItem* item) const;
    bool ShowGutter() const { return FShowGutter; }
    bool ShowArrows() const { return FShowArrows; }
    /// Inside the frame, and above the scroll bar.
    TRect ContentRect() const;
    /// Where the item is now, scrolling included; empty for one that the window does not show.
    TRect ItemClientRect(const TMenuItem* item) const;
    TRect ItemScreenRect(const TMenuItem* item) const;
    /// These take client coordinates, and answer -1 and null for none.
    int ColumnAt(int x) const;
    TMenuItem* ItemAt(int x, int y) const;

    TNumBar& ScrollBar() const { return *FScrollBar; }
    int ScrollPos() const { return FScrollPos; }

    // The highlight

    TMenuItem* HotItem() const { return FHotItem; }
    /// With `hover` this also becomes the menu's hover window.
    void SetHotItem(TMenuItem* item, bool scrollIntoView, bool hover);
    /// Makes the hint of the highlighted item the application's.
    void UpdateHint();
    /// Moves the highlight one item down (`steps` from 1) or else up, and takes the cursor along.
    void WheelStep(int steps);

    // Painting and animation

    void Paint() override;
    void InvalidateItem(const TMenuItem* item);
    /// A picture of the item; `screenPos` gets its corner, before scrolling. Null for an item that is not shown.
    std::unique_ptr<TDIB> SnapshotItem(const TMenuItem& item, TPoint& screenPos);
    /// Has the item's slide and bounce run to their rest. False when items are not animated.
    bool StartItemAnimation(const TMenuItem* item);
    /// Fades to that opacity where the compositor allows, else takes it at once.
    void SetTargetAlpha(int alpha);
    /// Shrinks the window to the item, and leaves it behind to fade out while the menu closes. Needs a compositor.
    void BlinkItem(const TMenuItem& item);
    bool IsBlinking() const { return FBlink.Image != nullptr; }
    /// Falls from 1 while the captions slide in.
    float OpenProgress() const { return FOpenProgress; }

    /// Starts the animations and shows the window.
    void OpenLevel();
    /// Hides the window, and frees it once the current message has been handled.
    void CloseLevel();

    TQuickMenuProp MenuProp;
    /// The child whose submenu was opened last.
    TComponentRef<TMenuItem> OpenItem;

protected:
    void Build() override;
    void BeforeDestruction() override;
    void CreateParams(TCreateParams& params) override;
    void HandleMessage(TMessage& message) override;

private:
    friend class TQuickPopupMenu;

    /// What an item's fading out needs, after its menu has gone.
    struct TBlink {
        std::unique_ptr<TDIB> Image;
        TRect Rect;
        int Frames = 0;
        float StartOpacity = 0;
    };

    struct TItemColors {
        TColor Text;
        TColor Back;
    };

    int GutterSpace() const { return FShowGutter ? MenuProp.GutterWidth : MenuProp.NoGutterWidth; }
    int ArrowSpace() const { return FShowArrows ? MenuProp.ArrowWidth : MenuProp.NoArrowWidth; }

    void ChooseSideColumns();
    TRect AvailableArea() const;
    int StackItems(int availableHeight);
    TMenuInfo DescribeItem(TMenuItem& item) const;
    int FrameWidth() const;
    int SpreadColumns();
    void SetUpScrolling(bool needed, int range);
    TMenuItem* FirstHighlight() const;
    int TitleWidth(const TMenuItem& item) const;
    int CaptionWidth(const TMenuItem& item);

    void BecomePaintingWindow();
    void BuildScrollBar();
    void ScrollIntoView(const TMenuInfo& info);
    void ScrollBarChange(TObject* sender);
    void ScrollBarSetKnobWidth(TObject* sender, int& knobWidth);
    void FormGesture(TObject* sender, const TGestureEventInfo& info, bool& handled);

    void PaintColumns(TDIB& dib);
    void PaintItem(TDIB& dib, const TMenuInfo& info, const TRect& rect);
    TItemColors ColorsOf(const TMenuInfo& info) const;
    double OpeningFade(const TRect& row) const;
    bool OwnerDrawItem(TMenuItem& item, const TRect& content);

    void Animate();
    void AnimateBlink(int frames);
    bool AnimateItem(TMenuInfo& info, int frames);
    void AnimateOpacity(int frames);
    void StopAnimating();

    TComponentRef<TQuickPopupMenu> FMenu;
    TComponentRef<TMenuItem> FShownItem;
    TComponentRef<TMenuItem> FHotItem;
    int FLevel = 0;
    std::vector<TMenuInfo> FInfos;
    std::vector<TColumnInfo> FColumns;
    bool FShowGutter = true;
    bool FShowArrows = true;
    bool FClosing = false; ///< The menu has raised OnCloseWindow.

    TNumBar* FScrollBar = nullptr;
    int FScrollPos = 0;
    int FPanStart = 0;

    bool FAnimated = false;          ///< The frame callback is registered.
    std::vector<int> FAnimatedItems; ///< Places in FInfos.
    // What is left of a distance after one frame.
    float FSlowDecay = 0;
    float FReturnDecay = 0;
    float FOpenDecay = 0;
    float FOpenProgress = 0;
    float FCurrentAlpha = 0;
    int FTargetAlpha = 0;
    TBlink FBlink;
};

/// The window that is being measured or painted, for the measuring and drawing events of its items.
TQuickPopupMenuWindow* PaintingMenuWindow();

/// For shut-down: frees the windows that are still fading out or waiting for their release.
void FreeMenuWindows();

} // namespace rb
