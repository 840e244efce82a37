#include "windowing/Screen.h"

#include "runtime/WinGeometry.h"
#include "windowing/Form.h"

namespace rb {
namespace {

std::optional<TScreen> TheScreen;

/// The system cursor that stands for a standard id.
LPCWSTR SystemCursorName(TCursor id) {
    static const std::pair<TCursor, LPCWSTR> Names[] = {
        {crCross, IDC_CROSS},       {crIBeam, IDC_IBEAM},     {crSize, IDC_SIZEALL},
        {crSizeNESW, IDC_SIZENESW}, {crSizeNS, IDC_SIZENS},   {crSizeNWSE, IDC_SIZENWSE},
        {crSizeWE, IDC_SIZEWE},     {crUpArrow, IDC_UPARROW}, {crHourGlass, IDC_WAIT},
        {crNoDrop, IDC_NO},         {crHSplit, IDC_SIZEWE},   {crVSplit, IDC_SIZENS},
        {crSQLWait, IDC_WAIT},      {crNo, IDC_NO},           {crAppStart, IDC_APPSTARTING},
        {crHelp, IDC_HELP},         {crHandPoint, IDC_HAND},  {crSizeAll, IDC_SIZEALL},
    };
    for (const auto& [standardID, name] : Names)
        if (standardID == id)
            return name;
    return IDC_ARROW;
}

TMonitor Describe(HMONITOR monitor) {
    MONITORINFO info{sizeof(info)};
    Screen().MonitorApis.GetMonitorInfoW(monitor, &info);
    return {monitor, FromWin(info.rcMonitor), FromWin(info.rcWork)};
}

} // namespace

TScreen& Screen() {
    return *TheScreen;
}

void InitScreen() {
    TheScreen.emplace();
}

void DoneScreen() {
    TheScreen.reset();
}

HCURSOR TScreen::Cursors(TCursor id) const {
    if (id == crNone)
        return nullptr;
    if (const auto own = FCursors.find(id); own != FCursors.end())
        return own->second.get();
    return id > crDefault || id < crSizeAll ? Cursors(crDefault) : LoadCursorW(nullptr, SystemCursorName(id));
}

void TScreen::SetCursors(TCursor id, TCursorHandle cursor) {
    const auto replaced = FCursors.extract(id);
    if (cursor)
        FCursors.emplace(id, std::move(cursor));
    // Windows will not destroy the cursor that it is showing.
    if (replaced && GetCursor() == replaced.mapped().get())
        ::SetCursor(Cursors(id));
}

void TScreen::SetCursor(TCursor cursor) {
    if (std::exchange(FCursor, cursor) == cursor)
        return;
    const TControl* under = cursor == crDefault ? FindDragTarget(MouseCursorPos(), false) : nullptr;
    ::SetCursor(Cursors(under ? under->Cursor() : cursor));
}

int TScreen::PixelsPerInch() const {
    return GetDeviceCaps(TWindowDC(), LOGPIXELSY);
}

int TScreen::Width() const {
    return GetSystemMetrics(SM_CXSCREEN);
}

int TScreen::Height() const {
    return GetSystemMetrics(SM_CYSCREEN);
}

TRect TScreen::WorkAreaRect() const {
    return Describe(MonitorApis.MonitorFromPoint({}, MONITOR_DEFAULTTOPRIMARY)).WorkareaRect;
}

TRect TScreen::DesktopRect() const {
    return TRect::FromBounds(GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                             GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN));
}

std::vector<TMonitor> TScreen::Monitors() const {
    std::vector<TMonitor> monitors;
    const auto collect = [](HMONITOR monitor, HDC, RECT*, LPARAM list) -> BOOL {
        reinterpret_cast<std::vector<TMonitor>*>(list)->push_back(Describe(monitor));
        return TRUE;
    };
    MonitorApis.EnumDisplayMonitors(nullptr, nullptr, collect, reinterpret_cast<LPARAM>(&monitors));
    return monitors;
}

std::optional<TMonitor> TScreen::MonitorFromPoint(TPoint point) const {
    const HMONITOR monitor = MonitorApis.MonitorFromPoint(ToWin(point), MONITOR_DEFAULTTONULL);
    return monitor ? std::optional(Describe(monitor)) : std::nullopt;
}

TMonitor TScreen::NearestMonitor(const TRect& rect) const {
    return Describe(MonitorApis.MonitorFromRect(AsWin(rect), MONITOR_DEFAULTTONEAREST));
}

TMonitor TScreen::NearestMonitor(TPoint point) const {
    return Describe(MonitorApis.MonitorFromPoint(ToWin(point), MONITOR_DEFAULTTONEAREST));
}

TWinControl* TScreen::ActiveControl() const {
    return FindControl(GetFocus());
}

TCustomForm* TScreen::ActiveCustomForm() const {
    return dynamic_cast<TCustomForm*>(FindControl(GetActiveWindow()));
}

} // namespace rb
