#pragma once

#include "gui/forms/ChildVectorForm.h"

namespace rb {

/// A frameless form that the compositor shows translucent: it fills itself with its colour, raises OnPaint, and
/// multiplies the result by its opacity. The base of the popup menu window.
class TBaseGlassForm : public TChildVectorForm {
public:
    using TChildVectorForm::TChildVectorForm;

    std::uint8_t Opacity() const { return FOpacity; }
    void SetOpacity(std::uint8_t opacity);
    /// Opacity / 255.
    float OpacityFactor() const { return FOpacityFactor; }

    void Paint() override;

protected:
    bool WantsGlass() const override { return true; }

private:
    std::uint8_t FOpacity = 255;
    float FOpacityFactor = 1;
};

} // namespace rb
