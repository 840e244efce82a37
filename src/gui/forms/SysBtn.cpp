#include "gui/forms/SysBtn.h"

#include "foundation/Rects.h"
#include "gui/forms/CustomWPForm.h"
#include "windowing/Application.h"

namespace rb {
namespace {

void ToggleCaptionized(TComponent* owner, bool keepRight) {
    if (auto* form = dynamic_cast<TCustomWPForm*>(owner))
        form->SetCaptionizedEx(!form->Captionized(), keepRight);
}

} // namespace

TSysBtn::TSysBtn(TComponent* owner) : TQuickBtn(owner) {
    SetStayDown(false);
    SetSysCommand(scSystemMenu);
}

void TSysBtn::SetSysCommand(TSysCommand command) {
    FSysCommand = command;
    ControlStyle.Put(csDoubleClicks, command == scSystemMenu);
}

void TSysBtn::ExecuteCommand() {
    auto* form = dynamic_cast<TCustomForm*>(Owner());
    if (!form)
        return;
    switch (FSysCommand) {
    case scMinimize:
        if (form->Owner() == &Application())
            Application().Minimize();
        break;
    case scMaximize:
        if (auto* framed = dynamic_cast<TCustomWPForm*>(form))
            framed->SetMaximized(!framed->Maximized());
        break;
    case scCaptionize:
        ToggleCaptionized(form, true);
        break;
    case scHelp:
        PostMessageW(form->Handle(), WM_SYSCOMMAND, SC_CONTEXTHELP, 0);
        break;
    case scClose:
        form->Close();
        break;
    case scModalOk:
        form->ModalResult = mrOk;
        break;
    case scNone:
    case scSystemMenu:
        break;
    }
}

void TSysBtn::Click() {
    const TKeepAlive alive(*this);
    ExecuteCommand();
    if (!IsDestroying())
        TQuickBtn::Click();
}

void TSysBtn::DblClick() {
    TQuickBtn::DblClick();
    if (auto* form = dynamic_cast<TCustomForm*>(Owner()); form && FSysCommand == scSystemMenu)
        form->Close();
}

void TSysBtn::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    // A button raises its clicks itself, and so nobody else would raise this one.
    if (button == mbLeft && shift.Has(ssDouble) && !ControlStyle.Has(csClickEvents))
        DblClick();
    if (!IsDestroying())
        TQuickBtn::MouseDown(button, shift, x, y);
}

void TSysBtn::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == mbRight && FSysCommand == scCaptionize)
        ToggleCaptionized(Owner(), false);
    TQuickBtn::MouseUp(button, shift, x, y);
    // These commands may have moved the button from under the pointer.
    if ((FSysCommand == scMaximize || FSysCommand == scCaptionize) && !IsDestroying()) {
        SetHover(RectContainsPoint(GetClientRect(), ScreenToClient(MouseCursorPos())));
        SnapFX();
        Invalidate();
    }
}

} // namespace rb
