#pragma once

#include "gui/controls/QuickBtn.h"

namespace rb {

enum TSysCommand : std::uint8_t {
    scNone,
    scSystemMenu, ///< A double click closes the form.
    scMinimize,   ///< Minimizes the application, if that owns the form.
    scMaximize,
    scCaptionize, ///< Towards the right edge or, with the right button, the left one.
    scHelp,
    scClose,
    scModalOk,
};

/// A button that performs a system command on the form that owns it, before it raises OnClick.
class TSysBtn : public TQuickBtn {
public:
    explicit TSysBtn(TComponent* owner);

    TSysCommand SysCommand() const { return FSysCommand; }
    void SetSysCommand(TSysCommand command);
    void ExecuteCommand();

    void Click() override;
    void DblClick() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    TSysCommand FSysCommand = scNone;
};

} // namespace rb
