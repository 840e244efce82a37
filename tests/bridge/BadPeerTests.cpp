// A peer that dies, leaves or lies: every call returns, and nothing crashes.

#include "bridge/RawPeerTest.h"
#include "runtime/Numbers.h"
#include "runtime/Thread.h"

namespace rb {
namespace {

using DyingPeer = TRawPeerTest;
using LyingPeer = TRawPeerTest;

TEST_F(DyingPeer, BeforeItsHello) {
    Prepare();
    Peer->Die();
    Plugin->LoadPluginNow();
    EXPECT_FALSE(Plugin->IsValid);
    Plugin->SetParamValue(0, 1, false, false);
    Plugin.reset();
    EXPECT_TRUE(Losses.empty()) << "there was no connection to lose";
}

TEST_F(DyingPeer, DuringAResizeNothingIsWrittenPastTheShare) {
    Load();
    TTestBuffers outputs({50'000, 50'000});
    Converse([&] { Plugin->Process({}, outputs, 50'000); },
             [&] {
                 Peer->Receive(260);
                 Peer->Die();
             });
    EXPECT_TRUE(outputs.IsSilent());

    TMemoryStream large(TBytes(1'000'000));
    Plugin->SaveRestoreState(large, false);
    EXPECT_EQ(AwaitLoss(), TDisconnectReason::PeerLost);
    Plugin->SaveRestoreState(large, false);
    EXPECT_EQ(Plugin->Bridge().BlockView().Size(), 65'536);
}

TEST_F(DyingPeer, SayingGoodbyeReleasesTheAudioThread) {
    Load();
    TTestBuffers outputs({8, 8});
    Plugin->SendMidiMessage(0, 0x403C90, 0);
    TThread audio([&] {
        for (int block = 0; block < 3; ++block)
            Plugin->Process({}, outputs, 8);
    });
    Converse([&] { audio.Start(); },
             [&] {
                 Peer->AwaitBlock();
                 Peer->Share(5).Put(180 + 8 * 4, 1.0f);
                 Peer->Post({258, 2});
             });
    EXPECT_EQ(AwaitLoss(), TDisconnectReason::PeerLeft);
    EXPECT_TRUE(audio.WaitFor(Patience));
    EXPECT_TRUE(outputs.IsSilent());
    EXPECT_TRUE(Host.Midi.empty());
}

TEST_F(LyingPeer, AboutItsCounts) {
    Load([&] {
        Peer->Share(3).Put(9944, std::array{MaxInt, -5, MaxInt, MaxInt, -1, MaxInt});
        Peer->Share(6).Put(1452, MaxInt);
    });
    EXPECT_EQ(Plugin->ParamCount, (65'536 - 9968) / 196);
    EXPECT_EQ(Plugin->ProgramCount + Plugin->InputBusCount() + Plugin->OutputBusCount(), 0);
    for (const int index : {-1, 500, MaxInt}) {
        EXPECT_EQ(Plugin->GetParamName(index) + Plugin->GetProgramName(index) + Plugin->GetMidiKeyName(index), L"");
        EXPECT_EQ(Plugin->GetParamValue(index), 0);
    }
}

TEST_F(LyingPeer, AboutItsBuses) {
    Load([&] {
        Peer->Share(3).Put(9944, std::array{0, 0, 0, 300, 0, 0});
        for (const auto& [bus, channels] : {std::pair{0, MaxInt}, {1, -4}, {2, 6}})
            Peer->Share(3).Put(9968 + bus * 69 + 64, channels);
    });
    for (int bus = 0; bus < Plugin->OutputBusCount(); ++bus)
        Plugin->SetBusActive(false, bus, true, false);
    TTestBuffers outputs({8, 8});
    Converse([&] { Plugin->Process({}, outputs, 8); },
             [&] {
                 Peer->AwaitBlock();
                 EXPECT_EQ(Peer->Share(5).Get(100), -1);
                 EXPECT_EQ(Peer->Share(5).Get(104), 0x200) << "the mask of 300 buses ends with its field";
                 Peer->FinishBlock();
             });
    EXPECT_TRUE(outputs.IsSilent());
}

TEST_F(LyingPeer, AboutItsOutputEventsAndItsState) {
    Load();
    TTestBuffers outputs({8, 8});
    for (const std::array place : {std::array{-44, 1}, {MaxInt, 1}, {65'536 - 43, MaxInt}, {2000, -1}}) {
        Converse([&] { Plugin->Process({}, outputs, 8); },
                 [&] {
                     Peer->AwaitBlock();
                     Peer->Share(5).Put(168, place);
                     Peer->FinishBlock();
                 });
    }
    EXPECT_TRUE(Host.Midi.empty());

    TMemoryStream state;
    for (const std::int64_t size : {-1, 65'537})
        Converse([&] { Plugin->SaveRestoreState(state, true); }, [&] { Peer->Reply(Peer->Receive(0x1005), size); });
    EXPECT_EQ(state.Size(), 0);
}

TEST_F(LyingPeer, InItsCallbacks) {
    Load();
    const std::wstring unterminated(998, L'x');
    Converse(
        [] {},
        [&] {
            Peer->Share(7).Put(16, 40);
            for (const TRawMessage& ignored : {TRawMessage(0x1301, 1, 0, 1025),
                                               {0x1301, 1, 0, -1},
                                               {0x1309, 1, 3},
                                               {0x1309, 1, -1},
                                               {0x130C, 1},
                                               {0x7777, 1}})
                Peer->Ask(ignored);
            for (const TRawMessage& unanswered : {TRawMessage(260, 1, 0, 64), {260, 1, 8, 64}, {260, 1, -1, 64}, {512}})
                Peer->Post(unanswered);
            Peer->CallInBlock({0x1303, 0, 0, 0});
            Peer->CallInBlock({0x1308});
            Peer->Ask({0x1308, 1, 0, 0, unterminated});
        });
    EXPECT_EQ(Host.Take(), (TLines{L"hint ", L"hint " + unterminated.substr(0, 996)}));
}

TEST_F(LyingPeer, ShrinksTheShares) {
    Load();
    TTestBuffers outputs({8, 8});
    Converse([&] { Plugin->Process({}, outputs, 8); },
             [&] {
                 Peer->AwaitBlock();
                 Peer->Resize(5, 190);
                 Peer->Resize(3, 100);
                 Peer->Resize(7, -1);
                 Peer->Ask({0x130C, 1});
                 Peer->FinishBlock();
             });
    EXPECT_TRUE(outputs.IsSilent());
    EXPECT_EQ(Plugin->GetParamName(0) + Plugin->GetVersionText(), L"");
    EXPECT_EQ(Plugin->GetCurrentProgram(), 0);
}

} // namespace
} // namespace rb
