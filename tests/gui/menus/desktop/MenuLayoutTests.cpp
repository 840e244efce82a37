#include "MenuTest.h"
#include "gui/controls/NumBar.h"
#include "gui/controls/QuickScrollerParts.h"
#include "support/StandInMonitors.h"

namespace rb {
namespace {

/// On a small monitor, so that few items make a long menu.
class MenuLayout : public TMenuTest {
protected:
    // Given as edges, so it is 500 wide and 300 high and leaves a margin on all sides of the 800
    // by 600 monitor.
    static constexpr TRect WorkArea{100, 100, 600, 400};

    /// A menu that opened under the mouse would highlight the item there.
    MenuLayout() { MoveMouse({700, 500}); }

    /// Where the first level appears.
    TRect BoundsAt(TPoint point) {
        TRect bounds;
        // The bounds are copied in a second step because the window exists only while the menu is
        // open.
        Drive([&] { Menu->Popup(point.X, point.Y); }, [&] { bounds = Level(0).BoundsRect(); });
        return bounds;
    }

    auto ExpectScrolledTo(std::function<void(int)> check) {
        return [=, this] {
            Frames.Step(300);
            check(Top().ScrollPos());
            const TPicturePtr shown = Screenshot(Top());
            EXPECT_EQ(DifferenceOf(*shown, *Render(Top())), TRect{});
        };
    }

