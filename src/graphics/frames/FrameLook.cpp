/*
 * Decides how a vector frame looks, as colours, shade shifts and widths, and paints nothing
 * itself. A TLookChooser starts with an opaque face and a rim one line wide, and then branches by
 * style: pads, title bars and outlines set their own values, while the rest go through shading and
 * then the border. Shading has to come first, because the border's colours are derived from the
 * shifted face and rim. Most shifts are multiplied by a factor that grows with the brightness of
 * the face.
 */
#include "graphics/frames/FrameLook.h"

#include "graphics/paint/ColorF.h"
#include "runtime/Numbers.h"

#include <algorithm>

namespace rb {
namespace {

using enum TFrameLook::TVisibility;

constexpr TColor TwoColorPadFrame = 0xFF47423A;

// While Flash is above 0 it alone decides, and Mix is ignored: 0.5 lightens ExtraColor by 48
// levels. Otherwise the two colours are blended, so a Mix of 0.25 takes a quarter of Color and
// three quarters of ExtraColor.
TColor PadColor(const TBtnFrameParams& frame) {
    if (frame.Flash > 0)
        return ShiftColorLevel(frame.ExtraColor, Round(frame.Flash * 96));
    TColorF pressed = ColorToColorF(frame.Color);
    TColorF resting = ColorToColorF(frame.ExtraColor);
    ScaleColorF(pressed, frame.Mix);
    ScaleColorF(resting, 1 - frame.Mix);
    AddColorF(pressed, resting);
    return ColorFToColor(pressed);
}

TColor FaceColor(const TBtnFrameParams& frame) {
    if (frame.Style == FS_Pad2Color)
        return TwoColorPadFrame;
    // An ExtraColor of 0 means none, so such a pad shows plain Color. The alpha is forced to 255
    // here, and only the fading styles lower it afterwards.
    return WithAlpha(frame.Style == FS_Pad && frame.ExtraColor != 0 ? PadColor(frame) : frame.Color, 255);
}

/// Builds a look step by step: the face, then what the style adds, then the border.
class TLookChooser : private TFrameLook {
public:
    // Keeps a reference to the frame, which therefore has to outlive the chooser.
    explicit TLookChooser(const TBtnFrameParams& frame)
        : FFrame(frame), FBorder(frame.BorderEx), FMix(frame.Mix), FLine(frame.Metrics->LineWidthF) {
        Face = FaceColor(frame);
        // Taken from the face before any shift, so the later steps scale by the colour that the
        // frame was given.
        Shade = ShadeFactorOf(Face);
        RimWidth = FLine;
        Inset = frame.Metrics->LineWidth;
        HaloBase = frame.BackColor;
    }

    TFrameLook Choose() {
        if (FFrame.Style == FS_Pad) {
            ChoosePad();
        } else if (FFrame.Style == FS_TitleBar) {
            RimWidth = 0;
            Inset = 0;
        } else if (FFrame.Style >= FS_SoberOutline && FFrame.Style <= FS_SoberOutlineFill) {
            // The range test needs the outline styles to stay next to each other in the enum.
            ChooseOutline();
        } else {
            ChooseShading();
            ChooseBorder();
        }
        // Copies just the TFrameLook part, so the result does not depend on the chooser or its
        // reference.
        return *this;
    }

private:
    void ChoosePad() {
        BorderReach = static_cast<float>(Round(FLine * 0.8));
        if (FBorder.HasAny(DoubleBorderFlags)) {
            const float size = std::max(FFrame.Rect().Width(), FFrame.Rect().Height());
            // The rim grows with the longer side: a side of 101 with a line of 1 gives 1 +
            // Round(4) = 5.
            RimWidth = FLine + static_cast<float>(Round((size - FLine) * 0.04));
            Edge = ShiftColorLevel(Face, -Round(Shade * (FMix * 18 + 6)));
        } else {
            // The rounded-off rest of the line is added as the pad is pressed. A line of 3 has a
            // reach of 2, so the rim goes from 3.15 to 4.15.
            RimWidth = FLine + static_cast<float>(Round(FLine - BorderReach)) * FMix + 0.15f;
            Edge = ShiftColorLevel(Face, -Round(Shade * (FMix * 4 + 20)));
        }
    }

