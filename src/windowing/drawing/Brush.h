#pragma once

#include "runtime/Handles.h"
#include "windowing/drawing/Colors.h"

namespace rb {

/// A solid drawing tool whose GDI object is made only when someone asks for the handle. GUI thread only.
template <typename Owner, auto Make, TColor Initial>
class TSolidTool {
public:
    TColor Color() const { return FColor; }
    void SetColor(TColor color) {
        if (color != FColor)
            FHandle.reset();
        FColor = color;
    }

    /// Belongs to the tool, and is valid until its colour changes.
    typename Owner::pointer Handle() const {
        if (!FHandle)
            FHandle.reset(Make(ColorToRGB(FColor)));
        return FHandle.get();
    }

private:
    TColor FColor = Initial;
    mutable Owner FHandle;
};

inline HBRUSH NewSolidBrush(TColor rgb) {
    return CreateSolidBrush(rgb);
}

inline HPEN NewThinPen(TColor rgb) {
    return CreatePen(PS_SOLID, 1, rgb);
}

using TBrush = TSolidTool<TBrushHandle, &NewSolidBrush, clWhite>;
using TPen = TSolidTool<TPenHandle, &NewThinPen, clBlack>;

} // namespace rb
