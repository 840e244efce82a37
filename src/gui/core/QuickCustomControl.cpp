#include "gui/core/QuickWinControl.h"

#include "gui/core/ControlTools.h"
#include "gui/core/PaintEngine.h"
#include "gui/core/TouchHitTest.h"
#include "runtime/Scope.h"
#include "runtime/StringList.h"
#include "runtime/WinGeometry.h"

#include <shellapi.h>

namespace rb {
namespace {

std::wstring DroppedFileName(HDROP drop, UINT index) {
    std::wstring name(DragQueryFileW(drop, index, nullptr, 0), L'\0');
    DragQueryFileW(drop, index, name.data(), static_cast<UINT>(name.size() + 1));
    return name;
}

} // namespace

TQuickCustomControl::TQuickCustomControl(TComponent* owner) : TQuickWinControl(owner) {
    CreateQuickCanvas(*this);
}

void TQuickCustomControl::PaintWindow(HDC dc) {
    if (HasQuickFlag(TQuickFlag::NoPaint))
        return;
    Canvas()->SetHandle(dc);
    const TFinally done([this] { Canvas()->SetHandle(nullptr); });
    Paint();
}

void TQuickCustomControl::SetShowDisabled(bool on) {
    FDimLevel.Set(*this, on, CannotAnimateWindowed(*this), Bind<&TQuickCustomControl::AnimateShowDisabled>(this));
}

void TQuickCustomControl::AnimateShowDisabled() {
    FDimLevel.Step(*this, Bind<&TQuickCustomControl::AnimateShowDisabled>(this));
}

TRect TQuickCustomControl::TouchTargetRect() const {
    return IsTouchTarget(*this) ? ClientRectOf(*this) : TRect{};
}

LRESULT TQuickCustomControl::TouchHitTest(const TMessage& message) const {
    TTouchHitTest test(message);
    if (const TRect own = TouchTargetRect(); !RectIsEmpty(own))
        test.Consider(*this, own);
    test.ConsiderChildren(*this);
    return test.Answer();
}

void TQuickCustomControl::HandleMessage(TMessage& message) {
    switch (message.Msg) {
    case WM_PAINT:
        PaintQuickWindow(*this, message);
        break;
    case WM_NCHITTEST:
        message.Result = Solid() ? HTCLIENT : HTTRANSPARENT;
        break;
    case WM_TOUCHHITTESTING:
        message.Result = TouchHitTest(message);
        break;
    default:
        TQuickWinControl::HandleMessage(message);
    }
}

void TExtraQuickCustomControl::SetSolidTransparent(bool solid) {
    TQuickFlags flags = QuickFlags() + TQuickFlags{TQuickFlag::Transparent};
    flags.Put(TQuickFlag::Solid, solid);
    SetQuickFlags(flags);
    Invalidate();
}

void TExtraQuickCustomControl::SetOnDropFiles(TOnDropFilesEvent handler) {
    FOnDropFiles = handler;
    if (HandleAllocated())
        DragAcceptFiles(ExistingHandle(), handler ? TRUE : FALSE);
}

void TExtraQuickCustomControl::CreateWnd() {
    TQuickCustomControl::CreateWnd();
    if (FOnDropFiles)
        DragAcceptFiles(ExistingHandle(), TRUE);
}

void TExtraQuickCustomControl::DropFiles(const TMessage& message) {
    constexpr UINT AskForCount = 0xFFFFFFFF;
    const TUniqueHandle<HDROP, &DragFinish> drop(reinterpret_cast<HDROP>(message.WParam));
    const UINT count = DragQueryFileW(drop.get(), AskForCount, nullptr, 0);
    if (count == 0 || !FOnDropFiles)
        return;
    TStringList files;
    for (UINT index = 0; index < count; ++index)
        files.Add(DroppedFileName(drop.get(), index));
    TPoint point;
    DragQueryPoint(drop.get(), AsWin(point));
    FOnDropFiles(files, point);
}

void TExtraQuickCustomControl::HandleMessage(TMessage& message) {
    if (message.Msg == WM_DROPFILES) {
        DropFiles(message);
        message.Result = 0;
        DefaultHandler(message);
    } else {
        TQuickCustomControl::HandleMessage(message);
    }
}

} // namespace rb
