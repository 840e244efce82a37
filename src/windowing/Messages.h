#pragma once

#include "runtime/Geometry.h"
#include "runtime/Win32.h"

namespace rb {

/// A window message, or a control message, on its way through a control.
struct TMessage {
    UINT Msg = 0;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
    LRESULT Result = 0;

    /// The position that mouse, wheel, hit-test and context-menu messages carry.
    TPoint Pos() const { return {static_cast<short>(LOWORD(LParam)), static_cast<short>(HIWORD(LParam))}; }
    int WheelDelta() const { return static_cast<short>(HIWORD(WParam)); }

    /// What a parameter points to: `message.LParamAs<WINDOWPOS>()`.
    template <typename T>
    T* WParamAs() const {
        return reinterpret_cast<T*>(WParam);
    }
    template <typename T>
    T* LParamAs() const {
        return reinterpret_cast<T*>(LParam);
    }
};

constexpr LPARAM PointToLParam(TPoint point) {
    return MAKELPARAM(point.X, point.Y);
}

// Control messages: how controls hear of changes to themselves and their surroundings. They travel by Perform.
constexpr UINT CM_ACTIVATE = 0xB000;
constexpr UINT CM_DEACTIVATE = 0xB001;
constexpr UINT CM_DIALOGKEY = 0xB005;  ///< As WM_KEYDOWN, offered to the whole tree; answer 1 to consume it.
constexpr UINT CM_DIALOGCHAR = 0xB006; ///< As WM_CHAR, offered to the whole tree; answer 1 to consume it.
constexpr UINT CM_PARENTFONTCHANGED = 0xB008;
constexpr UINT CM_PARENTCOLORCHANGED = 0xB009; ///< With WParam 1, LParam is the colour to take.
constexpr UINT CM_HITTEST = 0xB00A;            ///< Pos in client coordinates; answer 0 to let the mouse through.
constexpr UINT CM_VISIBLECHANGED = 0xB00B;
constexpr UINT CM_ENABLEDCHANGED = 0xB00C;
constexpr UINT CM_COLORCHANGED = 0xB00D;
constexpr UINT CM_FONTCHANGED = 0xB00E;
constexpr UINT CM_CURSORCHANGED = 0xB00F;
constexpr UINT CM_TEXTCHANGED = 0xB012;
constexpr UINT CM_MOUSEENTER = 0xB013; ///< LParam is 0, or the child through which the message came up.
constexpr UINT CM_MOUSELEAVE = 0xB014; ///< Likewise.
constexpr UINT CM_SHOWINGCHANGED = 0xB019;
constexpr UINT CM_ENTER = 0xB01A;
constexpr UINT CM_EXIT = 0xB01B;
constexpr UINT CM_DESIGNHITTEST = 0xB01C;
constexpr UINT CM_RELEASE = 0xB021;
constexpr UINT CM_PARENTSHOWHINTCHANGED = 0xB023;
/// WParam is the child, a TControl*. LParam is 1 after it was inserted and 0 before it is removed.
constexpr UINT CM_CONTROLCHANGE = 0xB036;
constexpr UINT CM_MOUSEWHEEL = 0xB043; ///< As WM_MOUSEWHEEL; climbs through the parents until one answers 1.
constexpr UINT CM_PARENTTABLETOPTIONSCHANGED = 0xB058;

// Key notifications: a window gets one before each key message. Answering non-zero withholds the message.
constexpr UINT CN_BASE = 0xBC00;
constexpr UINT CN_KEYDOWN = CN_BASE + WM_KEYDOWN;
constexpr UINT CN_KEYUP = CN_BASE + WM_KEYUP;
constexpr UINT CN_CHAR = CN_BASE + WM_CHAR;
constexpr UINT CN_SYSKEYDOWN = CN_BASE + WM_SYSKEYDOWN;
constexpr UINT CN_SYSCHAR = CN_BASE + WM_SYSCHAR;
constexpr UINT CN_SYSDEADCHAR = CN_BASE + WM_SYSDEADCHAR;

/// Windows asks which pen and touch behaviours to switch off at Pos, a screen point.
constexpr UINT WM_TABLET_QUERYSYSTEMGESTURESTATUS = 0x02CC;

} // namespace rb
