#include "support/Benchmark.h"

#include "runtime/Startup.h"
#include "runtime/Win32.h"

#include <algorithm>
#include <cstdio>

namespace rb {
namespace {

constexpr int Turns = 31;
constexpr double ShortestTurn = 0.002;

double SecondsForEach(const TWork& work, int repeats) {
    return SecondsOf([&] {
               for (int i = 0; i < repeats; ++i)
                   work();
           }) /
           repeats;
}

int RepeatsFor(const TWork& work) {
    work(); // Fills caches and pools.
    int repeats = 1;
    while (SecondsForEach(work, repeats) * repeats < ShortestTurn)
        repeats *= 2;
    return repeats;
}

} // namespace

double SecondsOf(const TWork& work) {
    LARGE_INTEGER frequency, start, end;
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
    std::printf("%-64.*s %7.2f   target %5.2f   %s\n", static_cast<int>(name.size()), name.data(), ratio, target,
                ratio <= target ? "ok" : "MISSED");
    std::fflush(stdout);
}

void ReportShown(std::string_view name, double ratio) {
    std::printf("%-64.*s %7.2f\n", static_cast<int>(name.size()), name.data(), ratio);
    std::fflush(stdout);
}

void ReportNotMeasured(std::string_view name, std::string_view why) {
    std::printf("%-64.*s not measured: %.*s\n", static_cast<int>(name.size()), name.data(),
                static_cast<int>(why.size()), why.data());
    std::fflush(stdout);
}

std::vector<std::vector<double>> TimeInTurns(std::span<const TWork> works, int turns) {
    std::vector<int> repeats;
    for (const TWork& work : works)
        repeats.push_back(RepeatsFor(work));
    std::vector<std::vector<double>> seconds(turns, std::vector<double>(works.size()));
    for (std::vector<double>& turn : seconds)
        for (std::size_t i = 0; i < works.size(); ++i)
            turn[i] = SecondsForEach(works[i], repeats[i]);
    return seconds;
}

double MedianOverTurns(const std::vector<std::vector<double>>& seconds,
                       const std::function<double(const std::vector<double>&)>& figure) {
    std::vector<double> figures(seconds.size());
    std::ranges::transform(seconds, figures.begin(), figure);
    return Percentile(std::move(figures), 0.5);
}

void Compare(std::string_view name, double target, const TWork& subject, const TWork& yardstick) {
    const int subjectRepeats = RepeatsFor(subject);
    const int yardstickRepeats = RepeatsFor(yardstick);
    std::vector<double> ratios(Turns);
    for (double& ratio : ratios)
        ratio = SecondsForEach(subject, subjectRepeats) / SecondsForEach(yardstick, yardstickRepeats);
    Report(name, Percentile(ratios, 0.5), target);
}

std::span<const TLayer> ProgramLayers();

} // namespace rb

int wmain() {
    const rb::TStartup startup(rb::ProgramLayers());
    rb::RunBenchmarks();
    return 0;
}
