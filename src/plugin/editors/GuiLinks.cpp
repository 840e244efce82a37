/*
 * Fills the link structures through which the plugin back ends reach display metrics and message
 * boxes, and empties them again.
 */
#include "plugin/editors/GuiLinks.h"

#include "graphics/DispMetrics.h"
#include "plugin/vst2/VSTPlugin.h"
#include "windowing/Application.h"

namespace rb {

void InitGuiLinks() {
    // A pointer, so later changes to MainMetrics show through.
    DisplayMetricsLink.Shared = &MainMetrics;
    DisplayMetricsLink.ScaleOf = [](const TDispMetrics& metrics) {
        return TDisplayScale{metrics.PPI, metrics.TruePPI, metrics.Scale};
    };
    VstGuiLink.ShowMessageBox = [](std::wstring_view text, int flags) { return ShowHintMessageBox(text, flags); };
}

void DoneGuiLinks() {
    DisplayMetricsLink = {};
    VstGuiLink = {};
}

} // namespace rb
