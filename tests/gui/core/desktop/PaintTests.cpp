/*
 * Checks how a paint root draws its child controls: from a paint list, through bitmaps, and just
 * where something visible has changed. The probes fill themselves with a colour and record each
 * clip rectangle they were painted with, so a test can tell what was painted as well as how it
 * looks. Some tests compare pixels with expected colours, others look at the invalid area before
 * messages are pumped, and that order matters because pumping paints the area and clears it. The
 * remaining tests cover windows that paint themselves, handlers that throw or free controls, and
 * leaks.
 */
#include "Probes.h"
#include "graphics/bitmap/TempDIBs.h"
#include "gui/core/QuickCanvas.h"
#include "gui/core/Scrolling.h"
#include "support/Resources.h"
#include "windowing/Form.h"

#include <random>

namespace rb {
namespace {

class Painting : public TShownPanelTest {
protected:
    // Takes a new screenshot on each call, with x and y in the panel's coordinates.
    TColor Shown(int x, int y) { return ColorAt(*Screenshot(*Panel), x, y); }
    static TQuickPaintList& ListOf(TControl& control) { return QuickCanvasOf(control)->PaintList(); }

    /// Does one random thing to a random control.
    void Disturb(std::vector<TControl*>& controls, std::vector<TWinControl*>& parents, std::string& did) {
        // Gives 0 to limit - 1, so the limit must not be 0.
        const auto below = [&](std::size_t limit) { return static_cast<int>(FRandom() % limit); };
        TControl& control = *controls[below(controls.size())];
        // The actions refer to locals of this call and run before it returns. Adding or reordering
        // entries changes what each random number selects, and so the whole sequence.
        const std::pair<const char*, std::function<void()>> actions[] = {
            {"move", [&] { control.SetBounds(below(140) - 10, below(110) - 10, control.Width(), control.Height()); }},
            {"size", [&] { control.SetBounds(control.Left(), control.Top(), 10 + below(150), 10 + below(120)); }},
            {"colour", [&] { control.SetColor(FRandom() & ColorRgbMask); }},
            {"show", [&] { control.SetVisible(below(3) > 0); }},
            {"raise", [&] { control.BringToFront(); }},
            {"lower", [&] { control.SendToBack(); }},
            {"alpha",
             [&] {
                 // Covers invisible, half transparent, both sides of the step from 255 to 256,
                 // where a control becomes opaque, and a value beyond it.
                 SetPaintAlpha(control, std::array{0, 100, 255, 256, 300}[below(5)]);
             }},
            {"transparency",
             [&] {
                 SetQuickFlagsOf(control, QuickFlagsOf(control) ^ TQuickFlags{TQuickFlag::Transparent});
                 control.Invalidate();
             }},
            {"parent",
             [&] {
                 TWinControl* parent = parents[below(parents.size())];
                 // A pane must not move into a control that it contains itself, as that would
                 // close the parent chain into a loop.
                 if (!control.AsWinControl() || !control.AsWinControl()->ContainsControl(parent))
                     control.SetParent(parent);
             }},
        };
        const auto& action = actions[below(std::size(actions))];
        did += std::string(action.first) + (control.AsWinControl() ? " of a pane; " : " of a block; ");
        action.second();
    }

private:
    // The fixed seed gives the same sequence on each run, so a failing round can be repeated.
    std::mt19937 FRandom{8};
};

TEST_F(Painting, APartialRepaintEqualsAFullOne) {
    Panel->SetBounds(0, 0, 200, 160);
    std::vector<TControl*> controls;
    // The panel is listed twice, which makes it twice as likely as a single pane to be picked as a
    // parent.
    std::vector<TWinControl*> parents{Panel.get(), Panel.get()};
    for (int i = 0; i < 4; ++i) {
        auto& pane = Add<TPane>(TRect::FromBounds(25 * i, 20 * i, 70, 60));
        // One pane, and below two of the blocks, paint beyond their bounds, so repainting has to
        // consider more than the bounds themselves.
        pane.Reach = i == 0 ? 3 : 0;
        controls.push_back(parents.emplace_back(&pane));
    }
    for (int i = 0; i < 8; ++i) {
        // With six parents, blocks 0, 1, 6 and 7 land on the panel and blocks 2 to 5 in one pane
        // each.
        auto& block = Add<TBlock>(TRect::FromBounds(12 * i, 5 * i, 40, 30), parents[i % parents.size()]);
        block.Reach = i % 4 == 0 ? 4 : 0;
        block.SetQuickFlag(TQuickFlag::SplitPaint, i % 3 == 0);
        controls.push_back(&block);
    }
    Panel->Invalidate();
    for (int round = 0; round < 600; ++round) {
        std::string did;
        // Makes one to three changes before the check, so that several of them also meet in a
        // single repaint.
        for (int changes = round % 3; changes >= 0; --changes)
            Disturb(controls, parents, did);
        ASSERT_EQ(StaleArea(), TRect{}) << "round " << round << ": " << did;
    }
}

TEST_F(Painting, NothingHiddenIsPaintedOrInvalidated) {
    auto& hidden = Add<TBlock>({20, 20, 40, 40});
    auto& partly = Add<TBlock>({40, 10, 100, 50});
    auto& cover = Add<TPane>({10, 10, 60, 50});
    PumpMessages();
    EXPECT_TRUE(hidden.Clips.empty());
    // The cover hides everything left of x = 60. The block starts at 40, so its visible part
    // begins at 20 in its own coordinates.
    EXPECT_EQ(partly.Clips, std::vector{(TRect{20, 0, 60, 40})});
    EXPECT_EQ(cover.Clips.size(), 1u) << "by the root, and not again by its own window";

    hidden.Invalidate();
    EXPECT_EQ(InvalidArea(*Panel), TRect{});
    partly.Invalidate();
    // The same visible part, now in the panel's coordinates.
    EXPECT_EQ(InvalidArea(*Panel), (TRect{60, 10, 100, 50}));
    PumpMessages();
    EXPECT_EQ(cover.Clips.size(), 1u);

    // While the cover's list is locked it cannot be used to find out what is hidden, so the whole
    // block is invalidated although it cannot be seen.
    LockPaintList(cover);
    hidden.Invalidate();
    EXPECT_EQ(InvalidArea(*Panel), hidden.BoundsRect()) << "a locked list is not asked";
    UnlockPaintList(cover);
}

TEST_F(Painting, NothingHappensWhileNothingChanges) {
    auto& block = Add<TBlock>({20, 20, 40, 40});
    auto& pane = Add<TPane>({50, 20, 90, 40});
    PumpMessages();
    block.SetBoundsRect(block.BoundsRect());
    pane.SetBoundsRect(pane.BoundsRect());
    SetPaintAlpha(block, block.FPaintAlpha);
    EXPECT_EQ(InvalidArea(*Panel), TRect{});
    // Invalidates the pane's window behind the root's back. The pane must not be painted again,
    // yet its update region must be emptied, or Windows would keep sending WM_PAINT.
    InvalidateRect(pane.Handle(), nullptr, FALSE);
    PumpMessages();
    // One painting each, both from the first pump.
    EXPECT_EQ(block.Clips.size() + pane.Clips.size(), 2u);
    EXPECT_FALSE(GetUpdateRect(pane.Handle(), nullptr, FALSE));
    EXPECT_EQ(Frames->CallbackCount(), 0);
}

TEST_F(Painting, OpacityMixesAControlWithWhatLiesBeneath) {
    Add<TBlock>({0, 0, 100, 100}).SetColor(clBlue);
    auto& block = Add<TBlock>({10, 10, 30, 30});
    auto& pane = Add<TPane>({40, 10, 90, 60});
    Add<TBlock>({20, 20, 40, 40}, &pane).SetColor(clLime);
    SetPaintAlpha(*Panel, 10); // Does not apply to a root's own surface.

    // At alpha 0 the block is left out entirely: the blue beneath it shows, and its Paint is not
    // called.
    SetPaintAlpha(block, 0);
    SetPaintAlpha(pane, 64);
    EXPECT_EQ(Shown(20, 20), clBlue);
    EXPECT_TRUE(block.Clips.empty());
    EXPECT_EQ(Shown(200, 200), PanelColor);
    const TColor paneShows = Shown(50, 20);
    const TColor childShows = Shown(70, 40);
    // The pane's red gets 255 * 64 / 256, about 64, and the blue beneath keeps 255 * 192 / 256,
    // about 191.
    EXPECT_NEAR(RedOf(paneShows), 64, 1);
    EXPECT_NEAR(BlueOf(paneShows), 191, 1);
    EXPECT_NEAR(GreenOf(childShows), 64, 1);
    // Were the pane mixed in before its child, some of its red would show through the child.
    EXPECT_EQ(RedOf(childShows), 0) << "the pane and its child are mixed in as one picture";

    for (const auto& [alpha, staysValid] :
         {std::pair{300, false}, {256, true}, {200, false}, {100, true}, {0, false}}) {
        SetPaintAlpha(block, alpha);
        EXPECT_EQ(ListOf(*Panel).Valid, staysValid) << alpha;
        PumpMessages();
    }
}

TEST_F(Painting, FlagsSplitAddAndDropPasses) {
    auto& split = Add<TBlock>({0, 0, 60, 60});
    split.SetQuickFlags(split.QuickFlags() + TQuickFlags{TQuickFlag::SplitPaint, TQuickFlag::BitmapOnly});
    Add<TBlock>({30, 20, 70, 40});
    auto& pane = Add<TPane>({100, 0, 200, 60});
    pane.SetQuickFlag(TQuickFlag::OverlayPass, true);
    Add<TPane>({10, 0, 50, 30}, &pane).SetColor(clLime);
    Add<TBlock>({0, 100, 50, 150}).SetQuickFlag(TQuickFlag::NoPaint, true);
    Add<TPane>({100, 100, 150, 150}).SetQuickFlag(TQuickFlag::NoPaint, true);

    // The overlay pass paints a white strip 4 pixels high after the child, so it covers the child
    // at y = 2 but not at y = 10.
    EXPECT_EQ(Shown(130, 2), clWhite);
    EXPECT_EQ(Shown(130, 10), clLime);
    EXPECT_EQ(Shown(20, 120), PanelColor);
    EXPECT_EQ(Shown(120, 120), PanelColor);
    // The block in front covers {30, 20, 60, 40} of this one. What is left is painted as three
    // rectangles: above it, to its left and below it.
    EXPECT_EQ(split.Clips, (std::vector<TRect>{{0, 0, 60, 20}, {0, 20, 30, 40}, {0, 40, 60, 60}}));
    EXPECT_FALSE(split.HadContext);
    EXPECT_TRUE(pane.HadContext);
    // The bitmap, context and overlay mark are lent for the painting and must be gone afterwards.
    EXPECT_FALSE(pane.QuickCanvas().DIB || pane.QuickCanvas().HandleAllocated() || pane.QuickCanvas().Overlay);
}

TEST_F(Painting, WindowsThatTheRootDoesNotPaintAreCutOut) {
    PumpMessages();
    // No base clip is needed while the root paints all the windows inside it.
    EXPECT_FALSE(ListOf(*Panel).BaseClip);
    auto& block = Add<TBlock>({20, 20, 40, 40});
    auto& pane = Add<TPane>({100, 100, 200, 200});
    Add<TWinControl>({10, 10, 50, 50}).SetColor(clLime);
    Add<TWPControlForm>({10, 10, 50, 50}, &pane).SetColor(clBlue);
    PumpMessages();

    Panel->InvalidateOwnSurface();
    InvalidateOutside(pane);
    // The surfaces beneath were invalidated and repainted, but the windows keep their own pixels.
    EXPECT_EQ(Shown(30, 30), clLime);
    EXPECT_EQ(Shown(130, 130), clBlue);
    // The block lies entirely under the lime window, so painting it would be wasted.
    EXPECT_TRUE(block.Clips.empty());
}

TEST_F(Painting, AHiddenChildKeepsEmptyLists) {
    auto& outer = Add<TPane>({0, 0, 100, 100});
    auto& inner = Add<TPane>({0, 0, 50, 50}, &outer);
    PumpMessages();
    EXPECT_EQ(ListOf(outer).Entries().size(), 2u);
    outer.Hide();
    PumpMessages();
    // The lists must be valid as well as empty, also for the inner pane, which was not hidden
    // itself.
    for (TControl* control : {&outer, &inner})
        EXPECT_TRUE(ListOf(*control).Valid && ListOf(*control).Entries().empty());
}

TEST_F(Painting, RenderingPutsTheControlWhereAskedAndLeavesTheBitmapAsItWas) {
    auto& pane = Add<TPane>({50, 60, 150, 160});
    auto& block = Add<TBlock>({5, 7, 25, 27}, &pane);
    block.SetColor(clLime);
    for (const bool memoryOnly : {false, true}) {
        TDIB picture(64, 64, 32, memoryOnly);
        FillRectAlpha(picture, picture.BoundsRect(), 0, 256);
        picture.SetClipRect({0, 0, 40, 64});
        // The block's corner goes to (10, 20). It lies at (5, 7) in its pane, so the pane begins
        // at x = 5: x = 9 shows the pane, x = 4 the panel, and x = 40 is cut off by the clip.
        PaintControlToDIB(block, picture, 10, 20);
        EXPECT_EQ(ColorAt(picture, 10, 20), clLime);
        EXPECT_EQ(ColorAt(picture, 9, 20), clRed);
        EXPECT_EQ(ColorAt(picture, 4, 20), PanelColor);
        EXPECT_EQ(ColorAt(picture, 40, 20), clBlack);
        EXPECT_EQ(picture.GetClipRect(), (TRect{0, 0, 40, 64}));
        POINT origin{};
        GetWindowOrgEx(picture.MemoryDC(), &origin);
        EXPECT_FALSE(origin.x || origin.y || picture.OriginX() || picture.OriginY());
    }
}

TEST_F(Painting, AGivenContextGetsTheWholePictureWhateverIsInvalid) {
    auto& block = Add<TBlock>({20, 20, 40, 40});
    PumpMessages();
    const TPicturePtr expected = Render(*Panel);
    // Blackens a temporary bitmap of the panel's size, so that parts left unpainted in a reused
    // one would show up as a difference.
    FillRectAlpha(*TTempDIB(GetTempDIB(400, 300, false)), {0, 0, 400, 300}, 0, 256);
    block.Invalidate();
    const TPicturePtr picture = BlankPicture(400, 300);
    // Only the block is invalid at this point, but a context passed in the message must receive
    // the complete picture.
    Panel->Perform(WM_PAINT, reinterpret_cast<WPARAM>(picture->MemoryDC()), 1);
    EXPECT_EQ(DifferenceOf(*picture, *expected), TRect{});

    Panel->ControlState.Include(csPaintCopy);
    block.SetNoFlicker(true);
    EXPECT_EQ(DifferenceOf(*Render(*Panel), *expected), TRect{}) << "painted by message, without the list";
}

TEST_F(Painting, WithoutARootEachWindowPaintsItself) {
    const auto form = MakeComponent<TForm>();
    form->SetBorderStyle(TFormBorderStyle::None);
    form->SetBounds(200, 200, 300, 200);
    form->SetColor(clBlue);
    auto& outer = Add<TPane>({0, 0, 200, 100}, form.get());
    auto& inner = Add<TPane>({10, 10, 110, 90}, &outer);
    auto& cover = Add<TPane>({60, 10, 160, 90}, &outer);
    auto& block = Add<TBlock>({10, 10, 90, 70}, &inner);
    auto& direct = Add<TBlock>({0, 120, 50, 170}, form.get());
    auto& buffered = Add<TBlock>({60, 120, 110, 170}, form.get());
    buffered.SetNoFlicker(true);
    form->Show();
    PumpMessages();
    outer.Invalidate();
    PumpMessages();

    // Changes the covered controls first and then uncovers them. The point (90, 50) lay under the
    // cover and must now show the block's new colour.
    inner.SetColor(clGray);
    block.SetColor(clLime);
    cover.Hide();
    PumpMessages();
    EXPECT_EQ(WindowPixel(form->Handle(), {15, 50}), clGray);
    EXPECT_EQ(WindowPixel(form->Handle(), {90, 50}), clLime);
    EXPECT_EQ(WindowPixel(form->Handle(), {25, 150}), clRed);
    EXPECT_EQ(WindowPixel(form->Handle(), {85, 150}), clRed);
    // The probe records a clip when it paints into a bitmap, so an empty list here means that it
    // painted straight to the context.
    EXPECT_TRUE(direct.Clips.empty()) << "no bitmap without NoFlicker";
    EXPECT_FALSE(buffered.Clips.empty());
}

TEST_F(Painting, ATransparentControlWithoutAListFetchesItsBackground) {
    auto& pane = Add<TPane>({0, 0, 100, 100});
    pane.SetColor(clBlue);
    auto& block = Add<TBlock>({30, 30, 60, 60}, &pane);
    block.SetQuickFlags({TQuickFlag::NoFlicker, TQuickFlag::Transparent});
    const TPicturePtr picture = BlankPicture(40, 40);
    // The picture's origin is the block's corner, so (20, 20) matches (50, 50) in the panel. The
    // block is 30 wide, which leaves x = 35 untouched.
    block.Perform(WM_PAINT, reinterpret_cast<WPARAM>(picture->MemoryDC()));
    // GDI may still hold drawing calls in its batch, and they must be carried out before the
    // pixels are read from memory.
    GdiFlush();
    EXPECT_EQ(ColorAt(*picture, 20, 20), Shown(50, 50));
    EXPECT_EQ(ColorAt(*picture, 35, 20), Unpainted);
}

TEST_F(Painting, SurvivesWhatAPaintHandlerDoes) {
    auto& first = Add<TBlock>({10, 10, 50, 50});
    auto& second = Add<TBlock>({60, 10, 90, 50});
    SetPaintAlpha(first, 128);
    auto fail = [](TObject*) { throw Exception(L"in Paint"); };
    first.OnPainted = TNotifyEvent::Of(fail);
    EXPECT_THROW(Render(*Panel), Exception);
    // The exception reaches the caller, but no canvas may keep pointing to a bitmap that was lent
    // for the painting.
    EXPECT_FALSE(first.QuickCanvas().DIB || Panel->QuickCanvas().DIB);

    // Frees the control in the middle of its own painting, along with a sibling that is still in
    // the list. The probe raises OnPainted as the last step of Paint and touches no member after
    // it.
    auto freeBoth = [&](TObject*) {
        second.Free();
        first.Free();
        Panel->InvalidateOwnSurface();
    };
    first.OnPainted = TNotifyEvent::Of(freeBoth);
    EXPECT_EQ(StaleArea(), TRect{});
    EXPECT_EQ(Shown(20, 20), PanelColor);
}

// The pool's bitmaps are GDI objects too, so the count covers both.
TEST_F(Painting, RepeatedPaintingLeaksNothing) {
    auto& pane = Add<TPane>({10, 10, 200, 200});
    auto& block = Add<TBlock>({10, 10, 90, 90}, &pane);
    Add<TBlock>({30, 30, 50, 50}, &pane);
    Add<TWinControl>({300, 10, 350, 50});
    block.SetQuickFlag(TQuickFlag::SplitPaint, true);
    SetPaintAlpha(pane, 200);
    SetPaintAlpha(block, 100);
    const auto cycle = [&] {
        // Ends at 10, where the block began, so each cycle does the same work.
        for (const int left : {20, 10}) {
            block.SetLeft(left);
            block.Invalidate();
            ScrollControlArea(pane, {0, 0, 100, 100}, 0, 5, {TScrollFlag::KeepUpdateArea});
            PumpMessages();
            Render(*Panel);
        }
    };
    // One cycle before counting lets the pool and other caches fill, so that they do not pass for
    // leaks.
    cycle();
    const int objects = GdiObjectCount();
    for (int i = 0; i < 50; ++i)
        cycle();
    EXPECT_EQ(GdiObjectCount(), objects);
    // Shows that the count notices even a single object; otherwise the equality above would prove
    // little.
    const TRegionHandle one = MakeRegion();
    EXPECT_EQ(GdiObjectCount(), objects + 1);
}

TEST_F(Painting, ScrollingMovesPixelsAndRepaintsOnlyWhatItUncovers) {
    auto& box = Add<TWPControl>({50, 50, 250, 200});
    auto& block = Add<TBlock>({20, 40, 60, 80}, &box);
    auto& pane = Add<TPane>({100, 40, 140, 80}, &box);
    PumpMessages();
    const auto scroll = [&](TScrollFlags flags) {
        // The children move first and the pixels follow by the same distance, so positions and
        // picture agree again.
        EXPECT_EQ(ScrollChildren(box, 0, -10, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE), 2);
        ScrollControlArea(box, {0, 0, 200, 150}, 0, -10, flags);
    };

    scroll({});
    // Moving the content up by 10 uncovers the last 10 rows of the box, 140 to 150, which are 190
    // to 200 in the panel.
    EXPECT_EQ(InvalidArea(*Panel), (TRect{50, 190, 250, 200}));
    EXPECT_EQ(StaleArea(), TRect{});
    EXPECT_EQ(std::pair(block.Top(), pane.Top()), std::pair(30, 30));

    // The block is still waiting to be repainted when the scroll begins. That pending area must
    // not be lost, or the old colour would remain in the moved pixels.
    block.SetColor(clLime);
    scroll({TScrollFlag::KeepUpdateArea});
    EXPECT_EQ(StaleArea(), TRect{});

    scroll({TScrollFlag::Invalidate});
    // With this flag the whole box is repainted, not just the uncovered strip.
    EXPECT_EQ(InvalidArea(*Panel), box.BoundsRect());
    EXPECT_EQ(StaleArea(), TRect{});
}

} // namespace
} // namespace rb
