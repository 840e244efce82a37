/*
 * Checks how a wallpaper fills a panel and its frame, and how child forms follow a panel's resize.
 * The drawing tests use bitmaps whose pixels encode their own place, so a short string read along
 * a picture's diagonal tells which columns and rows ended up where. The snapping test uses a form
 * that records the edges it is told to snap.
 */
#include "graphics/bitmap/DIBmp.h"
#include "gui/controls/ChildSnapping.h"
#include "support/ShownPanel.h"
#include "windowing/drawing/Colors.h"

namespace rb {
namespace {

/// A square bitmap each of whose pixels tells its own place: x in red, y in green, and blue full.
std::unique_ptr<TDIBmp> PlaceBitmap(int side) {
    auto bitmap = TDIBmp::CreateSize(side, side, 32, false);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            bitmap->SetPixel(x, y, SwapRedBlue(MakeColor(x, y, 255, 255)));
    return bitmap;
}

/// Which columns and rows of a PlaceBitmap the diagonal of a picture shows; a dot for anything else.
std::string DiagonalOf(const TDIB& picture) {
    std::string places;
    for (int i = 0; i < picture.Width(); ++i) {
        // Blue tells bitmap pixels from all others. Red and green differ when the two directions
        // were tiled differently, which gives a question mark. A place must stay below 10 to print
        // as one digit, and the picture must be at least as high as it is wide.
        const TColor color = ColorAt(picture, i, i);
        places += BlueOf(color) != 255             ? '.'
                  : RedOf(color) == GreenOf(color) ? static_cast<char>('0' + RedOf(color))
                                                   : '?';
    }
    return places;
}

using Wallpaper = TShownPanelTest;

TEST_F(Wallpaper, KeepsItsMarginsAndRepeatsItsMiddle) {
    // With margins 2 and 3, columns 0, 1 and 5 to 7 appear once and 2 to 4 repeat: twelve pixels
    // take 01, then 2342342, then 567. Five pixels leave no room for a middle. An origin of 1
    // skips the first column, while the far margin still ends with the picture. Margins of 4 and 4
    // leave no middle, so the bitmap is drawn once.
    const struct {
        int Near, Far, Origin;
        std::string Expected;
    } cases[] = {
        {2, 3, 0, "01234567"},   {2, 3, 0, "012342342567"}, {2, 3, 0, "01567"}, {2, 3, 1, "1234234567"},
        {0, 0, 0, "0123456701"}, {4, 4, 0, "01234567.."},   {9, 9, 0, "0123"},  {-3, 2, 0, "01234567.."},
        {2, 2, 7, "7..."},       {2, 2, 20, "...."},
    };
    const auto bitmap = PlaceBitmap(8);
    for (const auto& [nearMargin, farMargin, origin, expected] : cases) {
        const TWallpaperTiling tiling{
            bitmap.get(), {nearMargin, nearMargin, farMargin, farMargin}, {origin, origin}, Panel.get()};
        const int side = static_cast<int>(expected.size());
        const TPicturePtr direct = BlankPicture(side, side);
        const TPicturePtr throughGdi = BlankPicture(side, side);
        DrawWallpaperToDIB(tiling, *direct, side, side, 256);
        DrawWallpaperToDC(tiling, throughGdi->MemoryDC(), side, side);
        EXPECT_EQ(DiagonalOf(*direct), expected);
        EXPECT_EQ(DifferenceOf(*direct, *throughGdi), TRect{}) << expected;
        // Even where the bitmap has ended and Expected has a dot, the pixel must have been
        // painted.
        EXPECT_NE(ColorAt(*direct, side - 1, side - 1), Unpainted) << expected;
    }
}

TEST_F(Wallpaper, APanelPaintsItsBitmapOrItsColourOrLeavesItToTheProgram) {
    auto& panel = Add<TWPControl>({10, 10, 20, 20});
    panel.SetTransparent(true);
    panel.SetColor(clRed);
    for (const auto& [alpha, color] : {std::pair{256, clRed}, {0, PanelColor}}) {
        panel.FillAlpha = alpha;
        EXPECT_EQ(ColorAt(*Render(panel), 5, 5), color);
    }
    panel.Invalidate();
    PumpMessages();

    panel.SetBorder({1, 1, 1, 1});
    panel.SetWallPaper(*PlaceBitmap(4));
    // Ten pixels with margins of 1 show column 0, four turns of 1 and 2, then 3.
    EXPECT_EQ(DiagonalOf(*Screenshot(panel)), "0121212123");

    auto paintNothing = [](TObject*) {};
    panel.OnPaint = TNotifyEvent::Of(paintNothing);
    EXPECT_EQ(DiagonalOf(*Render(panel)), "..........");
}

TEST_F(Wallpaper, FollowsAResizeOfItsPanel) {
    Panel->SetBorder({2, 2, 3, 3});
    Panel->SetWallPaper(*PlaceBitmap(8));
    auto& child = Add<TWPControl>({10, 10, 50, 50});
    child.SetBorder({1, 1, 2, 2});
    child.SetWallPaper(*PlaceBitmap(6));
    // The far margin sticks to the far edge. When the panel grows from 100 to 150, pixels 97 to 99
    // turn from margin into middle, so they need a repaint as well as the new strip.
    for (const int side : {100, 150, 70}) {
        PumpMessages();
        child.SetBounds(10, 10, side / 2, side / 2);
        EXPECT_EQ(StaleArea(), TRect{}) << side;
        Panel->SetBounds(0, 0, side, side);
        EXPECT_EQ(StaleArea(), TRect{}) << side;
    }
}

TEST_F(Wallpaper, IsResampledWithItsPanel) {
    TDispMetrics doubled;
    doubled.SetPPI(192);
    auto& panel = Add<TWPControl>({0, 0, 20, 20});
    panel.SetWallPaper(*PlaceBitmap(8));
    panel.SetBorder({1, 2, 3, 1});
    ApplyMetrics(panel, doubled);
    EXPECT_EQ(panel.WallPaper().BoundsRect(), (TRect{0, 0, 16, 16}));
    EXPECT_EQ(panel.Border(), (TRect{2, 4, 6, 2}));
    // Freed here because it would otherwise outlive the local metrics that it was scaled with.
    panel.Free();
}

class WindowFrame : public TShownPanelTest {
protected:
    WindowFrame() : TShownPanelTest({12, 12}) {
        Panel->SetWindowBorder({3, 3, 3, 3});
        Panel->RecreateWnd();
    }
};

TEST_F(WindowFrame, IsABevelWithoutAWallpaper) {
    TColorShades shades;
    SetColorShades(shades, PanelColor, 86);
    EXPECT_EQ(Panel->GetClientRect(), (TRect{0, 0, 6, 6}));
    const TPicturePtr shown = Screenshot(*Panel);
    for (const auto& [x, color] :
         {std::pair{0, clBlack}, {1, shades.Lighter}, {2, PanelColor}, {10, shades.Darker}, {11, clBlack}})
        EXPECT_EQ(ColorAt(*shown, x, 6), color) << x;
}

TEST_F(WindowFrame, ShowsTheOutsideOfTheWallpaperWhereItIsInvalid) {
    PumpMessages();
    Panel->SetWallPaper(*PlaceBitmap(8));
    const auto paintFrame = [&](const TRect& area) {
        // WM_NCPAINT takes its region in screen coordinates, hence the move by the client origin.
        // SendMessageW returns only after the message is handled, so the region lives long enough.
        const TRegionHandle update = MakeRegion(MovedRect(area, Panel->GetClientOrigin()));
        SendMessageW(Panel->Handle(), WM_NCPAINT, reinterpret_cast<WPARAM>(update.get()), 0);
        return DiagonalOf(*Screenshot(*Panel));
    };
    // Window pixel i shows column i mod 8, so the tiles start at the corner of the frame and not
    // of the client area. The second region covers window pixels 1 to 9, and the frame outside it
    // shows no wallpaper.
    EXPECT_EQ(paintFrame({0, 0, 6, 6}), "...345670...");
    EXPECT_EQ(paintFrame({-2, -2, 7, 7}), ".123456701..");
}

class TChildForm : public TWPControl, public ISnappingForm {
public:
    using TWPControl::TWPControl;

