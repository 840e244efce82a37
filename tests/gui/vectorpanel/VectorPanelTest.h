#pragma once

#include "gui/controls/VectorPanel.h"
#include "gui/core/LookSettings.h"
#include "support/RealInput.h"
#include "support/ShownPanel.h"

namespace rb {

/// A vector panel of 200 by 150 pixels.
class TVectorPanelTest : public TShownPanelTest {
protected:
    static constexpr TColor BoxColor = 0x808080;
    static constexpr TColor TileColor = 0x2080F0;

    TVectorPanelTest() { Box.SetColor(BoxColor); }

    void Include(TQuickScrollBoxOptions options) { Box.SetScrollOptions(Box.ScrollOptions() + options); }
    TWPControl& AddTile(const TRect& bounds) {
        auto& tile = Add<TWPControl>(bounds, &Box);
        tile.SetColor(TileColor);
        return tile;
    }
    TPoint At(int x, int y) const { return Box.ClientToScreen({x, y}); }
    /// The position at which the content comes to rest.
    TPoint Settled() const {
        EXPECT_TRUE(Frames.Settle());
        return {Box.HPos(), Box.VPos()};
    }
    /// As the screen shows it; the point may lie outside the box.
    TColor ShownAt(int x, int y) { return ColorAt(*Screenshot(*Panel), Box.Left() + x, Box.Top() + y); }

    TVectorPanel& Box = Add<TVectorPanel>({100, 100, 300, 250});
};

} // namespace rb
