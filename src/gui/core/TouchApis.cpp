#include "gui/core/TouchApis.h"

#include "runtime/System.h"

#include <versionhelpers.h>

namespace rb {
namespace {

template <typename Function>
void BindFromUser32(Function& function, const char* name) {
    function = FindExport<Function>(GetModuleHandleW(L"user32"), name);
}

} // namespace

TTouchApis TouchApis;

void BindTouchApis() {
    BindFromUser32(TouchApis.GetTouchInputInfo, "GetTouchInputInfo");
    BindFromUser32(TouchApis.CloseTouchInputHandle, "CloseTouchInputHandle");
    if (!IsWindows8OrGreater())
        return;
    BindFromUser32(TouchApis.RegisterTouchHitTestingWindow, "RegisterTouchHitTestingWindow");
    BindFromUser32(TouchApis.EvaluateProximityToRect, "EvaluateProximityToRect");
    BindFromUser32(TouchApis.PackTouchHitTestingProximityEvaluation, "PackTouchHitTestingProximityEvaluation");
}

void UnbindTouchApis() {
    TouchApis = {};
}

} // namespace rb
