#pragma once

#include "ValueTest.h"
#include "gui/controls/LineWheel.h"

namespace rb {

/// A wheel from 0 to 1000 that stands at 500, on which a pixel is worth four steps.
class TWheelTest : public TValueTest {
protected:
    TWheelTest() {
        Knob.SetMax(1000);
        Knob.SetValue(500);
        Knob.MoveSpeed = 64;
        Knob.SetLineColor(clWhite);
        Knob.SetLinePressedColor(clRed);
    }

    void Grab(TMouseButton button = mbLeft) {
        MoveMouse(CenterOf(Knob));
        PressButton(button);
    }

    /// Drags on, and answers the value.
    int Raise(int pixels) {
        MoveMouseBy(0, -pixels);
        return Knob.Value();
    }

    static bool CursorShows() {
        ShowCursor(TRUE);
        return ShowCursor(FALSE) >= 0;
    }

    TLineWheel& Knob = AddWatched<TLineWheel>(TRect::FromBounds(180, 150, 41, 41));
};

} // namespace rb
