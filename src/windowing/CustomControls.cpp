#include "windowing/CustomControls.h"

#include "runtime/Scope.h"
#include "windowing/ControlCanvas.h"

namespace rb {
namespace {

void GiveCanvas(TControl& control) {
    auto canvas = std::make_unique<TControlCanvas>();
    canvas->SetControl(&control);
    control.SetCanvas(std::move(canvas));
}

void PaintOn(TControl& control, HDC dc) {
    control.Canvas()->SetHandle(dc);
    const TFinally release([&] { control.Canvas()->SetHandle(nullptr); });
    control.Paint();
}

} // namespace

TGraphicControl::TGraphicControl(TComponent* owner) : TControl(owner) {
    GiveCanvas(*this);
}

void TGraphicControl::HandleMessage(TMessage& message) {
    if (message.Msg == WM_PAINT && message.WParam)
        PaintOn(*this, reinterpret_cast<HDC>(message.WParam));
    else
        TControl::HandleMessage(message);
}

TCustomControl::TCustomControl(TComponent* owner) : TWinControl(owner) {
    GiveCanvas(*this);
}

void TCustomControl::PaintWindow(HDC dc) {
    PaintOn(*this, dc);
}

} // namespace rb
