#include "gui/forms/UnpaintedWPForm.h"

#include "gui/forms/NewCaption.h"
#include "runtime/Scope.h"
#include "windowing/Application.h"
#include "windowing/Screen.h"

namespace rb {
namespace {

/// The hook of the outermost modal form, which also serves those that it opens.
TUniqueHandle<HHOOK, &UnhookWindowsHookEx> MouseHook;

LRESULT CALLBACK CancelOnRightClick(int code, WPARAM msg, LPARAM details) {
    if (code == HC_ACTION && msg == WM_NCRBUTTONDOWN) {
        auto* form = dynamic_cast<TUnpaintedWPForm*>(Screen().ActiveCustomForm());
        if (form && (form->ModalFlags & ModalCancelOnRightClick)) {
            form->ModalResult = mrCancel;
            // Windows drops a click on a disabled window, so nothing else would wake the modal loop.
            PostMessageW(form->ExistingHandle(), WM_NULL, 0, 0);
        }
    }
    return CallNextHookEx(nullptr, code, msg, details);
}

} // namespace

bool IsModalMouseHookInstalled() {
    return static_cast<bool>(MouseHook);
}

void TUnpaintedWPForm::BeforeDestruction() {
    CaptionBar = nullptr;
    if (CurrentToolkitForm() == this)
        SetCurrentToolkitForm(nullptr);
    TCustomWPForm::BeforeDestruction();
}

TModalResult TUnpaintedWPForm::ShowModal() {
    SetFormStyle(fsNormal);
    // However the form ends, and whether or not it was deactivated on the way.
    const TFinally unhook([] {
        if (Application().ModalLevel() == 0)
            MouseHook.reset();
    });
    return TCustomWPForm::ShowModal();
}

void TUnpaintedWPForm::DoShow() {
    TCustomWPForm::DoShow();
    if (!Parent() || HasQuickFlag(TQuickFlag::NoAutoFocus))
        return;
    FocusSelf();
    if (TCustomForm* outer = GetParentForm(Parent()))
        outer->SetActiveControl(this);
}

void TUnpaintedWPForm::DoHide() {
    TCustomWPForm::DoHide();
    if (CurrentToolkitForm() == this)
        SetCurrentToolkitForm(nullptr);
    FocusSibling();
}

void TUnpaintedWPForm::Deactivate() {
    TCustomWPForm::Deactivate();
    MakeCurrent();
}

void TUnpaintedWPForm::SetFocus() {
    if (!Active() && HandleAllocated() && Parent())
        ::SetFocus(Handle());
    TCustomWPForm::SetFocus();
}

void TUnpaintedWPForm::GetTabOrderList(std::vector<TWinControl*>& list) {
    if (!Parent() || Screen().ActiveControl() != this)
        TCustomWPForm::GetTabOrderList(list);
}

void TUnpaintedWPForm::HandleMessage(TMessage& message) {
    switch (message.Msg) {
    case WM_MOUSEACTIVATE:
        if (!Active() && Parent())
            FocusSelf();
        message.Result = 0;
        break;
    case CM_TEXTCHANGED:
        TCustomWPForm::HandleMessage(message);
        if (CaptionBar)
            CaptionBar->SetCaption(Caption());
        break;
    case CM_ACTIVATE:
        TCustomWPForm::HandleMessage(message);
        // The form that a closing dialog hands the focus back to is also activated at level 1, and must not hook.
        if (Application().ModalLevel() == 1 && IsModal() && !MouseHook)
            MouseHook.reset(SetWindowsHookExW(WH_MOUSE, CancelOnRightClick, nullptr, GetCurrentThreadId()));
        break;
    case CM_DEACTIVATE:
        TCustomWPForm::HandleMessage(message);
        if (Application().ModalLevel() == 1)
            MouseHook.reset();
        break;
    default:
        TCustomWPForm::HandleMessage(message);
    }
}

} // namespace rb