    /// The rim is all there is of these styles, and it takes the border's place.
    void ChooseOutline() {
        // Without a border nothing is left to show. FS_SoberOutline is opaque when released and
        // drops to an alpha of 95 when pressed, FS_SoberOutlineColor stays opaque, and the others
        // fade in.
        if (FBorder.Empty())
            Visibility = Absent;
        else if (FFrame.Style == FS_SoberOutline)
            SetFaceAlpha(255 - Round(FMix * 160));
        else if (FFrame.Style != FS_SoberOutlineColor)
            FadeIn();
        RimWidth = FBorder.Has(bsxDouble) ? FFrame.Metrics->ScaledF(1.6f) - static_cast<float>(SeamOverlap)
                                          : RimOfVisibleWidth(FLine + 0.3);
        Inset = 0;
    }

    void ChooseShading() {
        const bool pressed = FMix > 0;
        switch (FFrame.Style) {
        case FS_SoberCombo:
        case FS_DistinctArrow:
            // The bevel is built on the offset, so the face and both ends of the rim brighten
            // together under pressure.
            FillOffset = FMix * 16;
            FBackContrast = FRimContrast = 50;
            SetBevel(FillOffset + 43.44f, FillOffset + 19.7f);
            break;
        case FS_SoberDarkBottom:
        case FS_Pad2Color:
            // FS_Pad2Color gets the raised bevel even while Mix is above 0.
            ChooseDarkBottom(pressed && FFrame.Style != FS_Pad2Color);
            break;
        case FS_SoberFlat:
            BottomShift = Shade * (pressed ? -14 : FlatRimShift);
            if (pressed) {
                ShiftFace(Shade * -5);
                FRimContrast = PressedContrast;
            }
            break;
        case FS_SoberLight:
            if (pressed) {
                // The face shifts by the original factor; only the rim shift below uses the
                // strengthened one, up to 1.5 times when fully pressed.
                ShiftFace(Shade * 10 * FMix);
                Shade *= FMix * 0.5f + 1;
            }
            BottomShift = Shade * FlatRimShift;
            break;
        case FS_SoberLightFill:
            Face = ScaleColorArgb(Face, Round(FMix * 128) + 256);
            RimWidth = 0;
            break;
        case FS_SoberGlass:
            RimWidth = RimOfVisibleWidth(FLine + 0.1);
            ShiftFace(FMix * 20);
            BottomShift = Shade * FlatRimShift;
            break;
        case FS_SoberPlain:
            ShiftFace(FMix * -5 * Shade);
            RimWidth = 0;
            break;
        case FS_DigiWheel:
        case FS_SoberSunken:
            BottomShift = Shade * -20;
            break;
        case FS_SoberPlainFadeIn:
            FadeIn();
            RimWidth = 0;
            break;
        case FS_Channel:
            FBackContrast = 70;
            pressed ? SetPressedBevel(-20.4f, -23.6f, 0.2f) : SetRaisedBevel(11.2f, -19.4f);
            break;
        case FS_PanelTab:
            RimWidth = 0;
            if (FMix == 0)
                FRimContrast = 43;
            break;
        case FS_ColorBtn:
            BottomShift = Shade * FlatRimShift;
            break;
        default:
            pressed ? SetPressedBevel(-18, -22, 0.1f) : SetRaisedBevel(18.4f, -6);
            if (pressed)
                FRimContrast = PressedContrast;
        }
    }

    void ChooseDarkBottom(bool pressed) {
        // Set before the border is chosen, since ContrastingEdge reads it.
        FRimContrast = FBorder.Has(bsxGradient) ? 85 : PressedContrast;
        if (pressed) {
            SetPressedBevel(-18, -26, 0.2f);
        } else {
            RimWidth = std::max(RimWidth, 1.1f);
            SetRaisedBevel(18.4f, -22);
        }
    }

    // Uses Face, TopShift and BottomShift as ChooseShading left them.
    void ChooseBorder() {
        if (FBorder.Empty()) {
            Inset = 0;
            return;
        }
        // These borders get no edge colour, but still reach one or two lines, so the frame keeps
        // the same size as with a drawn border.
        if (FBorder.HasAny({bsxRoom, bsxBlackFill})) {
            BorderReach = FLine * static_cast<float>(BorderThicknessOfEx(FBorder));
            OnBlack = FBorder.Has(bsxBlackFill);
            return;
        }

        Edge = ContrastingEdge(BottomShift);
        if (FBorder.Has(bsxGradient) && FBorder.HasAny(OpaqueBorderFlags))
            TopEdge = ContrastingEdge(TopShift);
        // The halo then follows the rim's colour in place of the background.
        if (FBorder.Has(bsxColor))
            HaloBase = ShiftColorLevel(Face, Round(BottomShift));
        BorderReach = FLine;
        if (FBorder.HasAny(DoubleBorderFlags))
            ChooseSecondLine();
    }

