#include "support/RoundTrip.h"

#include "runtime/Format.h"
#include "runtime/System.h"
#include "support/Programs.h"
#include "support/TestFiles.h"

namespace rb {
namespace {

// Turns that are short enough for both to meet the same load on the machine.
constexpr int CallsPerTurn = 50;

void TimeCall(const TWork& work, std::vector<double>& samples) {
    samples.push_back(SecondsOf(work));
}

} // namespace

TBareRoundTrip::TBareRoundTrip()
    : FName(GuidToString(CreateGuid())), FThere(TResetMode::Automatic, (FName + L"_there").c_str()),
      FBack(TResetMode::Automatic, (FName + L"_back").c_str()) {
    FEcho = StartProgram(Format(L"\"%s\" %s_there %s_back", FixturePath(L"round_trip_echo.exe"), FName, FName));
}

TLatencyRatios MeasureAgainstRoundTrip(std::span<const TWork> subjects) {
    const std::vector<TBareRoundTrip> roundTrips(subjects.size());
    std::vector<double> measured;
    std::vector<double> bare;
    // A bare call and a call of the subject take turns one by one, so that each pair meets the machine alike and
    // each peer waits as long between its calls as the other. In runs of many calls each, the machine's spells fell
    // on one kind more than on the other, and the figure moved by a quarter from run to run.
    RepeatTurns([&] {
        for (std::size_t peer = 0; peer < subjects.size(); ++peer) {
            const TWork bareCall = [&roundTrip = roundTrips[peer]] { roundTrip.Run(); };
            // Wakes both other processes from their long sleep.
            bareCall();
            subjects[peer]();
            for (int call = 0; call < CallsPerTurn; ++call) {
                TimeCall(bareCall, bare);
                TimeCall(subjects[peer], measured);
            }
        }
    });
    const auto ratioAt = [&](double share) { return Percentile(measured, share) / Percentile(bare, share); };
    return {ratioAt(0.5), ratioAt(0.99)};
}

} // namespace rb
