// A menu window's life, its highlight and its scrolling.

#include "gui/menus/QuickPopupMenuWindow.h"

#include "foundation/Desktop.h"
#include "foundation/NewerApis.h"
#include "graphics/bitmap/DIB.h"
#include "gui/controls/NumBar.h"
#include "gui/core/AnimTimer.h"
#include "gui/core/LookSettings.h"
#include "gui/core/PaintRoots.h"
#include "gui/core/Scrolling.h"
#include "windowing/Application.h"
#include "windowing/drawing/Colors.h"

#include <algorithm>

namespace rb {
namespace {

// In milliseconds: how long each movement takes to cover 99 % of its way.
constexpr int SlowTime = 750;
constexpr int ReturnTime = 300;
constexpr int OpenTime = 200;

// From this AnimationLevel upwards the captions slide in when the window opens; below it they
// start at rest.
constexpr int OpeningSlideLevel = 3;

constexpr int ScrollLine = 50;
constexpr int ScrollPage = 4 * ScrollLine;
constexpr float EndlessScrollSpeed = 32;
constexpr int ScrollSmoothingTime = 350;
constexpr int ScrollInertiaTime = 1500;
constexpr int LongestKnob = 128;

/// The cursor is left where it is when it is at least this far inside the item.
constexpr int CursorInset = 4;

// Holds a window from Build until BeforeDestruction, including one that has lost its menu and is
// only fading out. The list does not own them.
std::vector<TQuickPopupMenuWindow*> AllWindows;
TQuickPopupMenuWindow* PaintingWindow = nullptr;

} // namespace

// An FOpenProgress of 1 means that the whole opening slide is still to come, 0 that the captions
// are at rest. The three decay factors say what is left of a distance after one frame, so a longer
// time gives a factor nearer to 1.
TQuickPopupMenuWindow::TQuickPopupMenuWindow(TComponent* owner, TQuickPopupMenu& menu, TMenuItem& shownItem, int level)
    : TBaseGlassForm(owner), FMenu(&menu), FShownItem(&shownItem), FLevel(level),
      FOpenProgress(AnimationLevel >= OpeningSlideLevel ? 1 : 0) {
    GlassFrame.SheetOfGlass = true;
    SetPaintRoot(*this, true);
    ControlStyle.Exclude(csCaptureMouse);
    Options.Exclude(wpMovable);

    AcquireAnimTimer();
    FSlowDecay = static_cast<float>(AnimDecayFactor(SlowTime));
    FReturnDecay = static_cast<float>(AnimDecayFactor(ReturnTime));
    FOpenDecay = static_cast<float>(AnimDecayFactor(OpenTime));
}

TQuickPopupMenuWindow::~TQuickPopupMenuWindow() = default;

void TQuickPopupMenuWindow::Build() {
    TBaseGlassForm::Build();
    AllWindows.push_back(this);
    SetClientSize(186, 330);
    SetColor(clMenu);
    SetFormStyle(fsStayOnTop);
    Position = poDesigned;
    Touch.InteractiveGestures = {};
    Touch.SetTabletOptions({toTouchUIForceOff});
    OnGesture = Bind<&TQuickPopupMenuWindow::FormGesture>(this);
    BuildScrollBar();
    SetMetricsTree(*this, PopupsMetrics);
}

// ContentRect, Arrange and CloseLevel use FScrollBar without testing it, so it has to exist before
// any of them runs. It is hidden before it gets its parent, and SetUpScrolling shows it when the
// columns do not fit.
void TQuickPopupMenuWindow::BuildScrollBar() {
    FScrollBar = CreateComponent<TNumBar>(this);
    TNumBar& bar = *FScrollBar;
    bar.Hide();
    bar.SetParent(this);
    bar.SetBorderStyle(bsNone);
    bar.SetOptions({nbElastic, nbAutoElastic, nbSlideKnob, nbUpdateOnChange, nbPaint_Arrows, nbPaint_Handle});
    bar.SetStyle(ssSimpleOpaque);
    bar.SetBtnStyle(FS_VectorTransparent);
    bar.QuickFont().SetName(L"P_Normal");
    bar.SetLineSize(ScrollLine);
    bar.SetPageSize(ScrollPage);
    bar.MoveSpeed = EndlessScrollSpeed;
    bar.SetSmoothingTime(ScrollSmoothingTime);
    bar.SetInertiaTime(ScrollInertiaTime);
    bar.Touch.SetTabletOptions({toTouchUIForceOff, toFlickFallbackKeys});
    bar.OnChange = Bind<&TQuickPopupMenuWindow::ScrollBarChange>(this);
    bar.OnSetKnobWidth = Bind<&TQuickPopupMenuWindow::ScrollBarSetKnobWidth>(this);
}

// The menu is told first, while the window is still whole; a window that BlinkItem has detached
// has no menu to tell. The frame callback goes next, so that Animate cannot reach a window that is
// being torn down, and the file's own pointers to it go before the base class takes over.
void TQuickPopupMenuWindow::BeforeDestruction() {
    if (FMenu)
        ReportingExceptions([&] { FMenu->CloseWindow(this); });
    StopAnimating();
    std::erase(AllWindows, this);
    if (PaintingWindow == this)
        PaintingWindow = nullptr;
    TBaseGlassForm::BeforeDestruction();
}

void TQuickPopupMenuWindow::CreateParams(TCreateParams& params) {
    TBaseGlassForm::CreateParams(params);
    if (!Application().MainForm) {
        // Without a main form the styles are replaced, not added to, so nothing that the base
        // class chose survives here. The tool window style keeps the menu off the taskbar.
        params.Style = WS_POPUP;
        params.ExStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE;
    }
}

void TQuickPopupMenuWindow::HandleMessage(TMessage& message) {
    if (message.Msg == WM_MOUSEACTIVATE) {
        // The click still arrives, but the window is not activated, so the focus stays where it
        // was.
        message.Result = MA_NOACTIVATE;
        return;
    }
    TBaseGlassForm::HandleMessage(message);
    // Windows makes up a mouse move when a window goes, which would take the highlight from the keyboard.
    if (message.Msg == CM_RELEASE)
        DropMouseMoveMessage(nullptr);
}

void TQuickPopupMenuWindow::CloseLevel() {
    FScrollBar->SetMouseCapture(false);
    // A window without a menu is fading out after BlinkItem. It must keep its timer, because
    // AnimateBlink is what releases it.
    if (!FMenu)
        return;
    StopAnimating();
    Hide();
    // The window that a drag started from is only hidden here, and lives on while the menu still
    // names it as DragWindow.
    if (FMenu->DragWindow != this)
        Release();
    if (FMenu->HoverWindow() == this && FMenu->TopWindow())
        FMenu->SetHoverWindow(FMenu->TopWindow());
}

void TQuickPopupMenuWindow::SetHotItem(TMenuItem* item, bool scrollIntoView, bool hover) {
    const TKeepAlive alive(*this);
    if (item != FHotItem) {
        SetLastPopupClickPoint(MaxInt, 0);
        // The old item is queued while FHotItem still names it. By the next frame it no longer
        // does, so AnimateItem lets its caption slide back.
        StartItemAnimation(FHotItem);
        InvalidateItem(FHotItem);
        FHotItem = item;
        InvalidateItem(item);
    }
    if (const TMenuInfo* info = InfoOf(item); info && scrollIntoView && FScrollBar->Visible())
        ScrollIntoView(*info);
    if (FMenu && hover)
        FMenu->SetHoverWindow(this);
    if (FMenu) {
        // Paints the new highlight before the handler runs, which may take long. The handler may
        // also move the highlight, hence FHotItem is read afresh for the animation afterwards.
        Update();
        FMenu->OnSelectItem(FMenu, FHotItem);
        StartItemAnimation(FHotItem);
    }
    UpdateHint();
}

void TQuickPopupMenuWindow::UpdateHint() {
    if (!FHotItem || FHotItem->Hint == Hint)
        return;
    Hint = GetLongHint(FHotItem->Hint);
    if (Visible()) {
        Application().SetHintControl(FMenu ? dynamic_cast<TControl*>(FMenu->PopupComponent.get()) : nullptr);
        Application().SetHint(Hint);
    }
}

void TQuickPopupMenuWindow::WheelStep(int steps) {
    const TKeepAlive alive(*this);
    if (FMenu)
        FMenu->PressKey(steps >= 1 ? VK_DOWN : VK_UP);
    // The key press may have closed the menu or left nothing highlighted; `alive` keeps the window
    // itself valid up to this test.
    if (!FHotItem || IsDestroying())
        return;
    const TRect rect = ItemScreenRect(FHotItem);
    // The cursor goes to the middle of the row and keeps its x if it can. For an item from 100 to
    // 300, an x from 104 to 295 stays, and any other becomes 250.
    TPoint cursor{MouseCursorPos().X, rect.Top + rect.Height() / 2};
    if (cursor.X < rect.Left + CursorInset || cursor.X >= rect.Right - CursorInset)
        cursor.X = rect.Left + rect.Width() * 3 / 4;
    // The item's rectangle is in logical coordinates, which differ from physical ones when Windows
    // scales the window.
    LogicalToPhysical(Handle(), cursor);
    (NewerApis.SetPhysicalCursorPos ? NewerApis.SetPhysicalCursorPos : &SetCursorPos)(cursor.X, cursor.Y);
}

void TQuickPopupMenuWindow::ScrollIntoView(const TMenuInfo& info) {
    const int margin = MenuProp.ContentMargins.Left;
    // The scroll positions that bring the item to the left and to the right edge. Strictly between
    // them nothing moves. With a border of 1, no margins, an item from 201 to 301 and 250 pixels
    // of content they are 200 and 50: from 0 the window scrolls to 50, from 230 back to 200.
    const int atLeftEdge = info.ItemRect.Left + margin - MenuProp.BorderWidth;
    const int atRightEdge = info.ItemRect.Right + 2 * margin - MenuProp.BorderWidth - ContentRect().Width();
    if (FScrollPos < atLeftEdge && FScrollPos > atRightEdge)
        return;
    FScrollBar->SetPosition(FScrollPos >= atLeftEdge ? atLeftEdge : atRightEdge);
    ScrollBarChange(FScrollBar);
}

void TQuickPopupMenuWindow::ScrollBarChange(TObject*) {
    if (!FMenu)
        return;
    FMenu->SetHoverWindow(this);
    // The shown position can lag behind the bar's target while it scrolls smoothly, and the pixels
    // must follow the shown one. From 0 to 50 the shift is -50, to the left.
    const int before = std::exchange(FScrollPos, FScrollBar->ShownPositionInt());
    ScrollControlArea(*this, ContentRect(), before - FScrollPos, 0, {TScrollFlag::KeepUpdateArea});
}

void TQuickPopupMenuWindow::ScrollBarSetKnobWidth(TObject*, int& knobWidth) {
    // A track of 400 gives a knob of 102; from 504 on it stays at 128.
    knobWidth = std::min(FScrollBar->TrackLength() / 4 + 2, LongestKnob);
}

void TQuickPopupMenuWindow::FormGesture(TObject*, const TGestureEventInfo& info, bool& handled) {
    if (info.GestureID != igiPan)
        return;
    handled = true;
    if (info.Flags.Has(gfBegin)) {
        // Position plus finger stays constant during a pan. Begun at position 100 with the finger
        // at 200 this is 300, so a finger at 170 scrolls to 130.
        FPanStart = FScrollBar->Position() + info.Location.X;
        return;
    }
    const TMoveFlags release = info.Flags.Has(gfInertia) ? TMoveFlags{TMoveFlag::Release} : TMoveFlags{};
    FScrollBar->MoveTo(FPanStart - info.Location.X, true, DraggedMove + release);
}

void TQuickPopupMenuWindow::BecomePaintingWindow() {
    // Stays set after the event has returned, until another window takes over or this one is
    // destroyed.
    PaintingWindow = this;
}

TQuickPopupMenuWindow* PaintingMenuWindow() {
    return PaintingWindow;
}

void FreeMenuWindows() {
    // Ends only because BeforeDestruction takes the freed window out of the list. Looking at the
    // back afresh each time also copes with windows that disappear along with another.
    while (!AllWindows.empty())
        AllWindows.back()->Free();
}

} // namespace rb
