#pragma once

#include "foundation/Color.h"
#include "runtime/Handles.h"
#include "windowing/Component.h"
#include "windowing/Cursors.h"
#include "windowing/Gestures.h"
#include "windowing/Input.h"
#include "windowing/Messages.h"

#include <string>
#include <string_view>

namespace rb {

class TCanvas;
class TFont;
class TPopupMenu;
class TWinControl;

enum TAlign : std::uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };

enum TAnchorKind : std::uint8_t { akLeft, akTop, akRight, akBottom };
using TAnchors = TSet<TAnchorKind, std::uint8_t>;
constexpr TAnchors DefaultAnchors{akLeft, akTop};

enum TControlStyleMember : std::uint8_t {
    csAcceptsControls = 0,
    csCaptureMouse = 1, ///< A left press takes the mouse capture.
    csDesignInteractive = 2,
    csClickEvents = 3, ///< A left press and release inside the control calls Click.
    csSetCaption = 5,
    csOpaque = 6,
    csDoubleClicks = 7, ///< Without it, the second click of a pair is an ordinary press.
    csNoDesignVisible = 10,
    csNoStdEvents = 12,      ///< No MouseDown, MouseMove, MouseUp or key calls.
    csTouch = 24,            ///< The control takes raw touch points itself.
    csQuickTransparent = 25, ///< The control is painted over its parent's background.
};
using TControlStyle = TSet<TControlStyleMember, std::uint32_t>;

enum TControlStateMember : std::uint8_t {
    csLButtonDown,
    csClicked, ///< A left press is under way whose release will click.
    csPaintCopy,
    csAligning, ///< The parent's alignment is moving the control.
    csScaling,
    csRoutingWheel,
};
using TControlState = TSet<TControlStateMember, std::uint16_t>;

/// A distance for each side.
struct TMargins {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    friend constexpr bool operator==(const TMargins&, const TMargins&) = default;
};

/// Each side times m / d, rounded.
TMargins ScaleMargins(const TMargins& margins, int m, int d);

using TContextPopupEvent = TMethod<void(TObject* sender, TPoint mousePos, bool& handled)>;

/// The paint opacity at and above which a control hides what lies beneath it.
constexpr int OpaquePaintAlpha = 256;

/// A rectangle in a windowed parent that paints itself and takes mouse input. GUI thread only.
///
/// A subclass handles window and control messages by overriding HandleMessage:
///
///     void TLamp::HandleMessage(TMessage& message) {
///         switch (message.Msg) {
///         case CM_HITTEST: message.Result = FSolid; break;                          // in place of the inherited
///         case CM_TEXTCHANGED: TControl::HandleMessage(message); Invalidate(); break; // after the inherited
///         default: TControl::HandleMessage(message);
///         }
///     }
class TControl : public TComponent {
public:
    explicit TControl(TComponent* owner);
    ~TControl() override;

    // The tree

    TWinControl* Parent() const { return FParent; }
    /// The control lands on top of its siblings. A parent frees its children with itself, whoever owns them.
    void SetParent(TWinControl* parent);
    /// This control, when it has a window of its own; else null.
    virtual TWinControl* AsWinControl() { return nullptr; }
    const TWinControl* AsWinControl() const { return const_cast<TControl*>(this)->AsWinControl(); }
    void BringToFront() { SetZOrder(true); }
    void SendToBack() { SetZOrder(false); }

    // Place and size

