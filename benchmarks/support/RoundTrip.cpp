#include "support/RoundTrip.h"

#include "runtime/Format.h"
#include "runtime/System.h"
#include "support/Programs.h"
#include "support/TestFiles.h"

namespace rb {
namespace {

// Turns that are short enough for both to meet the same load on the machine.
constexpr int CallsPerTurn = 50;

void TimeOneTurn(const TWork& work, std::vector<double>& samples) {
    work(); // Wakes the other process from its long sleep.
    for (int call = 0; call < CallsPerTurn; ++call)
        samples.push_back(SecondsOf(work));
}

} // namespace

TBareRoundTrip::TBareRoundTrip()
    : FName(GuidToString(CreateGuid())), FThere(TResetMode::Automatic, (FName + L"_there").c_str()),
      FBack(TResetMode::Automatic, (FName + L"_back").c_str()) {
    FEcho = StartProgram(Format(L"\"%s\" %s_there %s_back", FixturePath(L"round_trip_echo.exe"), FName, FName));
}

TLatencyRatios MeasureAgainstRoundTrip(const TWork& subject) {
    const TBareRoundTrip roundTrip;
    std::vector<double> measured;
    std::vector<double> bare;
    RepeatTurns([&] {
        TimeOneTurn([&] { roundTrip.Run(); }, bare);
        TimeOneTurn(subject, measured);
    });
    const auto ratioAt = [&](double share) { return Percentile(measured, share) / Percentile(bare, share); };
    return {ratioAt(0.5), ratioAt(0.99)};
}

} // namespace rb
