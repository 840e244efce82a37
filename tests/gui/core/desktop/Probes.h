#pragma once

#include "graphics/paint/Fills.h"
#include "gui/core/QuickGraphicControl.h"
#include "support/ShownPanel.h"
#include "windowing/drawing/Colors.h"

namespace rb {

/// A control of either kind that fills itself with its colour, and remembers how it was painted.
template <typename Base>
class TProbe : public Base {
public:
    explicit TProbe(TComponent* owner) : Base(owner) { this->SetColor(clRed); }

    void Paint() override {
        TQuickControlCanvasEx& canvas = this->QuickCanvas();
        HadContext = canvas.HandleAllocated();
        const TRect area = canvas.Overlay ? TRect{0, 0, this->Width(), 4} : this->GetRect_Outside();
        const TColor color = canvas.Overlay ? clWhite : this->Color();
        if (TDIB* dib = canvas.DIB) {
            Clips.push_back(dib->GetClipRect());
            FillRectAlpha(*dib, area, SwapRedBlue(color) | ColorAlphaMask, this->Transparent() ? 128 : 256);
            // A mark that shows when pixels end up in the wrong place.
            FillRectAlpha(*dib, {1, 1, 3, 3}, 0xFFFFFF00, 256);
        } else {
            canvas.Brush().SetColor(color);
            canvas.FillRect(area);
        }
        OnPainted(this);
    }

    TRect GetRect_Outside() const override { return {-Reach, -Reach, this->Width() + Reach, this->Height() + Reach}; }

    std::vector<TRect> Clips;
    bool HadContext = false;
    int Reach = 0;
    TNotifyEvent OnPainted;
};

using TBlock = TProbe<TQuickGraphicControl>;
using TPane = TProbe<TExtraQuickCustomControl>;

} // namespace rb
