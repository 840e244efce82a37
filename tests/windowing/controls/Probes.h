#pragma once

#include "support/ForeignWindow.h"
#include "support/MessagePump.h"
#include "support/Printers.h"
#include "support/RealInput.h"
#include "support/UiScripts.h"
#include "windowing/Form.h"
#include "windowing/Menu.h"

namespace rb {

/// What the probes have seen since it was last taken, as one line.
class TJournal {
public:
    void Add(const std::string& entry) { FText += (FText.empty() ? "" : "; ") + entry; }
    std::string Take() { return std::exchange(FText, {}); }

private:
    std::string FText;
};

inline TJournal Journal;

/// A control that writes the input it gets into the journal, under its caption.
template <typename Base>
class TProbe : public Base {
public:
    using Base::Base;

    void Note(const std::string& what) { Journal.Add(ToUtf8(this->Caption()) + " " + what); }

    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override {
        Note(Describe(shift.Has(ssDouble) ? "double" : "down", button, x, y));
        Base::MouseDown(button, shift, x, y);
    }
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override {
        Note(Describe("up", button, x, y));
        Base::MouseUp(button, shift, x, y);
    }
    void Click() override {
        Note("click");
        Base::Click();
    }

    /// Sees each message first, and answers true to keep it from the base class.
    std::function<bool(TMessage&)> Intercept;

protected:
    void HandleMessage(TMessage& message) override {
        if (!Intercept || !Intercept(message))
            Base::HandleMessage(message);
    }

private:
    static std::string Describe(const char* action, TMouseButton button, int x, int y) {
        constexpr const char* Names[] = {"L", "R", "M", "X1", "X2"};
        return std::string(action) + " " + Names[button] + " " + std::to_string(x) + "," + std::to_string(y);
    }
};

using TBox = TProbe<TGraphicControl>;
using TPane = TProbe<TCustomControl>;

template <typename Control>
Control* Add(TWinControl& parent, const wchar_t* caption, TRect bounds) {
    auto* control = CreateComponent<Control>(&parent);
    control->SetCaption(caption);
    control->SetBoundsRect(bounds);
    control->SetParent(&parent);
    return control;
}

inline TMenuItem* AddItem(TMenuItem& parent, const wchar_t* caption) {
    auto* item = CreateComponent<TMenuItem>(nullptr);
    item->Caption = caption;
    item->OnClick = {[](void*, TObject* sender) { Journal.Add(ToUtf8(static_cast<TMenuItem*>(sender)->Caption)); }, {}};
    parent.Add(item);
    return item;
}

/// A handler that writes a fixed text into the journal.
inline TNotifyEvent Noting(const char* text) {
    return {[](void* data, TObject*) { Journal.Add(static_cast<const char*>(data)); }, const_cast<char*>(text)};
}

/// Makes a lambda, which must be a named one, the handler of an event.
template <typename Signature, typename Lambda>
void Attach(TMethod<Signature>& event, Lambda& handler) {
    event = TMethod<Signature>::Of(handler);
}

inline TComponentPtr<TForm> MakeForm(TRect bounds = TRect::FromBounds(200, 150, 300, 200)) {
    auto form = MakeComponent<TForm>();
    form->SetBorderStyle(TFormBorderStyle::None);
    form->SetBoundsRect(bounds);
    return form;
}

/// A 300 x 200 panel inside a window that is not ours.
class TEmbeddedPanelTest : public testing::Test {
protected:
    TEmbeddedPanelTest() {
        Panel->SetCaption(L"panel");
        Panel->ControlStyle.Include(csAcceptsControls);
        Panel->SetBounds(20, 30, 300, 200);
        Panel->SetParentWindow(Host.Handle());
        PumpMessages();
        Journal.Take();
    }

    TPoint At(int x, int y) const { return Panel->ClientToScreen({x, y}); }

    TFailOnUiException FailOnException;
    TForeignWindow Host;
    TComponentPtr<TPane> Panel = MakeComponent<TPane>();
};

} // namespace rb
