/*
 * Checks how a panel is painted, faded, collapsed and sized, mainly by reading single shown pixels
 * at points counted from the box's corner. Fades and collapsing run over frames, so tests step
 * them to catch the way between and settle them before reading the end state. The last tests put
 * the box on a form, since sizing, focus and forwarded keys act on one.
 */
#include "VectorPanelTest.h"
#include "gui/core/GlyphCursors.h"
#include "gui/forms/VectorForm.h"
#include "runtime/Scope.h"

namespace rb {
namespace {

using VectorPanelLook = TVectorPanelTest;

TEST_F(VectorPanelLook, OnlyTheSoberStylesHaveABorderAndACaption) {
    Box.SetCaption(L"Amp");
    for (const TVectorPanelStyle style : {psSober, psDefault, psSoberFocus, psPaintBg}) {
        const bool sober = style == psSober || style == psSoberFocus;
        Box.SetStyle(style);
        EXPECT_EQ(ShownAt(100, 100), BoxColor);
        EXPECT_EQ(ShownAt(1, 2), sober ? 0x757575 : BoxColor);
        // The point at 200 falls on the panel next to the box; a sober style darkens it, the
        // others leave it exactly as it was.
        EXPECT_EQ(RedOf(ShownAt(200, 100)) < RedOf(PanelColor), sober);
        EXPECT_EQ(ShownAt(200, 100) == PanelColor, !sober);
        EXPECT_EQ(StaleArea(), TRect{});
    }
}

TEST_F(VectorPanelLook, TheBackgroundBlendsShadesAndDims) {
    Box.SetAlpha(128);
    EXPECT_TRUE(Box.Transparent());
    // 128 of 256 mixes half of each: 0x80 of the box and 0x40 of the panel give 0x60.
    EXPECT_NEAR(RedOf(ShownAt(50, 50)), 0x60, 1);
    Box.SetAlpha(256);
    EXPECT_FALSE(Box.Transparent());
    Include({sbParentAlphaAlt});
    Box.SetAlpha(128);
    EXPECT_EQ(ShownAt(50, 50), BoxColor);

    Box.SetGradColor(0);
    EXPECT_NEAR(RedOf(ShownAt(50, 75)), 0x40, 2);

    const auto& child = Add<TVectorPanel>({0, 0, 10, 10}, &Box);
    EXPECT_EQ(child.Color(), BoxColor);
    Box.SetShowDisabled(true);
    Settled();
    EXPECT_EQ(child.Color(), PanelColor);
}

TEST_F(VectorPanelLook, ARingFadesInAndOutWithTheFocus) {
    Box.SetStyle(psSoberFocus);
    Box.SetFocus();
    Frames.Step(2);
    EXPECT_TRUE(Box.FocusLevel() > 0 && Box.FocusLevel() < 1);
    Settled();
    EXPECT_EQ(ShownAt(100, -2), 0xFFFFFFU);
    Panel->SetFocus();
    Settled();
    EXPECT_EQ(ShownAt(100, -2), PanelColor);
}

TEST_F(VectorPanelLook, ItCollapsesByItsArrowAndExpandsByItsCaption) {
    Include({sbCollapsible});
    Box.SetStyle(psSober);
    Box.SetCaptionHeight(19);
    const TWPControl& tile = AddTile({10, 30, 40, 60});
    // While the box is expanded, a click on the caption away from the arrow does nothing; once
    // collapsed, it expands the box unless sbCollapseArrowOnly is set.
    ClickAt(At(100, 8));
    EXPECT_FALSE(Box.Collapsed());

    ClickAt(At(190, 8));
    EXPECT_EQ(Box.Cursor(), crCollapse);
    Frames.Step(2);
    EXPECT_TRUE(Box.Height() > 19 && Box.Height() < 150);
    EXPECT_EQ(StaleArea(), TRect{});
    Settled();
    EXPECT_EQ(Box.Height(), 19);
    // Collapsing shifts the tile down by the caption height, 30 + 19, and expanding must undo
    // exactly that.
    EXPECT_EQ(tile.Top(), 49);
    EXPECT_EQ(StaleArea(), TRect{});

    Include({sbCollapseArrowOnly});
    ClickAt(At(100, 8));
    EXPECT_TRUE(Box.Collapsed());
    Box.SetScrollOptions({sbCollapsible});
    ClickAt(At(100, 8));
    Settled();
    EXPECT_EQ(Box.Height(), 150);
    EXPECT_EQ(tile.Top(), 30);
    EXPECT_EQ(StaleArea(), TRect{});
}

TEST_F(VectorPanelLook, WithoutAnimationsItCollapsesAtOnceAndScalesItsFullHeight) {
    const TScopedValue level(AnimationLevel, 1);
    Box.SetCaptionHeight(19);
    Box.BeginLoading();
    Box.SetCollapsed(true);
    EXPECT_EQ(Box.Height(), 150);
    Box.EndLoading();
    EXPECT_EQ(Box.Height(), 19);
    Box.ChangeScale(2, 1);
    EXPECT_EQ(Box.Height(), 38);
    Box.SetCollapsed(false);
    // Scaling doubles the remembered full height of 150 as well as the 19 shown at the time.
    EXPECT_EQ(Box.Height(), 300);

    AddTile({10, 50, 40, 90});
    Box.SetAutoSize(true);
    Box.SetCollapsed(true);
    // With AutoSize the box opens to the tile's bottom edge at 90, not to the 300 from before.
    Box.SetCollapsed(false);
    EXPECT_EQ(Box.Height(), 90);
}

/// A form that takes every key notification that reaches it.
class TKeyTakingForm : public TVectorForm {
public:
    using TVectorForm::TVectorForm;
    int KeysTaken = 0;

protected:
    // A result other than 0 marks the key as taken, and the running count serves as that result,
    // so the first key answers 1.
    void WndProc(TMessage& message) override {
        if (message.Msg == CN_KEYDOWN)
            message.Result = ++KeysTaken;
        else
            TVectorForm::WndProc(message);
    }
};

class TVectorPanelOnFormTest : public TVectorPanelTest {
protected:
    TVectorPanelOnFormTest() {
        Form->ApplyFrameKind(TFrameKind::Sizeable);
        Form->SetBounds(500, 100, 320, 280);
        Box.SetParent(Form.get());
        Form->Show();
        PumpMessages();
    }

