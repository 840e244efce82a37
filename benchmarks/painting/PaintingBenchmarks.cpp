#include "graphics/bitmap/DIBmp.h"
#include "graphics/paint/Fills.h"
#include "gui/controls/LineWheel.h"
#include "gui/controls/WPControlForm.h"
#include "gui/core/PaintEngine.h"
#include "support/Benchmark.h"
#include "support/PaintFloor.h"
#include "windowing/Application.h"
#include "windowing/Form.h"

namespace rb {
namespace {

constexpr int PanelSide = 400;
constexpr int WheelSide = 17;
constexpr int Pitch = 22;
constexpr int Columns = PanelSide / Pitch;

/// A panel on the screen, with a wallpaper and some wheels.
class TWheelPanel {
public:
    TWheelPanel(int left, int wheels) {
        const auto wallpaper = TDIBmp::CreateSize(PanelSide, PanelSide, 32, false);
        FillRectAlpha(*wallpaper, wallpaper->BoundsRect(), 0xFF3F484D, 256);
        FPanel.SetWallPaper(*wallpaper);
        FPanel.SetBounds(0, 0, PanelSide, PanelSide);
        FPanel.SetParent(FForm.get());
        for (int i = 0; i < wheels; ++i) {
            TLineWheel& wheel = *CreateComponent<TLineWheel>(&FPanel);
            wheel.SetBounds(i % Columns * Pitch, i / Columns * Pitch, WheelSide, WheelSide);
            wheel.SetValue(i % (wheel.Max() + 1));
            wheel.SetParent(&FPanel);
        }
        FForm->SetBorderStyle(TFormBorderStyle::None);
        FForm->Position = poDesigned;
        FForm->SetBounds(left, 0, PanelSide, PanelSide);
        FForm->Show();
        Application().ProcessMessages();
    }

    TWork RepaintAll() const {
        return [this] { FPanel.Repaint(); };
    }
    TWork RepaintOneWheel() const {
        return [this] { FPanel.GraphicControls().front()->Repaint(); };
    }
    TWork InvalidateAll() const {
        return [this] { FPanel.Invalidate(); };
    }
    TWork InvalidateOneWheel() const {
        return [this] { FPanel.GraphicControls().front()->Invalidate(); };
    }
    HWND Window() const { return FPanel.ExistingHandle(); }

