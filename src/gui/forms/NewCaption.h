#pragma once

#include "gui/core/QuickWinControl.h"

namespace rb {

class TCustomForm;

enum TNewCaptionStyle : std::uint8_t {
    CS_Normal,    ///< Opaque; its colours cross-fade with the focus.
    CS_OwnerDraw, ///< Only OnPaint draws.
    CS_Sober,     ///< Transparent; the whole bar, buttons and all, fades with the focus.
    CS_SoberAlt,  ///< Only the text is drawn.
};

enum TNewCaptionOption : std::uint8_t {
    NC_NoTextAnim, ///< The text of the sober styles does not slide with the focus.
};
using TNewCaptionOptions = TSet<TNewCaptionOption, std::uint8_t>;

/// The title bar of the form that owns it: it shows the form's caption, moves the form when it is dragged, maximizes it
/// on a double click and fades with its focus. It holds the form's system buttons.
class TNewCaption : public TQuickCustomControl {
public:
    explicit TNewCaption(TComponent* owner);

    TNewCaptionStyle Style() const { return FStyle; }
    /// CS_Sober also takes both background colours from the form.
    void SetStyle(TNewCaptionStyle style);

    TColor ActiveColor() const { return FActiveColor; }
    TColor InactiveColor() const { return FInactiveColor; }
    TColor TextActiveColor() const { return FTextActiveColor; }
    TColor TextInactiveColor() const { return FTextInactiveColor; }
    void SetActiveColor(TColor color) { ChangeColor(FActiveColor, color); }
    void SetInactiveColor(TColor color) { ChangeColor(FInactiveColor, color); }
    void SetTextActiveColor(TColor color) { ChangeColor(FTextActiveColor, color); }
    void SetTextInactiveColor(TColor color) { ChangeColor(FTextInactiveColor, color); }
    /// Applies the four colours at once, for the form's present state.
    void UpdateColors();

    /// From 0, inactive, to 1. The form sets it as its focus changes.
    float ActiveAmount() const { return FActiveAmount; }
    void SetActiveAmount(float amount);

    int TextLeft() const { return FTextLeft; }
    int TextTop() const { return FTextTop; }
    void SetTextLeft(int left) { ChangeInset(FTextLeft, left); }
    void SetTextTop(int top) { ChangeInset(FTextTop, top); }

    bool CanFocus() const override { return false; }
    void ChangeScale(int m, int d) override;
    void Paint() override;
    TRect GetRect_Opacity() const override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void DblClick() override;
    void DoGesture(const TGestureEventInfo& info, bool& handled) override;

    TNewCaptionOptions Options;
    /// Dragging the bar moves the form.
    bool EasyMove = true;
    int TextRightGap = 0;
    /// Raised after the bar's own drawing.
    TNotifyEvent OnPaint;

protected:
    void AfterConstruction() override;
    void BeforeDestruction() override;
    void Loaded() override;
    void HandleMessage(TMessage& message) override;

private:
    void ChangeColor(TColor& field, TColor color);
    void ChangeInset(int& field, int inset);
    void CaptionDragMove(TCustomForm& form, TShiftState shift, TPoint point);
    void PaintCaption(TDIB& dib);

    TColor FActiveColor;
    TColor FInactiveColor;
    TColor FTextActiveColor;
    TColor FTextInactiveColor;
    TNewCaptionStyle FStyle = CS_Normal;
    int FTextLeft = 20;
    int FTextTop = 0;
    float FActiveAmount = 0;
    /// For a form that does not move itself: where the bar was pressed, and whether the drag has begun.
    TPoint FPressPoint;
    bool FMoving = false;
};

} // namespace rb
