#include "graphics/bitmap/DIB.h"
#include "graphics/text/QuickText.h"
#include "support/Benchmark.h"

namespace rb {

void RunBenchmarks() {
    constexpr int Rounds = 200;
    TDIB target(400, 40, 32, true);
    std::vector<double> ratios;
    for (int round = 0; round < Rounds; ++round) {
        // The font file stays open from round to round, so the first time pays for the glyphs alone.
        TQuickFont font;
        font.SetName(L"P_Large");
        const auto draw = [&] {
            DrawQuickText(target, font, L"The quick brown fox jumps over lazy dogs", {4, 4, 400, 40}, 0, 0xFFFFFFFF,
                          StrongText);
        };
        const double first = SecondsOf(draw);
        ratios.push_back(SecondsOf(draw) / first);
    }
    Report("a line of 40 characters, second time against first", Percentile(ratios, 0.5), 0.2);
}

} // namespace rb
