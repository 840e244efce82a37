#include "gui/forms/ChildVectorForm.h"

namespace rb {

TChildVectorForm::TChildVectorForm(TComponent* owner) : TVectorForm(owner) {
    TabStop = true;
    Options.Include(wpNoFlickerSizing);
}

void TChildVectorForm::ActivateAmongSiblings() {
    DeactivateSiblings(*Parent(), this);
    SetActive(true);
    Activate();
    Perform(WM_NCACTIVATE, TRUE);
    if (IsWindowVisible(ExistingHandle()))
        BringToFront();
    if (TCustomForm* outer = GetParentForm(Parent()))
        outer->SetFocusedControl(this);
}

void TChildVectorForm::HandleMessage(TMessage& message) {
    if (message.Msg == WM_SETFOCUS && Parent())
        ActivateAmongSiblings();
    TVectorForm::HandleMessage(message);
    // After the inherited handling has read the new size, which is the one for the anchors to keep.
    if (message.Msg == WM_SIZE && Parent())
        SetAnchors(message.WParam == SIZE_MAXIMIZED ? TAnchors{akLeft, akTop, akRight, akBottom} : DefaultAnchors);
}

} // namespace rb
