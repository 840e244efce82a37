#pragma once

#include "runtime/Set.h"

namespace rb {

class TControl;

/// How the paint engine and the input routing treat a toolkit control. The ordinal is the bit number.
enum class TQuickFlag : std::uint8_t {
    NoFlicker,      ///< 0x0001: painting goes through a bitmap that is copied to the screen at the end.
    SplitPaint,     ///< 0x0002: Paint runs once for each rectangle of the clip region.
    BitmapOnly,     ///< 0x0004: the canvas gets no device context while the control paints.
    Transparent,    ///< 0x0008: what lies beneath is painted first.
    PaintRoot,      ///< 0x0010: set it with SetPaintRoot.
    NoPaint,        ///< 0x0020: the control paints nothing of its own.
    OverlayPass,    ///< 0x0040: Paint runs a second time, above the children.
    Erase,          ///< 0x0080: WM_ERASEBKGND gets its ordinary handling.
    DesignHitTest,  ///< 0x0100: the lower three quarters answer CM_DESIGNHITTEST.
    Solid,          ///< 0x0200: the control takes mouse hits.
    TouchTarget,    ///< 0x0400: with Solid, the control attracts a finger that lands near it.
    PreciseHitTest, ///< 0x0800: a button is hit only inside its outline.
    NoScroll,       ///< 0x1000: the control stays put when its parent scrolls, and is no part of the content.
    HotMargins,     ///< 0x2000: the client rectangle reaches out by the margins.
    NoAutoFocus,    ///< 0x4000: a form does not take the focus when it is shown or clicked.
};
using TQuickFlags = TSet<TQuickFlag, std::uint32_t>;

/// What the control bases and the toolkit's forms, which share no toolkit ancestor, have in common.
class IQuickControl {
public:
    virtual TQuickFlags QuickFlags() const = 0;
    /// Must also copy the flags into the control's canvas, which is where the paint engine reads them.
    virtual void SetQuickFlags(TQuickFlags flags) = 0;

    bool HasQuickFlag(TQuickFlag flag) const { return QuickFlags().Has(flag); }
    void SetQuickFlag(TQuickFlag flag, bool on) {
        TQuickFlags flags = QuickFlags();
        flags.Put(flag, on);
        SetQuickFlags(flags);
    }

protected:
    ~IQuickControl() = default;
};

/// Empty for a control without a toolkit canvas.
TQuickFlags QuickFlagsOf(const TControl& control);
/// Does nothing for a control that is not the toolkit's.
void SetQuickFlagsOf(TControl& control, TQuickFlags flags);

} // namespace rb
