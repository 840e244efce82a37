#include "graphics/bitmap/DIB.h"
#include "graphics/text/QuickText.h"
#include "support/Benchmark.h"

namespace rb {

void RunBenchmarks() {
    // The later times are quick enough to be timed only together.
    constexpr int LaterTimes = 16;
    TDIB target(400, 40, 32, true);
    const auto seconds = CollectTurns([&] {
        // The font file stays open from turn to turn, so the first time pays for the glyphs alone.
        TQuickFont font;
        font.SetName(L"P_Large");
        const auto draw = [&] {
            DrawQuickText(target, font, L"The quick brown fox jumps over lazy dogs", {4, 4, 400, 40}, 0, 0xFFFFFFFF,
                          StrongText);
        };
        const double first = SecondsOf(draw);
        const double later = SecondsOf([&] {
            for (int time = 0; time < LaterTimes; ++time)
                draw();
        });
        return std::vector{first, later / LaterTimes};
    });
    Report("a line of 40 characters, second time against first",
           SettledFigure(seconds, [](const auto& s) { return s[1] / s[0]; }), 0.2);
}

} // namespace rb
