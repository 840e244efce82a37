// The self-framed form's painting, showing, focus and messages.

#include "gui/forms/CustomWPForm.h"

#include "foundation/Desktop.h"
#include "gui/core/AnimTimer.h"
#include "gui/core/ControlTools.h"
#include "gui/core/PaintEngine.h"
#include "gui/core/PaintRoots.h"
#include "gui/core/TouchEngine.h"
#include "gui/core/TouchHitTest.h"
#include "gui/core/WindowFrame.h"
#include "gui/forms/FrameZones.h"
#include "runtime/Scope.h"
#include "runtime/WinGeometry.h"
#include "windowing/Application.h"
#include "windowing/Screen.h"

namespace rb {
namespace {

constexpr int SnapDistance = 8;

/// A form that has frozen its parent's drawing for one step of a sizing posts this to itself.
constexpr UINT WM_RELEASEFROZENPARENT = WM_USER + 364;

/// By TWindowState.
constexpr int ShowNoActivateCommands[] = {SW_SHOWNOACTIVATE, SW_SHOWMINNOACTIVE, SW_SHOWMAXIMIZED};

TComponentRef<TCustomWPForm> CurrentForm;

} // namespace

TCustomWPForm* CurrentToolkitForm() {
    return CurrentForm;
}

void SetCurrentToolkitForm(TCustomWPForm* form) {
    CurrentForm = form;
}

void DeactivateSiblings(TWinControl& parent, const TCustomWPForm* except) {
    const std::vector<TComponentRef<TWinControl>> children(parent.WinControls().begin(), parent.WinControls().end());
    for (TWinControl* child : children) {
        auto* form = dynamic_cast<TCustomWPForm*>(child);
        if (!form || form == except || !form->Active() || !form->Parent())
            continue;
        const TKeepAlive alive(*form);
        form->Perform(WM_NCACTIVATE, FALSE);
        form->Perform(WM_ACTIVATE, WA_INACTIVE);
        form->Deactivate();
    }
}

TCustomWPForm::TCustomWPForm(TComponent* owner) : TCustomForm(owner) {
    SetBorderStyle(TFormBorderStyle::None);
    CreateQuickCanvas(*this);
    SetPaintRoot(*this, true);
    Touch.InteractiveGestures = {igPressAndTap};
    Touch.InteractiveGestureOptions = {igoParentPassthrough};
    SnapBuffer = SnapDistance;
}

TCustomWPForm::~TCustomWPForm() {
    // Taking a form apart can start an animation, as when it is deactivated.
    AnimTimerUnregisterAll(this);
}

void TCustomWPForm::BeforeDestruction() {
    AnimTimerUnregisterAll(this);
    if (FFrozeParent)
        ReleaseFrozenParent();
    TCustomForm::BeforeDestruction();
}

void TCustomWPForm::SetQuickFlags(TQuickFlags flags) {
    FQuickFlags = flags;
    if (TQuickControlCanvasEx* canvas = QuickCanvasOf(*this))
        canvas->Flags = flags;
    UpdateWindowStyles();
}

void TCustomWPForm::UpdateWindowStyles() {
    const HWND window = ExistingHandle();
    if (!window)
        return;
    SetWindowStyleBits(window, GWL_EXSTYLE, WS_EX_TRANSPARENT, !IsHitTestable());
    SetWindowStyleBits(window, GWL_STYLE, WS_CLIPCHILDREN, !HasQuickFlag(TQuickFlag::PaintRoot));
    RegisterForTouchHitTesting(window);
}

void TCustomWPForm::CreateWnd() {
    TCustomForm::CreateWnd();
    UpdateWindowStyles();
    for (const TControl* child : GraphicControls())
        RegisterForTouchOf(*this, *child);
}

void TCustomWPForm::InvalidateFrame() {
    InvalidateRect(ClientRectOf(*this));
}

void TCustomWPForm::InvalidateRect(TRect rect) {
    InvalidateChildRect(*this, *this, ClippedRect(rect, GetRect_Outside()));
}

void TCustomWPForm::AlignControls(TControl* changed, TRect& rect) {
    {
        const TPaintListLock lock(*this);
        TCustomForm::AlignControls(changed, rect);
    }
    InvalidatePaintList(*this);
}

void TCustomWPForm::ChildChanged(TMessage& message) {
    TControl& child = *message.WParamAs<TControl>();
    if (message.LParam != 0)
        RegisterForTouchOf(*this, child);
    InvalidateOutside(child);
    InvalidatePaintList(*this);
    DefaultHandler(message);
}

void TCustomWPForm::SetZOrder(bool topMost) {
    if (Parent())
        TCustomForm::SetZOrder(topMost);
    else if (HandleAllocated())
        SetWindowPos(Handle(), topMost ? HWND_TOP : HWND_BOTTOM, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | (FShowNoActivate ? SWP_NOACTIVATE : 0));
}

void TCustomWPForm::SetZOrderPosition(int position) {
    TCustomForm::SetZOrderPosition(position);
    InvalidatePaintList(*this);
}

void TCustomWPForm::ShowNoActivate() {
    FShowNoActivate = true;
    SetVisible(true);
}

void TCustomWPForm::ShowingChanged(TMessage& message) {
    const bool bordered = Showing() && FFramed && FWindowBorder != TRect{};
    if (bordered && !Parent() && !ParentWindow())
        FNeedsFrameRedraw = true;

    // Windows would animate a system frame, which the form does not have.
    const bool pausesAnimation = bordered && Application().MainForm == this && GetMinimizeAnimation();
    if (pausesAnimation)
        SetMinimizeAnimation(false);
    const TFinally resume([&] {
        if (pausesAnimation)
            SetMinimizeAnimation(true);
    });

    if (Showing() && FShowNoActivate) {
        ReportingExceptions([&] { DoShow(); });
        if (!Showing())
            return;
        ShowWindow(Handle(), ShowNoActivateCommands[WindowState()]);
    }
    TCustomForm::HandleMessage(message);
}

void TCustomWPForm::MakeCurrent() {
    if (CanBeCurrent())
        SetCurrentToolkitForm(this);
}

void TCustomWPForm::FocusSelf() {
    if (!HasQuickFlag(TQuickFlag::NoAutoFocus) && Parent() && Visible())
        SetFocus();
}

void TCustomWPForm::FocusSibling() {
    if (!Parent())
        return;
    const std::vector<TWinControl*>& siblings = Parent()->WinControls();
    const auto topmost = std::find_if(siblings.rbegin(), siblings.rend(),
                                      [this](const TWinControl* other) { return other != this && other->Visible(); });
    if (topmost != siblings.rend() && (*topmost)->HandleAllocated())
        ::SetFocus((*topmost)->Handle());
}

void TCustomWPForm::MouseWheelHandler(TMessage& message) {
    if (message.Result != 0)
        return;
    if (Options.Has(wpWheelOnCapture) || !GetCapture())
        ForwardMouseWheel(*this, message, true);
    else
        message.Result = 1;
    if (message.Result == 0)
        TCustomForm::MouseWheelHandler(message);
}

// HTERROR is what a window that a modal form has disabled is hit with.
void TCustomWPForm::SetCursorMessage(TMessage& message) {
    TCustomForm::HandleMessage(message);
    const bool ownWindow = reinterpret_cast<HWND>(message.WParam) == ExistingHandle();
    if (static_cast<short>(LOWORD(message.LParam)) == HTERROR && (ownWindow || Application().ModalLevel() > 0)) {
        ::SetCursor(Screen().Cursors(crDefault));
        message.Result = 1;
    }
}

LRESULT TCustomWPForm::TouchHitTest(const TMessage& message) const {
    TTouchHitTest test(message);
    TRect outer;
    GetWindowRect(ExistingHandle(), AsWin(outer));
    const TRect inner = InsideBorder(outer, FNCBorder);
    if (IsTouchTarget(*this)) {
        test.Consider(outer);
    } else if (HasSizingFrame()) {
        if (HasSizeableHeight()) {
            test.Consider({outer.Left, outer.Top, outer.Right, inner.Top});
            test.Consider({outer.Left, inner.Bottom, outer.Right, outer.Bottom});
        }
        if (HasSizeableWidth()) {
            test.Consider({outer.Left, outer.Top, inner.Left, outer.Bottom});
            test.Consider({inner.Right, outer.Top, outer.Right, outer.Bottom});
        }
    }
    test.ConsiderChildren(*this);
    return test.Answer();
}

void TCustomWPForm::Sizing(TMessage& message) {
    TRect& bounds = *message.LParamAs<TRect>();
    SnapFrameRect(static_cast<int>(message.WParam), bounds);
    if (bounds.Size() != BoundsRect().Size() && Options.Has(wpNoFlickerSizing) && Parent()) {
        FFrozeParent = true;
        LockWindowUpdate(Parent()->Handle());
        PostMessageW(Handle(), WM_RELEASEFROZENPARENT, 0, 0);
    }
    DefaultHandler(message);
    message.Result = -1;
}

void TCustomWPForm::ReleaseFrozenParent() {
    FFrozeParent = false;
    LockWindowUpdate(nullptr);
    if (Parent())
        Parent()->Update();
}

void TCustomWPForm::HandleMessage(TMessage& message) {
    switch (message.Msg) {
    case WM_ERASEBKGND:
        message.Result = 1;
        break;
    case WM_PAINT:
        PaintQuickWindow(*this, message);
        break;
    case WM_SETCURSOR:
        SetCursorMessage(message);
        break;
    case WM_NCHITTEST:
        message.Result = HitTestBorder(message.Pos());
        break;
    case WM_NCCALCSIZE:
        InsetClientArea(message, InsetsClientArea() ? FNCBorder : TRect{});
        break;
    case WM_WINDOWPOSCHANGING:
        PositionChanging(message);
        break;
    case WM_WINDOWPOSCHANGED:
        SaveUncaptionizedSize();
        InvalidateParentPaintList(*this);
        TCustomForm::HandleMessage(message);
        break;
    case WM_SIZING:
        Sizing(message);
        break;
    case WM_RELEASEFROZENPARENT:
        ReleaseFrozenParent();
        break;
    case WM_GETMINMAXINFO:
        TCustomForm::HandleMessage(message);
        FillMinMaxInfo(*message.LParamAs<MINMAXINFO>());
        break;
    case WM_TOUCHHITTESTING:
        message.Result = TouchHitTest(message);
        break;
    case WM_GESTURENOTIFY:
        if (!BlockGesturesForMenu(*this))
            TCustomForm::HandleMessage(message);
        break;
    case WM_TOUCH:
        TouchEngine().HandleTouch(*this, message);
        DefaultHandler(message);
        break;
    case CM_SHOWINGCHANGED:
        ShowingChanged(message);
        break;
    case CM_CONTROLCHANGE:
        ChildChanged(message);
        break;
    default:
        TCustomForm::HandleMessage(message);
    }
}

} // namespace rb
