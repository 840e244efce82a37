#pragma once

#include <functional>
#include <string_view>
#include <vector>

// Speed is stated as a ratio to a yardstick that is measured in the same run, so that it means the same on any machine.

namespace rb {

/// Each benchmark program defines this. Its layers are started.
void RunBenchmarks();

using TWork = std::function<void()>;

/// Times the two in turns and prints the median ratio, which meets the target when it is no larger.
/// Quick work is repeated until a turn is long enough to measure.
void Compare(std::string_view name, double target, const TWork& subject, const TWork& yardstick);

// For a benchmark that needs its own loop:
double SecondsOf(const TWork& work);
/// The value below which that share of the samples lies: 0.5 gives the median.
double Percentile(std::vector<double> samples, double share);
void Report(std::string_view name, double ratio, double target);
/// Prints a figure that is shown for the reader and not judged: no target, neither ok nor MISSED.
void ReportShown(std::string_view name, double ratio);
/// Prints, in place of a figure, why it could not be measured.
void ReportNotMeasured(std::string_view name, std::string_view why);

} // namespace rb
