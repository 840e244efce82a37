#pragma once

#include "graphics/frames/BtnFrameParams.h"
#include "gui/controls/ControlEnums.h"
#include "gui/controls/CustomSelector.h"
#include "gui/controls/QuickBtnOptions.h"

namespace rb {

class TDIBmp;
class TDIBmpList;
class TQuickPopupMenuWindow;
struct TTextBox;

/// May move the point, in client coordinates, at which the menu opens.
using TBeforePopup = TMethod<void(TObject* sender, TPoint& point)>;
/// May change the caption that stands for a value.
using TOnVectorDigiGetText = TMethod<void(TObject* sender, int value, std::wstring& text)>;

/// The AccelKey of a button that ignores the keyboard, "&" in its caption included.
constexpr std::uint8_t NoAccelKey = 255;
/// How far, in 256ths of its luminance, the shades of a control lie from its colour.
constexpr int ControlShadeAmount = 86;
/// A flag of ShowPopup: the menu is at least as wide as the button.
constexpr int PopupMatchWidth = 1;
/// A query from outside. The answer is 1 when a button other than the right one opens a menu.
constexpr UINT WM_QUERYCLICKPOPUP = WM_USER + 589;

/// The toolkit's push, toggle and menu button: a frame, a glyph, a caption and a drop arrow, each of them optional.
/// It is a selector so that a parameter can be mapped onto it, but reports through OnClick. GUI thread only.
///
/// A new button toggles (tbStayDown), and shows nothing but its glyph (FS_Bitmap).
class TCustomQuickBtn : public TCustomSelector {
public:
    explicit TCustomQuickBtn(TComponent* owner);

    // State

    bool Down() const { return FDown; }
    /// Never clicks.
    virtual void SetDown(bool down);
    /// With `notify`, a change clicks.
    void SetDownEx(bool down, bool notify);
    /// Skips the effect, unless that is under way already.
    void SetDownInstant(bool down);
    /// Down for any positive value.
    void SetValueEx(int value, bool notify) override;
    bool StayDown() const { return Options2.Has(tbStayDown); }
    void SetStayDown(bool on) { Options2.Put(tbStayDown, on); }
    bool Hover() const { return FHover; }
    /// A button that is disabled, or whose parent lacks a mouse capture that is held, is never hovered.
    void SetHover(bool hover);

    // Look

    TTransBtnOptions Options() const { return FOptions; }
    void SetOptions(TTransBtnOptions options);
    TBtnFrameStyle Style() const { return FStyle; }
    void SetStyle(TBtnFrameStyle style);
    /// The gap between frame, glyph, caption and arrow.
    int Spacing() const { return FSpacing; }
    void SetSpacing(int spacing);
    TTextAlign TextAlign() const { return FTextAlign; }
    void SetTextAlign(TTextAlign align);
    /// BorderStyleEx by name. Setting bsUnknown does nothing.
    TQuickBorderStyle BorderStyle() const { return BorderStyleFromEx(BorderStyleEx); }
    void SetBorderStyle(TQuickBorderStyle style);
    /// In pixels; 0 without tbBorder.
    int BorderThickness() const;
    TBtnCornerStyle AllCorners() const { return TopLeftCorner; }
    void SetAllCorners(TBtnCornerStyle style);
    TBtnCorners Corners() const { return {TopLeftCorner, TopRightCorner, BottomRightCorner, BottomLeftCorner}; }
    void SetCorners(const TBtnCorners& corners);
    const TColorShades& ColorShades() const { return FColorShades; }

    // The glyph: a strip of frames, either the button's own or borrowed from a list or another button

    /// Without any, the button gets an empty strip of its own.
    TDIBmp& Glyph();
    TDIBmp* ExistingGlyph() const;
    /// Copies into the existing glyph; nothing when there is none.
    void SetGlyph(const TDIBmp* glyph);
    int NumGlyphs() const;
    /// Leaves a borrowed strip as it is.
    void SetNumGlyphs(int count);
    TDIBmpList* BmpList() const;
    void SetBmpList(TDIBmpList* list);
    /// The button's first frame in the strip.
    int ILIndex() const { return FILIndex; }
    void SetILIndex(int index);
    /// The size of one frame on the screen.
    int GlyphWidth() const { return FGlyphSize.Width; }
    int GlyphHeight() const { return FGlyphSize.Height; }

