#include "graphics/DisplaySetup.h"

#include "foundation/NewerApis.h"
#include "graphics/bitmap/TempDIBs.h"
#include "runtime/Registry.h"
#include "windowing/Screen.h"

#include <algorithm>

namespace rb {

int RawMonitorPPI = 0;
int CursorsPPI = 0;
constinit TMethod<void()> OnNeedFonts;

namespace {

constexpr wchar_t LookSettingsKey[] = L"Software\\Korvell\\Shared\\General";
/// Windows may be scaled until the desktop is this many units high.
constexpr int LeastDesktopHeight = 512;

constinit TToolkitEvents Toolkit;
constinit TLookSettings LookSettings;
bool IsSetUp = false;

int SetOr(int ppi, int otherwise) {
    return ppi >= BasePPI ? ppi : otherwise;
}

int ReadRawMonitorPPI() {
    constexpr int RawDpi = 2;
    constexpr UINT HighestRawPPI = 400;
    if (!NewerApis.GetDpiForMonitor)
        return 0;
    const std::vector<TMonitor> monitors = Screen().Monitors();
    UINT x = 0, y = 0;
    if (monitors.empty() || NewerApis.GetDpiForMonitor(monitors.front().Handle, RawDpi, &x, &y) != S_OK)
        return 0;
    return static_cast<int>(std::clamp<UINT>((x + y) / 2, BasePPI, HighestRawPPI));
}

} // namespace

void SubscribeToolkit(const TToolkitEvents& events) {
    Toolkit = events;
    if (!IsSetUp)
        return;
    Toolkit.OnLookSettings(LookSettings);
    Toolkit.OnScreenPPIsChanged();
    Toolkit.OnBuildCursors();
}

TScreenPPIs ResolveScreenPPIs(TScreenPPIs wanted, const TDisplayFacts& display) {
    const int limit = display.DesktopHeight * BasePPI / LeastDesktopHeight;
    const int main = std::min(SetOr(wanted.Main, SetOr(display.ScreenPPI, BasePPI)), limit);
    const int rounded = std::min(SetOr(wanted.Rounded, main), MaxInt - BasePPI);
    return {
        .Main = main,
        .Popups = std::min(SetOr(wanted.Popups, main), limit),
        .Toolbars = std::min(SetOr(wanted.Toolbars, main), limit),
        .Rounded = (rounded + BasePPI / 2) / BasePPI * BasePPI,
        .True = SetOr(wanted.True, display.MonitorPPI != 0 ? display.MonitorPPI : main),
    };
}

void SetScreenPPIs(const TScreenPPIs& wanted) {
    const TScreenPPIs ppis =
        ResolveScreenPPIs(wanted, {Screen().PixelsPerInch(), Screen().DesktopRect().Height(), RawMonitorPPI});
    MainMetrics.SetPPI(ppis.Main, ppis.True);
    PopupsMetrics.SetPPI(ppis.Popups, ppis.True);
    ToolbarsMetrics.SetPPI(ppis.Toolbars, ppis.True);
    RoundedMetrics.SetPPI(ppis.Rounded, ppis.True);
    Toolkit.OnScreenPPIsChanged();
    ClearTempDIBs();
}

void ReadSharedLookSettings() {
    const auto key = TRegistryKey::Open(HKEY_CURRENT_USER, LookSettingsKey);
    LookSettings = {
        .InputDeviceType = key.ReadInteger(L"Input device type"),
        .AnimationLevel = key.ReadInteger(L"Fancy animations"),
        .AnimationSmoothing = key.ReadInteger(L"Smoothing factor"),
    };
    if (const auto transparency = key.ReadInteger(L"Menu transparency"))
        LookSettings.MenuTransparency = *transparency != 0;
    Toolkit.OnLookSettings(LookSettings);

    const auto ppi = [&](const wchar_t* name) { return key.ReadInteger(name).value_or(0); };
    CursorsPPI = ppi(L"Cursors PPI");
    PPIFlags = key.ReadInteger(L"PPI flags").value_or(PPIFlagScaleLines);
    SetScreenPPIs({ppi(L"Main PPI"), ppi(L"Popups PPI"), ppi(L"Toolbars PPI"), ppi(L"Rounded PPI"), ppi(L"True PPI")});
}

void InitDispMetrics() {
    if (std::exchange(IsSetUp, true))
        return;
    RawMonitorPPI = ReadRawMonitorPPI();
    if (!NewerApis.IsProcessDPIAware || NewerApis.IsProcessDPIAware()) {
        const int ppi = Screen().PixelsPerInch();
        SetScreenPPIs({ppi, ppi, ppi, ppi, ppi});
    }
    ReadSharedLookSettings();
    OnNeedFonts();
    Toolkit.OnBuildCursors();
}

void FreeDispMetrics() {
    for (TDispMetrics* metrics : {&MainMetrics, &PopupsMetrics, &ToolbarsMetrics, &RoundedMetrics})
        metrics->SetPPI(BasePPI);
    PPIFlags = PPIFlagScaleLines;
    RawMonitorPPI = CursorsPPI = 0;
    LookSettings = {};
    IsSetUp = false;
}

} // namespace rb
