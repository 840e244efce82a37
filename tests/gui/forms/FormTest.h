/*
 * Gives form tests a fixture that creates forms at known bounds, shows them with a border of 6 and
 * drags them with mouse input. Create makes a hidden form, Open builds on it, and AddTo fills it
 * with controls. The fixture holds the animation clock still, sets the animation level to 2 and
 * keeps the forms until the test is over.
 */
#pragma once

#include "gui/core/LookSettings.h"
#include "gui/forms/NewCaption.h"
#include "gui/forms/VectorForm.h"
#include "support/ManualAnimTimer.h"
#include "support/Pictures.h"
#include "support/Printers.h"
#include "support/RealInput.h"
#include "support/UiScripts.h"

namespace rb {

/// Forms that the application owns until the test ends, with animations that wait for Frames.Step.
class TFormTest : public testing::Test {
protected:
    static constexpr TColor FormColor = 0x604830;
    /// Of the window.
    static constexpr TRect Home{200, 200, 500, 400};

    // Input is reset on both sides because some tests end with a key or mouse button still held
    // down.
    TFormTest() { ResetInput(); }
    ~TFormTest() override { ResetInput(); }

    /// Hidden.
    template <typename Form>
    Form& Create(const TRect& bounds = Home, TWinControl* parent = nullptr) {
        Form& form = *CreateComponent<Form>(&Application());
        FForms.emplace_back(&form);
        form.Position = poDesigned;
        form.SetColor(FormColor);
        // The parent comes before the bounds, which are relative to it.
        form.SetParent(parent);
        form.SetBoundsRect(bounds);
        return form;
    }

    /// Shown, and freely sizeable by a border of 6.
    template <typename Form = TVectorForm>
    Form& Open(const TRect& bounds = Home, TWinControl* parent = nullptr) {
        Form& form = Create<Form>(bounds, parent);
        if constexpr (std::is_base_of_v<TVectorForm, Form>)
            form.ApplyFrameKind(TFrameKind::Sizeable);
        else
            form.SetWindowBorder({6, 6, 6, 6});
        // Setting a border grows the form round its client area, so the bounds are set again to
        // make them the outer size.
        form.SetBoundsRect(bounds);
        form.Show();
        PumpMessages();
        return form;
    }

    template <typename Control>
    static Control& AddTo(TWinControl& parent, const TRect& bounds) {
        Control& control = *CreateComponent<Control>(&parent);
        control.SetBoundsRect(bounds);
        control.SetParent(&parent);
        return control;
    }

    /// The first move only passes the drag threshold.
    static void DragBy(TPoint from, TPoint distance) {
        MoveMouse(from);
        PressButton();
        // The form does not follow this move. The next one counts from the press, so the form
        // travels the whole distance and not 5 less.
        MoveMouse(from + TPoint{5, 5});
        MoveMouse(from + distance);
        ReleaseButton();
    }

    TFailOnUiException NoExceptions;
    TManualAnimTimer Frames;
    TScopedValue<int> Level{AnimationLevel, 2};

private:
    // Declared last and so destroyed first: the forms go while Frames and Level are still in
    // place. A test may free a form earlier itself.
    std::vector<TComponentPtr<TCustomForm>> FForms;
};

} // namespace rb
