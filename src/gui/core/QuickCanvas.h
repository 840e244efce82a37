#pragma once

#include "graphics/DispMetrics.h"
#include "gui/core/QuickFlags.h"
#include "windowing/ControlCanvas.h"

#include <memory>

namespace rb {

class TDIB;
class TQuickPaintList;

/// The canvas of every toolkit control: all that the paint engine keeps about the control.
class TQuickControlCanvasEx final : public TControlCanvas {
public:
    TQuickControlCanvasEx();
    ~TQuickControlCanvasEx() override;

    /// Also takes over the control's quick flags.
    void BindControl(TControl& control);

    /// Created on first use.
    TQuickPaintList& PaintList();
    TQuickPaintList* ExistingPaintList() const { return FPaintList.get(); }

    /// While the control paints: the bitmap to draw into, with its origin and clip in the control's coordinates.
    /// Null at other times, and for a control without NoFlicker that is painted straight onto a device context.
    TDIB* DIB = nullptr;
    TQuickFlags Flags;
    const TDispMetrics* Metrics = &DefaultMetrics;
    /// True while the control's overlay pass paints.
    bool Overlay = false;

private:
    std::unique_ptr<TQuickPaintList> FPaintList;
};

/// Replaces the control's canvas with a toolkit canvas.
TQuickControlCanvasEx& CreateQuickCanvas(TControl& control);
/// Null when the control has another canvas, or none.
TQuickControlCanvasEx* QuickCanvasOf(const TControl& control);

/// For controls that draw only into their bitmap: frees the canvas's pen, brush and font.
void DropCanvasTools(TCanvas& canvas);

} // namespace rb
