#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

// Speed is stated as a ratio to a yardstick that is measured in the same run, so that it means the same on any machine.

namespace rb {

/// Each benchmark program defines this. Its layers are started.
void RunBenchmarks();

using TWork = std::function<void()>;

/// Times the two in turns and prints the ratio of their settled times, which meets the target when it is no larger.
/// Quick work is repeated until a turn is long enough to measure.
void Compare(std::string_view name, double target, const TWork& subject, const TWork& yardstick);

// For a benchmark that needs its own loop:
double SecondsOf(const TWork& work);
/// The value below which that share of the samples lies: 0.5 gives the median.
double Percentile(std::vector<double> samples, double share);
void Report(std::string_view name, double ratio, double target);

// For figures that take off what the platform costs whatever our code does (see PaintFloor.h):

/// The seconds that one run of each of `works` took, turn by turn: `[turn][work]`. In every turn each work runs once
/// in the order given, so that a slow spell of the machine falls on all of them alike. Quick work is repeated until
/// its turn is long enough to measure, and the turns go on until the machine's slow and quick spells have both had
/// their share.
std::vector<std::vector<double>> TimeInTurns(std::span<const TWork> works);
/// Runs `turn` as often as TimeInTurns runs its turns.
void RepeatTurns(const TWork& turn);
/// For turns that time their works themselves: repeats `turn`, which gives the seconds of each, as TimeInTurns does.
std::vector<std::vector<double>> CollectTurns(const std::function<std::vector<double>()>& turn);
/// What `figure` makes of each work's settled time: the time below which a tenth of its turns lie. A slow spell of
/// the machine (another guest on the same host, a server that sleeps deeper) can last for seconds and lift a median
/// for a whole run, but nothing makes the work quicker than it is, so the quick end of the turns is the steady one.
double SettledFigure(const std::vector<std::vector<double>>& seconds,
                     const std::function<double(const std::vector<double>&)>& figure);
/// For works whose cost depends on what ran just before them, such as repaints on the screen, which leave the window
/// server their pixels to take in and the caches full of their own data: the seconds of each call of `works`, round
/// by round: `[round][work]`. In every round each work runs once in the order given, so that a work and its floor
/// come one right after the other, call by call, rather than each after a run of its own calls; the rounds go on as
/// TimeInTurns's turns do.
std::vector<std::vector<double>> TimeCallByCall(std::span<const TWork> works);
/// The median over the rounds of what `figure` makes of each round's seconds.
double MedianOfRounds(const std::vector<std::vector<double>>& seconds,
                      const std::function<double(const std::vector<double>&)>& figure);
/// Judges our share of a work, what is left of it once the platform's floor is taken off, against a yardstick.
/// Where the floor came to as much as the work, or the yardstick has nothing of its own left, there is no share to
/// judge, and the line says so.
void ReportShare(std::string_view name, double share, double yardstick, double target);
/// Prints a count, which meets the target when it is no larger.
void ReportCount(std::string_view name, int count, int target);
/// Prints a figure that is shown for the reader and not judged: no target, neither ok nor MISSED.
void ReportShown(std::string_view name, double ratio);
/// Prints, in place of a figure, why it could not be measured.
void ReportNotMeasured(std::string_view name, std::string_view why);

} // namespace rb
