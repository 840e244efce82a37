#include "instrument/support/Product.h"

#include "runtime/Format.h"
#include "runtime/System.h"
#include "runtime/Text.h"
#include "runtime/Thread.h"
#include "support/PaintFloor.h"
#include "support/Programs.h"
#include "support/Resources.h"
#include "support/RoundTrip.h"

#include <algorithm>

namespace rb {
namespace {

void BenchmarkRender() {
    const TInstallationCopy installation;
    installation.UseProbeEngine();
    TProduct product(installation.Path());
    std::vector<std::unique_ptr<TInstrument>> instruments;
    for (int peer = 0; peer < PooledPeers; ++peer)
        instruments.push_back(product.Create());
    for (const int frames : {64, 512}) {
        std::vector<float> stereo(2 * frames);
        std::vector<TWork> renders;
        for (const auto& instrument : instruments)
            renders.push_back([&] { instrument->Render(stereo); });
        Report(ToUtf8(Format(L"instrument: Render of %d frames / bare round trip", frames)),
               MeasureAgainstRoundTrip(renders).Median, 1.25);
    }
}

double SecondsToStartMinimalProgram() {
    const std::wstring eventName = GuidToString(CreateGuid());
    const TEvent started(TResetMode::Automatic, eventName.c_str());
    const std::wstring command = Format(L"\"%s\" %s", FixturePath(L"minimal_program.exe"), eventName);
    TKernelHandle process;
    const double seconds = SecondsOf([&] {
        process = StartProgram(command);
        started.Wait();
    });
    WaitForSingleObject(process.get(), INFINITE);
    return seconds;
}

/// As many threads as an instance starts, started as it starts them: by the same class, so with the same stack
/// reservation. They wait until this object goes.
class TIdleThreads {
public:
    explicit TIdleThreads(int count) {
        for (int index = 0; index < count; ++index) {
            FThreads.push_back(std::make_unique<TThread>([this] {
                if (--FStarting == 0)
                    FAllRunning.Set();
                FStop.Wait();
            }));
        }
        FStarting = count;
        for (const auto& thread : FThreads)
            thread->Start();
        if (count > 0)
            FAllRunning.Wait();
    }
    ~TIdleThreads() {
        FStop.Set();
        FThreads.clear();
    }

private:
    std::atomic<int> FStarting = 0;
    const TEvent FAllRunning;
    const TEvent FStop{TResetMode::Manual};
    std::vector<std::unique_ptr<TThread>> FThreads;
};

// The memory of an instance is judged by our share of it: less what as many idle threads as it starts commit. What a
// thread commits depends on the platform, not on our code: under Wine it is its whole stack and more. The number of
// those threads is judged on a line of its own, since a further thread of ours would be taken off with them.
void BenchmarkFurtherInstances(TProduct& product) {
    constexpr int Count = 15;
    // As many as a further instance starts in this version.
    constexpr int MostThreads = 4;
    constexpr std::string_view ThreadsName = "instrument: most threads a further instance starts (a count)";
    constexpr double Megabyte = 1 << 20;
    // Toolhelp sees at least this thread where it works at all.
    const bool threadsCounted = ThreadCount() > 0;
    std::vector<std::unique_ptr<TInstrument>> instruments(Count);
    std::vector<std::unique_ptr<TIdleThreads>> floors(Count);
    std::vector<double> ratios, ownMemory, floorMemory;
    std::vector<int> threadCounts;
    for (int index = 0; index < Count; ++index) {
        const int threadsBefore = ThreadCount();
        std::int64_t memoryBefore = CommittedBytes();
        ratios.push_back(SecondsOf([&] { instruments[index] = product.Create(); }) / SecondsToStartMinimalProgram());
        const std::int64_t instanceMemory = CommittedBytes() - memoryBefore;
        const int threads = ThreadCount() - threadsBefore;

        // In the same turn, so that both meet the process as it is by then.
        memoryBefore = CommittedBytes();
        floors[index] = std::make_unique<TIdleThreads>(threads);
        const std::int64_t threadMemory = CommittedBytes() - memoryBefore;
        ownMemory.push_back(static_cast<double>(instanceMemory - threadMemory) / Megabyte);
        floorMemory.push_back(static_cast<double>(threadMemory) / Megabyte);
        threadCounts.push_back(threads);
    }

    Report("instrument: a further instance / start of a minimal program", Percentile(ratios, 0.5), 2);
    ReportShare("instrument: memory of a further instance, our share / 1 MB", Percentile(ownMemory, 0.5), 1, 1.5);
    std::ranges::sort(threadCounts);
    const int threads = threadCounts[Count / 2];
    const std::string floorName = ToUtf8(Format(L"instrument: floor, memory of %d idle threads / 1 MB", threads));
    if (threadsCounted) {
        ReportShown(floorName, Percentile(floorMemory, 0.5));
        // Each instance's floor takes off as many threads as it started, so one that started a further thread shows.
        ReportCount(ThreadsName, threadCounts.back(), MostThreads);
    } else {
        ReportNotMeasured(floorName, "the process's threads cannot be counted; the line above counts them as ours");
        ReportNotMeasured(ThreadsName, "the process's threads cannot be counted");
    }
}

// The repaint is judged by our share of it: less a bare paint cycle of a plain window of the editor's size, by the
// same call, which puts as many pixels on the screen and does nothing else. The copy of the pixels stays the yardstick,
// since it involves no window.
void BenchmarkRepaint(TProduct& product, TInstrument& instrument) {
    constexpr UINT Flags = RDW_INVALIDATE | RDW_UPDATENOW;
    ShowWindow(product.Host.Window(), SW_SHOW);
    instrument.ShowEditorIn(product.Host.Window());
    const HWND editor = instrument.EditorWindow();
    const host::TPicture picture = instrument.EditorPicture();
    std::vector<std::uint32_t> pixels(picture.Width * picture.Height, 1), copy(pixels.size());

    RECT host;
    GetWindowRect(product.Host.Window(), &host);
    // Beside the host's window, where it covers nothing of the editor.
    const TPaintFloorWindow floorWindow(editor, {host.right - host.left, 0});
    TWork floor = [&] { RedrawWindow(floorWindow.Handle(), nullptr, nullptr, Flags); };
    const std::string whyNoFloor = floorWindow.WhyNotMeasurable(floor);
    if (!whyNoFloor.empty())
        floor = [] {};

    enum { Repaint, Floor, Copy };
    const TWork works[] = {[&] { RedrawWindow(editor, nullptr, nullptr, Flags); }, floor,
                           [&] { std::ranges::copy(pixels, copy.begin()); }};
    const auto seconds = TimeInTurns(works);
    ReportShare("instrument: full editor repaint, our share / copy of its pixels",
                SettledFigure(seconds, [](const auto& s) { return s[Repaint] - s[Floor]; }),
                SettledFigure(seconds, [](const auto& s) { return s[Copy]; }), 30);
    constexpr std::string_view FloorName = "instrument: floor, a bare paint cycle / the same copy";
    if (whyNoFloor.empty())
        ReportShown(FloorName, SettledFigure(seconds, [](const auto& s) { return s[Floor] / s[Copy]; }));
    else
        ReportNotMeasured(FloorName, whyNoFloor + "; the line above counts it as ours");
}

} // namespace

void RunBenchmarks() {
    BenchmarkRender();
    TProduct product;
    const auto first = product.Create();
    BenchmarkFurtherInstances(product);
    BenchmarkRepaint(product, *first);
}

} // namespace rb