    TComponentPtr<TKeyTakingForm> Form = MakeComponent<TKeyTakingForm>();
};
using VectorPanelOnForm = TVectorPanelOnFormTest;

TEST_F(VectorPanelOnForm, ItsCornerSizesTheForm) {
    Include({sbFormSizer});
    MoveMouse(At(195, 145));
    EXPECT_EQ(Box.Cursor(), crSizeNWSE);
    DragMouse(At(195, 145), At(235, 175));
    EXPECT_EQ(Form->BoundsRect().Size(), (TSize{360, 310}));
    MoveMouse(At(50, 50));
    EXPECT_EQ(Box.Cursor(), crDefault);
}

TEST_F(VectorPanelOnForm, CollapsingTakesTheFocusOutAndExpandingBringsItBack) {
    // A tile ahead of the stop shows that the focus returns to the control that had it, not simply
    // to the first child.
    AddTile({0, 30, 10, 40});
    TWPControl& stop = AddTile({20, 30, 30, 40});
    stop.TabStop = true;
    stop.SetFocus();
    Box.SetCollapsed(true);
    EXPECT_FALSE(stop.Focused());
    Box.SetCollapsed(false);
    EXPECT_EQ(Form->ActiveControl(), &stop);
}

TEST_F(VectorPanelOnForm, ForwardsKeysInsteadOfKeepingTheFocus) {
    Box.Perform(CN_KEYDOWN, 'A');
    EXPECT_EQ(Form->KeysTaken, 0);
    Include({sbForwardKeys});
    EXPECT_EQ(Box.Perform(CN_KEYDOWN, 'A'), 1);
    Box.SetFocus();
    EXPECT_FALSE(Box.Focused());
}

} // namespace
} // namespace rb
