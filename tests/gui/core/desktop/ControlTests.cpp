/*
 * Exercises quick controls as children of a shown panel, through real mouse input, direct messages
 * and setter calls. The tests cover who gets the mouse and the cursor, how dimming, fonts and
 * scaling pass through the tree, and how children are aligned and scrolled. Each test adds its
 * controls to the fixture's Panel, and a control added later lies above its earlier siblings of
 * the same kind. Expected rectangles are worked out by hand from the bounds given to Add.
 */
#include "Probes.h"
#include "graphics/text/QuickFont.h"
#include "gui/core/ControlTools.h"
#include "gui/core/Scrolling.h"
#include "runtime/Numbers.h"
#include "runtime/StringList.h"
#include "support/RealInput.h"
#include "windowing/Screen.h"

#include <shlobj.h>

namespace rb {
namespace {

using QuickControl = TShownPanelTest;

/// Collects the senders of an event, whatever its other arguments.
struct TSenders {
    template <typename... Args>
    void Watch(TMethod<void(TObject*, Args...)>& event) {
        // The event keeps a plain pointer to this object, so the collector must stay in place for
        // as long as the watched event can fire.
        event = {[](void* self, TObject* sender, Args...) { static_cast<TSenders*>(self)->List.push_back(sender); },
                 this};
    }
    // Leaves the list empty, so the next check sees just the senders that came after this one.
    std::vector<TObject*> Take() { return std::exchange(List, {}); }

