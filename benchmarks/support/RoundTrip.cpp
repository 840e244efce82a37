#include "support/RoundTrip.h"

#include "runtime/Format.h"
#include "runtime/System.h"
#include "support/Programs.h"
#include "support/TestFiles.h"

#include <bit>
#include <tlhelp32.h>

namespace rb {
namespace {

// Turns that are short enough for both to meet the same load on the machine.
constexpr int CallsPerTurn = 50;

void TimeOneTurn(const TWork& work, std::vector<double>& samples) {
    work(); // Wakes the other process from its long sleep.
    for (int call = 0; call < CallsPerTurn; ++call)
        samples.push_back(SecondsOf(work));
}

/// The last processor that this process may run on, as an affinity mask.
DWORD_PTR LastProcessor() {
    DWORD_PTR process = 0, system = 0;
    if (!GetProcessAffinityMask(GetCurrentProcess(), &process, &system) || process == 0)
        return 0;
    return DWORD_PTR{1} << (std::bit_width(process) - 1);
}

// On a virtual machine, an idle processor wakes as quickly as its own recent history lets it, and that changes from
// spell to spell. A round trip to a peer on one processor and a call to a peer on another would meet different
// speeds, so every process that this one has started, the round trip's peer and the subject's alike, is kept on one.
void PutStartedProcessesOnOneProcessor() {
    const DWORD_PTR processor = LastProcessor();
    const TKernelHandle snapshot(ValidOrNull(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0)));
    if (!processor || !snapshot)
        return;
    PROCESSENTRY32W entry{.dwSize = sizeof entry};
    for (BOOL more = Process32FirstW(snapshot.get(), &entry); more; more = Process32NextW(snapshot.get(), &entry)) {
        if (entry.th32ParentProcessID != GetCurrentProcessId())
            continue;
        if (const TKernelHandle process(OpenProcess(PROCESS_SET_INFORMATION, FALSE, entry.th32ProcessID)); process)
            SetProcessAffinityMask(process.get(), processor);
    }
}

} // namespace

TBareRoundTrip::TBareRoundTrip()
    : FName(GuidToString(CreateGuid())), FThere(TResetMode::Automatic, (FName + L"_there").c_str()),
      FBack(TResetMode::Automatic, (FName + L"_back").c_str()) {
    FEcho = StartProgram(Format(L"\"%s\" %s_there %s_back", FixturePath(L"round_trip_echo.exe"), FName, FName));
}

TLatencyRatios MeasureAgainstRoundTrip(const TWork& subject) {
    const TBareRoundTrip roundTrip;
    PutStartedProcessesOnOneProcessor();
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
