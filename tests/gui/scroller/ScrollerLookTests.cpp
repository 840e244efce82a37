/*
 * Checks the scroller's geometry and painting: where track, arrows and knob lie, and which pixels
 * they leave. Sizes are compared with numbers that follow from the bar of 122 by 17 pixels. Paint
 * tests read single pixels, or compare two whole pictures to find the area that changed.
 */
#include "ScrollerTest.h"

#include <set>

namespace rb {
namespace {

using ScrollerLook = TScrollerTest;

TEST_F(ScrollerLook, TheTrackLiesBetweenTheArrowsWhileTheyFit) {
    ShowArrows();
    Bar.SetBtnStyle(FS_Transparent);
    Bar.SetWidth(200);
    EXPECT_EQ(Bar.TrackStart(), 24);
    EXPECT_EQ(Bar.TrackLength(), 152);
    EXPECT_NEAR(Bar.ValueOfPixel(Bar.PixelOfValue(37)), 37, 0.5);

    Bar.SetOrientation(trVertical);
    Bar.SetBounds(0, 0, 17, 200);
    Bar.SetPosition(100);
    EXPECT_EQ(Bar.Arrow2()->BoundsRect(), (TRect{0, 177, 17, 200}));
    EXPECT_EQ(Bar.Knob().BoundsRect(), (TRect{0, 155, 17, 177}));

    // Two arrows of 23 pixels need more than 44, so both are hidden and the track takes their
    // place.
    Bar.SetHeight(44);
    EXPECT_FALSE(Bar.Arrow1()->Visible());
    EXPECT_EQ(Bar.TrackStart(), 1);
}

TEST_F(ScrollerLook, TheKnobsLengthFollowsTheRangeAndTheOptions) {
    // By default the knob takes the bar's length divided by the number of positions, but no less
    // than 22: 122 / 2 = 61 for a maximum of 1. With nb1To1KnobWidth it leaves one pixel per unit,
    // 122 - 30 = 92. Three positions give 122 / 3, or 40, and a page is as long as the bar is
    // high.
    const struct {
        TNumBarOptions Options;
        double Max;
        int Length;
    } cases[] = {{{}, 1, 61},           {{}, 100, 22},      {{nb1To1KnobWidth}, 30, 92}, {{nbSnapKnobWidth}, 2, 40},
                 {{nbReversed}, 60, 2}, {{nbPages}, 30, 17}};
    for (const auto& row : cases) {
        Bar.SetOptions(row.Options + TNumBarOptions{nbHideArrows});
        Bar.SetMax(row.Max);
        EXPECT_EQ(Bar.Knob().Width(), row.Length) << row.Options.ToBits();
    }
    Bar.SetOptions({nbShowNumber, nbHideArrows});
    Bar.SetMax(1000000);
    Bar.SetPosition(41.6);
    EXPECT_EQ(Bar.Text(), L"42");
    EXPECT_GT(Bar.KnobLength(), 40);
}

TEST_F(ScrollerLook, AKnobThatFillsTheTrackAndPagesThatDoNotFitDoNoHarm) {
    struct TWidener {
        void Widen(TObject*, int& width) { width = 1000; }
    } widener;
    Bar.OnSetKnobWidth = Bind<&TWidener::Widen>(&widener);
    Bar.SetMin(5);
    // The asked width of 1000 is cut to the bar's. The knob then has no way to travel, and a pixel
    // must still give a value, which is the minimum.
    EXPECT_EQ(Bar.KnobLength(), Bar.Width());
    EXPECT_EQ(Bar.ValueOfPixel(60), 5);

    Bar.SetOptions({nbPages});
    EXPECT_EQ(Bar.ArrowsWidth(), 0);
}

TEST_F(ScrollerLook, ScalingKeepsTheArrowsOnOneSharedLine) {
    Bar.SetOptions({nbArrowsOnly});
    Bar.SetWidth(45);
    Bar.ChangeScale(2, 1);
    // The arrows overlap by one pixel, and Right lies just past the first arrow. Doubling 45
    // therefore gives 45 + 45 - 1 = 89 and not 90.
    EXPECT_EQ(Bar.Arrow1()->BoundsRect().Right, Bar.Arrow2()->Left() + 1);
    EXPECT_EQ(Bar.Width(), 89);
    EXPECT_FALSE(Bar.Knob().Visible());
}

TEST_F(ScrollerLook, EveryLookCoversItsAreaAndLeavesNoTrailBehindTheKnob) {
    ShowArrows();
    for (const TBtnFrameStyle parts : {FS_OrbFlat2, FS_VectorTransparent, FS_Sober}) {
        for (int style = ssDefault; style <= ssRoundedEnds; ++style) {
            SCOPED_TRACE(testing::Message() << "parts " << int{parts} << ", track " << style);
            Bar.SetBtnStyle(parts);
            Bar.SetStyle(static_cast<TQuickScrollerStyle>(style));
            // The step to 7 overlaps the old place of the knob, while the step to 100 leaves it
            // altogether, so both kinds of repaint are tried.
            for (const double position : {0, 7, 100}) {
                Bar.SetPosition(position);
                EXPECT_EQ(StaleArea(), TRect{});
            }
        }
    }
}

TEST_F(ScrollerLook, TracksHaveTheirColours) {
    Bar.SetColor(0x808080);
    const std::pair<TQuickScrollerStyle, TColor> cases[] = {
        {ssDefault, 0x555555}, {ssSimple, 0x787878}, {ssSimpleOpaque, 0x808080}, {ssSimpleTransparent, PanelColor}};
    for (const auto& [style, color] : cases) {
        Bar.SetStyle(style);
        EXPECT_NEAR(RedOf(ColorAt(*Render(Bar), 80, 8)), RedOf(color), 1) << int{style};
    }
    Bar.SetStyle(ssSoberOpaque);
    const TPicturePtr groove = Render(Bar);
    // The groove is chequered: neighbours in a row differ, and diagonal neighbours are alike.
    EXPECT_NE(ColorAt(*groove, 80, 8), ColorAt(*groove, 81, 8));
    EXPECT_EQ(ColorAt(*groove, 80, 8), ColorAt(*groove, 81, 9));
}

TEST_F(ScrollerLook, EachPageHasARingAndTheCurrentOneADot) {
    Bar.SetColor(0x808080);
    Bar.SetStyle(ssSimpleOpaque);
    Bar.SetBtnStyle(FS_VectorTransparent);
    Bar.SetMax(30);
    Bar.SetPosition(20);
    Include({nbPages});
    const TPicturePtr picture = Render(Bar);
    // Values 0, 10, 20 and 30 make four pages of 17 pixels each. The fifth turn looks past the
    // last one and must find no ring, and position 20 puts the dot on page 2.
    for (int page = 0; page < 5; ++page) {
        EXPECT_EQ(ColorAt(*picture, page * 17 + 8, 3) != 0x808080, page < 4) << page;
        EXPECT_EQ(ColorAt(*picture, page * 17 + 8, 8), page == 2 ? 0x404040U : 0x808080U) << page;
    }
}

TEST_F(ScrollerLook, TheGripFadesInUnderTheMouse) {
    Bar.SetStyle(ssSober);
    Bar.SetBtnStyle(FS_Sober);
    const TPicturePtr resting = Render(Bar);
    MoveMouse(At(80));
    // The fade must have ended before the pictures are compared. The pointer is on the track, so
    // the grip shows without the knob being touched.
    ASSERT_TRUE(Frames.Settle());
    EXPECT_EQ(DifferenceOf(*resting, *Render(Bar)), (TRect{8, 6, 14, 11}));
    Include({nbNoGrip});
    EXPECT_EQ(DifferenceOf(*resting, *Render(Bar)), TRect{});
}

TEST_F(ScrollerLook, TheOptionsChooseWhatTheEventPaints) {
    struct TPainter {
        void Paint(TObject*, TCanvas&, const TRect&, int drawWhat, int) { Painted.insert(drawWhat); }
        std::set<int> Painted;
    } painter;
    Bar.OnPaintKnob = Bind<&TPainter::Paint>(&painter);
    const std::pair<TNumBarOption, std::set<int>> cases[] = {
        {nbPaint_Arrows, {0, 1}}, {nbPaint_Handle, {ScrollerKnobTag}}, {nbPaint_Background, {DrawScrollerTrack}}};
    for (const auto& [option, painted] : cases) {
        Bar.SetOptions({option});
        // Cleared after SetOptions, so that only what Render paints is counted.
        painter.Painted.clear();
        Render(Bar);
        EXPECT_EQ(painter.Painted, painted);
    }
    // Bar lives on in the fixture after this body, so it must let go of the local painter first.
    Bar.OnPaintKnob = {};
}

} // namespace
} // namespace rb
