#include "instrument/support/Product.h"
#include "support/ForeignWindow.h"
#include "support/MessagePump.h"
#include "support/Programs.h"
#include "support/Resources.h"
#include "support/Sound.h"

#include <gtest/gtest.h>

namespace rb {
namespace {

struct TUsage {
    int Handles = KernelHandleCount();
    int Threads = ThreadCount();
    int Windows = WindowCount();
    int GdiObjects = GdiObjectCount();
    int FreeTlsSlots = rb::FreeTlsSlots();
    std::int64_t Heap = HeapBytes();
    std::int64_t Committed = CommittedBytes();
};

/// Runs the round a few times, so that caches and pools fill, and then expects that more rounds cost nothing.
void ExpectFlat(int rounds, const std::function<void()>& round) {
    // Windows' own thread pool and heap come and go a little; a leak in every round is far beyond this.
    constexpr int FewHandles = 4;
    constexpr std::int64_t FewBytes = 16 << 10, FewPages = 4 << 20;
    for (int i = 0; i < 3; ++i)
        round();
    const TUsage before;
    for (int i = 0; i < rounds; ++i)
        round();
    const TUsage after;
    EXPECT_LE(after.Handles, before.Handles + FewHandles);
    EXPECT_LE(after.Threads, before.Threads + 1);
    EXPECT_EQ(after.Windows, before.Windows);
    EXPECT_EQ(after.GdiObjects, before.GdiObjects);
    EXPECT_EQ(after.FreeTlsSlots, before.FreeTlsSlots);
    EXPECT_LE(after.Heap, before.Heap + FewBytes);
    EXPECT_LE(after.Committed, before.Committed + FewPages);
    EXPECT_TRUE(BridgeProcesses().empty());
}

void ShowPlayAndDestroy(TProduct& product, TForeignWindow& window) {
    const auto instrument = product.Create();
    instrument->ShowEditorIn(window.Handle());
    PumpMessages();
    instrument->TriggerVoice(52);
    EXPECT_GT(Peak(RenderLeft(*instrument, 1024)), 0.05);

    product.Host.MessageIds.clear();
    product.Host.Hints.clear();
    window.ForgetReceived();
}

TEST(Lifetime, TwoHundredInstancesLeaveNothingBehind) {
    TProduct product;
    TForeignWindow window;
    ExpectFlat(200, [&] { ShowPlayAndDestroy(product, window); });
}

TEST(Lifetime, TwentyLoadsOfTheLibraryLeaveNothingBehind) {
    TForeignWindow window;
    ExpectFlat(20, [&] {
        TProduct product;
        ShowPlayAndDestroy(product, window);
    });
}

TEST(Lifetime, EachUnloadOfTheLibrariesGivesTheirMemoryBack) {
    // Each library of the installation carries a run-time library of its own, with a reserve for exceptions.
    constexpr int Loads = 20;
    constexpr std::int64_t FewBytes = 16 << 10;
    const auto load = [] { TProduct product; };
    load();
    const std::int64_t before = HeapBytes();
    for (int i = 0; i < Loads; ++i)
        load();
    EXPECT_LE(HeapBytes(), before + FewBytes);
}

TEST(Lifetime, NoBridgeOutlivesAKilledHost) {
    const TKernelHandle host = StartProgram(L'"' + StagePath(L"TLHost.exe") + L"\" --editor");

    EXPECT_TRUE(PumpUntil([] { return IsWindowVisible(FindWindowW(nullptr, L"TL Riffblade")); }));
    const auto bridges = BridgeProcesses(GetProcessId(host.get()));
    Kill(host);
    ASSERT_EQ(bridges.size(), 1u);
    EXPECT_EQ(WaitForSingleObject(bridges[0].get(), 2000), WAIT_OBJECT_0);
}

} // namespace
} // namespace rb
