#pragma once

#include "plugin/vst3/Vst3Base.h"

// The extension by which a host tells a VST 3 view how far to scale its content. Its id is the one that PreSonus
// published first, which hosts and plugins have kept.

namespace rb {

struct IPlugViewContentScaleSupport : FUnknown {
    static constexpr TUID iid = MakeTUID(0x65ED9690, 0x8AC44525, 0x8AADEF7A, 0x72EA703F);

    /// 1 at 96 pixels per inch.
    virtual tresult setContentScaleFactor(float factor) = 0;
};

} // namespace rb
