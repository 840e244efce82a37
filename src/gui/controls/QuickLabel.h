#pragma once

#include "graphics/text/TextFlags.h"
#include "gui/controls/ControlEnums.h"
#include "gui/core/QuickGraphicControl.h"

namespace rb {

struct TTextBox;

/// The shape of a label's background.
enum TQuickLabelStyle : std::uint8_t { QL_Square, QL_Rounded, QL_RoundedTop, QL_RoundedBottom, QL_RoundedSubtle };

enum TQuickLabelOption : std::uint8_t {
    loAutoSize,   ///< The width and the height follow the text.
    loAutoWidth,  ///< Only the width does.
    loKeepInside, ///< Ink does not stick out over the edge to which the text is aligned.
    loVCenter,
    loVCenterUpper, ///< Centres the capital letters; holds over loVCenter.
    loWordWrap,
    loEndEllipsis,
    loPathEllipsis,
    loTransparent,  ///< No background.
    loNoFlicker,    ///< Only stored.
    loNoClicks,     ///< The mouse goes through.
    loShowDisabled, ///< Embossed in shades of Color, and one pixel higher.
    loNoMoveUp,     ///< The text does not start one pixel above the label.
    loHCenter,      ///< Holds Alignment at taCenter.
};
using TQuickLabelOptions = TSet<TQuickLabelOption, std::uint16_t>;

/// Shows its Caption in its QuickFont, on a background of its Color. A label that sizes itself keeps the edge, or the
/// centre, to which its text is aligned, and lets the ink reach beyond its bounds. GUI thread only.
class TQuickLabel : public TQuickGraphicControl {
public:
    explicit TQuickLabel(TComponent* owner);

    TQuickLabelOptions Options() const { return FOptions; }
    void SetOptions(TQuickLabelOptions options);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment);
    TQuickLabelStyle Style() const { return FStyle; }
    void SetStyle(TQuickLabelStyle style);
    /// Only stored: the options place the text vertically.
    TTextLayout Layout() const { return FLayout; }
    void SetLayout(TTextLayout layout);
    /// How the alignment and the options have the text laid out.
    TTextFlags TextFlags() const;

    /// What the text and the background cover.
    TRect GetRect_Outside() const override { return FTextRect; }
    TRect GetRect_Opacity() const override;
    void Paint() override;
    void Resize() override;
    void ChangeScale(int m, int d) override;

    /// The opacity of the text.
    int TextStrength = StrongText;

protected:
    void Loaded() override;
    void HandleMessage(TMessage& message) override;

private:
    bool FollowsText() const;
    void TextChanged();
    void AdjustBounds();
    void UpdateTextRect();
    TTextBox TextBox() const;
    TRect MeasureText() const;
    void PaintBackground(TDIB& dib) const;

    TQuickLabelOptions FOptions{loAutoSize};
    TAlignment FAlignment = taLeftJustify;
    TQuickLabelStyle FStyle = QL_Square;
    TTextLayout FLayout = tlTop;
    TRect FTextRect;
};

} // namespace rb