    // The effect: a level that rises and falls as FXWhen says

    TFXType FXType() const { return FFXType; }
    void SetFXType(TFXType type);
    /// From 0 to FullFXLevel, and from 0 to 1.
    int FXLevel() const { return FFXLevel; }
    float FXFraction() const { return static_cast<float>(FFXLevel) / FullFXLevel; }
    /// Sends the level up or down; with `blink`, there and back once.
    void StartFX(bool target, bool blink);
    /// Takes the level to where it is heading, at once.
    void SnapFX();
    /// From 1 down to 0 while the drop arrow bounces.
    float ArrowBounce() const { return FArrowBounce; }
    void StartArrowBounce();
    void SetHighVisibility(THighVisibilityMode mode) override;

    // Menus. These return when the menu has closed.

    /// Opens PopupMenu at the cursor, or else acts as for a left press. When a menu is open, only closes that.
    void OpenPopup(bool atCursor);
    /// Opens a menu at one side of the button. Without a menu, BeforePopup is raised all the same.
    void ShowPopup(TPopupMenu* menu, TPopupAlign align, int flags);

    void Paint() override;
    void UpdatePaintRect() override;
    void ChangeScale(int m, int d) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void DoTouch() override;
    void DoContextPopup(TPoint mousePos, bool& handled) override;
    TPopupMenu* GetPopupMenu() override;

    TTransBtnOptions2 Options2{tbStayDown};
    /// The second colour of the outlined and two-colour styles, and that of a highlighted caption.
    TColor ExtraColor = 0;
    TQuickBorderStyleEx BorderStyleEx{bsxDouble};
    TBtnCornerStyle TopLeftCorner = BC_Square;
    TBtnCornerStyle TopRightCorner = BC_Square;
    TBtnCornerStyle BottomRightCorner = BC_Square;
    TBtnCornerStyle BottomLeftCorner = BC_Square;
    /// The button whose glyph this one borrows when loading ends.
    TComponentRef<TCustomQuickBtn> SourceButton;
    TFXWhen FXWhen = FX_OnPress;
    TFXBlink FXBlink = FX_NoBlink;
    TFXSpeed FXAttack = DefaultFXAttack;
    TFXSpeed FXRelease = DefaultFXRelease;
    /// A character that clicks the button, besides the one that the caption marks.
    std::uint8_t AccelKey = NoAccelKey;
    /// Where a press of PopupButton opens PopupMenu. With Popup_Normal it is an ordinary context menu instead.
    TPopupAlign PopupAlign = Popup_Right;
    TMouseButton PopupButton = mbRight;

    TBeforePopup BeforePopup;
    TOnVectorDigiGetText OnGetText;
    /// The button has painted itself.
    TNotifyEvent OnPaint;
    /// Draws in place of the caption.
    TNotifyEvent OnPaintCaption;

protected:
    void Loaded() override;
    void HandleMessage(TMessage& message) override;

    /// Follows a change of the glyph, the options or the kind of effect.
    void UpdateGlyphLayout();
    /// Gives a button with a drop arrow a hover effect, unless it has an effect.
    void ApplyDownArrowDefaults();

    /// Paint, without OnPaint.
    void PaintButton(const TRect& rect);
    TBtnFrameParams FillFrameParams(const TRect& rect);
    /// Draws the frame for the present state at the rectangle's top-left corner, cut to its size.
    virtual void DrawGlyph(const TRect& rect);
    /// Where TextAlign puts the glyph.
    TRect GlyphRect(const TRect& rect) const;
    TTextBox ShiftedIfPressed(const TTextBox& content) const;

private:
    enum class TPressState : std::uint8_t { BeganUp, BeganDown, Idle };

    /// Counted from ILIndex; 0 for a frame that the strip lacks.
    struct TStateFrames {
        int Down = 0;
        int Disabled = 0;
        int Over = 0;
    };

    /// The stretch of a side along which a menu lies.
    struct TAnchorRange {
        int Start;
        int Length;
    };

