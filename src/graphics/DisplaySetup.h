#pragma once

#include "graphics/DispMetrics.h"
#include "runtime/Method.h"

#include <optional>

namespace rb {

/// The raw density of the primary monitor, 96 to 400; 0 when Windows does not tell.
extern int RawMonitorPPI;
/// The "Cursors PPI" setting; 0 when it is not set.
extern int CursorsPPI;

/// The shared look settings that belong to the toolkit. Where one is not stored, the toolkit keeps its own value.
struct TLookSettings {
    std::optional<int> InputDeviceType;
    std::optional<int> AnimationLevel;
    std::optional<int> AnimationSmoothing;
    std::optional<bool> MenuTransparency;
};

/// What the display set-up tells the toolkit, in the order in which it does so.
struct TToolkitEvents {
    /// Apply the settings, without rebuilding the cursors.
    TMethod<void(const TLookSettings&)> OnLookSettings;
    /// The shared metrics changed: apply the current input device type again, which refreshes the menus' look.
    TMethod<void()> OnScreenPPIsChanged;
    /// Metrics and fonts are ready: build the glyph cursors.
    TMethod<void()> OnBuildCursors;
};

/// Connects the toolkit; `{}` disconnects it. The toolkit starts after the display metrics, so when those are
/// already set up the three events fire at once.
void SubscribeToolkit(const TToolkitEvents& events);

/// Fired by InitDispMetrics before the cursors are built, which need the font presets.
extern TMethod<void()> OnNeedFonts;

/// Densities for the shared metrics. A value below 96 means "not set".
struct TScreenPPIs {
    int Main = 0;
    int Popups = 0;
    int Toolbars = 0;
    int Rounded = 0;
    int True = 0;

    bool operator==(const TScreenPPIs&) const = default;
};

/// What Windows says about the display.
struct TDisplayFacts {
    int ScreenPPI = BasePPI;
    int DesktopHeight = 0;
    int MonitorPPI = 0; ///< as RawMonitorPPI
};

/// Fills in the densities that are not set and limits those of windows to what the desktop has room for.
TScreenPPIs ResolveScreenPPIs(TScreenPPIs wanted, const TDisplayFacts& display);

/// Gives the four scaled metrics their densities, tells the toolkit and empties the pool of temporary bitmaps.
void SetScreenPPIs(const TScreenPPIs& wanted);

/// Reads the user's shared look settings from the registry and applies them.
void ReadSharedLookSettings();

/// Sets up the shared metrics from the screen and the look settings. Later calls do nothing.
void InitDispMetrics();
/// Puts the shared metrics back to how they were before InitDispMetrics.
void FreeDispMetrics();

} // namespace rb
