#pragma once

#include "gui/controls/NumBar.h"

#include <array>

namespace rb {

enum TVectorPanelStyle : std::uint8_t {
    psDefault,    ///< Only the background.
    psSober,      ///< With the border, the caption and the collapse arrow.
    psSoberFocus, ///< Also with a ring while the panel has the focus.
    psNoPaint,
    psPaintBg, ///< As psDefault.
};

enum TQuickScrollBoxOption : std::uint8_t {
    sbScrollChildren,
    sbInvalidate, ///< Scrolling repaints, instead of moving pixels.
    sbPan,        ///< The middle button drags the content, and the two side buttons step it.
    sbAutoHMax,   ///< HMax follows the children.
    sbAutoVMax,
    sbPages,
    sbEndless, ///< With sbPages: the first page follows the last.
    sbElastic,
    sbInertia,
    sbCollapsible,
    sbCollapseArrowOnly, ///< Even a collapsed panel takes the click only on its arrow.
    sbCollapseNoMoveChildren,
    sbCollapseNoHideChildren, ///< No effect.
    sbFullCaption,            ///< The caption is a band, not a tab.
    sbAutoPadding,            ///< Padding keeps aligned children clear of the caption and the scrollers.
    sbFormSizer,              ///< The bottom-right corner sizes the form.
    sbCaptionParentCol,
    sbParentAlpha,    ///< The background is as translucent as that of the form.
    sbParentAlphaAlt, ///< Alpha takes it from that translucency up to opaque.
    sbSolidBorder,
    sbForwardKeys,      ///< The parent sees keys first, and the panel does not keep the focus.
    sbReversedPosition, ///< The scrollers lie at the top and the left.
};
using TQuickScrollBoxOptions = TSet<TQuickScrollBoxOption, std::uint32_t>;
static_assert(sbReversedPosition == 21);

using TAdjustScrollerEvent = TMethod<void(TObject* sender, TNumBar& scroller)>;

/// As HMax or VMax: no scroller in that direction.
constexpr int NoScroller = -1;

/// A scroller of a vector panel. It opens no context menu, so that the right button is free to drag.
class TQuickScrollBoxScroller : public TNumBar {
public:
    explicit TQuickScrollBoxScroller(TComponent* owner);

protected:
    void HandleMessage(TMessage& message) override;
};

/// The toolkit's general container: a background, and optionally a border, a caption to which it collapses, and
/// scrollers. The border and the focus ring lie outside the bounds. GUI thread only.
///
/// A subclass that draws its own content sets HMax and VMax to its size, and paints it moved by -HPos and -VPos.
class TCustomVectorPanel : public TExtraQuickCustomControl {
public:
    explicit TCustomVectorPanel(TComponent* owner);

    TQuickScrollBoxOptions ScrollOptions() const { return FScrollOptions; }
    void SetScrollOptions(TQuickScrollBoxOptions options);

    // Scrolling

    /// The size of the content, or NoScroller.
    int HMax() const { return FAxes[trHorizontal].Max; }
    int VMax() const { return FAxes[trVertical].Max; }
    void SetHMax(int extent) { SetScrollerMax(trHorizontal, extent); }
    void SetVMax(int extent) { SetScrollerMax(trVertical, extent); }
    /// The offset that shows now. After a setter it glides to the new one.
    int HPos() const { return FAxes[trHorizontal].Pos; }
    int VPos() const { return FAxes[trVertical].Pos; }
    void SetHPos(int pos) { ScrollTo(trHorizontal, pos, IsLoading() ? TMoveFlags{} : AnimatedMove); }
    void SetVPos(int pos) { ScrollTo(trVertical, pos, IsLoading() ? TMoveFlags{} : AnimatedMove); }
    /// `rect` is in the coordinates of the content. Of one that is too large, the start shows.
    void ScrollRectIntoView(const TRect& rect);
    /// These act on the scrollers that exist. After StopSmoothing, HPos and VPos are at their targets.
    void StopSmoothing();
    void StopInertia();
    /// Starts a pan or a step for the middle and the side buttons. (x, y) is a client point of `source`.
    void HandlePan(TControl& source, TMouseButton button, TShiftState shift, int x, int y);
    bool IsPanning() const { return FPanning; }

