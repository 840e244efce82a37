#include "gui/buttons/ButtonTest.h"

namespace rb {
namespace {

using ButtonEffect = TButtonTest;

TEST_F(ButtonEffect, RisesAndFallsAtItsOwnSpeedsAndThenStopsTicking) {
    auto& button = AddButton();
    button.SetFXType(FX_Blend);
    // The first frame of each change runs at once.
    button.SetDown(true);
    Frames.Step(143);
    EXPECT_EQ(button.FXLevel(), 144 * 85);
    Frames.Step();
    EXPECT_EQ(button.FXLevel(), FullFXLevel);
    EXPECT_EQ(Frames->CallbackCount(), 0);

    button.SetDown(false);
    Frames->Step(190);
    EXPECT_EQ(button.FXLevel(), 64);
    Frames.Step();
    EXPECT_EQ(Frames->CallbackCount(), 0);
    EXPECT_EQ(StaleArea(), TRect{});
}

TEST_F(ButtonEffect, JumpsWhenNobodyWouldSeeItMove) {
    const struct {
        int Level;
        bool Visible;
        TTransBtnOptions Options;
        bool Jumps;
    } cases[] = {{0, true, {}, true}, {1, true, {}, false}, {1, false, {}, true}, {1, false, {tbHiddenAnim}, false}};
    for (const auto& row : cases) {
        AnimationLevel = row.Level;
        auto& button = AddButton(row.Options);
        button.SetFXType(FX_Blend);
        button.SetVisible(row.Visible);
        button.SetDown(true);
        EXPECT_EQ(button.FXLevel() == FullFXLevel, row.Jumps) << "case " << &row - cases;
    }
}

TEST_F(ButtonEffect, PulsesForAsLongAsThePointerIsOverTheButton) {
    auto& button = AddButton();
    button.FXWhen = FX_OnOver;
    button.FXBlink = FX_BlinkOnOver;
    button.SetFXType(FX_Color);
    MoveMouse(CenterOf(button));
    Frames.Step(144 + 192 + 10);
    EXPECT_EQ(button.FXLevel(), 10 * 85);
    MoveMouse(Outside());
    EXPECT_TRUE(Frames.Settle());
    EXPECT_EQ(button.FXLevel(), 0);
}

TEST_F(ButtonEffect, HighVisibilityHoldsTheLevelUp) {
    GlobalHighVisibility = true;
    const struct {
        THighVisibilityMode Mode;
        int LevelDown, LevelUp;
    } cases[] = {{HV_Off, 0, 0}, {HV_OnDown, FullFXLevel, 0}, {HV_Always, FullFXLevel, FullFXLevel}};
    for (const auto& row : cases) {
        SCOPED_TRACE(static_cast<int>(row.Mode));
        const TComponentPtr<TQuickBtn> button(&AddButton());
        button->FXWhen = FX_OnOver;
        button->SetFXType(FX_Color);
        button->SetHighVisibility(row.Mode);
        for (const int expected : {row.LevelDown, row.LevelUp}) {
            ClickAt(CenterOf(*button));
            MoveMouse(Outside());
            EXPECT_TRUE(Frames.Settle());
            EXPECT_EQ(button->FXLevel(), expected);
        }
    }
}

TEST_F(ButtonEffect, DisablingReleasesAtOnceUnlessTheLevelIsMoving) {
    auto& button = AddButton();
    button.SetFXType(FX_Blend);
    button.SetDown(true);
    button.SnapFX();
    button.SetEnabled(false);
    EXPECT_EQ(button.Value(), 0);
    EXPECT_EQ(button.FXLevel(), 0);

    button.SetEnabled(true);
    button.SetDown(true);
    button.SetEnabled(false);
    EXPECT_GT(button.FXLevel(), 0);
    EXPECT_TRUE(Frames.Settle());
    EXPECT_EQ(button.FXLevel(), 0);
}

TEST_F(ButtonEffect, TheDropArrowGetsAHoverEffectAndBouncesOnAPress) {
    auto& button = AddButton({tbDownArrow, tbOnOver});
    Load(button);
    EXPECT_EQ(button.FXType(), FX_Color);
    EXPECT_EQ(button.FXWhen, FX_OnOver);
    EXPECT_FALSE(button.Options().Has(tbOnOver));

    button.SetDown(true);
    Frames.Step(3);
    const TPicturePtr bouncing = Render(button);
    EXPECT_TRUE(Frames.Settle());
    EXPECT_EQ(button.ArrowBounce(), 0);
    EXPECT_NE(DifferenceOf(*bouncing, *Render(button)), TRect{});

    AnimationLevel = 1;
    button.StartArrowBounce();
    EXPECT_EQ(Frames->CallbackCount(), 0);
}

} // namespace
} // namespace rb
