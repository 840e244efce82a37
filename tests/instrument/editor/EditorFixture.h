#pragma once

#include "instrument/support/Product.h"
#include "runtime/WinGeometry.h"
#include "support/ForeignWindow.h"
#include "support/MessagePump.h"
#include "support/RealInput.h"

#include <gtest/gtest.h>

namespace rb {

/// The staged plugin over a probe engine, with its editor shown in a window of the host.
class TEditorTest : public testing::Test {
protected:
    using TEvents = std::vector<TTestWorkstation::TParamEvent>;

    static constexpr std::intptr_t Tag = 7;

    // Parameters, and a point on the control of each.
    static constexpr int Strings = 0, Tone = 3, FX = 20, Latch = 26;
    static constexpr TPoint LastStringCell{20, 163}, ToneWheel{146, 264}, FXCombo{250, 384}, LatchButton{367, 20};

    void SetUp() override {
        Installation.UseProbeEngine();
        Product.emplace(Installation.Path());
        Instrument = Product->Create(Tag);
        Instrument->ShowEditorIn(Window.Handle());
        PumpMessages();
    }

    TTestWorkstation& Host() { return Product->Host; }

    TPoint OnScreen(TPoint point) const {
        ClientToScreen(Instrument->EditorWindow(), AsWin(point));
        return point;
    }

    TInstallationCopy Installation;
    TProbeBoard Board;
    std::optional<TProduct> Product;
    TForeignWindow Window;
    std::unique_ptr<TInstrument> Instrument;
};

} // namespace rb