    /// Where the content shows: below the caption, and beside the scrollers if they are opaque.
    virtual TRect GetViewRect() const;
    /// The same, beside the scrollers in any case.
    TRect GetScrollViewRect() const;

    // The scrollers

    /// Null while HMax, or VMax, is negative.
    TQuickScrollBoxScroller* HScroller() const { return FAxes[trHorizontal].Scroller; }
    TQuickScrollBoxScroller* VScroller() const { return FAxes[trVertical].Scroller; }
    /// The thickness. A scroller of size 0 is hidden, but still scrolls.
    int HScrollerSize() const { return FAxes[trHorizontal].Size; }
    int VScrollerSize() const { return FAxes[trVertical].Size; }
    void SetHScrollerSize(int size) { SetScrollerSizes(size, VScrollerSize()); }
    void SetVScrollerSize(int size) { SetScrollerSizes(HScrollerSize(), size); }
    void SetScrollerSize(int size) { SetScrollerSizes(size, size); }
    TColor ScrollerColor() const { return FScrollerColor; }
    void SetScrollerColor(TColor color);
    TBtnFrameStyle ScrollerBtnStyle() const { return FScrollerBtnStyle; }
    void SetScrollerBtnStyle(TBtnFrameStyle style);
    TQuickScrollerStyle ScrollerStyle() const { return FScrollerStyle; }
    void SetScrollerStyle(TQuickScrollerStyle style);

    // The caption

    /// Empty without a caption.
    const TRect& CaptionRect() const { return FCaptionRect; }
    int CaptionHeight() const { return FCaptionHeight; }
    /// Below 1, the font decides.
    void SetCaptionHeight(int height);
    int TextLeft() const { return FTextLeft; }
    void SetTextLeft(int indent);
    bool Collapsed() const { return FCollapsed; }
    void SetCollapsed(bool collapsed);
    /// From 0, expanded, to 1.
    float CollapseLevel() const { return FCollapseLevel; }

    // Look

    TVectorPanelStyle Style() const { return FStyle; }
    void SetStyle(TVectorPanelStyle style);
    TQuickBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TQuickBorderStyle style);
    /// The opacity of the background, from 0 to 256.
    int Alpha() const { return FAlpha; }
    void SetAlpha(int alpha);
    /// The lower colour of a gradient that starts with Color; clNone for none.
    TColor GradColor() const { return FGradColor; }
    void SetGradColor(TColor color);
    /// How much lighter the caption is than the background, in 256ths of its luminance.
    int CaptionDarken() const { return FCaptionDarken; }
    void SetCaptionDarken(int amount);
    /// Also takes the colours towards the parent's.
    void SetShowDisabled(bool on);
    /// From 0 to 1, focused.
    float FocusLevel() const { return FFocusLevel; }

    void Paint() override;
    TRect GetRect_Opacity() const override;
    TRect GetRect_Outside() const override;
    TColor GetBackColor() const override { return FColors.Background; }
    void ChangeScale(int m, int d) override;
    void Resize() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    bool DoMouseWheel(TShiftState shift, int wheelDelta, TPoint screenPos) override;

    /// The contrast of the border, in 256ths.
    int BorderDarken = 60;
    /// A scroller has been laid out.
    TAdjustScrollerEvent OnAdjustScroller;

protected:
    void Loaded() override;
    void CreateWnd() override;
    void WndProc(TMessage& message) override;
    void HandleMessage(TMessage& message) override;
    void AlignControls(TControl* changed, TRect& rect) override;
    bool CanAutoSize(int& newWidth, int& newHeight) override;
    void AnimateShowDisabled() override;
    TRect TouchTargetRect() const override;

    /// Takes over the shown position of a scroller, and moves the content.
    virtual void ScrollerChanged(TObject* scroller);
    /// Lays the scrollers out and gives them their ranges. Does nothing without a window.
    virtual void UpdateScrollers();
    virtual void UpdateCaptionRect();

    /// Of the focus ring. clNone shows as white.
    TColor FFocusColor;

private:
    struct TAxis {
        TComponentRef<TQuickScrollBoxScroller> Scroller;
        int Size = 17;
        int Pos = 0;
        int Max = NoScroller;
    };