    /// The engine's share of a repaint: all but the window messages and the copy to the screen.
    TWork Render(TDIB& picture, const TRect& area) const {
        return [this, &picture, area] {
            picture.SetClipRect(area);
            PaintControlToDIB(FPanel, picture, 0, 0);
        };
    }

private:
    TComponentPtr<TForm> FForm = MakeComponent<TForm>();
    TWPControlForm& FPanel = *CreateComponent<TWPControlForm>(FForm.get());
};

/// The same calls as a repaint of a panel: RedrawWindow over the invalid area, then UpdateWindow.
TWork BarePaintCycle(const TPaintFloorWindow& window, HRGN area) {
    return [&window, area] {
        RedrawWindow(window.Handle(), nullptr, area, RDW_INVALIDATE | RDW_NOCHILDREN);
        UpdateWindow(window.Handle());
    };
}

void BenchmarkIntoBitmap(const TWheelPanel& few, const TWheelPanel& many) {
    TDIB picture(PanelSide, PanelSide, 32, false);
    const TRect whole = picture.BoundsRect();
    Compare("Into a bitmap: one wheel of 30 / the whole panel", 0.2, few.Render(picture, {0, 0, WheelSide, WheelSide}),
            few.Render(picture, whole));
    Compare("Into a bitmap: a panel of 300 wheels / one of 30", 12, many.Render(picture, whole),
            few.Render(picture, whole));
}

struct TShares {
    double Work;
    double Yardstick;
};

/// Our shares of a repaint and of the repaint that is its yardstick: each less its floor. The four take turns call by
/// call, in rounds of their own: any other work between them would sweep the caches, and the small repaint would pay
/// for it more than the large one.
TShares SharesOf(const TWork& work, const TWork& floor, const TWork& yardstick, const TWork& yardstickFloor) {
    const TWork works[] = {work, floor, yardstick, yardstickFloor};
    const auto seconds = TimeCallByCall(works);
    return {MedianOfRounds(seconds, [](const auto& s) { return s[0] - s[1]; }),
            MedianOfRounds(seconds, [](const auto& s) { return s[2] - s[3]; })};
}

// Each repaint on the screen is judged by our share of it: less a bare paint cycle of a plain window of the same
// size, over the same invalid area, which puts as many pixels on the screen and does nothing else. Where the
// yardstick is itself a repaint on the screen, it loses its floor too, so that our share is set against our share:
// with the floor left in the yardstick, a machine whose paint cycle is dear would make our code look quicker, and one
// whose cycle is cheap would make it look slower.
void BenchmarkOnScreen(const TWheelPanel& few, const TWheelPanel& many) {
    // Below the panels, where they cover nothing of each other.
    const TPaintFloorWindow fewFloor(few.Window(), {0, PanelSide});
    const TPaintFloorWindow manyFloor(many.Window(), {0, PanelSide});
    const TRegionHandle wheelArea = InvalidAreaAfter(few.Window(), few.InvalidateOneWheel());
    const TRegionHandle wholeArea = InvalidAreaAfter(few.Window(), few.InvalidateAll());
    TWork wheelFloor = BarePaintCycle(fewFloor, wheelArea.get());
    TWork wholeFloor = BarePaintCycle(fewFloor, wholeArea.get());
    // The panels are of one size, so one invalid area does for both.
    TWork manyFloorCycle = BarePaintCycle(manyFloor, wholeArea.get());
    std::string whyNoFloor = fewFloor.WhyNotMeasurable(wheelFloor);
    if (whyNoFloor.empty())
        whyNoFloor = fewFloor.WhyNotMeasurable(wholeFloor);
    if (whyNoFloor.empty())
        whyNoFloor = manyFloor.WhyNotMeasurable(manyFloorCycle);
    if (!whyNoFloor.empty())
        wheelFloor = wholeFloor = manyFloorCycle = [] {};

    const TShares wheel = SharesOf(few.RepaintOneWheel(), wheelFloor, few.RepaintAll(), wholeFloor);
    ReportShare("On the screen, our share: one wheel of 30 / the whole panel", wheel.Work, wheel.Yardstick, 0.2);
    const TShares panel = SharesOf(many.RepaintAll(), manyFloorCycle, few.RepaintAll(), wholeFloor);
    ReportShare("On the screen, our share: a panel of 300 wheels / one of 30", panel.Work, panel.Yardstick, 12);

    constexpr std::string_view WholeFloorName = "Floor: a bare paint cycle of the panel / a copy of its pixels";
    constexpr std::string_view WheelFloorName = "Floor: the same over one wheel's area / the same copy";
    if (!whyNoFloor.empty()) {
        const std::string why = whyNoFloor + "; the lines above count it as ours";
        ReportNotMeasured(WholeFloorName, why);
        ReportNotMeasured(WheelFloorName, why);
        return;
    }
    // Shown as the other figures against a copy of memory are timed: in turns of their own, by their settled times.
    std::vector<std::uint32_t> pixels(PanelSide * PanelSide, 1), copy(pixels.size());
    const TWork floors[] = {wholeFloor, wheelFloor, [&] { std::ranges::copy(pixels, copy.begin()); }};
    const auto seconds = TimeInTurns(floors);
    ReportShown(WholeFloorName, SettledFigure(seconds, [](const auto& s) { return s[0] / s[2]; }));
    ReportShown(WheelFloorName, SettledFigure(seconds, [](const auto& s) { return s[1] / s[2]; }));
}

} // namespace

void RunBenchmarks() {
    const TWheelPanel few(0, 30);
    const TWheelPanel many(PanelSide, 300);
    BenchmarkIntoBitmap(few, many);
    BenchmarkOnScreen(few, many);
}

} // namespace rb
