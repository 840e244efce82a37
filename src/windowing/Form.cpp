#include "windowing/Form.h"

#include "foundation/NewerApis.h"
#include "runtime/WinGeometry.h"
#include "windowing/Application.h"
#include "windowing/Menu.h"
#include "windowing/Screen.h"
#include "windowing/drawing/Colors.h"

#include <cstdlib>

namespace rb {
namespace {

constexpr TSize DefaultSize{320, 240};
/// How far from the corner of the work area a form that has no position of its own appears.
constexpr TPoint DefaultOffset{32, 32};

/// By TWindowState.
constexpr int ShowCommands[] = {SW_SHOWNORMAL, SW_SHOWMINNOACTIVE, SW_SHOWMAXIMIZED};

void SnapAxis(int& start, int size, int areaStart, int areaEnd, int distance) {
    if (std::abs(start - areaStart) < distance)
        start = areaStart;
    else if (std::abs(start + size - areaEnd) < distance)
        start = areaEnd - size;
}

} // namespace

TCustomForm* FindParentForm(TControl* control) {
    for (; control; control = control->Parent())
        if (auto* form = dynamic_cast<TCustomForm*>(control))
            return form;
    return nullptr;
}

TCustomForm* GetParentForm(TControl* control) {
    TCustomForm* outermost = nullptr;
    for (TCustomForm* form = FindParentForm(control); form; form = FindParentForm(form->Parent()))
        outermost = form;
    return outermost;
}

TCustomForm::TCustomForm(TComponent* owner) : TCustomControl(owner) {
    ControlStyle.Include(csAcceptsControls);
    SetVisible(false);
    SetColor(clBtnFace);
    SetParentFont(false);
    UpdateBoundsRect({0, 0, DefaultSize.Width, DefaultSize.Height});
}

void TCustomForm::AfterConstruction() {
    TCustomControl::AfterConstruction();
    BeginLoading();
    Build();
    EndLoading();
    OnCreate(this);
    FCreated = true;
}

void TCustomForm::BeforeDestruction() {
    ReportingExceptions([&] {
        Hide();
        if (FCreated)
            OnDestroy(this);
    });
    TCustomControl::BeforeDestruction();
}

DWORD TCustomForm::FrameStyle() const {
    if (FBorderStyle == TFormBorderStyle::None)
        return 0;
    DWORD style = WS_CAPTION;
    if (FBorderStyle == TFormBorderStyle::Sizeable)
        style |= WS_THICKFRAME;
    if (FBorderIcons.Has(TBorderIcon::SystemMenu))
        style |= WS_SYSMENU;
    if (FBorderIcons.Has(TBorderIcon::Minimize))
        style |= WS_MINIMIZEBOX;
    if (FBorderIcons.Has(TBorderIcon::Maximize))
        style |= WS_MAXIMIZEBOX;
    return style;
}

void TCustomForm::CreateParams(TCreateParams& params) {
    TCustomControl::CreateParams(params);
    params.Style |= FrameStyle();
    params.ClassStyle = CS_DBLCLKS;
    if (!IsTopLevel())
        return;
    params.Style = (params.Style & ~WS_CHILD) | WS_POPUP;
    params.WndParent = Application().FormOwnerWindow();
    if (FFormStyle == fsStayOnTop)
        params.ExStyle |= WS_EX_TOPMOST;
}

TRect TCustomForm::GetClientRect() const {
    if (HandleAllocated() && !IsIconic(ExistingHandle()))
        return TCustomControl::GetClientRect();
    TRect frame;
    AdjustWindowRect(AsWin(frame), FrameStyle(), FALSE);
    return {0, 0, Width() - frame.Width(), Height() - frame.Height()};
}

void TCustomForm::SetBorderStyle(TFormBorderStyle style) {
    if (style == FBorderStyle)
        return;
    const TSize client = GetClientRect().Size();
    FBorderStyle = style;
    RecreateWnd();
    SetClientSize(client.Width, client.Height);
}

void TCustomForm::SetBorderIcons(TBorderIcons icons) {
    const DWORD oldStyle = FrameStyle();
    FBorderIcons = icons;
    if (FrameStyle() != oldStyle)
        RecreateWnd();
}

void TCustomForm::SetFormStyle(TFormStyle style) {
    if (std::exchange(FFormStyle, style) != style && HandleAllocated() && IsTopLevel())
        SetWindowPos(Handle(), style == fsStayOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

void TCustomForm::SetWindowState(TWindowState state) {
    if (std::exchange(FWindowState, state) != state && Showing())
        ShowWindow(Handle(), ShowCommands[state]);
}

TMainMenu* TCustomForm::Menu() const {
    return FMenu;
}

void TCustomForm::SetMenu(TMainMenu* menu) {
    FMenu = menu;
}

bool TCustomForm::ApplyGlassFrame() {
    if (!HandleAllocated() || !IsTopLevel() || !IsCompositionEnabled() || !NewerApis.DwmExtendFrameIntoClientArea)
        return false;
    const TMargins& reach = GlassFrame.Margins;
    MARGINS margins{};
    if (GlassFrame.Enabled)
        margins = GlassFrame.SheetOfGlass ? MARGINS{-1, -1, -1, -1}
                                          : MARGINS{reach.Left, reach.Right, reach.Top, reach.Bottom};
    return SUCCEEDED(NewerApis.DwmExtendFrameIntoClientArea(Handle(), &margins)) && GlassFrame.Enabled;
}

void TCustomForm::ChangeScale(int m, int d) {
    const TPoint position = BoundsRect().TopLeft();
    TCustomControl::ChangeScale(m, d);
    SetBounds(position.X, position.Y, Width(), Height());
}

void TCustomForm::ShowingChanged() {
    if (!Showing()) {
        ReportingExceptions([&] { DoHide(); });
        ShowWindow(ExistingHandle(), SW_HIDE);
        return;
    }
    if (GetWindowLongW(Handle(), GWL_STYLE) & WS_VISIBLE)
        return;
    ReportingExceptions([&] { DoShow(); });
    if (!Showing())
        return;
    PlaceForFirstShow();
    if (!FActiveControl && !Parent())
        FActiveControl = FindNextControl(nullptr, true, true, false);
    ShowWindow(Handle(), ShowCommands[FWindowState]);
}

void TCustomForm::PlaceForFirstShow() {
    if (std::exchange(FPlaced, true) || !IsTopLevel())
        return;
    const TRect area = Screen().WorkAreaRect();
    TPoint place = BoundsRect().TopLeft();
    if (Position == poScreenCenter)
        place = area.TopLeft() + TPoint{(area.Width() - Width()) / 2, (area.Height() - Height()) / 2};
    else if (Position == poDefaultPosOnly && place == TPoint{})
        place = area.TopLeft() + DefaultOffset;
    SetBounds(place.X, place.Y, Width(), Height());
}

void TCustomForm::SnapToWorkArea(WINDOWPOS& position) const {
    if (!ScreenSnap || !IsTopLevel() || (position.flags & SWP_NOMOVE))
        return;
    const TSize size = position.flags & SWP_NOSIZE ? BoundsRect().Size() : TSize{position.cx, position.cy};
    const TRect area = Screen().NearestMonitor(TPoint{position.x, position.y}).WorkareaRect;
    SnapAxis(position.x, size.Width, area.Left, area.Right, SnapBuffer);
    SnapAxis(position.y, size.Height, area.Top, area.Bottom, SnapBuffer);
}

// A hidden window is always of normal size, which says nothing about the state in which it is to be shown.
void TCustomForm::SizeChanged(WPARAM kind) {
    if (IsWindowVisible(ExistingHandle()))
        FWindowState = kind == SIZE_MINIMIZED ? wsMinimized : kind == SIZE_MAXIMIZED ? wsMaximized : wsNormal;
}

TCloseAction TCustomForm::AskToClose() {
    bool canClose = true;
    OnCloseQuery(this, canClose);
    if (!canClose)
        return TCloseAction::None;
    TCloseAction action = TCloseAction::Hide;
    OnClose(this, action);
    return action;
}

void TCustomForm::Close() {
    if (FModal) {
        ModalResult = mrCancel;
        return;
    }
    const TKeepAlive alive(*this);
    const TCloseAction action = AskToClose();
    if (action != TCloseAction::None)
        Hide();
    if (action == TCloseAction::Free)
        Release();
}

void TCustomForm::Release() {
    if (!IsDestroying())
        PostMessageW(Handle(), CM_RELEASE, 0, 0);
}

void TCustomForm::DoShow() {
    OnShow(this);
}

void TCustomForm::DoHide() {
    OnHide(this);
}

void TCustomForm::Paint() {
    OnPaint(this);
}

void TCustomForm::HandleMessage(TMessage& message) {
    switch (message.Msg) {
    case CM_SHOWINGCHANGED:
        return ShowingChanged();
    case CM_RELEASE:
        return Free();
    case WM_CLOSE:
        return Close();
    case WM_ACTIVATE:
        return ActivationChanged(message);
    case CM_ACTIVATE:
        return Activate();
    case CM_DEACTIVATE:
        return Deactivate();
    case CM_DIALOGKEY:
        message.Result = MoveFocusByKey(message);
        if (message.Result != 0)
            return;
        break;
    case WM_WINDOWPOSCHANGING:
        SnapToWorkArea(*message.LParamAs<WINDOWPOS>());
        break;
    case WM_SIZE:
        SizeChanged(message.WParam);
        break;
    }
    TCustomControl::HandleMessage(message);
}

} // namespace rb