    TStandInMonitors Monitors{{{.BoundsRect = {0, 0, 800, 600}, .WorkareaRect = WorkArea}}};
};

TEST_F(MenuLayout, TheWindowIsAlignedAtItsPointWithinTheWorkArea) {
    AddNumbered(2);
    const TRect plain = BoundsAt(Origin);
    const TQuickMenuProp& look = GlobalMenuProp();
    EXPECT_EQ(plain.TopLeft(), Origin);
    // The factor 2 stands for the two rows and also for the upper and lower edge.
    EXPECT_EQ(plain.Height(), 2 * (look.ItemHeight + look.BorderWidth + look.ContentMargins.Top));
    // The menu is pushed back inside and keeps more distance below than at the side: with a
    // BorderWidth of 2, its corner is at (599, 384).
    EXPECT_EQ(BoundsAt({790, 590}).BottomRight(), WorkArea.BottomRight() - (TPoint{1, 12 + 2 * look.BorderWidth}));
    EXPECT_EQ(BoundsAt({0, 0}).TopLeft(), WorkArea.TopLeft() + (TPoint{1, 1}));

    Menu->Alignment = paRight;
    EXPECT_EQ(BoundsAt({300, 300}).Right, 301);
    Menu->Alignment = paCenter;
    Menu->PopupAlign = Popup_Top;
    // The point becomes the middle of the lower edge. A menu of 80 by 50 would start at (260,
    // 250).
    EXPECT_EQ(BoundsAt({300, 300}).TopLeft(), (TPoint{300 - plain.Width() / 2, 300 - plain.Height()}));

    const TScopedValue minWidth(GlobalMenuProp().MinWidth, 250);
    EXPECT_EQ(BoundsAt(Origin).Width(), 250);
}

TEST_F(MenuLayout, SideColumnsShowOnlyWhenSomeItemNeedsThem) {
    const TQuickMenuProp& look = GlobalMenuProp();
    Menu->SetOptions({poHideGutter, poHideSubArrows});
    Add(L"Caption");
    const int bare = BoundsAt(Origin).Width();
    TMenuItem& hidden = Add(L"Hidden");
    hidden.Visible = false;
    // An item that is not shown still counts here: its check mark brings in the gutter, and its
    // child below brings in the arrow column. Its caption cannot disturb the widths.
    hidden.SetChecked(true);
    const int withGutter = BoundsAt(Origin).Width();
    EXPECT_EQ(withGutter, bare + look.GutterWidth - look.NoGutterWidth);
    Add(L"Inner", &hidden);
    EXPECT_EQ(BoundsAt(Origin).Width(), withGutter + look.ArrowWidth - look.NoArrowWidth);
}

TEST_F(MenuLayout, OwnerDrawnItemsChooseTheirSizeAndPaintThemselves) {
    TMenuItem& item = Add(L"Swatch");
    const auto measure = [](TObject*, TCanvas&, int& width, int& height) { width = height = 40; };
    const auto draw = [](TObject*, TCanvas& canvas, TRect rect, bool selected) {
        // The handler can ask which menu window is being painted while it draws.
        EXPECT_EQ(PaintingMenuWindow(), &Top());
        EXPECT_EQ(rect.Size(), (TSize{40, 40}));
        canvas.Brush().SetColor(selected ? 0x00FF00 : 0x0000FF);
        canvas.FillRect(rect);
    };
    item.OnMeasureItem = decltype(item.OnMeasureItem)::Of(measure);
    item.OnDrawItem = decltype(item.OnDrawItem)::Of(draw);
    const auto expectColor = [](TColor color) {
        // The swatch is the only item, so the middle of the window lies within it.
        return [=] { EXPECT_EQ(ColorAt(*Screenshot(Top()), Top().Width() / 2, Top().Height() / 2), color); };
    };
    StaysOpen(expectColor(0x0000FF), Key(VK_DOWN), expectColor(0x00FF00));
}

TEST_F(MenuLayout, DefaultSubmenusOpenAtOnceAndKeepToTheSideThatHasRoom) {
    TMenuItem& first = AddSubmenu(L"First", L"Plain");
    TQuickMenuItem& second = AddSubmenu(L"Second", L"Plain", &first);
    first.SetDefault(true);
    second.SetDefault(true);
    TQuickMenuItem& topOnly = Add(L"Only at the top", &second);
    topOnly.Flags = {qmfHideIfChild};

    // At 590 no room is left before the right edge at 600, so the first submenu goes to the left
    // and the second follows it. Each overlaps the item it belongs to by one pixel.
    Drive([&] { Menu->Popup(590, 200); },
          [&] {
              ASSERT_EQ(Levels(), 3);
              EXPECT_EQ(Level(1).BoundsRect().Right, Level(0).ItemScreenRect(&first).Left + 1);
              EXPECT_EQ(Level(2).BoundsRect().Right, Level(1).ItemScreenRect(&second).Left + 1);
              EXPECT_FALSE(topOnly.Visible);
          });
    // Shown as the first level, "Second" is no longer a child, so the flagged item appears. Up
    // wraps to it because it is the last one.
    Drive([&] { Menu->PopupEx(200, 200, nullptr, &second); }, Key(VK_UP), ExpectHot(L"Only at the top"));
}

TEST_F(MenuLayout, AMenuOfRadioItemsOpensOnTheCheckedOneScrolledIntoView) {
    AddNumbered(200);
    for (TMenuItem* item : Menu->Items().Items())
        item->RadioItem = true;
    TMenuItem& chosen = Menu->Items().Item(150);
    chosen.SetChecked(true);
    const auto expectInView = [&] {
        EXPECT_EQ(Top().Width(), WorkArea.Width() - 2);
        EXPECT_LE(Top().Height(), WorkArea.Height() - 13);
        // Columns must fill the height: with 287 available, less than two item heights may stay
        // unused.
        EXPECT_GT(Top().Height(), WorkArea.Height() - 13 - 2 * Top().MenuProp.ItemHeight);
        // Item 150 lies in a column far to the right, which is in view only if the menu has
        // scrolled to it.
        EXPECT_LE(Top().ItemClientRect(&chosen).Right, Top().ContentRect().Right);
    };
    EXPECT_FALSE(StaysOpen(ExpectHot(L"Item 150"), expectInView, Click(Menu->Items().Item(120))));
    EXPECT_EQ(Clicked, TCaptions{L"Item 120"});
}

TEST_F(MenuLayout, ALongMenuScrollsByWheelKnobHeldArrowAndFinger) {
    AddNumbered(200);
    // The return type is spelled out because a deduced one would drop the reference and ask for a
    // copy. The bar is looked up on each call, as every StaysOpen opens a new menu.
    const auto bar = []() -> TNumBar& { return Top().ScrollBar(); };
    const auto press = [] { queued::PressButton(); };
    const auto release = [] { queued::ReleaseButton(); };
    const auto pan = [] {
        bool handled = false;
        Top().Gesture({igiPan, {200, 50}, {gfBegin}}, handled);
        Top().Gesture({igiPan, {120, 50}}, handled);
    };

    EXPECT_TRUE(StaysOpen([&] { EXPECT_EQ(bar().KnobLength(), bar().TrackLength() / 4 + 2); },
                          [] { queued::TurnWheel(-1); }, ExpectScrolledTo([](int at) { EXPECT_GE(at, 50); })));
    // Dragging the knob from its centre to the centre of the bar should scroll half of the way;
    // the 10 allows for rounding.
    EXPECT_TRUE(StaysOpen([&] { queued::MoveMouse(CenterOf(bar().Knob())); }, press,
                          [&] { queued::MoveMouse(CenterOf(bar())); },
                          ExpectScrolledTo([&](int at) { EXPECT_NEAR(at, bar().MoveMax() / 2, 10); }), release));
    // The button is held until the position reaches 150, and letting go must not scroll back.
    EXPECT_TRUE(StaysOpen([&] { queued::MoveMouse(CenterOf(*bar().Arrow2())); }, press,
                          [&] { EXPECT_TRUE(PumpUntil([&] { return bar().Position() >= 150; })); }, release,
                          ExpectScrolledTo([](int at) { EXPECT_GE(at, 150); })));
    // The finger moves from 200 to 120, and the content follows by exactly those 80.
    EXPECT_TRUE(StaysOpen(pan, ExpectScrolledTo([](int at) { EXPECT_EQ(at, 80); })));
    EXPECT_EQ(Clicked, TCaptions{});
}

TEST_F(MenuLayout, ASingleColumnMenuShowsOneColumnAtATime) {
    AddNumbered(4);
    Menu->Items().Item(2).Break = mbBreak;
    Menu->SetOptions({poSingleColumn});
    // Right turns from items 0 and 1 to items 2 and 3. The click lands on the first row, which
    // would have been item 0 before the turn.
    EXPECT_FALSE(StaysOpen(Key(VK_DOWN), Key(VK_RIGHT), [] { queued::ClickAt(Origin + TPoint{30, 10}); }));
    EXPECT_EQ(Clicked, TCaptions{L"Item 2"});
}

} // namespace
} // namespace rb