    /// The halo or the shadow of a double border.
    void ChooseSecondLine() {
        // Doubled even if the shadow is dropped below, so content doesn't move when the button is
        // pressed.
        Inset *= 2;
        const bool neverSinks =
            FFrame.Style == FS_SoberCombo || FFrame.Style == FS_DistinctArrow || FFrame.Style == FS_Pad2Color;
        if (FBorder.Has(bsxDoubleOutline)) {
            BorderReach = 2 * FLine;
        } else if (FMix == 0 || neverSinks) {
            // Line and shadow share two lines either way: 1.2 + 0.8 or 1.75 + 0.25. A pressed
            // frame of the sinking styles has no shadow and keeps a reach of one line.
            const bool deep = FBorder.Has(bsxDoubleAlt);
            BorderReach = FLine * (deep ? 1.2f : 1.75f);
            Shadow = FLine * (deep ? 0.8f : 0.25f);
        }
    }

    /// A colour that is darker than both the background and the rim beside it.
    TColor ContrastingEdge(float rimShift) const {
        // The base is the colour that gets darkened: the background as a rule, the rim for
        // bsxColor. Without an opaque flag the result is black with just the alpha that the
        // contrast needs.
        TColor base = FFrame.BackColor;
        TColor other = ShiftColorLevel(Face, Round(rimShift));
        if (FBorder.Has(bsxColor))
            std::swap(base, other);
        if (FBorder.HasAny(OpaqueBorderFlags))
            return DarkenToContrast(base, other, FBackContrast, FRimContrast);
        return MakeColor(0, 0, 0, BlackAlphaForContrast(base, other, FBackContrast, FRimContrast));
    }

    void SetBevel(float top, float bottom) {
        TopShift = Shade * top;
        BottomShift = Shade * bottom;
    }

    // On a white face the factor is about 3.83, so a top of 18.4 becomes some 71 levels lighter
    // and a bottom of -6 some 23 darker.
    void SetRaisedBevel(float top, float bottom) {
        SetBevel(top, bottom);
        FillOffset = -5;
    }

    // `linesWider` is a share of the line width: 0.1 with a line of 2 widens the rim by 0.2.
    void SetPressedBevel(float top, float bottom, float linesWider) {
        SetBevel(top, bottom);
        RimWidth += FLine * linesWider;
    }

    // The alpha follows Mix, so 0.2 gives 51. At exactly 0 the look is also marked as faded out.
    void FadeIn() {
        if (FMix == 0)
            Visibility = FadedOut;
        SetFaceAlpha(Round(FMix * 255));
    }

    void ShiftFace(float levels) { Face = ShiftColorLevel(Face, Round(levels)); }
    // The clamp keeps the alpha within a byte if Mix goes beyond 0 to 1.
    void SetFaceAlpha(int alpha) { Face = WithAlpha(Face, std::clamp(alpha, 0, 255)); }

    /// With no opaque fill over it, the overlap shows as part of the rim.
    static float RimOfVisibleWidth(double width) { return static_cast<float>(width - SeamOverlap); }

    static constexpr TQuickBorderStyleEx OpaqueBorderFlags = {bsxOpaque, bsxColor};
    static constexpr float FlatRimShift = 14.4f;
    static constexpr int PressedContrast = 35;

    const TBtnFrameParams& FFrame;
    const TQuickBorderStyleEx FBorder;
    const float FMix;
    const float FLine;
    // By how much, in 1/256, the border is darker than the background and than the rim.
    int FBackContrast = 60;
    int FRimContrast = 60;
};

} // namespace

// Runs from 0 for black to about 3.83 for white, and ignores alpha. Shifts multiplied by it thus
// vanish on a black face and are strongest on a white one.
float ShadeFactorOf(TColor color) {
    // The usual luma weights over 256, to single precision.
    const double luma = RedOf(color) * 0.001167968730442226 + GreenOf(color) * 0.002292968798428774 +
                        BlueOf(color) * 0.00044531250023283064;
    return static_cast<float>(luma * 3.85f);
}

TFrameLook ChooseFrameLook(const TBtnFrameParams& frame) {
    return TLookChooser(frame).Choose();
}

} // namespace rb
