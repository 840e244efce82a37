/*
 * Renders buttons to pictures and judges them by the colour at chosen points and by the rectangle
 * of their ink, the pixels that differ from a known background. Frames of one plain colour tell
 * which part of a glyph strip was drawn, and white captions on the bare panel tell where text
 * lands. States are set by code, not by the mouse, and a render straight after a setter must show
 * the new state. Loops that look at the whole panel hold each button in a TComponentPtr, so that
 * it is gone before the next one is added.
 */
#include "graphics/bitmap/DIBmpList.h"
#include "gui/buttons/ButtonTest.h"

namespace rb {
namespace {

class ButtonPaint : public TButtonTest {
protected:
    /// A white caption straight on the panel.
    TQuickBtn& AddPlainText(std::wstring_view caption, TTransBtnOptions options = {},
                            TBtnFrameStyle style = FS_VectorTransparent) {
        auto& button = AddButton(options);
        button.SetCaption(caption);
        button.SetStyle(style);
        return button;
    }

    static TRect InkOf(TControl& control) { return InkOn(*Render(control), PanelColor); }

    static void RaiseEffectTo(TQuickBtn& button, TFXType type, int level) {
        // The attack is the level gained in one step, and the press takes that step at once, so
        // the effect stands at exactly this level before a frame has run.
        button.SetFXType(type);
        button.FXAttack = static_cast<TFXSpeed>(level);
        button.SetDown(true);
    }
};

TEST_F(ButtonPaint, TheStripShowsTheFrameOfTheState) {
    // A strip holds its frames in the order up, down, disabled, over, as the row with all four
    // shows. A missing frame is replaced: a lone hover frame also serves the down state, and a
    // strip with fewer frames than its options ask for shows the first one throughout.
    const struct {
        const char* Name;
        TTransBtnOptions Options;
        std::vector<TColor> Strip;
        TColor Over, Down, Disabled;
    } cases[] = {
        {"down", {tbHasDownGlyph}, {clRed, clLime}, clRed, clLime, clRed},
        {"all",
         {tbHasDownGlyph, tbHasDisabledGlyph, tbHasOnOverGlyph},
         {clRed, clLime, clBlue, clWhite},
         clWhite,
         clLime,
         clBlue},
        {"hover serves as down", {tbHasOnOverGlyph}, {clRed, clLime}, clLime, clLime, clRed},
        {"strip too short", {tbHasDownGlyph, tbHasDisabledGlyph}, {clRed}, clRed, clRed, clRed},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Name);
        auto& button = AddGlyphButton(row.Options, row.Strip);
        button.SetCaption(L"Never drawn");
        // Auto size shrinks the place of 100 x 30 to one frame of 20 x 20 and keeps the top left
        // corner at 40, 40.
        EXPECT_EQ(button.BoundsRect(), (TRect{40, 40, 60, 60}));
        // Measured against red, the up frame leaves no ink, so a white caption would be noticed
        // here.
        EXPECT_EQ(InkOn(*Render(button), clRed), TRect{});
        button.SetHover(true);
        EXPECT_EQ(CenterColor(button), row.Over);
        button.SetHover(false);
        button.SetDown(true);
        EXPECT_EQ(CenterColor(button), row.Down);
        // The button is still down, so the disabled state has to win over the pressed one.
        button.SetEnabled(false);
        EXPECT_EQ(CenterColor(button), row.Disabled);
    }
}

TEST_F(ButtonPaint, ABlendMovesTowardsTheDownFrameAsTheLevelRises) {
    for (const TDIBmpDrawMode mode : {dmNormal, dmAlphaBlend}) {
        for (const int quarters : {1, 3, 4}) {
            auto& button = AddGlyphButton({tbHasDownGlyph}, {clRed, clLime});
            button.Glyph().DrawMode = mode;
            RaiseEffectTo(button, FX_Blend, FullFXLevel * quarters / 4);
            const TColor color = CenterColor(button);
            // One quarter gives 255 * 1 / 4 = 63 of green and 255 * 3 / 4 = 191 of red. The
            // tolerance of 3 leaves room for rounding.
            EXPECT_NEAR(GreenOf(color), 255 * quarters / 4, 3) << "mode " << int{mode};
            EXPECT_NEAR(RedOf(color), 255 * (4 - quarters) / 4, 3) << "mode " << int{mode};
        }
    }
}

TEST_F(ButtonPaint, TheRasterBlendSweepsThroughTheRows) {
    auto& button = AddGlyphButton({tbHasDownGlyph}, {clBlack, clLime});
    RaiseEffectTo(button, FX_HRasterBlend, FullFXLevel / 2);
    const TPicturePtr halfway = Render(button);
    // Two rows are needed because a blend of equal weight everywhere would give both the same
    // green. At half level row 4 still shows the black up frame while row 16 is mixed half and
    // half.
    EXPECT_EQ(GreenOf(ColorAt(*halfway, 5, 4)), 0);
    EXPECT_NEAR(GreenOf(ColorAt(*halfway, 5, 16)), 128, 2);

    // Settling runs the effect from half to full level. The sweep has then moved on: row 4 shows
    // the pure down frame and row 16 is back to black.
    Frames.Settle();
    const TPicturePtr full = Render(button);
    EXPECT_EQ(GreenOf(ColorAt(*full, 5, 4)), 255);
    EXPECT_EQ(GreenOf(ColorAt(*full, 5, 16)), 0);
}

TEST_F(ButtonPaint, ABlendedButtonShowsItsDisabledFrameAtFullWeight) {
    for (const TFXType type : {FX_Blend, FX_HRasterBlend}) {
        auto& button = AddGlyphButton({tbHasDownGlyph, tbHasDisabledGlyph}, {clRed, clLime, clBlue});
        button.SetFXType(type);
        button.SetEnabled(false);
        // The button was never pressed, so a frame weighted by the effect's level would not show
        // here at all.
        EXPECT_EQ(ColorAt(*Render(button), 5, 4), clBlue);
    }
}

TEST_F(ButtonPaint, ABorrowedStripIsScaledOnceAndGoesWithItsLender) {
    auto list = MakeComponent<TDIBmpList>();
    list->SetGlyph(Strip({20, 20}, {clRed, clLime, clBlue}).get());
    auto& listed = AddGlyphButton({}, {clWhite});
    listed.SetBmpList(list.get());
    listed.SetILIndex(2);
    listed.SetNumGlyphs(7);
    // The list has three frames, so the count is 3 and not the 7 asked for, and index 2 picks the
    // blue one in place of the button's own white glyph.
    EXPECT_EQ(listed.NumGlyphs(), 3);
    EXPECT_EQ(CenterColor(listed), clBlue);

    auto& source = AddGlyphButton({tbHasDownGlyph}, {clRed, clLime});
    auto& middle = AddButton();
    auto& borrower = AddGlyphButton({}, {clWhite});
    middle.SourceButton = &source;
    borrower.SourceButton = &middle;
    // The source is looked up at the end of loading. The middle button has no strip, so the search
    // goes on to its own source, and the borrower shows the lime down frame although its own
    // options name none.
    Load(borrower);
    borrower.SetDown(true);
    EXPECT_EQ(CenterColor(borrower), clLime);

    // Static, because the fixture's panel is destroyed only after the test body has returned.
    static TDispMetrics doubled;
    doubled.SetPPI(192);
    ApplyMetrics(*Panel, doubled);
    // Source and borrower share one strip. At 192 dots per inch, twice the usual 96, a frame grows
    // from 20 to 40 pixels; scaling it once for each user would give 80.
    for (const TQuickBtn* button : {&listed, &source, &borrower}) {
        EXPECT_EQ(button->BoundsRect(), (TRect{80, 80, 120, 120}));
        EXPECT_EQ(button->GlyphWidth(), 40);
        EXPECT_EQ(button->ExistingGlyph()->FrameWidth(), 40);
        EXPECT_EQ(button->Spacing(), 4);
    }

    list.reset();
    source.Free();
    // The loss of the lender clears the borrowed strip, and the white glyph the button began with
    // does not come back. Painting the panel then has to manage without one.
    EXPECT_FALSE(listed.BmpList() || listed.ExistingGlyph() || borrower.ExistingGlyph());
    Render(*Panel);

    // The middle button and the borrower now name each other, so the search has to notice the ring
    // and end without a glyph.
    middle.SourceButton = &borrower;
    Load(borrower);
    EXPECT_FALSE(borrower.ExistingGlyph()) << "a ring of sources";
}

TEST_F(ButtonPaint, ATransparentButtonTrimsItselfToItsGlyph) {
    for (const TDIBmpDrawMode mode : {dmNormal, dmAlphaBlend}) {
        const auto strip = Strip({20, 10}, {clRed});
        strip->DrawMode = mode;
        const TComponentPtr<TQuickBtn> button(&AddPlainText(L"", {tbTransparent}, FS_Transparent));
        button->Glyph().Assign(strip.get());
        // The glyph of 20 x 10 is centred in the 100 x 30 place: 40 + (100 - 20) / 2 = 80 and 40 +
        // (30 - 10) / 2 = 50.
        EXPECT_EQ(button->BoundsRect(), (TRect{80, 50, 100, 60}));
        // The client rectangle still spans the full place, seen from the trimmed corner: 40 - 80 =
        // -40 on the left and 140 - 80 = 60 on the right.
        EXPECT_EQ(button->GetClientRect(), (TRect{-40, -10, 60, 20}));
        // A glyph drawn without alpha covers the whole trimmed area, so only the blended one needs
        // the panel behind it.
        EXPECT_EQ(button->Transparent(), mode == dmAlphaBlend);
        EXPECT_EQ(InkOf(*Panel), button->BoundsRect());
    }
    auto& withoutGlyph = AddPlainText(L"", {}, FS_Transparent);
    withoutGlyph.SetOptions({tbTransparent});
    EXPECT_EQ(withoutGlyph.BoundsRect(), Place);
}

TEST_F(ButtonPaint, TheCaptionAndTheGlyphTakeOppositeSides) {
    // The button is 100 x 60 and the glyph 10 x 10 with a margin of 2. For a caption at the top
    // the glyph is centred at (100 - 10) / 2 = 45 and sits at 60 - 10 - 2 = 48. The two bitmap
    // alignments keep the caption next to the glyph instead of at the far edge.
    const struct {
        TTextAlign Align;
        TPoint Glyph;
        TRect CaptionWithin;
    } cases[] = {
        {ttaTopLeft, {45, 48}, {1, 1, 20, 18}},      {ttaTop, {45, 48}, {40, 1, 60, 18}},
        {ttaRight, {2, 25}, {80, 22, 99, 38}},       {ttaBottomRight, {45, 2}, {80, 42, 99, 59}},
        {ttaBottomLeft, {45, 2}, {1, 42, 20, 59}},   {ttaLeft, {88, 25}, {1, 22, 20, 38}},
        {ttaBitmapLeft, {88, 25}, {68, 22, 87, 38}}, {ttaBitmapRight, {2, 25}, {13, 22, 32, 38}},
    };
    auto& button = AddPlainText(L"H", {}, FS_Transparent);
    button.SetHeight(60);
    button.Glyph().Assign(Strip({10, 10}, {clRed}).get());
    for (const auto& row : cases) {
        SCOPED_TRACE(static_cast<int>(row.Align));
        button.SetTextAlign(row.Align);
        button.SetCaption(L"");
        const TPicturePtr bare = Render(button);
        EXPECT_EQ(InkOn(*bare, PanelColor), TRect::FromBounds(row.Glyph.X, row.Glyph.Y, 10, 10));
        button.SetCaption(L"H");
        // The glyph has to stay where it was without a caption, so the difference between the
        // pictures is the caption alone.
        const TRect caption = DifferenceOf(*bare, *Render(button));
        EXPECT_FALSE(RectIsEmpty(caption));
        // Clipping leaves a rectangle unchanged only when it lies inside the other. An empty one
        // would pass as well, hence the check before.
        EXPECT_EQ(ClippedRect(caption, row.CaptionWithin), caption);
    }
}

TEST_F(ButtonPaint, PressedContentShiftsDownAndInLegacyStylesRight) {
    for (const TBtnFrameStyle style : {FS_Transparent, FS_VectorTransparent}) {
        const TComponentPtr<TQuickBtn> button(&AddPlainText(L"H", {tbShowPressed}, style));
        const TRect up = InkOf(*button);
        button->SetDown(true);
        // Both styles move the ink down by one pixel, and only FS_Transparent also moves it one to
        // the right.
        EXPECT_EQ(InkOf(*button), MovedRect(up, {style == FS_Transparent ? 1 : 0, 1}));
    }
}

TEST_F(ButtonPaint, TheCaptionsColourFollowsTheState) {
    // Every row is pressed, yet the plain caption stays white. The switch style turns it to
    // clGray, the colour AddButton gives the button itself, and the highlighted one takes
    // ExtraColor. The disabled looks come from tbShowDisabled, as the button is not disabled here.
    const struct {
        const char* Name;
        TBtnFrameStyle Style;
        TTransBtnOptions Options;
        TColor Expected;
    } cases[] = {
        {"plain", FS_VectorTransparent, {}, clWhite},
        {"highlighted", FS_VectorTransparent, {tbHighlight}, clRed},
        {"faded", FS_VectorTransparent, {tbShowDisabled}, MixColors(clWhite, PanelColor, 100)},
        {"embossed", FS_Transparent, {tbShowDisabled}, 0x505050},
        {"switched on", FS_SoberOutlineSwitch, {}, clGray},
    };
    for (const auto& row : cases) {
        // The stem of a huge letter covers the middle.
        const TComponentPtr<TQuickBtn> button(&AddPlainText(L"I", row.Options, row.Style));
        button->SetHeight(100);
        button->QuickFont().SetHeight(60);
        button->ExtraColor = clRed;
        button->SetDown(true);
        const TColor color = CenterColor(*button);
        for (const int channel : {0, 1, 2})
            EXPECT_NEAR(ColorByte(color, channel), ColorByte(row.Expected, channel), 3) << row.Name;
    }
}

TEST_F(ButtonPaint, TheArrowGivesWayToALongCaptionUntilTheEffectRises) {
    auto& button = AddPlainText(L"", {tbDownArrow});
    Load(button);
    const TRect alone = InkOf(button);
    // Ink is centred when its left and right edges add up to the width, as 45 + 55 = 100. The
    // tolerance of 3 allows it to be a pixel or so off.
    EXPECT_NEAR(alone.Left + alone.Right, button.Width(), 3);
    EXPECT_NEAR(alone.Top + alone.Bottom, button.Height(), 3);

    button.SetTextAlign(ttaLeft);
    button.SetCaption(L"H");
    EXPECT_GT(InkOf(button).Right, 90);
    button.SetEnabled(false);
    // Only the H at the left is still there: a disabled button drops its arrow.
    EXPECT_LT(InkOf(button).Right, 20);
    button.SetEnabled(true);

    // Blanks take room but leave no ink, so whatever shows at the right is the arrow.
    button.SetCaption(L"H" + std::wstring(6, L'\u00A0'));
    // Six pixels beyond the text leave no room for the arrow, so it is hidden until the hover
    // effect has risen for two frames and it is drawn over the blanks.
    button.SetWidth(button.QuickFont().TextExtent(button.Caption()).Width + 6);
    EXPECT_LT(InkOf(button).Right, 15);
    button.SetHover(true);
    Frames.Step(2);
    EXPECT_GT(InkOf(button).Right, button.Width() - 10);
}

TEST_F(ButtonPaint, EveryStyleStaysInsideTheButtonAndShowsThePress) {
    for (int index = FS_Orb3D; index < FrameStyleCount; ++index) {
        SCOPED_TRACE(index);
        const TComponentPtr<TQuickBtn> button(
            &AddPlainText(L"Text", {tbBorder, tbShowPressed, tbTransparent}, static_cast<TBtnFrameStyle>(index)));
        const TPicturePtr up = Render(*button);
        // The whole panel is measured, not just the button, so that paint outside its place would
        // be found.
        EXPECT_EQ(ClippedRect(InkOf(*Panel), Place), InkOf(*Panel));
        button->SetDown(true);
        EXPECT_NE(DifferenceOf(*up, *Render(*button)), TRect{});
    }
}

} // namespace
} // namespace rb