    int Left() const { return FBounds.Left; }
    int Top() const { return FBounds.Top; }
    int Width() const { return FBounds.Width(); }
    int Height() const { return FBounds.Height(); }
    TRect BoundsRect() const { return FBounds; }
    void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
    void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
    void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
    void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }
    void SetBoundsRect(TRect bounds) { SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height()); }
    virtual void SetBounds(int left, int top, int width, int height);
    /// Only stores the bounds and, unless csAligning is set, makes them the place that the anchors keep.
    void UpdateBoundsRect(TRect bounds);
    /// Changes Left and Top and tells nobody: for a parent that scrolls its content.
    void OffsetBounds(int dx, int dy);

    virtual TRect GetClientRect() const;
    int ClientWidth() const { return GetClientRect().Right; }
    int ClientHeight() const { return GetClientRect().Bottom; }
    void SetClientSize(int width, int height);
    /// The screen position of client point (0, 0).
    virtual TPoint GetClientOrigin() const;
    TPoint ClientToScreen(TPoint point) const { return point + GetClientOrigin(); }
    TPoint ScreenToClient(TPoint point) const { return point - GetClientOrigin(); }

    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign align);
    TAnchors Anchors() const { return FAnchors; }
    void SetAnchors(TAnchors anchors);
    /// The room that alignment leaves round the control. Zero by default.
    const TMargins& Margins() const { return FMargins; }
    void SetMargins(const TMargins& margins);
    TRect BoundsWithMargins() const;
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool autoSize);
    /// Applies the size that CanAutoSize and CanResize ask for.
    void AdjustSize();
    /// Asks the parent to align its children again.
    virtual void RequestAlign();
    /// Scales the place, size, margins and font by m / d.
    virtual void ChangeScale(int m, int d);

    // Look

    bool Visible() const { return FVisible; }
    void SetVisible(bool visible);
    void Show();
    void Hide() { SetVisible(false); }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled);
    const std::wstring& Caption() const { return FCaption; }
    void SetCaption(std::wstring_view caption);
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor cursor);

    // Setting one of these three ends following the parent's.
    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool follow);
    TFont& Font() const { return *FFont; }
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool follow);
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool show);
    bool ParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool follow);

    // Painting

    /// Null for a control that has none.
    TCanvas* Canvas() const { return FCanvas.get(); }
    void SetCanvas(std::unique_ptr<TCanvas> canvas);
    virtual void Invalidate();
    /// Paints what is invalid now.
    virtual void Update();
    void Repaint();
    virtual void Paint() = 0;
    /// The part that the control paints fully opaque, in its own coordinates.
    virtual TRect GetRect_Opacity() const;
    /// The part that it paints at all, which may reach beyond its bounds.
    virtual TRect GetRect_Outside() const;
    /// Limits what a paint root paints of itself and its children.
    virtual TRegionHandle GetRgn_BaseClip();

    // Messages and input

    /// Runs a message through the control, without Windows.
    LRESULT Perform(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
    /// The same for a message that is being handed on, with the result that it has so far.
    void Perform(TMessage& message);

    bool MouseCapture() const;
    void SetMouseCapture(bool capture);
    TPopupMenu* PopupMenu() const;
    void SetPopupMenu(TPopupMenu* menu);
    /// The menu that a right click and the shortcut keys use.
    virtual TPopupMenu* GetPopupMenu();
    /// Answers WM_CONTEXTMENU for this control alone: OnContextPopup, then the popup menu, then the default handling.
    void HandleContextMenu(TMessage& message);
    /// Decides which control gets a WM_MOUSEWHEEL. The top of the tree decides for all.
    virtual void MouseWheelHandler(TMessage& message);
    /// Offers a gesture to OnGesture and then, unless it was handled, to DoGesture.
    void Gesture(const TGestureEventInfo& info, bool& handled);

    // Each of these raises its event.
    virtual void Click();
    virtual void DblClick();
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    virtual bool DoMouseWheel(TShiftState shift, int wheelDelta, TPoint screenPos);
    virtual void DoContextPopup(TPoint mousePos, bool& handled);
    virtual void DoTouch();
    virtual void Resize();
    virtual void DoGesture(const TGestureEventInfo& info, bool& handled);

    TControlStyle ControlStyle{csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
    TControlState ControlState;
    /// "Short part|long part".
    std::wstring Hint;
    /// The opacity with which the control is painted into its parent's picture, from 0 to OpaquePaintAlpha.
    int FPaintAlpha = OpaquePaintAlpha;
    TTouchManager Touch{*this};

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TMouseWheelEvent OnMouseWheel;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;
    TContextPopupEvent OnContextPopup;
    TGestureEvent OnGesture;
    TNotifyEvent OnTouch;
    TNotifyEvent OnResize;

protected:
    void BeforeDestruction() override;
    void Loaded() override;

    /// Sees every message first, and routes those that are meant for another control. Seldom overridden.
    virtual void WndProc(TMessage& message);
    virtual void HandleMessage(TMessage& message);
    /// What happens to a message that nobody handles: for a window, Windows' default.
    virtual void DefaultHandler(TMessage& message);

    /// Invalidates the area that the control covers in its parent, when it is shown, hidden, moved or re-ordered.
    virtual void InvalidateControl();
    virtual void SetZOrder(bool topMost);
    /// Moves the control among the siblings of its kind, windowed or not; 0 is the bottom.
    virtual void SetZOrderPosition(int position);

    /// Each may change a proposed size, or refuse it by answering false. CanAutoSize is asked only with AutoSize.
    virtual bool CanResize(int& newWidth, int& newHeight);
    virtual bool CanAutoSize(int& newWidth, int& newHeight);
    bool CheckNewSize(int& newWidth, int& newHeight);

private:
    friend class TWinControl;

    void UpdateAnchorRules();
    TRect AnchoredBounds(TSize parentSize) const;
    void FontChanged(TObject* font);
    void FollowParent();
    void TakeParentColor(const TMessage& message);
    void TakeParentFont();
    void TakeParentShowHint();
    void NotifyChildren(UINT msg);

    bool HandleMouseMessage(TMessage& message);
    void ButtonDown(TMessage& message, TMouseButton button, bool doubleClick);
    void ButtonUp(TMessage& message, TMouseButton button);
    void HoverChanged(const TMessage& message, TNotifyEvent event);
    void CancelPress();
    void ShowCursorIfCurrent();

    TWinControl* FParent = nullptr;
    TRect FBounds;
    TRect FAnchorBounds; ///< The bounds that the control had in a parent whose client area was FAnchorParentSize.
    TSize FAnchorParentSize;
    TMargins FMargins;
    TAlign FAlign = alNone;
    TAnchors FAnchors = DefaultAnchors;
    bool FAutoSize = false;
    bool FVisible = true;
    bool FEnabled = true;
    bool FParentColor = true;
    bool FParentFont = true;
    bool FTakingParentFont = false;
    bool FParentShowHint = true;
    bool FShowHint = false;
    TCursor FCursor = crDefault;
    TColor FColor;
    std::wstring FCaption;
    std::unique_ptr<TFont> FFont;
    std::unique_ptr<TCanvas> FCanvas;
    TComponentRef<TPopupMenu> FPopupMenu;
};

/// The control that holds the mouse capture, if it is one of ours. Null releases the capture.
TControl* GetCaptureControl();
void SetCaptureControl(TControl* control);

/// The innermost control under a screen point; null over a window that is not inside one of ours.
TControl* FindDragTarget(TPoint screenPoint, bool allowDisabled);

/// The control that last got CM_MOUSEENTER. Changing it sends CM_MOUSELEAVE to the old one and CM_MOUSEENTER to the
/// new.
TControl* HoveredControl();
void SetHoveredControl(TControl* control);

} // namespace rb
