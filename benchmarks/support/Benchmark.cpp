/*
 * Times works in alternation and prints how their costs compare with a target. Compare takes the
 * usual path: TimeInTurns collects one row of seconds per turn, SettledFigure reduces each work's
 * column to one time and takes the ratio of those, and Report prints it. TimeCallByCall with
 * MedianOfRounds is the other pairing, for figures that have to be formed within a single round.
 * The program starts here too, and calls the RunBenchmarks that it is linked with.
 */
#include "support/Benchmark.h"

#include "runtime/Startup.h"
#include "runtime/Win32.h"

#include <algorithm>
#include <cstdio>

namespace rb {
namespace {

constexpr double ShortestTurn = 0.002;
// Enough turns for a tenth of them to be many, over long enough for the machine's spells to come and go.
constexpr int FewestTurns = 101;
constexpr double MeasuringSeconds = 4;
// The tenth percentile stands for a work's settled time: low enough to pass over turns that were
// disturbed, yet not resting on the single quickest one.
constexpr double SettledShare = 0.1;

double SecondsForEach(const TWork& work, int repeats) {
    return SecondsOf([&] {
               for (int i = 0; i < repeats; ++i)
                   work();
           }) /
           repeats;
}

// Doubles the repeats until a turn lasts at least ShortestTurn, so that the timer's resolution
// hardly matters. A work of 0.3 ms gives 0.3, 0.6, 1.2 and then 2.4 ms, so it gets 8 repeats.
int RepeatsFor(const TWork& work) {
    work(); // Fills caches and pools.
    int repeats = 1;
    while (SecondsForEach(work, repeats) * repeats < ShortestTurn)
        repeats *= 2;
    return repeats;
}

/// Below 1, a third decimal, so that a small figure's move from run to run shows as it is.
int DecimalsFor(double ratio) {
    return ratio < 1 ? 3 : 2;
}

} // namespace

double SecondsOf(const TWork& work) {
    LARGE_INTEGER frequency, start, end;
    // Read before the start count, so that this call is not timed.
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    work();
    QueryPerformanceCounter(&end);
    return static_cast<double>(end.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
}

double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples[static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1))];
}

void Report(std::string_view name, double ratio, double target) {
    std::printf("%-64.*s %7.*f   target %5.2f   %s\n", static_cast<int>(name.size()), name.data(), DecimalsFor(ratio),
                ratio, target, ratio <= target ? "ok" : "MISSED");
    // Flushed line by line, so that finished figures are out even if a later benchmark ends the
    // program.
    std::fflush(stdout);
}

void ReportShare(std::string_view name, double share, double yardstick, double target) {
    // Shares are differences of timings, so noise can bring them to zero or below. A negative
    // share would otherwise pass any target.
    if (share > 0 && yardstick > 0)
        Report(name, share / yardstick, target);
    else
        ReportNotMeasured(name, "the floor came to as much as the work, so our share of it cannot be told");
}

void ReportCount(std::string_view name, int count, int target) {
    std::printf("%-64.*s %7d   target %5d   %s\n", static_cast<int>(name.size()), name.data(), count, target,
                count <= target ? "ok" : "MISSED");
    std::fflush(stdout);
}

void ReportShown(std::string_view name, double ratio) {
    std::printf("%-64.*s %7.*f\n", static_cast<int>(name.size()), name.data(), DecimalsFor(ratio), ratio);
    std::fflush(stdout);
}

void ReportNotMeasured(std::string_view name, std::string_view why) {
    std::printf("%-64.*s not measured: %.*s\n", static_cast<int>(name.size()), name.data(),
                static_cast<int>(why.size()), why.data());
    std::fflush(stdout);
}

void RepeatTurns(const TWork& turn) {
    double spent = 0;
    // Goes on until both limits are met: turns of 10 ms run about 400 times to fill the 4 seconds,
    // turns of 1 second still run 101 times.
    for (int turns = 0; turns < FewestTurns || spent < MeasuringSeconds; ++turns)
        spent += SecondsOf(turn);
}

std::vector<std::vector<double>> CollectTurns(const std::function<std::vector<double>()>& turn) {
    std::vector<std::vector<double>> seconds;
    // RepeatTurns times the whole turn just to know when to stop; the figures kept are those that
    // the turn returns.
    RepeatTurns([&] { seconds.push_back(turn()); });
    return seconds;
}

std::vector<std::vector<double>> TimeInTurns(std::span<const TWork> works) {
    // The repeats are settled once, before any turn is recorded, and each work has its own, so a
    // quick work and a slow one both fill a turn.
    std::vector<int> repeats;
    for (const TWork& work : works)
        repeats.push_back(RepeatsFor(work));
    return CollectTurns([&] {
        std::vector<double> turn(works.size());
        for (std::size_t i = 0; i < works.size(); ++i)
            turn[i] = SecondsForEach(works[i], repeats[i]);
        return turn;
    });
}

// Times single calls without repeats, so the works follow each other directly; a very short work
// is then at the mercy of the timer's resolution.
std::vector<std::vector<double>> TimeCallByCall(std::span<const TWork> works) {
    for (const TWork& work : works)
        work(); // Fills caches and pools.
    return CollectTurns([&] {
        std::vector<double> round;
        for (const TWork& work : works)
            round.push_back(SecondsOf(work));
        return round;
    });
}

// Forms the figure within each round first and then takes the median, so a spell that slows a
// whole round largely cancels out in a difference or ratio.
double MedianOfRounds(const std::vector<std::vector<double>>& seconds,
                      const std::function<double(const std::vector<double>&)>& figure) {
    std::vector<double> figures;
    for (const std::vector<double>& round : seconds)
        figures.push_back(figure(round));
    return Percentile(std::move(figures), 0.5);
}

// The reverse order of MedianOfRounds: each work's times are settled on their own, and `figure` is
// applied once, to times that may come from different turns. `seconds` needs at least one row.
double SettledFigure(const std::vector<std::vector<double>>& seconds,
                     const std::function<double(const std::vector<double>&)>& figure) {
    std::vector<double> settled;
    for (std::size_t work = 0; work < seconds.front().size(); ++work) {
        std::vector<double> turns;
        for (const std::vector<double>& turn : seconds)
            turns.push_back(turn[work]);
        settled.push_back(Percentile(std::move(turns), SettledShare));
    }
    return figure(settled);
}

void Compare(std::string_view name, double target, const TWork& subject, const TWork& yardstick) {
    const TWork works[] = {subject, yardstick};
    Report(name, SettledFigure(TimeInTurns(works), [](const auto& s) { return s[0] / s[1]; }), target);
}

std::span<const TLayer> ProgramLayers();

} // namespace rb

int wmain() {
    // A named object, so that it lives until RunBenchmarks has returned.
    const rb::TStartup startup(rb::ProgramLayers());
    rb::RunBenchmarks();
    return 0;
}