    struct TDropArrow;

    // QuickBtn.cpp
    bool HasVectorStyle() const { return FStyle >= FS_VectorTransparent; }
    bool IsDesigning() const { return ComponentState().Has(csDesigning); }
    void UpdateTransparency();
    void UpdateColorShades();
    void EnabledChanged();

    // QuickBtnGlyph.cpp
    void GlyphChanged(TObject* glyph);
    void MeasureGlyph();
    void TrimToGlyph();
    void ReleaseGlyph();
    void ResolveSourceButton();
    void RescaleGlyph();

    // QuickBtnInput.cpp
    bool OpensPopup(TMouseButton button) const;
    void BeginPress(TShiftState shift);
    void EndPress(TShiftState shift);
    void BlinkForTouch(TShiftState shift);
    bool HandleAccelerator(const TMessage& message);

    // QuickBtnFX.cpp
    bool AlwaysHighlighted() const;
    bool CanAnimateFX() const;
    /// Both answer whether another frame is needed.
    bool StepFXLevel();
    bool StepArrowBounce();
    void AnimateFX();

    // QuickBtnPopup.cpp
    void FlattenCornersFacing(TPopupAlign align);
    TAnchorRange PopupAnchorRange(TPopupAlign align);
    TPoint PopupAnchor(const TPopupMenu* menu, TPopupAlign align, int start) const;
    void TrackPopup(TPopupMenu* menu, TPoint screenPoint, TMouseButton button);
    void ApplyMenuLook(TQuickPopupMenuWindow& window);

    // QuickBtnPaint.cpp
    TColor FaceColor() const { return FColorShades.Color; }
    TColor FontColor();
    bool LooksDisabled() const { return !Enabled() || FOptions.Has(tbShowDisabled); }
    bool OutlineContains(TPoint point);
    /// Both answer the room inside the frame.
    TTextBox PaintFrame(TDIB& dib, const TRect& rect);
    TRect PaintLegacyBorderAndFrame(TDIB& dib, TRect rect);

    // QuickBtnCaption.cpp
    TColor CaptionColor();
    bool CaptionIsHighlighted() const;
    /// Answers the box that the text took.
    TTextBox DrawCaption(TDIB& dib, const TTextBox& room, const TRect& glyph, TColor color);

    // QuickBtnArrow.cpp
    void PaintCaptionAndArrow(TDIB& dib, const TTextBox& content, const TRect& glyph);
    TDropArrow DropArrowFor(const TTextBox& content);
    TTextBox RoomBesideArrow(TTextBox content, const TDropArrow& arrow) const;
    void CenterBesideCaption(TDropArrow& arrow, const TTextBox& content) const;
    void DrawDropArrow(TDIB& dib, const TDropArrow& arrow, TColor color);

    TTransBtnOptions FOptions{tbHasDownGlyph, tbAutoSize};
    TBtnFrameStyle FStyle = FS_Bitmap;
    TTextAlign FTextAlign = ttaCenter;
    int FSpacing = 2;
    TColorShades FColorShades;

    TPressState FPressState = TPressState::Idle;
    bool FDown = false;
    bool FHover = false;

    // At most one of these three holds the glyph; a borrowed one is gone with its lender.
    std::shared_ptr<TDIBmp> FOwnGlyph;
    std::weak_ptr<TDIBmp> FSourceGlyph;
    TComponentRef<TDIBmpList> FGlyphList;
    TComponentRef<TDIBmpList> FBmpList;
    TSize FGlyphSize;
    int FILIndex = 0;
    TStateFrames FFrames;
    bool FAutoTrimmed = false;

    TFXType FFXType = FX_None;
    int FFXLevel = 0;
    bool FFXTarget = false;
    bool FBlinkPending = false;
    float FArrowBounce = 0;
};

/// The button for general use. Its Value is 1 while it is down and 0 while it is up, and never raises OnChange.
class TQuickBtn : public TCustomQuickBtn {
public:
    using TCustomQuickBtn::TCustomQuickBtn;

    void SetDown(bool down) override;

protected:
    void Loaded() override;

private:
    void ComputeCaption();
};

} // namespace rb
