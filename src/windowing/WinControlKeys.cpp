/*
 * Carries key messages from the window procedure to shortcuts, dialog keys and events, and finds
 * out where the focus may go. WindowMessage first performs a key message as its CN_ notification,
 * which tries menus and dialog handling, and performs the message itself if that was not answered.
 * This second step reaches the previewing forms and the control's own events through OfferKey.
 * FKeyStage connects the two steps, so a key already offered during the notification is not
 * offered again, and a WParam of 0 marks a key as consumed on the event path.
 */
#include "runtime/Scope.h"
#include "windowing/ControlRoutines.h"
#include "windowing/Form.h"
#include "windowing/Menu.h"

#include <algorithm>

namespace rb {
namespace {

/// The answer to WM_GETDLGCODE with which a control keeps this key from moving the focus; 0 for an ordinary key.
LRESULT DialogCodeFor(WPARAM key) {
    // Each key maps to the one flag that keeps it: a control answering DLGC_WANTARROWS keeps
    // VK_LEFT, while VK_TAB still moves the focus.
    switch (key) {
    case VK_TAB:
        return DLGC_WANTTAB;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        return DLGC_WANTARROWS;
    case VK_RETURN:
    case VK_EXECUTE:
    case VK_ESCAPE:
    case VK_CANCEL:
        return DLGC_WANTALLKEYS;
    default:
        return 0;
    }
}

/// The host's loop has translated the key before dispatching it, so its character is already waiting.
void DropTranslatedCharacter(HWND window, UINT keyMessage) {
    // Key releases have no character waiting. A null window must not get through either, since
    // PeekMessageW would then take characters meant for any window of the thread.
    if (!window || (keyMessage != WM_KEYDOWN && keyMessage != WM_SYSKEYDOWN))
        return;
    const UINT charMessage = keyMessage == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
    MSG dropped;
    // PeekMessageW returns WM_QUIT whatever the filter says. Having removed it, this code must
    // post it again, or the host's loop would not end.
    if (PeekMessageW(&dropped, window, charMessage, charMessage, PM_REMOVE) && dropped.message == WM_QUIT)
        PostQuitMessage(static_cast<int>(dropped.wParam));
}

void DeliverKey(TWinControl& control, TMessage& message, void (TWinControl::*handler)(WORD&, TShiftState)) {
    WORD key = LOWORD(message.WParam);
    (control.*handler)(key, KeyDataToShiftState(message.LParam));
    // Writes the handler's answer back: 0 consumes the key, and another value is what the next
    // receiver sees.
    message.WParam = key;
}

} // namespace

// Key messages go through two steps, everything else straight to Perform. A notification answered
// with non-zero ends the matter: the message itself is not performed, and a character already
// translated from it is removed.
void TWinControl::WindowMessage(TMessage& message) {
    if (message.Msg < WM_KEYDOWN || message.Msg > WM_SYSDEADCHAR)
        return Perform(message);

    const TScopedValue stage(FKeyStage, TKeyStage::Notifying);
    if (Perform(CN_BASE + message.Msg, message.WParam, message.LParam) != 0)
        return DropTranslatedCharacter(FHandle, message.Msg);
    // Nobody offered the key during the notification, so the coming message must do it. If the
    // stage has become Offered, it stays so and OfferKey turns the second offer away.
    if (FKeyStage == TKeyStage::Notifying)
        FKeyStage = TKeyStage::None;
    if (!IsDestroying())
        Perform(message);
}

bool TWinControl::HandleKeyMessage(TMessage& message) {
    switch (message.Msg) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        return DoKeyDown(message);
    case WM_KEYUP:
    case WM_SYSKEYUP:
        return DoKeyUp(message);
    case WM_CHAR:
        return DoKeyPress(message);
    case CN_KEYDOWN:
    case CN_SYSKEYDOWN:
        // The result tells WindowMessage whether the key was taken. Shortcuts come first, so a
        // menu can claim a key such as Escape before the dialog handling sees it.
        message.Result = OfferShortCut(message) || OfferDialogKey(message);
        return true;
    case CN_CHAR:
    case CN_SYSCHAR:
        message.Result = OfferDialogChar(message);
        return true;
    case CM_DIALOGKEY:
    case CM_DIALOGCHAR:
        // Windowed children broadcast in their turn, so the message sent to the top control
        // travels down the tree until one answers non-zero.
        Broadcast(message);
        return true;
    case CM_ENTER:
        DoEnter();
        return true;
    case CM_EXIT:
        DoExit();
        return true;
    default:
        return false;
    }
}

// Walks from this control to the top and stops at the first match, so the popup menu of an inner
// control wins over the main menu of its form.
bool TWinControl::OfferShortCut(const TMessage& message) {
    for (TWinControl* control = this; control; control = control->Parent()) {
        const TKeepAlive alive(*control);
        if (TPopupMenu* menu = control->GetPopupMenu(); menu && menu->HasShortCut(message)) {
            // PopupComponent is set before IsShortCut, so that code run by the menu item already
            // finds the control it was invoked for.
            menu->PopupComponent = control;
            if (menu->IsShortCut(message))
                return true;
        }
        const auto* form = dynamic_cast<TCustomForm*>(control);
        if (form && form->Menu() && form->Menu()->IsShortCut(message))
            return true;
    }
    return false;
}

