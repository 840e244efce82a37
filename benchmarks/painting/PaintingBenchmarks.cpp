#include "graphics/bitmap/DIBmp.h"
#include "graphics/paint/Fills.h"
#include "gui/controls/LineWheel.h"
#include "gui/controls/WPControlForm.h"
#include "gui/core/PaintEngine.h"
#include "support/Benchmark.h"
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

} // namespace

void RunBenchmarks() {
    const TWheelPanel few(0, 30);
    const TWheelPanel many(PanelSide, 300);
    TDIB picture(PanelSide, PanelSide, 32, false);
    const TRect whole = picture.BoundsRect();
    Compare("Into a bitmap: one wheel of 30 / the whole panel", 0.2, few.Render(picture, {0, 0, WheelSide, WheelSide}),
            few.Render(picture, whole));
    Compare("Into a bitmap: a panel of 300 wheels / one of 30", 12, many.Render(picture, whole),
            few.Render(picture, whole));
    // Under Wine an empty WM_PAINT, with its calls to the server, already takes more than a fifth of a full repaint.
    Compare("On the screen: one wheel of 30 / the whole panel", 0.2, few.RepaintOneWheel(), few.RepaintAll());
    Compare("On the screen: a panel of 300 wheels / one of 30", 12, many.RepaintAll(), few.RepaintAll());
}

} // namespace rb
