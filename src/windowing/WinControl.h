#pragma once

#include "windowing/Control.h"

namespace rb {

/// How the window of a control is to be created.
struct TCreateParams {
    DWORD Style = 0;
    DWORD ExStyle = 0;
    HWND WndParent = nullptr; ///< The parent of a child window, or the owner of a top-level one.
    UINT ClassStyle = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
    bool ClassCursor = true; ///< Whether the window class has the arrow as its cursor, or none.
};

using TAlignInsertBeforeEvent = TMethod<bool(TWinControl* sender, TControl* first, TControl* second)>;
/// `bounds` and `alignRect`, the part of the client area that is still free, may both be changed.
using TAlignPositionEvent = TMethod<void(TWinControl* sender, TControl* control, TRect& bounds, TRect& alignRect)>;

/// A control with a window: it can hold children, take the keyboard focus and live inside a foreign window.
///
/// The window is created when it is first needed and may come and go, so everything also works without one. Because the
/// message loop is the host's, nothing here relies on seeing messages before they are dispatched: mouse routing,
/// shortcuts and dialog keys all start from the window procedure.
class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* owner);
    ~TWinControl() override;

    // The window

    /// Creates the window when there is none; do not ask for it in a constructor. Null once the control is being freed.
    HWND Handle();
    /// Null when there is none.
    HWND ExistingHandle() const { return FHandle; }
    bool HandleAllocated() const { return FHandle != nullptr; }
    void HandleNeeded() { Handle(); }
    /// Replaces an existing window, so that changed creation parameters take effect.
    void RecreateWnd();
    /// Destroys the window, and those of the children.
    void DestroyHandle();
    HWND ParentWindow() const { return FParentWindow; }
    /// Makes a control without a Parent the child of any window. Null takes it out again and destroys its window.
    void SetParentWindow(HWND window);
    /// The control has a window and is visible, as are all its parents.
    bool Showing() const { return FShowing && (!Parent() || Parent()->Showing()); }

    // Children, each list from the bottom to the top

    const std::vector<TControl*>& GraphicControls() const { return FGraphicControls; }
    const std::vector<TWinControl*>& WinControls() const { return FWinControls; }
    /// The non-windowed children, then the windowed ones.
    std::vector<TControl*> Controls() const;
    int ControlCount() const { return static_cast<int>(FGraphicControls.size() + FWinControls.size()); }
    /// True for the control itself and all below it.
    bool ContainsControl(const TControl* control) const;
    /// The topmost visible child at a client point that answers CM_HITTEST.
    TControl* ControlAtPos(TPoint pos, bool allowDisabled, bool allowWinControls = false);
    /// Performs a message on one child after the other, until one answers non-zero.
    void Broadcast(TMessage& message);

    // Layout

    void SetBounds(int left, int top, int width, int height) override;
    TRect GetClientRect() const override;
    TPoint GetClientOrigin() const override;
    /// The room that alignment leaves inside the client area.
    const TMargins& Padding() const { return FPadding; }
    void SetPadding(const TMargins& padding);
    /// The calls nest; the last EnableAlign catches up on what was put off.
    void DisableAlign() { ++FAlignLevel; }
    void EnableAlign();
    bool AlignDisabled() const { return FAlignLevel > 0; }
    void Realign() { AlignControl(nullptr); }
    /// The union of the visible children with their margins.
    virtual TRect GetControlExtents() const;
    void ChangeScale(int m, int d) override;
    /// Scales the control and all in it, leaving its own position alone.
    void ScaleBy(int m, int d);

    // Painting

    void Invalidate() override;
    void Update() override;
    void Paint() override {}
    /// Paints the control's own surface, without its children.
    virtual void PaintWindow(HDC dc);
    /// The colour that shows behind transparent children.
    virtual TColor GetBackColor() const { return Color(); }
    /// A brush of Color, which the control keeps.
    HBRUSH BrushHandle();

    // Focus and keys

    virtual bool CanFocus() const;
    virtual void SetFocus();
    bool Focused() const;
    int TabOrder() const;
    void SetTabOrder(int order);
    /// Appends the windowed controls below this one, each before its own children.
    virtual void GetTabOrderList(std::vector<TWinControl*>& list);
    /// The next control in tab order that can take the focus, wrapping round. After null comes the first.
    TWinControl* FindNextControl(TWinControl* current, bool forward, bool checkTabStop, bool checkParent);

    /// Offer a key message to the forms above that preview keys, then to this control. True when it was consumed, in
    /// which case WParam has become 0. A key that was offered from its notification is not offered a second time.
    bool DoKeyDown(TMessage& message);
    bool DoKeyUp(TMessage& message);
    bool DoKeyPress(TMessage& message);

    // Each of these raises its event.
    virtual void KeyDown(WORD& key, TShiftState shift);
    virtual void KeyUp(WORD& key, TShiftState shift);
    virtual void KeyPress(wchar_t& key);
    virtual void DoEnter();
    virtual void DoExit();

    using TControl::AsWinControl;
    TWinControl* AsWinControl() final { return this; }

    bool TabStop = false;
    /// The control places the forms inside it itself, so they need not keep themselves in view.
    bool DockSite = false;

    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    /// The order and the places of the children whose Align is alCustom.
    TAlignInsertBeforeEvent OnAlignInsertBefore;
    TAlignPositionEvent OnAlignPosition;

