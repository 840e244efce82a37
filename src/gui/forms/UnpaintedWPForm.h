#pragma once

#include "gui/forms/CustomWPForm.h"

namespace rb {

/// Bit of ModalFlags: a right press on a non-client area cancels the form while it is the active modal one.
constexpr std::uint8_t ModalCancelOnRightClick = 1;

/// What every toolkit form needs however it is painted: its caption in the caption bar, the focus of a form that lives
/// inside another, and cancelling by a right click. GUI thread only.
class TUnpaintedWPForm : public TCustomWPForm {
public:
    using TCustomWPForm::TCustomWPForm;

    /// Gives up staying on top first.
    TModalResult ShowModal() override;
    void Deactivate() override;
    void SetFocus() override;
    void GetTabOrderList(std::vector<TWinControl*>& list) override;

    std::uint8_t ModalFlags = ModalCancelOnRightClick;

protected:
    void BeforeDestruction() override;
    void HandleMessage(TMessage& message) override;
    void DoShow() override;
    void DoHide() override;
};

/// Whether the mouse hook that watches for the cancelling click is installed.
bool IsModalMouseHookInstalled();

} // namespace rb
