#pragma once

#include "runtime/Geometry.h"
#include "runtime/Object.h"
#include "runtime/Win32.h"

#include <cstdint>
#include <string>

namespace rb {

class TBaseAudioPlugin;
class TWinControl;

struct TEditorSizeLimits {
    TRect Limits; ///< The least size in Left and Top, the greatest in Right and Bottom.
    std::int32_t Flags = 0;
};

/// The owner's handle on a hosted plugin's editor. This class only remembers what it is told; each back end derives
/// from it to put the real editor on screen. GUI thread only.
class TBaseAudioPluginEditor : public TObject {
public:
    explicit TBaseAudioPluginEditor(TBaseAudioPlugin& plugin) : Plugin(plugin) {}

    TBaseAudioPlugin& Plugin;
    std::wstring ViewName;
    bool HasView = false; ///< The plugin offers an editor window.
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool IsOpen = false; ///< Set by the back end, once there is something to see.
    HWND ParentWindow = nullptr;
    bool IdleOnlyWhenForced = true; ///< See TBaseAudioPlugin::EditorsIdle.
    bool Visible = true;
    bool Resizable = false; ///< By the user.

    /// Closes an open editor first. `parentControl` may be null. With `detached`, a back end that can do so gives the
    /// editor a window of its own.
    virtual void Open(TWinControl* parentControl, HWND parentWindow, int x, int y, bool detached);
    virtual void Close();
    virtual void SetVisible(bool visible);
    virtual void SetPosition(int x, int y);
    /// A back end may change `width` and `height` to what the plugin accepts.
    virtual void SetBounds(int x, int y, int& width, int& height);
    virtual void Op5() {}
    /// Reads Width and Height from the plugin.
    virtual void UpdateSize() {}
    virtual HWND GetWindowHandle() { return nullptr; }
    virtual TEditorSizeLimits GetSizeLimits();
    virtual void Idle() {}
    virtual void Op10() {}
};

/// The character that a virtual key gives with the present keyboard state; 0 unless that is exactly one.
wchar_t KeyToChar(int virtualKey);

} // namespace rb