    struct TScrollerPlace {
        TRect Bounds;
        int Range = 0;
    };

    /// What is painted with. Each has its alpha in the top byte.
    struct TColors {
        TColor Background = 0;
        TColor Gradient = 0;
        TColor Caption = 0;
        TColor Behind = 0; ///< The parent's.

        friend bool operator==(const TColors&, const TColors&) = default;
    };

    // VectorPanel.cpp
    bool HasDecorations() const { return FStyle == psSober || FStyle == psSoberFocus; }
    void UpdateOuterWidth();
    void UpdateColors();
    void ScaleLengths(int m, int d);
    void FocusChanged();
    void AnimateFocus();

    // VectorPanelScrollers.cpp
    void SetScrollerMax(TTrackBarOrientation axis, int extent);
    void CreateScroller(TTrackBarOrientation axis);
    void FreeScroller(TTrackBarOrientation axis);
    void LinkScrollers();
    void SetScrollerSizes(int horizontal, int vertical);
    void ApplyScrollerLook(TTrackBarOrientation axis);
    void ApplyScrollerLooks();
    int ScrollerOverlap() const;
    TRect ScrollerArea() const;
    TScrollerPlace HorizontalPlace(const TScrollerPlace& vertical) const;
    TScrollerPlace VerticalPlace(const TScrollerPlace& horizontal) const;
    void PlaceScroller(TTrackBarOrientation axis, const TScrollerPlace& place);
    void PadForScroller(TTrackBarOrientation axis);
    void RaiseScrollers(const TControl* changedChild);

    // VectorPanelScrolling.cpp
    TRect BesideScrollers(TRect view) const;
    bool HasContentControls() const;
    TNumBar* MovableScroller(TTrackBarOrientation axis) const;
    void ScrollTo(TTrackBarOrientation axis, int pos, TMoveFlags flags);
    void ScrollPicture(TPoint distance);
    void MoveChildren(TPoint distance);
    void ReleaseScrollers();

    // VectorPanelCaption.cpp
    TRect MeasureCaption();
    TRect CaptionBand() const { return {0, FCaptionRect.Top, Width(), FCaptionRect.Bottom}; }
    float CaptionSpread() const;
    void MoveFocusForCollapse();
    void AnimateCollapse();
    void ApplyCollapseLevel(float level);

    // VectorPanelMouse.cpp
    bool InCollapseZone(int x, int y) const;
    bool InSizerZone(int x, int y) const;
    bool StartSizingForm(TShiftState shift, int x, int y);
    void ShowHitCursor(TCursor cursor);
    void EndPan();

    // VectorPanelPaint.cpp
    void PaintBackground(TDIB& dib) const;
    TColor FrameColor(float focus) const;
    void PaintBorder(TDIB& dib, TColor color) const;
    void PaintFocusRing(TDIB& dib, float focus) const;
    void TraceCaptionTab(TDIB& dib, const TRect& tab) const;
    void PaintCaption(TDIB& dib, TColor frameColor);
    void PaintCollapseArrow(TDIB& dib);

    TQuickScrollBoxOptions FScrollOptions{sbScrollChildren};
    std::array<TAxis, 2> FAxes; ///< By TTrackBarOrientation.
    TColor FScrollerColor;
    TBtnFrameStyle FScrollerBtnStyle = FS_VectorTransparent;
    TQuickScrollerStyle FScrollerStyle = ssSimple;
    bool FPanning = false;
    TPoint FPanOrigin; ///< The point of the content that the pan holds.
    TCursor FSavedCursor = crDefault;

    TRect FCaptionRect;
    int FCaptionHeight = 0;
    int FTextLeft = 3;
    bool FCollapsed = false;
    float FCollapseLevel = 0;
    int FExpandedHeight = 0;

    TVectorPanelStyle FStyle = psDefault;
    TQuickBorderStyle FBorderStyle = bsSingle;
    int FOuterWidth = 0;
    int FAlpha = OpaquePaintAlpha;
    TColor FGradColor;
    int FCaptionDarken = -23;
    float FFocusLevel = 0;
    TColors FColors;
};

/// The panel for general use.
class TVectorPanel : public TCustomVectorPanel {
public:
    using TCustomVectorPanel::TCustomVectorPanel;
};

} // namespace rb
