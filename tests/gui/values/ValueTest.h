/*
 * Hooks the value controls that a test adds to its panel to two recorders: each OnChange appends
 * the sender's value to Changes, and each OnRelease adds one to Releases. Tests drive the controls
 * with the mouse helpers and then compare both records, which nothing here clears between steps.
 */
#pragma once

#include "graphics/bitmap/DIBmp.h"
#include "graphics/paint/Fills.h"
#include "graphics/paint/OpaquePixel.h"
#include "gui/controls/CustomSelector.h"
#include "support/HeldKey.h"
#include "support/ShownPanel.h"

namespace rb {

/// A panel whose value controls report to the test.
class TValueTest : public TShownPanelTest {
protected:
    // The panel goes before the fixture's own members do, since its controls hold handlers bound
    // to this object.
    void TearDown() override { Panel.reset(); }

    template <typename Control>
    Control& AddWatched(const TRect& bounds) {
        auto& control = Add<Control>(bounds);
        control.OnChange = Bind<&TValueTest::Changed>(this);
        control.OnRelease = Bind<&TValueTest::Released>(this);
        return control;
    }

    static void MoveMouseBy(int dx, int dy) { MoveMouse(MouseCursorPos() + TPoint{dx, dy}); }

    // The key goes down only after the cursor has moved, and held needs its name to last until the
    // wheel has turned.
    void TurnWheelOver(const TControl& control, int notches, WORD key = 0) {
        Panel->SetFocus();
        MoveMouse(CenterOf(control));
        const THeldKey held(key);
        TurnWheel(notches);
    }

    /// Frames of one colour each, side by side.
    static std::unique_ptr<TDIBmp> Strip(TSize frame, const std::vector<TColor>& colors) {
        const int count = static_cast<int>(colors.size());
        auto strip = TDIBmp::CreateSize(frame.Width * count, frame.Height, 32, false);
        strip->SetILCount(count);
        for (int index = 0; index < count; ++index)
            FillRectAlpha(*strip, strip->GetFrameRect(index), OpaquePixelOf(colors[index]), FullAlpha);
        return strip;
    }

    /// The value at each OnChange.
    std::vector<int> Changes;
    int Releases = 0;

private:
    // The cast is unchecked, so a watched control must be a TCustomSelector.
    void Changed(TObject* sender) { Changes.push_back(static_cast<TCustomSelector*>(sender)->Value()); }
    void Released(TObject*) { ++Releases; }
};

/// The rectangle round what differs from a plain colour.
inline TRect InkOn(const TDIB& picture, TColor background) {
    const TPicturePtr plain = BlankPicture(picture.Width(), picture.Height());
    FillRectAlpha(*plain, plain->BoundsRect(), OpaquePixelOf(background), FullAlpha);
    return DifferenceOf(picture, *plain);
}

} // namespace rb
