/*
 * Stores a pointer to a metrics table in the canvas of each toolkit control in a tree, and scales
 * the tree's layout to match. Tables are compared by address, not by value.
 */
#include "gui/core/ControlMetrics.h"

#include "gui/core/PaintList.h"
#include "gui/core/QuickCanvas.h"
#include "runtime/Scope.h"
#include "windowing/WinControl.h"

namespace rb {

const TDispMetrics& GetControlMetrics(const TControl& control) {
    const TQuickControlCanvasEx* canvas = QuickCanvasOf(control);
    return canvas ? *canvas->Metrics : DefaultMetrics;
}

void SetMetricsTree(TControl& control, const TDispMetrics& metrics) {
    if (TQuickControlCanvasEx* canvas = QuickCanvasOf(control))
        canvas->Metrics = &metrics;
    // Children are visited even when the parent has no toolkit canvas, since a toolkit control may
    // sit inside a foreign one.
    if (const TWinControl* parent = control.AsWinControl())
        for (TControl* child : parent->Controls())
            SetMetricsTree(*child, metrics);
}

void ApplyMetrics(TWinControl& control, const TDispMetrics& metrics) {
    if (&GetControlMetrics(control) == &metrics)
        return;
    SetMetricsTree(control, metrics);
    if (metrics.PPI == BasePPI)
        return;
    LockPaintList(control);
    const TFinally unlock([&] { UnlockPaintList(control); });
    // The factor is counted from 96, so at 144 PPI a width of 100 becomes 150.
    control.ScaleBy(metrics.PPI, BasePPI);
}

void ApplyMainMetrics(TWinControl& control) {
    ApplyMetrics(control, MainMetrics);
}

void ApplyPopupsMetrics(TWinControl& control) {
    ApplyMetrics(control, PopupsMetrics);
}

void ApplyRoundedMetrics(TWinControl& control) {
    ApplyMetrics(control, RoundedMetrics);
}

} // namespace rb
