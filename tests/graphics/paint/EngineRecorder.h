/*
 * Puts a recorder in place of the vector engine: the factory hands out the recorder itself, whose
 * table of functions turns drawing calls into text instead of pixels. Those functions capture
 * nothing, so they find their recorder through the static `Current`. Calls that only set up the
 * engine, such as the clip box and the scale, leave no line. Gradient tables are real memory,
 * which the code under test fills and a test reads through `Entries`. A recorder must exist before
 * a bitmap asks for its engine.
 */
#pragma once

#include "graphics/paint/AggLibrary.h"
#include "runtime/Scope.h"

#include <cmath>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

namespace rb {

/// Takes the rasteriser's place while it lives, and keeps each drawing call as a line of text such as "Line 4 2.5".
/// Numbers are rounded to `Decimals` decimals, and colours are in hexadecimal.
class TEngineRecorder : private IVectorEngine {
public:
    using TCalls = std::vector<std::string>;

    int Decimals = 3;

    TEngineRecorder() : IVectorEngine{&FTable} {
        // Does nothing on `Free`, because the recorder belongs to the test and must outlive the
        // bitmap's use of it.
        FTable.Free = FTable.ResetTransform = [](IVectorEngine*) {};
        FTable.Attach = [](IVectorEngine*, uint8_t*, int32_t, int32_t, int32_t) {};
        FTable.SetClipBox = [](IVectorEngine*, int32_t, int32_t, int32_t, int32_t) {};
        FTable.SetScale = [](IVectorEngine*, double) {};
        FTable.GradientTable = [](IVectorEngine*, TPaintTarget target) { return Current->Entries(target).data(); };
        FTable.SetFillColor = [](IVectorEngine*, uint32_t color) { Record("FillColor", color); };
        FTable.SetLineColor = [](IVectorEngine*, uint32_t color) { Record("LineColor", color); };
        FTable.SetLineWidth = [](IVectorEngine*, auto... arguments) { Record("Width", arguments...); };
        FTable.SetStrokePair = [](IVectorEngine*, auto... arguments) { Record("Pair", arguments...); };
        FTable.SetDrawingMode = [](IVectorEngine*, auto... arguments) { Record("Mode", arguments...); };
        FTable.Translate = [](IVectorEngine*, auto... arguments) { Record("Translate", arguments...); };
        FTable.LinearGradient = [](IVectorEngine*, auto... arguments) { Record("Linear", arguments...); };
        FTable.RadialGradient = [](IVectorEngine*, auto... arguments) { Record("Radial", arguments...); };
        FTable.NewPath = [](IVectorEngine*) { Record("New"); };
        FTable.MoveTo = [](IVectorEngine*, auto... arguments) { Record("Move", arguments...); };
        FTable.LineTo = [](IVectorEngine*, auto... arguments) { Record("Line", arguments...); };
        FTable.QuadraticTo = [](IVectorEngine*, auto... arguments) { Record("Quadratic", arguments...); };
        FTable.CubicTo = [](IVectorEngine*, auto... arguments) { Record("Cubic", arguments...); };
        FTable.ClosePath = [](IVectorEngine*) { Record("Close"); };
        FTable.DrawPath = [](IVectorEngine*, auto... arguments) { Record("Draw", arguments...); };
    }

    /// The calls since the last time.
    TCalls Take() { return std::exchange(FCalls, {}); }

    std::array<TGradientEntry, GradientTableSize>& Entries(TPaintTarget target) {
        return FGradients[static_cast<size_t>(target)];
    }

private:
    // Taken for exactly `uint32_t`; an `int` or a floating-point number matches the template
    // better, and so is written in decimal.
    static void Write(std::ostream& text, uint32_t color) { text << ' ' << std::hex << std::uppercase << color; }
    template <typename Number>
    static void Write(std::ostream& text, Number number) {
        const double scale = std::pow(10.0, Current->Decimals);
        // Fifteen digits keep what the rounding left, where the default of six would print
        // 10.0000305 as 10. Adding 0.0 turns a negative zero, such as -0.0001 rounded to three
        // decimals, into a plain 0.
        text << ' ' << std::setprecision(15) << std::round(static_cast<double>(number) * scale) / scale + 0.0;
    }

    template <typename... Arguments>
    static void Record(const char* name, Arguments... arguments) {
        // `ate` starts writing behind the name; without it the first number would overwrite the
        // name.
        std::ostringstream text(name, std::ios::ate);
        (Write(text, arguments), ...);
        Current->FCalls.push_back(text.str());
    }

    static IVectorEngine* Create(void*) { return Current; }

    static inline TEngineRecorder* Current = nullptr;

    TVectorEngineTable FTable{};
    TCalls FCalls;
    std::array<TGradientEntry, GradientTableSize> FGradients[2]{};
    // Members are destroyed in reverse order, so the factory is put back first, then `Current`,
    // and only then do the calls and the table go.
    TScopedValue<TEngineRecorder*> FIsCurrent{Current, this};
    TScopedValue<TAggCreateInstance> FIsFactory{AggCreateInstance, &Create};
};

} // namespace rb
