#pragma once

#include "runtime/Geometry.h"
#include "runtime/Handles.h"
#include "windowing/Cursors.h"

#include <map>
#include <optional>
#include <vector>

namespace rb {

class TCustomForm;
class TWinControl;

struct TMonitor {
    HMONITOR Handle = nullptr;
    TRect BoundsRect;
    TRect WorkareaRect;
};

/// Windows' monitor functions. A test may stand in for a desk with several monitors.
struct TMonitorApis {
    decltype(&::EnumDisplayMonitors) EnumDisplayMonitors = &::EnumDisplayMonitors;
    decltype(&::GetMonitorInfoW) GetMonitorInfoW = &::GetMonitorInfoW;
    decltype(&::MonitorFromPoint) MonitorFromPoint = &::MonitorFromPoint;
    decltype(&::MonitorFromRect) MonitorFromRect = &::MonitorFromRect;
};

/// The display: its monitors, the table of mouse cursors, and which of this module's windows has the focus.
class TScreen {
public:
    /// The cursor with that id; the default cursor for an id that has none.
    HCURSOR Cursors(TCursor id) const;
    /// Replaces the cursor with that id. Null brings the standard one back.
    void SetCursors(TCursor id, TCursorHandle cursor);
    /// Unless it is crDefault, this cursor shows over every control.
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor cursor);

    int PixelsPerInch() const;
    /// Of the primary monitor.
    int Width() const;
    int Height() const;
    TRect WorkAreaRect() const;
    /// The rectangle round all monitors.
    TRect DesktopRect() const;
    std::vector<TMonitor> Monitors() const;
    /// Nothing when the point is on no monitor.
    std::optional<TMonitor> MonitorFromPoint(TPoint point) const;
    TMonitor NearestMonitor(const TRect& rect) const;
    TMonitor NearestMonitor(TPoint point) const;

    /// The control that has the keyboard focus.
    TWinControl* ActiveControl() const;
    /// The form whose window is the active one.
    TCustomForm* ActiveCustomForm() const;

    TMonitorApis MonitorApis;

private:
    std::map<TCursor, TCursorHandle> FCursors;
    TCursor FCursor = crDefault;
};

/// Exists from start-up to shut-down.
TScreen& Screen();

void InitScreen();
void DoneScreen();

} // namespace rb
