/*
 * Checks the size, text flags, painting and clicks of a label, and the frame of a bordered
 * control. Layout is compared through bounds and content rectangles, painting through rendered
 * pictures and single pixels. After many changes StaleArea must come back empty. The labels share
 * a fixture whose short caption has both an accent above and descenders below, so that clipped ink
 * would show.
 */
#include "ValueTest.h"
#include "graphics/text/QuickFont.h"
#include "gui/controls/QuickBorderedControl.h"
#include "gui/controls/QuickLabel.h"

namespace rb {
namespace {

class Label : public TShownPanelTest {
protected:
    Label() {
        Text.QuickFont().SetName(L"P_Small");
        Text.QuickFont().SetColor(clWhite);
        Text.SetCaption(L"Ågy");
    }

    TQuickLabel& Text = Add<TQuickLabel>(TRect::FromBounds(150, 50, 64, 16));
};

TEST_F(Label, GrowsAwayFromTheEdgeToWhichItIsAligned) {
    // Pairs each alignment with the coordinate that must stay fixed while the width changes. The
    // lambdas capture nothing, so they convert to plain function pointers.
    const std::pair<TAlignment, int (*)(TRect)> anchors[] = {
        {taLeftJustify, [](TRect r) { return r.Left; }},
        {taRightJustify, [](TRect r) { return r.Right; }},
        {taCenter, [](TRect r) { return r.Left + r.Width() / 2; }},
    };
    for (const auto& [alignment, anchorOf] : anchors) {
        Text.SetAlignment(alignment);
        const TRect start = Text.BoundsRect();
        // The second caption is only a full stop longer than the first, and the third is another
        // text, so the width changes by small and larger steps in turn.
        for (const auto* caption : {L"Something longer", L"Something longer.", L"Something else"}) {
            Text.SetCaption(caption);
            EXPECT_GT(Text.Width(), start.Width());
            EXPECT_EQ(anchorOf(Text.BoundsRect()), anchorOf(start)) << int{alignment};
            EXPECT_EQ(StaleArea(), TRect{});
        }
        Text.SetCaption(L"Ågy");
        // Back at the first caption the bounds must be exactly the old ones; a rounding error in
        // the centred case would otherwise add up to a drift.
        EXPECT_EQ(Text.BoundsRect(), start);
    }
}

TEST_F(Label, ItsHeightFollowsTheTextOnlyWithAutoSize) {
    const int lineHeight = Text.Height();
    Text.SetOptions({loAutoSize, loShowDisabled});
    // loShowDisabled takes one more pixel of height.
    EXPECT_EQ(Text.Height(), lineHeight + 1);
    Text.SetOptions({loAutoWidth});
    Text.SetHeight(50);
    Text.SetCaption(L"A\nB");
    // loAutoWidth leaves the height alone, so the second line of text does not change the 50 that
    // were set.
    EXPECT_EQ(Text.Height(), 50);

    Text.SetOptions({loAutoSize});
    Text.SetCaption(L"A");
    const TRect before = Text.BoundsRect();
    Text.ChangeScale(2, 1);
    // Font heights do not scale exactly, which the tolerance of 3 allows for, while the left edge
    // doubles precisely.
    EXPECT_NEAR(Text.Height(), 2 * before.Height(), 3);
    EXPECT_EQ(Text.Left(), 2 * before.Left);
}

TEST_F(Label, OptionsBecomeTextFlags) {
    Text.SetAlignment(taRightJustify);
    // Compares the whole flag value, so a flag too many fails just like a missing one. The right
    // alignment set above applies to all rows.
    const std::pair<TQuickLabelOptions, TTextFlags> cases[] = {
        {{loKeepInside, loWordWrap, loVCenter}, 0x2008819},
        {{loEndEllipsis, loVCenter, loVCenterUpper}, 0x8061},
        {{loKeepInside, loPathEllipsis, loHCenter}, 0x8102},
    };
    for (const auto& [options, flags] : cases) {
        Text.SetOptions(options);
        EXPECT_EQ(Text.TextFlags(), flags);
    }
}

TEST_F(Label, ShowsAllOfItsInkEvenBeyondItsBounds) {
    Text.SetColor(clBlack);
    for (const TQuickLabelOptions place : {TQuickLabelOptions{}, TQuickLabelOptions{loVCenterUpper, loShowDisabled}}) {
        Text.SetOptions(place + TQuickLabelOptions{loAutoWidth, loTransparent});
        // A height of 4 is far too low for the text, yet the ink has to come out more than 8
        // pixels high.
        Text.SetBounds(150, 70, Text.Width(), 4);
        const TPicturePtr low = Render(*Panel);
        EXPECT_GT(InkOn(*low, PanelColor).Height(), 8);
        EXPECT_EQ(StaleArea(), TRect{});

        // Makes the tall box share the anchor of the low one. Without centring both start at 70.
        // With it both have their middle at 72: 70 + 4 / 2 and 50 + 44 / 2.
        const int centring = place.Empty() ? 0 : 20;
        Text.SetBounds(150, 70 - centring, Text.Width(), 44);
        // The ink must not depend on the height of the box. loTransparent keeps the box itself out
        // of the picture, as its size differs.
        EXPECT_EQ(DifferenceOf(*low, *Render(*Panel)), TRect{});
    }
}

TEST_F(Label, WhatLiesBeneathShowsInItsRoundedCorners) {
    Text.SetOptions({});
    Text.SetCaption(L"");
    Text.SetBounds(150, 50, 40, 20);
    Text.SetColor(clBlue);
    // The colours belong to the top left and the bottom right corner. A rounded corner shows the
    // panel, a square one the label's own blue.
    const std::tuple<TQuickLabelStyle, TColor, TColor> cases[] = {
        {QL_Square, clBlue, clBlue},
        {QL_Rounded, PanelColor, PanelColor},
        {QL_RoundedTop, PanelColor, clBlue},
        {QL_RoundedBottom, clBlue, PanelColor},
    };
    for (const auto& [style, top, bottom] : cases) {
        Text.SetStyle(style);
        const TPicturePtr picture = Render(Text);
        EXPECT_EQ(ColorAt(*picture, 0, 0), top) << int{style};
        EXPECT_EQ(ColorAt(*picture, 39, 19), bottom) << int{style};
        EXPECT_EQ(StaleArea(), TRect{});
    }
}

TEST_F(Label, MayLetClicksThrough) {
    std::vector<TObject*> clicked;
    const auto note = [&](TObject* sender) { clicked.push_back(sender); };
    Panel->OnClick = Text.OnClick = TNotifyEvent::Of(note);
    ClickAt(CenterOf(Text));
    Text.SetOptions({loNoClicks});
    ClickAt(CenterOf(Text));
    // The same point is clicked twice. The first click goes to the label; with loNoClicks the
    // second one reaches the panel behind it.
    EXPECT_EQ(clicked, (std::vector<TObject*>{&Text, Panel.get()}));
}

using BorderedControl = TShownPanelTest;

TEST_F(BorderedControl, HasAFrameOnlyWhenItPaintsItsOwnWindow) {
    auto& box = Add<TQuickBorderedControl>(TRect::FromBounds(20, 20, 60, 40));
    box.SetBorderStyle(bsDouble);
    box.RecreateWnd();
    // The double border is set, but as long as the control does not paint its own window the
    // content fills all of it.
    EXPECT_EQ(box.GetContentRect(), (TRect{0, 0, 60, 40}));

    SetPaintRoot(box, true);
    // Ends with the single border, so the checks below work with a frame of 1 pixel. The double
    // one leaves 56 by 36 of 60 by 40.
    const std::pair<TQuickBorderStyle, int> cases[] = {{bsNone, 0}, {bsDouble, 2}, {bsSingle, 1}};
    for (const auto& [style, thickness] : cases) {
        box.SetBorderStyle(style);
        EXPECT_EQ(box.GetContentRect().Size(), (TSize{60 - 2 * thickness, 40 - 2 * thickness}));
    }

    int clicks = 0;
    const auto count = [&](TObject*, TMouseButton, TShiftState, int, int) { ++clicks; };
    box.OnMouseDown = TMouseEvent::Of(count);
    // The box begins at 20, so this point lies on its left border and not in its content.
    ClickAt(Panel->ClientToScreen({20, 30}));
    EXPECT_EQ(clicks, 1) << "the border counts as the client area";

    Panel->SetColor(clGray);
    // RDW_FRAME is needed because the border lies outside the client area, which a plain
    // invalidation would not repaint.
    RedrawWindow(box.Handle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
    const TPicturePtr picture = Screenshot(box);
    EXPECT_EQ(box.BorderShades().Color, clGray);
    // The shades derive from the panel's grey, whose red is 0x80: the top edge is darker and the
    // bottom edge lighter, so the box looks sunken.
    EXPECT_LT(RedOf(ColorAt(*picture, 30, 0)), 0x80);
    EXPECT_GT(RedOf(ColorAt(*picture, 30, 39)), 0x80);
}

} // namespace
} // namespace rb
