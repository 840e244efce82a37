#pragma once

#include "windowing/WinControl.h"

namespace rb {

/// A non-windowed control that draws on its Canvas, straight onto its parent's window.
class TGraphicControl : public TControl {
public:
    explicit TGraphicControl(TComponent* owner);
    void Paint() override {}

protected:
    void HandleMessage(TMessage& message) override;
};

/// A windowed control that draws on its Canvas.
class TCustomControl : public TWinControl {
public:
    explicit TCustomControl(TComponent* owner);
    void PaintWindow(HDC dc) override;
};

} // namespace rb
