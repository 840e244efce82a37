#include "foundation/Desktop.h"
#include "windowing/Form.h"

namespace rb {

void TCustomForm::SetActive(bool active) {
    if (std::exchange(FActive, active) != active && !Parent())
        Perform(active ? CM_ACTIVATE : CM_DEACTIVATE);
}

void TCustomForm::Activate() {
    OnActivate(this);
}

void TCustomForm::Deactivate() {
    OnDeactivate(this);
}

void TCustomForm::ActivationChanged(TMessage& message) {
    const bool active = LOWORD(message.WParam) != WA_INACTIVE;
    const bool minimized = HIWORD(message.WParam) != 0;
    if (active && !minimized && !Parent())
        FocusActiveControl();
    SetActive(active);
}

void TCustomForm::FocusActiveControl() {
    TWinControl* target = FActiveControl;
    if (!ContainsControl(target) || !target->CanFocus())
        target = this;
    if (!target->IsDestroying() && !target->Focused())
        ::SetFocus(target->Handle());
}

void TCustomForm::SetActiveControl(TWinControl* control) {
    FActiveControl = control == this ? nullptr : control;
    if (FActive)
        FocusActiveControl();
}

void TCustomForm::FocusControl(TWinControl* control) {
    FActiveControl = control == this ? nullptr : control;
    if (Showing())
        FocusActiveControl();
}

void TCustomForm::DefocusControl(TWinControl* control) {
    if (!control || IsDestroying())
        return;
    if (control->ContainsControl(FActiveControl) || control->ContainsControl(FEnteredControl))
        SetFocusedControl(this);
    if (control->ContainsControl(FindControl(GetFocus())))
        ::SetFocus(Handle());
}

void TCustomForm::SetFocus() {
    if (Parent())
        TCustomControl::SetFocus();
    else if (Showing() && Enabled())
        FocusActiveControl();
}

void TCustomForm::SetFocusedControl(TWinControl* control) {
    const TKeepAlive alive(*this);
    TWinControl* const wanted = control == this ? nullptr : control;
    FActiveControl = wanted;

    // A handler that moves the focus elsewhere, or frees the control, ends both walks.
    while (FActiveControl == wanted && FEnteredControl && !FEnteredControl->ContainsControl(wanted)) {
        TWinControl& left = *FEnteredControl;
        FEnteredControl = left.Parent() == this ? nullptr : left.Parent();
        if (!left.IsDestroying())
            left.Perform(CM_EXIT);
    }
    while (wanted && FActiveControl == wanted && FEnteredControl != wanted) {
        const TWinControl* outer = FEnteredControl ? FEnteredControl.get() : this;
        TWinControl* entered = wanted;
        while (entered && entered->Parent() != outer)
            entered = entered->Parent();
        if (!entered)
            return;
        FEnteredControl = entered;
        entered->Perform(CM_ENTER);
    }
}

bool TCustomForm::MoveFocusByKey(const TMessage& message) {
    if (Parent() || IsKeyDown(VK_MENU) || IsKeyDown(VK_CONTROL))
        return false;
    const WPARAM key = message.WParam;
    TWinControl* next = nullptr;
    if (key == VK_TAB)
        next = FindNextControl(FActiveControl, !IsKeyDown(VK_SHIFT), true, false);
    else if (key >= VK_LEFT && key <= VK_DOWN && FActiveControl && FActiveControl->Parent())
        next = FActiveControl->Parent()->FindNextControl(FActiveControl, key >= VK_RIGHT, true, true);
    if (next)
        next->SetFocus();
    return next != nullptr;
}

void TCustomForm::MouseWheelHandler(TMessage& message) {
    TWinControl* target = FActiveControl ? FActiveControl.get() : this;
    message.Result = target->Perform(CM_MOUSEWHEEL, message.WParam, message.LParam);
}

} // namespace rb
