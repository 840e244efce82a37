#pragma once

#include "gui/controls/WPControlForm.h"
#include "support/ForeignWindow.h"
#include "support/ManualAnimTimer.h"
#include "support/Pictures.h"
#include "support/Printers.h"
#include "support/UiScripts.h"

namespace rb {

/// The fixture of control tests: a grey panel that shows inside a host's window, with animations that wait for
/// Frames.Step. For DESKTOP programs with the gui layer.
class TShownPanelTest : public testing::Test {
protected:
    static constexpr TColor PanelColor = 0x404040;

    explicit TShownPanelTest(TSize size = {400, 300}) {
        Panel->SetColor(PanelColor);
        Panel->SetBounds(0, 0, size.Width, size.Height);
        Panel->ReparentTo(Host.Handle());
        PumpMessages();
    }

    /// A new control on the panel, or on another parent.
    template <typename Control>
    Control& Add(const TRect& bounds, TWinControl* parent = nullptr) {
        Control& control = *CreateComponent<Control>(Panel.get());
        control.SetBoundsRect(bounds);
        control.SetParent(parent ? parent : Panel.get());
        return control;
    }

    /// Where the panel, having been repainted only in part, differs from a full repaint. Expect `TRect{}`.
    TRect StaleArea() { return rb::StaleArea(*Panel); }

    TFailOnUiException NoExceptions;
    TManualAnimTimer Frames;
    TForeignWindow Host;
    TComponentPtr<TWPControlForm> Panel = MakeComponent<TWPControlForm>();
};

} // namespace rb
