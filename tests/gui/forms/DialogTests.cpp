/*
 * Drives caption bars and dialogs with mouse and keyboard input and checks where the forms end up,
 * what they show and how they end. Tests of open forms send their input directly and look at the
 * result. ShowModal returns only when the dialog ends, so the modal tests prepare a script of idle
 * steps first, whose queued clicks and keys reach the dialog while its own loop runs. After each
 * modal run the mouse hook must be gone.
 */
#include "FormTest.h"
#include "gui/controls/WPControl.h"
#include "gui/forms/BaseVectorForm.h"
#include "gui/forms/WPForm.h"
#include "support/ForeignWindow.h"
#include "windowing/drawing/Colors.h"

namespace rb {
namespace {

using CaptionBar = TFormTest;
using Dialog = TFormTest;

TEST_F(CaptionBar, DragsAndMaximizesEitherKindOfForm) {
    for (const bool vector : {false, true}) {
        TUnpaintedWPForm& form = vector ? static_cast<TUnpaintedWPForm&>(Open()) : Open<TWPForm>();
        auto& bar = AddTo<TNewCaption>(form, {0, 0, 10, 20});
        form.ScreenSnap = true;
        // The left edge would land at 200 - 196 = 4, which is near enough to the screen edge to
        // snap to 0. The top simply moves from 200 to 240.
        DragBy(CenterOf(bar), {-196, 40});
        const TRect moved{0, 240, 300, 440};
        EXPECT_EQ(form.BoundsRect(), moved);
        bar.EasyMove = false;
        DragBy(CenterOf(bar), {50, 0});
        EXPECT_EQ(form.BoundsRect(), moved);
        bar.EasyMove = true;

        DoubleClickAt(CenterOf(bar));
        ASSERT_TRUE(form.Maximized());
        // A maximized form stays where it is when its bar is dragged, and the next double click
        // brings back the bounds from before.
        DragBy(CenterOf(bar), {50, 50});
        EXPECT_EQ(form.BoundsRect().TopLeft(), TPoint{});
        DoubleClickAt(CenterOf(bar));
        EXPECT_EQ(form.BoundsRect(), moved);

        // A largest width of 8191 counts as a limit and keeps the form from maximizing; the dialog
        // test below maximizes with 8192 in both directions.
        form.SetMinMax({0, 0, 8191, 8192});
        DoubleClickAt(CenterOf(bar));
        EXPECT_FALSE(form.Maximized());
        bar.Free();
        EXPECT_EQ(form.CaptionBar, nullptr);
        // The form lives until the test ends, so it is hidden to leave the place free for the
        // second kind.
        form.Hide();
    }
}

TEST_F(CaptionBar, ShowsTheCaptionAndFadesWithTheFocus) {
    auto& form = Open();
    auto& bar = AddTo<TNewCaption>(form, {0, 0, 10, 20});
    bar.SetActiveColor(clRed);
    bar.SetInactiveColor(clBlue);
    ASSERT_TRUE(Frames.Settle());
    const TPicturePtr untitled = Screenshot(form);
    // The bar was added 10 wide, yet x 200 shows its colour: the form stretches it.
    EXPECT_EQ(ColorAt(*untitled, 200, 15), clRed);
    form.SetCaption(L"Mixer");
    // The two pictures differ only by the caption, so the rectangle of their differences is the
    // text. Its middle must lie 10 below the top of the bar, which is 20 high.
    const TRect text = DifferenceOf(*untitled, *Screenshot(form));
    EXPECT_NEAR(text.Left, bar.Left() + bar.TextLeft(), 2);
    EXPECT_NEAR((text.Top + text.Bottom) / 2, bar.Top() + 10, 2);

    auto& other = Open({600, 200, 700, 300});
    ASSERT_TRUE(Frames.Settle());
    EXPECT_EQ(ColorAt(*Screenshot(form), 200, 15), clBlue);
    bar.SetStyle(CS_SoberAlt);
    EXPECT_EQ(ColorAt(*Screenshot(form), 200, 15), form.GetBackColor());

    bar.SetStyle(CS_Sober);
    // The other form has the focus at this point, so both passes really change it.
    for (TVectorForm* active : {&form, &other}) {
        active->SetFocus();
        ASSERT_TRUE(Frames.Settle());
        EXPECT_EQ(bar.FPaintAlpha, active == &form ? 256 : 128);
        EXPECT_EQ(StaleArea(form), TRect{});
    }
}

TEST_F(Dialog, ItsButtonsStandInOrderAndDoTheirCommands) {
    auto& form = Create<TTLBaseVectorForm>({200, 200, 522, 453});
    // The dialog starts with its limits equal to its size and cannot be sized; the looser limits
    // set below let it be maximized.
    EXPECT_EQ(form.MinMax(), (TRect{322, 253, 322, 253}));
    form.ApplyFrameKind(TFrameKind::Sizeable);
    form.SetMinMax({200, 100, 8192, 8192});
    form.CaptionSize = {150, 24};
    for (TSysBtn* button : {form.MaxBtn, form.MinBtn, form.CaptionizeBtn, form.MenuBtn})
        button->SetVisible(true);
    form.Show();
    // The buttons stand side by side from the right, 21 wide, and the loop walks right back by one
    // button at a time. In a bar 300 wide they would start at 278, 257, 236 and 215.
    int right = form.NewCaption->Width() - 1;
    for (const TSysBtn* button : {form.CloseBtn, form.MaxBtn, form.MinBtn, form.CaptionizeBtn})
        EXPECT_EQ(button->BoundsRect(), TRect::FromBounds(right -= 21, 2, 21, 21));
    ASSERT_TRUE(Frames.Settle());
    EXPECT_EQ(ColorAt(*Render(*form.CloseBtn), 0, 0), FormColor);
    EXPECT_EQ(StaleArea(form), TRect{});

    const TRect open = form.GetFrameBounds();
    // A left click folds the form to its caption size at the right end of its frame, a right click
    // at the left end. The button travels with the fold, so its centre is worked out anew for each
    // click, and it must lose its hover state when it leaves the pointer.
    ClickAt(CenterOf(*form.CaptionizeBtn));
    EXPECT_EQ(form.GetFrameBounds(), TRect::FromBounds(open.Right - 150, open.Top, 150, 24));
    ClickAt(CenterOf(*form.CaptionizeBtn));
    EXPECT_EQ(form.GetFrameBounds(), open);
    ClickAt(CenterOf(*form.CaptionizeBtn), mbRight);
    EXPECT_EQ(form.GetFrameBounds(), TRect::FromBounds(open.Left, open.Top, 150, 24));
    EXPECT_FALSE(form.CaptionizeBtn->Hover());
    ClickAt(CenterOf(*form.CaptionizeBtn), mbRight);

    ClickAt(CenterOf(*form.MaxBtn));
    EXPECT_TRUE(form.Maximized());
    ClickAt(CenterOf(*form.MaxBtn));
    EXPECT_EQ(form.GetFrameBounds(), open);
    ClickAt(CenterOf(*form.CloseBtn));
    EXPECT_FALSE(form.Visible());

    form.Show();
    // With this command a single click leaves the form open and a double click closes it.
    form.MinBtn->SetSysCommand(scSystemMenu);
    ClickAt(CenterOf(*form.MinBtn));
    EXPECT_TRUE(form.Visible());
    DoubleClickAt(CenterOf(*form.MinBtn));
    EXPECT_FALSE(form.Visible());
}

TEST_F(Dialog, PlacesCustomAlignedControlsByTheirTag) {
    auto& form = Create<TTLBaseVectorForm>({200, 200, 522, 453});
    // On a form 322 wide, tag 130 puts a control of width 40 at the right edge, 322 - 40 = 282.
    // Tag 131 leaves the control where it was.
    const std::pair<int, TPoint> Places[] = {{100, {0, 25}}, {130, {282, 25}}, {131, {70, 80}}};
    for (const auto& [tag, place] : Places) {
        auto& control = AddTo<TWPControl>(form, {70, 80, 110, 100});
        control.Tag = tag;
        control.SetAlign(alCustom);
        EXPECT_EQ(control.BoundsRect().TopLeft(), place);
    }
}

TEST_F(Dialog, EndsByItsButtonByEscapeOrByARightClickOutside) {
    // Lies under the dialog and reaches beyond it, so the click at 100,100 lands on a window
    // outside the dialog.
    const TForeignWindow host(TRect::FromBounds(50, 50, 800, 600));
    auto& form = Create<TTLBaseVectorForm>({200, 200, 522, 453});
    form.MaxBtn->SetSysCommand(scModalOk);
    form.MaxBtn->Show();
    const auto accept = [&] { queued::ClickAt(CenterOf(*form.MaxBtn)); };
    const auto clickOutside = [] { queued::ClickAt({100, 100}, mbRight); };
    const auto run = [&](std::initializer_list<std::function<void()>> steps) {
        const TIdleScript script(steps);
        const TModalResult result = form.ShowModal();
        EXPECT_FALSE(IsModalMouseHookInstalled());
        PumpMessages();
        return result;
    };
    EXPECT_EQ(run({accept}), mrOk);
    EXPECT_EQ(run({[] { queued::TypeKey(VK_ESCAPE); }}), mrCancel);
    EXPECT_EQ(run({clickOutside}), mrCancel);
    form.ModalFlags = 0;
    // Without the flags the outside click is ignored. Had it ended the dialog, the result would be
    // mrCancel and not the mrOk of the second step.
    EXPECT_EQ(run({clickOutside, accept}), mrOk);
}

TEST_F(Dialog, LeavesNoHookHoweverItEnds) {
    Open({600, 200, 700, 300});
    auto& form = Create<TTLBaseVectorForm>();
    auto& inner = Create<TTLBaseVectorForm>({300, 300, 500, 500});
    const TIdleScript script({
        [&] {
            // This step does not return until the inner dialog ends, so the next step runs inside
            // it and its right click closes the inner dialog alone. The last step then frees the
            // outer form during its own ShowModal, which must still return and take its hook
            // along.
            form.Perform(CM_ACTIVATE);
            EXPECT_EQ(inner.ShowModal(), mrCancel);
        },
        [] {
            queued::ClickAt({650, 250}, mbRight);
        },
        [&] {
            EXPECT_TRUE(IsModalMouseHookInstalled());
            form.Free();
        },
    });
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_FALSE(IsModalMouseHookInstalled());
}

} // namespace
} // namespace rb