protected:
    void BeforeDestruction() override;
    void Loaded() override;
    void WndProc(TMessage& message) override;
    void HandleMessage(TMessage& message) override;
    void DefaultHandler(TMessage& message) override;

    /// An override calls the inherited one first.
    virtual void CreateParams(TCreateParams& params);
    /// Likewise; the window then exists.
    virtual void CreateWnd();
    /// Whether the control can show without a parent: in a foreign window or, for a form, on the desktop.
    virtual bool CanShowAlone() const { return FParentWindow != nullptr; }

    /// Places the children in `rect`, the client area. `changed`, which may be null, wins ties for a side.
    virtual void AlignControls(TControl* changed, TRect& rect);
    bool CanAutoSize(int& newWidth, int& newHeight) override;
    void SetZOrder(bool topMost) override;
    void SetZOrderPosition(int position) override;

    /// Creates, shows or hides the windows of this tree, as its visibility now demands.
    void UpdateControlState();

private:
    friend class TControl;
    friend class TWindowRegistry;

    void InsertControl(TControl& control);
    void RemoveControl(TControl& control);
    void Unlink(TControl& control);
    bool Reorder(TControl& control, int position);
    void TearDown();

    void WindowMessage(TMessage& message);
    void WindowDestroyed();
    void UpdateShowing();
    void RestackWindow();
    void SizeSettled();
    bool ReadWindowBounds();
    void LimitNewSize(WINDOWPOS& position);

    void AlignControl(TControl* changed);
    void AlignSide(TAlign align, TControl* changed, TRect& rect);
    bool AlignsBefore(TAlign align, TControl& first, TControl& second);
    void PlaceChild(TControl& child, TRect& rect);

    void PaintHandler(TMessage& message);
    void PaintControls(HDC dc);

    bool RouteMouseMessage(TMessage& message);
    void TrackHover(TPoint pos);
    void MouseLeft();
    void CaptureChanged(HWND newHolder);
    void RouteContextMenu(TMessage& message);
    bool ApplyCursor(const TMessage& message);
    void ClickOwnedMenuItem(TMessage& message);
    void FocusMoved(bool gained);
    void GiveUpFocus();
    bool HandleWindowMessage(TMessage& message);
    bool HandleInputMessage(TMessage& message);
    bool HandleKeyMessage(TMessage& message);
    bool OfferShortCut(const TMessage& message);
    bool OfferDialogKey(const TMessage& message);
    bool OfferDialogChar(const TMessage& message);
    template <typename Deliver>
    bool OfferKey(TMessage& message, Deliver deliver);

    /// How far the current key message has come.
    enum class TKeyStage : std::uint8_t { None, Notifying, Offered };

    HWND FHandle = nullptr;
    HWND FParentWindow = nullptr;
    std::vector<TControl*> FGraphicControls;
    std::vector<TWinControl*> FWinControls;
    std::vector<TWinControl*> FTabList;
    TMargins FPadding;
    TBrushHandle FBrush;
    TColor FBrushColor = 0;
    int FAlignLevel = 0;
    bool FAlignmentNeeded = false;
    bool FShowing = false;
    bool FTrackingMouse = false;
    TKeyStage FKeyStage = TKeyStage::None;
};

/// The control of this module whose window this is, or null.
TWinControl* FindControl(HWND window);

} // namespace rb
