/*
 * Steps the animation clock by hand and checks what open menus look like on the way and at rest:
 * dimmed parent levels, the fade of a clicked item, sliding captions and bouncing arrows. Steps
 * passed to StaysOpen run one after another while the menu is open, and its result tells whether
 * the menu was still open at the end. The fixture pins the base opacity and restores the system
 * function table, so that the expected numbers hold on different machines.
 */
#include "MenuTest.h"
#include "foundation/NewerApis.h"
#include "gui/core/AnimTimer.h"

namespace rb {
namespace {

class MenuAnimation : public TMenuTest {
protected:
    static void SwitchCompositorOn() {
        NewerApis.DwmIsCompositionEnabled = [](BOOL* on) { return *on = TRUE, S_OK; };
        NewerApis.DwmExtendFrameIntoClientArea = [](HWND, const MARGINS*) { return S_OK; };
        MenuAlphaMode = TMenuAlphaMode::Composed;
    }

    // Default submenus open together with their parent, so three windows appear without a key or a
    // mouse move.
    void AddThreeLevels() {
        TMenuItem& first = AddSubmenu(L"First", L"Plain");
        first.SetDefault(true);
        AddSubmenu(L"Second", L"Plain", &first).SetDefault(true);
    }

    static std::vector<int> Opacities() { return {Level(0).Opacity(), Level(1).Opacity(), Level(2).Opacity()}; }

    // Assigns the table to itself; the point is the restoring when the test ends, after
    // SwitchCompositorOn has replaced entries.
    TScopedValue<TNewerApis> RealApis{NewerApis, NewerApis};
    TScopedValue<int> BaseAlpha{GlobalMenuProp().BaseAlpha, 251};
};

TEST_F(MenuAnimation, LevelsBelowTheHoveredOneAreDimmed) {
    AddThreeLevels();
    const auto expectHovering = [&](int level, std::vector<int> opacities) {
        // Level and opacities are captured by value because the step runs after expectHovering has
        // returned.
        return [=, this] {
            Menu->SetHoverWindow(&Level(level));
            EXPECT_EQ(Opacities(), opacities);
        };
    };
    StaysOpen(expectHovering(2, {255, 255, 255}));
    MenuAlphaMode = TMenuAlphaMode::Layered;
    // Each level above the hovered one loses another 40: 251, 211, 171. Hovering the first level
    // dims nothing, although two more are open below it.
    StaysOpen(expectHovering(0, {251, 251, 251}), expectHovering(2, {171, 211, 251}),
              [] { EXPECT_EQ(AlphaOf(Render(Level(0))->GetPixel(0, 0)), 171); });
}

TEST_F(MenuAnimation, TheFadeKeepsItsPaceWhenFramesAreSkipped) {
    SwitchCompositorOn();
    AddThreeLevels();
    std::vector<int> halfWay;
    for (const int framesAtOnce : {1, 3}) {
        StaysOpen([&] {
            Menu->SetHoverWindow(&Level(2));
            // Both runs cover 18 frames, as 18 steps of one or 6 steps of three.
            for (int frame = 0; frame < 18; frame += framesAtOnce)
                Frames->Step(framesAtOnce);
            halfWay.push_back(Level(0).Opacity());
            Frames.Step(500);
            EXPECT_EQ(Opacities(), (std::vector{171, 211, 251}));
        });
    }
    // Of the 80 between 251 and 171, one hundredth is left after 1800 units of time. With a frame
    // period of 10, 18 frames would leave 80 * 0.01^0.1, about 50, giving an opacity near 221.
    EXPECT_NEAR(halfWay[0], 171 + 80 * std::pow(0.01, 18.0 * AnimFramePeriod() / 1800), 1);
    EXPECT_NEAR(halfWay[1], halfWay[0], 1);
}

TEST_F(MenuAnimation, AClickedItemStaysBehindAndFadesOut) {
    SwitchCompositorOn();
    Add(L"Above");
    TQuickMenuItem& item = Add(L"Chosen");
    TComponentRef<TQuickPopupMenuWindow> window;
    TRect row;
    // Taken while the menu is open, as neither the window on top nor the item can be asked once
    // the menu is gone.
    const auto note = [&] {
        window = &Top();
        row = Top().ItemClientRect(&item);
    };
    EXPECT_FALSE(StaysOpen(note, Key('C')));
    EXPECT_EQ(Clicked, TCaptions{L"Chosen"});
    // The fading window has to outlive the menu it came from.
    Menu.reset();

    ASSERT_TRUE(window && window->Visible());
    TRect shape;
    GetWindowRgnBox(window->Handle(), reinterpret_cast<RECT*>(&shape));
    // The window is cut down to the chosen row. "Above" keeps that row from being the first one.
    EXPECT_EQ(shape, row);
    EXPECT_TRUE(GetWindowLongW(window->Handle(), GWL_EXSTYLE) & WS_EX_TRANSPARENT);
    Frames.Step(10);
    EXPECT_LT(window->Opacity(), 150);
    EXPECT_NEAR(AlphaOf(Render(*window)->GetPixel(row.Left, row.Top)), window->Opacity(), 1);
    // The ten frames already stepped count towards the whole fade.
    Frames.Step(1152 / AnimFramePeriod() - 10);
    PumpMessages();
    EXPECT_FALSE(window);
}

TEST_F(MenuAnimation, CaptionsSlideAndArrowsBounceUntilTheyRest) {
    TMenuItem& more = AddSubmenu(L"More", L"Inner");
    for (const int level : {1, 2, 3}) {
        AnimationLevel = level;
        StaysOpen(Key('M'), [&] {
            const TMenuInfo& info = *Level(0).InfoOf(&more);
            // Level 1 moves nothing, level 2 adds the arrow and the caption, and level 3 also the
            // opening of the submenu. Bounce and progress run down from 1 to 0, whereas the
            // caption stays shifted while its item is hot.
            EXPECT_EQ(info.ArrowBounce, level > 1 ? 1 : 0);
            EXPECT_EQ(Top().OpenProgress(), level > 2 ? 1 : 0);
            Frames.Step(400);
            EXPECT_EQ(info.HoverOffset, level > 1 ? 1.75f : 0);
            EXPECT_EQ(info.ArrowBounce, 0);
            EXPECT_EQ(Top().OpenProgress(), 0);

            const TPicturePtr shown = Screenshot(Level(0));
            EXPECT_EQ(DifferenceOf(*shown, *Render(Level(0))), TRect{});
            EXPECT_EQ(ColorAt(*shown, info.ItemRect.Left, info.ItemRect.Top), GlobalMenuProp().HotBackColor);
            Frames.Step();
            // Once at rest, a further frame must not ask for repainting.
            EXPECT_EQ(InvalidArea(Level(0)), TRect{});
        });
    }
}

} // namespace
} // namespace rb
