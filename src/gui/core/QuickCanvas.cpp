#include "gui/core/QuickCanvas.h"

#include "gui/core/PaintList.h"

namespace rb {

TQuickControlCanvasEx::TQuickControlCanvasEx() = default;
TQuickControlCanvasEx::~TQuickControlCanvasEx() = default;

void TQuickControlCanvasEx::BindControl(TControl& control) {
    SetControl(&control);
    if (const auto* quick = dynamic_cast<const IQuickControl*>(&control))
        Flags = quick->QuickFlags();
}

TQuickPaintList& TQuickControlCanvasEx::PaintList() {
    if (!FPaintList)
        FPaintList = std::make_unique<TQuickPaintList>();
    return *FPaintList;
}

TQuickControlCanvasEx& CreateQuickCanvas(TControl& control) {
    auto owned = std::make_unique<TQuickControlCanvasEx>();
    TQuickControlCanvasEx& canvas = *owned;
    control.SetCanvas(std::move(owned));
    canvas.BindControl(control);
    return canvas;
}

TQuickControlCanvasEx* QuickCanvasOf(const TControl& control) {
    return dynamic_cast<TQuickControlCanvasEx*>(control.Canvas());
}

void DropCanvasTools(TCanvas& canvas) {
    canvas.FreeUnusedResources();
}

TQuickFlags QuickFlagsOf(const TControl& control) {
    const TQuickControlCanvasEx* canvas = QuickCanvasOf(control);
    return canvas ? canvas->Flags : TQuickFlags{};
}

void SetQuickFlagsOf(TControl& control, TQuickFlags flags) {
    if (auto* quick = dynamic_cast<IQuickControl*>(&control))
        quick->SetQuickFlags(flags);
}

} // namespace rb
