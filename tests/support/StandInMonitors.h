/*
 * Replaces the monitor functions that Screen() calls with ones that answer from a static list. The
 * members put the list and an empty function table in place, then the constructor body fills the
 * table. A monitor's handle is the address of its list entry, so the list must not change while
 * handles are in use.
 */
#pragma once

#include "runtime/Scope.h"
#include "runtime/WinGeometry.h"
#include "windowing/Screen.h"

#include <algorithm>

namespace rb {

/// While it lives, Screen() answers with these monitors, the primary one first. Their handles are left out.
class TStandInMonitors {
public:
    explicit TStandInMonitors(std::vector<TMonitor> monitors) : FListed(Listed(), std::move(monitors)) {
        TMonitorApis& apis = Screen().MonitorApis;
        apis.EnumDisplayMonitors = [](HDC dc, const RECT*, MONITORENUMPROC visit, LPARAM data) -> BOOL {
            for (TMonitor& monitor : Listed())
                visit(HandleOf(monitor), dc, AsWin(monitor.BoundsRect), data);
            return TRUE;
        };
        apis.GetMonitorInfoW = [](HMONITOR handle, MONITORINFO* info) -> BOOL {
            info->rcMonitor = ToWin(reinterpret_cast<TMonitor*>(handle)->BoundsRect);
            info->rcWork = ToWin(reinterpret_cast<TMonitor*>(handle)->WorkareaRect);
            return TRUE;
        };
        apis.MonitorFromPoint = Find;
        // A rectangle belongs to the monitor at or nearest its centre.
        apis.MonitorFromRect = [](const RECT* rect, DWORD flags) {
            return Find({(rect->left + rect->right) / 2, (rect->top + rect->bottom) / 2}, flags);
        };
    }

private:
    // Static, because the replacement functions capture nothing and have no instance to ask.
    static std::vector<TMonitor>& Listed() {
        static std::vector<TMonitor> monitors;
        return monitors;
    }

    static HMONITOR HandleOf(TMonitor& monitor) { return reinterpret_cast<HMONITOR>(&monitor); }

    // Distance is horizontal plus vertical, and 0 means inside. Right and Bottom are exclusive:
    // for an area from 0 to 1920, x = 2000 is clamped to 1919 and lies 81 away.
    static HMONITOR WINAPI Find(POINT point, DWORD flags) {
        const auto distance = [point](const TMonitor& monitor) {
            const TRect& area = monitor.BoundsRect;
            return std::abs(point.x - std::clamp<LONG>(point.x, area.Left, area.Right - 1)) +
                   std::abs(point.y - std::clamp<LONG>(point.y, area.Top, area.Bottom - 1));
        };
        // Needs at least one monitor; on a tie the earlier one wins.
        TMonitor& nearest = *std::ranges::min_element(Listed(), {}, distance);
        if (distance(nearest) == 0 || flags == MONITOR_DEFAULTTONEAREST)
            return HandleOf(nearest);
        return flags == MONITOR_DEFAULTTOPRIMARY ? HandleOf(Listed().front()) : nullptr;
    }

    TScopedValue<std::vector<TMonitor>> FListed;
    TScopedValue<TMonitorApis> FRealApis{Screen().MonitorApis, TMonitorApis{}};
};

} // namespace rb