    bool FollowsPanel() const override { return Follows; }
    bool CanBeStretched() const override { return true; }
    TWPControlOptions SnapOptions() const override { return Options; }
    void SnapSizing(int edge, TRect&) override { SizedEdges.push_back(edge); }
    TSize ConstrainWindowSize(TSize size) const override { return {size.Width, std::min(size.Height, 320)}; }

    bool Follows = true;
    std::vector<int> SizedEdges;
};

using ChildSnapping = TShownPanelTest;

TEST_F(ChildSnapping, FormsAtTheEdgesFollowAResize) {
    const TWPControlOptions both{wpSnapHResize, wpSnapVResize, wpNoFlickerSizing};
    // The panel grows from 400 by 300 to 450 by 340. A form on the right or bottom edge moves
    // along by 50 or 40, or stretches if its options say so. The fifth would become 340 high but
    // is held at 320, the sixth touches no edge, and the last does not follow.
    const struct {
        TRect Before;
        TWPControlOptions Options;
        bool Follows;
        TRect After;
        std::vector<int> SizedEdges;
    } cases[] = {
        {{0, 50, 400, 90}, both, true, {0, 50, 450, 90}, {}},
        {{0, 50, 100, 90}, both, true, {0, 50, 150, 90}, {}},
        {{300, 200, 400, 300}, {}, true, {350, 240, 450, 340}, {}},
        {{300, 200, 400, 300}, {wpSnapVResize}, true, {350, 200, 450, 340}, {WMSZ_TOP}},
        {{10, 0, 90, 300}, both, true, {10, 0, 90, 320}, {}},
        {{10, 10, 90, 90}, both, true, {10, 10, 90, 90}, {}},
        {{300, 200, 400, 300}, both, false, {300, 200, 400, 300}, {}},
    };
    std::vector<TChildForm*> forms;
    for (const auto& each : cases) {
        forms.push_back(&Add<TChildForm>(each.Before));
        forms.back()->Options = each.Options;
        forms.back()->Follows = each.Follows;
    }
    Panel->SetWidth(500);
    EXPECT_EQ(forms[0]->Width(), 400) << "only when asked";
    Panel->SetWidth(400);

    Panel->Options = {wpSnapChildren};
    Panel->SetBounds(0, 0, 450, 340);
    for (std::size_t i = 0; i < forms.size(); ++i) {
        EXPECT_EQ(forms[i]->BoundsRect(), cases[i].After) << i;
        EXPECT_EQ(forms[i]->SizedEdges, cases[i].SizedEdges) << i;
    }
    // The host may move the panel's window without SWP_NOSIZE.
    SetWindowPos(Panel->Handle(), nullptr, 5, 5, 450, 340, SWP_NOZORDER | SWP_NOACTIVATE);
    for (std::size_t i = 0; i < forms.size(); ++i) {
        EXPECT_EQ(forms[i]->BoundsRect(), cases[i].After) << "a move alone snaps nothing: " << i;
        EXPECT_EQ(forms[i]->SizedEdges, cases[i].SizedEdges) << i;
    }
    // Only one window at a time can be locked, so this call fails if the snapping left a lock
    // behind.
    EXPECT_TRUE(LockWindowUpdate(Host.Handle())) << "the drawing was thawed";
    LockWindowUpdate(nullptr);
}

} // namespace
} // namespace rb