bool TWinControl::OfferDialogKey(const TMessage& message) {
    // The control is asked with WM_GETDLGCODE before the key goes to the top of the tree, and
    // keeps it by returning the matching flag. System keys are not offered as dialog keys.
    const LRESULT code = DialogCodeFor(message.WParam);
    return message.Msg == CN_KEYDOWN && code != 0 && (Perform(WM_GETDLGCODE) & code) == 0 &&
           TopControl(*this).Perform(CM_DIALOGKEY, message.WParam, message.LParam) != 0;
}

bool TWinControl::OfferDialogChar(const TMessage& message) {
    // Alt+Space belongs to the system menu.
    const bool kept = message.Msg == CN_SYSCHAR ? message.WParam == VK_SPACE : Perform(WM_GETDLGCODE) & DLGC_WANTCHARS;
    return !kept && TopControl(*this).Perform(CM_DIALOGCHAR, message.WParam, message.LParam) != 0;
}

template <typename Deliver>
bool TWinControl::OfferKey(TMessage& message, Deliver deliver) {
    if (FKeyStage == TKeyStage::Offered)
        return false;
    if (FKeyStage == TKeyStage::Notifying)
        FKeyStage = TKeyStage::Offered;

    const TKeepAlive alive(*this);
    // The search begins at the parent, so a form does not preview its own keys and then receive
    // them twice. Outer forms follow inner ones until a handler sets the key to 0.
    for (TCustomForm* form = FindParentForm(Parent()); form && message.WParam != 0;) {
        const TKeepAlive formAlive(*form);
        if (form->KeyPreview)
            deliver(*form);
        form = FindParentForm(form->Parent());
    }
    // csNoStdEvents silences the control's own events alone; the forms above have had their
    // preview by now.
    if (message.WParam != 0 && !ControlStyle.Has(csNoStdEvents) && !IsDestroying())
        deliver(*this);
    return message.WParam == 0;
}

bool TWinControl::DoKeyDown(TMessage& message) {
    return OfferKey(message, [&](TWinControl& control) { DeliverKey(control, message, &TWinControl::KeyDown); });
}

bool TWinControl::DoKeyUp(TMessage& message) {
    return OfferKey(message, [&](TWinControl& control) { DeliverKey(control, message, &TWinControl::KeyUp); });
}

bool TWinControl::DoKeyPress(TMessage& message) {
    return OfferKey(message, [&](TWinControl& control) {
        auto key = static_cast<wchar_t>(message.WParam);
        control.KeyPress(key);
        message.WParam = key;
    });
}

void TWinControl::KeyDown(WORD& key, TShiftState shift) {
    OnKeyDown(this, key, shift);
}

void TWinControl::KeyUp(WORD& key, TShiftState shift) {
    OnKeyUp(this, key, shift);
}

void TWinControl::KeyPress(wchar_t& key) {
    OnKeyPress(this, key);
}

void TWinControl::DoEnter() {
    OnEnter(this);
}

void TWinControl::DoExit() {
    OnExit(this);
}

bool TWinControl::CanFocus() const {
    // The top of the tree does not count: a form that is still hidden can already choose its active control.
    for (const TWinControl* control = this; control->Parent(); control = control->Parent())
        if (!control->Visible() || !control->Enabled())
            return false;
    return !IsDestroying();
}

void TWinControl::SetFocus() {
    if (TCustomForm* form = GetParentForm(Parent()))
        form->FocusControl(this);
    else
        ::SetFocus(Handle());
}

bool TWinControl::Focused() const {
    // Without the test of FHandle, a control that has no window would count as focused whenever
    // GetFocus returns null.
    return FHandle && GetFocus() == FHandle;
}

void TWinControl::FocusMoved(bool gained) {
    if (IsDestroying())
        return;
    TCustomForm* form = GetParentForm(this);
    // Without a form the control raises its own enter and exit. With one, a gain is reported to
    // the form, and a loss has no effect here.
    if (!form)
        Perform(gained ? CM_ENTER : CM_EXIT);
    else if (gained)
        form->SetFocusedControl(this);
}

void TWinControl::GiveUpFocus() {
    if (TCustomForm* form = GetParentForm(Parent()))
        form->DefocusControl(this);
}

void TWinControl::GetTabOrderList(std::vector<TWinControl*>& list) {
    for (TWinControl* child : FTabList) {
        list.push_back(child);
        child->GetTabOrderList(list);
    }
}

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool forward, bool checkTabStop, bool checkParent) {
    std::vector<TWinControl*> order;
    GetTabOrderList(order);
    if (!forward)
        std::ranges::reverse(order);
    // Rotating puts the controls after `current` first and `current` itself last. From A, B, C
    // with current B, forward gives C, A, B and backward A, C, B, so `current` is returned if no
    // other control qualifies. A control that is not in the list leaves the order as it is.
    if (const auto start = std::ranges::find(order, current); start != order.end())
        std::rotate(order.begin(), start + 1, order.end());
    const auto next = std::ranges::find_if(order, [&](const TWinControl* control) {
        return control->CanFocus() && (!checkTabStop || control->TabStop) &&
               (!checkParent || control->Parent() == this);
    });
    return next == order.end() ? nullptr : *next;
}

} // namespace rb
