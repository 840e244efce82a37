#include "foundation/ApiHook.h"
#include "instrument/support/Product.h"
#include "support/MessagePump.h"
#include "support/Sound.h"

#include <gtest/gtest.h>

namespace rb {
namespace {

constexpr int Second = 44100;

double SettledNote(TInstrument& instrument) {
    RenderLeft(instrument, Second / 10);
    return MeasureNote(RenderLeft(instrument, Second / 10), Second);
}

TEST(Playing, ANoteHasItsPitchBendsAndEnds) {
    TProduct product;
    const auto instrument = product.Create();
    EXPECT_EQ(Peak(RenderLeft(*instrument, 1000)), 0);

    const auto voice = instrument->TriggerVoice(52);
    EXPECT_NEAR(SettledNote(*instrument), 52, 0.03);
    instrument->ProcessEvent(TInstrument::Pitch, 700);
    EXPECT_NEAR(SettledNote(*instrument), 59, 0.03);

    instrument->ReleaseVoice(voice);
    instrument->KillVoice(voice);
    RenderLeft(*instrument, Second);
    EXPECT_LT(Peak(RenderLeft(*instrument, 1000)), 1e-6);
}

TEST(Playing, AllocatesNothingInTheSteadyState) {
    static std::atomic<int> allocations = 0;
    static const DWORD audioThread = GetCurrentThreadId();
    void* (*const countingMalloc)(std::size_t) = [](std::size_t size) {
        allocations += GetCurrentThreadId() == audioThread;
        return std::malloc(size);
    };

    TProduct product;
    const auto instrument = product.Create();
    const auto playNote = [&](int frames) {
        const auto voice = instrument->TriggerVoice(52);
        instrument->ProcessEvent(TInstrument::Pitch, 30);
        instrument->ProcessParam(3, frames, TInstrument::Set);
        RenderLeft(*instrument, frames);
        instrument->ReleaseVoice(voice);
        instrument->KillVoice(voice);
    };
    TApiHook hook("msvcrt.dll", "malloc", product.Library.Handle());
    ASSERT_TRUE(hook.Hook(reinterpret_cast<void*>(countingMalloc)));
    playNote(2048);
    EXPECT_GT(allocations.exchange(0), 0) << "the first note fills the pools";

    for (const int frames : {1, 64, 512, 2048})
        playNote(frames);
    EXPECT_EQ(allocations, 0);
}

TEST(Playing, KillingOneBridgeMidNoteStopsThatSoundAndNothingElse) {
    TProduct product;
    const auto victim = product.Create(1);
    const TKernelHandle bridge = std::move(BridgeProcesses().at(0));
    const auto bystander = product.Create(2);
    const auto voice = victim->TriggerVoice(45);
    bystander->TriggerVoice(57);
    victim->Automate(3, 1234);
    EXPECT_NEAR(SettledNote(*victim), 45, 0.03);
    EXPECT_NE(bystander->Param(3), 1234);

    Kill(bridge);
    EXPECT_EQ(Peak(RenderLeft(*victim, 2000)), 0);
    ASSERT_TRUE(PumpUntil([&] { return victim->Name(TInstrument::ProgramNames, 0).empty(); }));
    PumpMessages();
    EXPECT_EQ(Peak(RenderLeft(*victim, 2000)), 0);

    victim->ReleaseVoice(voice);
    victim->Automate(4, 99);
    EXPECT_EQ(victim->Param(3), 1234);
    EXPECT_EQ(victim->Param(4), 99);
    EXPECT_NEAR(SettledNote(*bystander), 57, 0.03);
    EXPECT_TRUE(product.Host.MessageBoxes.empty());
}

} // namespace
} // namespace rb