    std::vector<TObject*> List;
};

using TObjects = std::vector<TObject*>;

TEST_F(QuickControl, TheMouseGoesThroughWhatIsNotSolid) {
    auto& bottom = Add<TBlock>({10, 10, 60, 60});
    auto& block = Add<TBlock>({10, 10, 60, 60});
    auto& pane = Add<TPane>({10, 10, 60, 60});
    TSenders clicked;
    for (TControl* control : std::initializer_list<TControl*>{&bottom, &block, &pane})
        clicked.Watch(control->OnClick);
    // All three controls cover the same spot. The pane takes the first click, and each later click
    // falls one control deeper once the one above has stopped being solid.
    ClickAt(CenterOf(pane));
    pane.SetSolidTransparent(false);
    ClickAt(CenterOf(pane));
    block.SetSolid(false);
    ClickAt(CenterOf(pane));
    EXPECT_EQ(clicked.List, (TObjects{&pane, &block, &bottom}));
    EXPECT_TRUE(pane.ControlStyle.Has(csQuickTransparent) && !pane.ControlStyle.Has(csOpaque));
}

TEST_F(QuickControl, HotMarginsWidenTheClientAreaAndScaleWithIt) {
    auto& block = Add<TBlock>(TRect::FromBounds(50, 50, 20, 10));
    block.SetMargins({4, 2, 4, 2});
    EXPECT_EQ(block.GetClientRect(), (TRect{0, 0, 20, 10}));
    block.SetHotMargins(true);
    // The margins are added outside the bounds of 20 by 10: left 0 - 4, top 0 - 2, right 20 + 4,
    // bottom 10 + 2.
    EXPECT_EQ(block.GetClientRect(), (TRect{-4, -2, 24, 12}));
    // In the block's own coordinates this point is (-3, -1), which is outside its bounds but
    // inside the hot margin.
    EXPECT_EQ(Panel->ControlAtPos({47, 49}, false), &block);
    block.ChangeScale(2, 1);
    EXPECT_EQ(block.BoundsRect().Size(), (TSize{40, 20}));
    // Size and margins both double, so the margins become 8 and 4 around 40 by 20.
    EXPECT_EQ(block.GetClientRect(), (TRect{-8, -4, 48, 24}));
}

TEST_F(QuickControl, OnlyTheControlThatGotThePressOpensAContextMenu) {
    auto& pressed = Add<TBlock>({10, 10, 60, 60});
    auto& other = Add<TBlock>({70, 10, 120, 60});
    TSenders asked;
    asked.Watch(pressed.OnContextPopup);
    asked.Watch(other.OnContextPopup);
    // The button goes down over one control and up over the other, and neither may be asked for a
    // menu.
    DragMouse(CenterOf(pressed), CenterOf(other), mbRight);
    EXPECT_EQ(asked.Take(), TObjects{});
    ClickAt(CenterOf(other), mbRight);
    EXPECT_EQ(asked.Take(), TObjects{&other});

    constexpr LPARAM MadeByTouch = 0xFF515780;
    pressed.ControlStyle.Include(csTouch);
    // Perform calls the control directly, so no message is fetched in between that would replace
    // this extra info.
    SetMessageExtraInfo(MadeByTouch);
    pressed.Perform(WM_RBUTTONDOWN);
    // The press marked as touch is not recorded, so the control from the earlier click is still
    // remembered. Freeing that control must clear the pointer.
    EXPECT_EQ(RightClickControl(), &other);
    other.Free();
    EXPECT_EQ(RightClickControl(), nullptr);
}

TEST_F(QuickControl, ANewCursorShowsAtOnceOnlyUnderTheMouse) {
    auto& under = Add<TBlock>({10, 10, 60, 60});
    auto& other = Add<TBlock>({70, 10, 120, 60});
    MoveMouse(CenterOf(under));
    under.SetCursor(crCross);
    other.SetCursor(crHelp);
    EXPECT_EQ(GetCursor(), Screen().Cursors(crCross));
    // From here the capture decides, not the position: the mouse is still over `under`, yet the
    // cursor of `other` is the one to show.
    TakeMouseCapture(other);
    other.SetCursor(crNo);
    under.SetCursor(crDrag);
    EXPECT_EQ(GetCursor(), Screen().Cursors(crNo));

    // A release by a control that does not hold the capture must change nothing.
    ReleaseMouseCapture(under);
    EXPECT_EQ(GetCaptureControl(), &other);
    ReleaseMouseCapture(other);
    EXPECT_FALSE(GetCaptureControl() || QuickCapture());
}

TEST_F(QuickControl, LosingTheCaptureEndsAPressOnce) {
    auto& pane = Add<TPane>({10, 10, 60, 60});
    std::vector<TPoint> releases;
    auto released = [&](TObject*, TMouseButton, TShiftState, int x, int y) { releases.push_back({x, y}); };
    pane.OnMouseUp = TMouseEvent::Of(released);
    MoveMouse(CenterOf(pane));
    PressButton();
    // Taking the capture away ends the press at once, reported at (-1, -1). The real release then
    // goes to the host window, so the pane must not hear a second one.
    SetCapture(Host.Handle());
    ReleaseButton();
    ReleaseCapture();
    EXPECT_EQ(releases, std::vector{(TPoint{-1, -1})});
}

TEST_F(QuickControl, DimsThroughFramesOnlyWhileItShows) {
    AcquireAnimTimer();
    SetAnimFramePeriod(20);
    auto& block = Add<TBlock>({10, 10, 60, 60});
    block.SetShowDisabled(true);
    Frames.Step(14);
    // Dimming runs from 256 down to 100. A tenth of those 156 steps is 15.6, which leaves the
    // alpha at about 116.
    EXPECT_EQ(block.FPaintAlpha, 116) << "a tenth of the way is left after 300 ms";
    block.SetShowDisabled(false);
    // The state flips immediately, while the visible level travels back over the following frames
    // from about 0.9 rather than from 1.
    EXPECT_FALSE(block.ShowDisabled());
    EXPECT_LT(block.DimLevel(), 0.91) << "back from where it was";
    EXPECT_TRUE(Frames.Settle());
    EXPECT_EQ(block.FPaintAlpha, 256);

    auto& pane = Add<TPane>({70, 10, 120, 60});
    pane.SetShowDisabled(true);
    EXPECT_GT(pane.FPaintAlpha, 200);
    EXPECT_TRUE(Frames.Settle());
    EXPECT_EQ(pane.FPaintAlpha, 100);
    EXPECT_EQ(StaleArea(), TRect{});

    // A hidden control has nothing to animate, so it takes the final alpha of 100 without a frame.
    block.Hide();
    block.SetShowDisabled(true);
    EXPECT_EQ(block.FPaintAlpha, 100);
    pane.SetShowDisabled(false);
    // The pane is freed while it is fading back. Its frame callback has to go with it, or the next
    // frame would call into a freed object.
    pane.Free();
    EXPECT_EQ(Frames->CallbackCount(), 0);
}

TEST_F(QuickControl, TheFontFollowsTheParentsUntilItIsChanged) {
    Panel->QuickFont().SetHeight(20);
    auto& pane = *CreateComponent<TPane>(Panel.get());
    auto& block = *CreateComponent<TBlock>(Panel.get());
    // Both fonts are requested while there is no parent, so joining the tree has to update fonts
    // that were already handed out.
    pane.QuickFont();
    block.QuickFont();
    // The block joins the pane before the pane joins the panel, so the height of 20 must travel
    // down two levels.
    block.SetParent(&pane);
    pane.SetParent(Panel.get());
    EXPECT_EQ(block.QuickFont().Height(), 20);
    Panel->ScaleBy(3, 2);
    // 20 * 3 / 2 is 30. A block that scaled its own font and also took over the scaled one would
    // end at 45.
    EXPECT_EQ(block.QuickFont().Height(), 30) << "scaled once";
    EXPECT_FALSE(block.IsQuickFontStored());

    // Changing the height makes the font the block's own: the panel's new height of 10 no longer
    // reaches it.
    block.QuickFont().SetHeight(600);
    Panel->QuickFont().SetHeight(10);
    EXPECT_TRUE(block.IsQuickFontStored());
    block.ChangeScale(2, 1);
    // Doubling 600 would give 1200, but the height stops at 1000.
    EXPECT_EQ(block.QuickFont().Height(), 1000);
    block.SetParentFont(true);
    EXPECT_EQ(block.QuickFont().Height(), 10);
}

TEST_F(QuickControl, AFontOfItsOwnIsCompletedWhenLoadingEnds) {
    Panel->BeginLoading();
    auto& block = Add<TBlock>({});
    block.Font().SetColor(clLime);
    // Naming the font during loading gives the block its own quick font without a colour being set
    // on it. When loading ends, the colour comes from the ordinary font.
    block.QuickFont().SetName(L"P_Small");
    Panel->EndLoading();
    EXPECT_EQ(block.QuickFont().Color(), clLime);
}

TEST_F(QuickControl, MetricsScaleATreeOnceAndReachLaterChildren) {
    // RoundedMetrics is shared by the whole program, so the old value has to return when the test
    // ends.
    const TScopedValue metrics(RoundedMetrics, TDispMetrics{});
    RoundedMetrics.SetPPI(192);
    Panel->SetBounds(0, 0, 200, 150);
    auto& pane = Add<TPane>({10, 10, 60, 60});
    auto& block = Add<TBlock>({5, 5, 15, 15}, &pane);
    ApplyRoundedMetrics(*Panel);
    // The second call must find the tree already scaled. At 192 PPI the factor is 2, and applying
    // it twice would make the panel 800 wide.
    ApplyRoundedMetrics(*Panel);
    EXPECT_EQ(Panel->BoundsRect(), (TRect{0, 0, 400, 300}));
    EXPECT_EQ(block.BoundsRect(), (TRect{10, 10, 30, 30}));
    EXPECT_EQ(&block.Metrics(), &RoundedMetrics);
    // A child added after the scaling must refer to the same metrics object as its parent, hence
    // the comparison of addresses.
    EXPECT_EQ(&Add<TBlock>({}, &pane).Metrics(), &RoundedMetrics);
    EXPECT_EQ(StaleArea(), TRect{});
}

TEST_F(QuickControl, OnlyARootPaintsOverItsChildrensWindows) {
    // With WS_CLIPCHILDREN Windows keeps a parent's drawing out of its child windows, so a control
    // that paints for its children must not have it.
    const auto clips = [](TWinControl& control) {
        return (GetWindowLongW(control.Handle(), GWL_STYLE) & WS_CLIPCHILDREN) != 0;
    };
    auto& pane = Add<TPane>({10, 10, 60, 60});
    EXPECT_FALSE(clips(*Panel));
    EXPECT_TRUE(clips(pane));
    SetPaintRoot(pane, true);
    EXPECT_FALSE(clips(pane));
    SetPaintRoot(pane, false);
    EXPECT_TRUE(clips(pane) && pane.NoFlicker());
}

TEST_F(QuickControl, BoundsSetWhileAlignmentIsHeldKeepTheAnchors) {
    auto& block = Add<TBlock>({300, 10, 390, 30});
    block.SetAnchors({akTop, akRight});
    Panel->DisableAlign();
    // While alignment is held this move does not become the new anchored position, so Realign
    // brings the block back to 300. The same call further down, with alignment active, does stick.
    SetBoundsKeepAnchors(block, 0, 10, 90, 20);
    Panel->EnableAlign();
    Panel->Realign();
    EXPECT_EQ(block.Left(), 300);
    SetBoundsKeepAnchors(block, 0, 10, 90, 20);
    EXPECT_EQ(block.Left(), 0);
}

TEST_F(QuickControl, FixedChildrenNeitherScrollNorCountAsContent) {
    // Without children the result is an inverted rectangle, with the left edge at MaxInt and the
    // right edge at 0.
    EXPECT_EQ(Panel->GetControlExtents(), (TRect{MaxInt, MaxInt, 0, 0}));
    auto& moving = Add<TBlock>({-50, -40, -30, -20});
    moving.SetMargins({1, 2, 3, 4});
    auto& fixed = Add<TPane>({100, 100, 200, 200});
    fixed.SetNoScroll(true);
    // Margins count as content: -50 - 1, -40 - 2, -30 + 3 and -20 + 4. FromOrigin also takes in
    // the point (0, 0), which raises the right and bottom edges to 0.
    EXPECT_EQ(ContentExtent(*Panel, TExtentMode::Exact), (TRect{-51, -42, -27, -16}));
    EXPECT_EQ(ContentExtent(*Panel, TExtentMode::FromOrigin), (TRect{-51, -42, 0, 0}));

    auto& aligned = Add<TBlock>({0, 0, 10, 10});
    aligned.SetAlign(alTop);
    EXPECT_EQ(ScrollChildren(*Panel, 0, 0, 0), 0);
    // One child moves, from -50 to -45. The fixed pane and the aligned block stay, and the return
    // value counts neither.
    EXPECT_EQ(ScrollChildren(*Panel, 5, 5, SWP_NOZORDER), 1);
    EXPECT_EQ((std::array{moving.Left(), fixed.Left(), aligned.Left()}), (std::array{-45, 100, 0}));
}

TEST_F(QuickControl, AForwardedGestureArrivesInTheTargetsCoordinates) {
    auto& source = Add<TBlock>({10, 20, 60, 60});
    auto& target = Add<TPane>({100, 50, 160, 90});
    TGestureEventInfo got;
    auto take = [&](TObject*, const TGestureEventInfo& info, bool& handled) { got = info, handled = true; };
    target.OnGesture = TGestureEvent::Of(take);
    bool handled = false;
    // The location passes through the panel's coordinates: (95, 35) in the source is (105, 55) in
    // the panel, and less the target's origin (100, 50) that is (5, 5).
    ForwardGesture(target, source, {.GestureID = igiPressAndTap, .Location = {95, 35}, .TapLocation = {90, 30}},
                   handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(std::pair(got.Location, got.TapLocation), std::pair(TPoint{5, 5}, TPoint{0, 0}));
}

/// `names` holds each name with its terminator.
HGLOBAL MakeDrop(const std::wstring& names, TPoint point) {
    // The extra character is the empty name that ends the list, after the last name's own
    // terminator. The size is in bytes, not in characters.
    const std::size_t bytes = (names.size() + 1) * sizeof(wchar_t);
    const HGLOBAL drop = GlobalAlloc(GHND, sizeof(DROPFILES) + bytes);
    auto* header = static_cast<DROPFILES*>(GlobalLock(drop));
    *header = {sizeof(DROPFILES), {point.X, point.Y}, FALSE, TRUE};
    // The names follow the header directly, which is the offset stored in its first field.
    std::memcpy(header + 1, names.c_str(), bytes);
    GlobalUnlock(drop);
    return drop;
}

TEST_F(QuickControl, DroppedFileNamesArriveWideAndWhole) {
    const auto accepts = [&] { return (GetWindowLongW(Panel->Handle(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES) != 0; };
    // One name outside ASCII, one longer than MAX_PATH and one short one, so that narrowing,
    // cutting off or leftovers from the longer name would show.
    const std::vector<std::wstring> names{L"C:\\\u30AE\u30BF\u30FC.wav", L"C:\\" + std::wstring(400, L'x'), L"C:\\a"};
    const std::wstring packed = names[0] + L'\0' + names[1] + L'\0' + names[2] + L'\0';
    std::vector<std::wstring> got;
    TPoint where;
    auto take = [&](TStringList& files, TPoint point) {
        got.insert(got.end(), files.begin(), files.end()), where = point;
    };

    for (const bool handled : {false, true}) {
        Panel->SetOnDropFiles(handled ? TOnDropFilesEvent::Of(take) : nullptr);
        // The accepting style must also hold for a newly created window, not just for the one that
        // existed when the handler was set.
        Panel->RecreateWnd();
        EXPECT_EQ(accepts(), handled);
        const HGLOBAL drop = MakeDrop(packed, {12, 34});
        SendMessageW(Panel->Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
        // The receiver owns the memory and must free it even in the first round, where no handler
        // is set.
        EXPECT_EQ(GlobalFlags(drop), UINT{GMEM_INVALID_HANDLE}) << "the drop is finished";
    }
    EXPECT_EQ(got, names);
    EXPECT_EQ(where, (TPoint{12, 34}));
    Panel->SetOnDropFiles(nullptr);
    EXPECT_FALSE(accepts());
}

} // namespace
} // namespace rb
