#pragma once

#include "gui/controls/NumBar.h"
#include "gui/controls/QuickScrollerParts.h"
#include "gui/core/LookSettings.h"
#include "support/ManualFlickClock.h"
#include "support/RealInput.h"
#include "support/ShownPanel.h"

namespace rb {

/// A scroller from 0 to 100 whose knob, 22 pixels long, travels one pixel for each unit from pixel 1 of the track.
class TScrollerTest : public TShownPanelTest {
protected:
    TScrollerTest() {
        Bar.OnChange = Bind<&TScrollerTest::Changed>(this);
        Bar.OnRelease = Bind<&TScrollerTest::Released>(this);
        PumpMessages();
    }
    void TearDown() override { Panel.reset(); }

    void Include(TNumBarOptions options) { Bar.SetOptions(Bar.Options() + options); }
    /// The track stays as long as it is, and starts at 23.
    void ShowArrows() {
        Bar.SetWidth(166);
        Bar.SetOptions(Bar.Options() - TNumBarOptions{nbHideArrows});
    }
    TPoint At(int x, int y = 8) const { return Bar.ClientToScreen({x, y}); }

    TManualFlickClock Clock;
    TQuickScroller& Bar = Add<TQuickScroller>({100, 100, 222, 117});
    /// The shown position at each OnChange.
    std::vector<double> Shown;
    int Releases = 0;

private:
    void Changed(TObject*) { Shown.push_back(Bar.ShownPosition()); }
    void Released(TObject*) { ++Releases; }
};

} // namespace rb
