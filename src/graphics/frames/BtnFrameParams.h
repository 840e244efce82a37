#pragma once

#include "foundation/Color.h"
#include "graphics/DispMetrics.h"
#include "graphics/frames/BorderStyles.h"
#include "graphics/frames/FrameStyles.h"
#include "graphics/paint/RoundRectPath.h"

namespace rb {

/// In place of corner styles: PaintVector builds no outline, and paints the path that the vector engine holds.
constexpr TBtnCorners CurrentPathCorners = {TBtnCornerStyle{255}, TBtnCornerStyle{255}, TBtnCornerStyle{255},
                                            TBtnCornerStyle{255}};

/// The description of one vector frame, which a control fills for each paint. Lengths are in device pixels.
struct TBtnFrameParams {
    TColor Color = 0;
    TColor BackColor = 0;  ///< the colour behind the control; for FS_SoberOutlineFill, that of the interior
    TColor ExtraColor = 0; ///< FS_Pad at rest (0 for none), and the lower half of FS_Pad2Color
    float Mix = 0;         ///< from 0, released, to 1, pressed
    float Level = 0;       ///< the glow of FS_DigiWheel
    float Flash = 0;       ///< lightens the ExtraColor of FS_Pad
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;
    TBtnCorners Corners{};
    TBtnFrameStyle Style = FS_Sober;
    TQuickBorderStyleEx BorderEx{};
    const TDispMetrics* Metrics = &DefaultMetrics;

    TRectF Rect() const { return {Left, Top, Right, Bottom}; }
    void SetRect(const TRectF& rect);
    void SetRect(const TRect& rect) { SetRect(ToRectF(rect)); }
    /// Moves all four edges inwards; outwards when negative.
    void Deflate(float amount);

    /// The outline that the corner styles give the rectangle.
    TRoundRectShape GetCorners() const;
    /// Shrinks the rectangle to the room that the corners leave for content.
    void InsetByCorners();

    /// Makes the outline the path of the bitmap's vector engine.
    void BuildPath(TDIB& dib) const;
    /// Whether the point lies inside the outline. Replaces the path of the bitmap's vector engine.
    bool HitTest(TDIB& dib, int x, int y) const;

    /// Paints a frame of the styles FS_Sober to FS_Pad2Color with its border on a 32-bit bitmap, and leaves the
    /// content rectangle in place of the rectangle. FS_Pad2Color leaves the rectangle of the half that it painted
    /// last.
    void PaintVector(TDIB& dib);
};

enum class TFrameAxis : int { Vertical = 1, Horizontal = 2 };

struct TContentRange {
    float Lo;
    float Hi;
};

/// The straight stretch between two corners: along the right side when vertical, else along the bottom.
TContentRange GetFrameContentRange(const TBtnFrameParams& params, TFrameAxis axis);

} // namespace rb
