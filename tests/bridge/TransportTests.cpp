// Rings, pipes and the message bridge, with both ends in this process.

#include "plugin/bridge/BridgeEventBuffer.h"
#include "plugin/bridge/WrapperBridge.h"
#include "plugin/ipc/MultiMessagePipe.h"
#include "plugin/ipc/SingleMessagePipe.h"
#include "runtime/ByteReader.h"
#include "runtime/Exceptions.h"
#include "runtime/Thread.h"
#include "support/MessagePump.h"

#include <gtest/gtest.h>
#include <list>

namespace rb {
namespace {

// True only if all four bytes were taken; a refused or cut write is false.
bool WriteNumber(TInterProcessPipe& pipe, std::int32_t number, TMilliseconds timeout = 0) {
    return pipe.Write(BytesOf(number), timeout) == sizeof number;
}

// Null stands both for no message and for one that is not four bytes long.
std::optional<std::int32_t> ReadNumber(TInterProcessPipe& pipe, TMilliseconds timeout = 0) {
    std::array<std::uint8_t, 4> bytes{};
    return pipe.Read(bytes, timeout) == 4 ? std::optional(std::bit_cast<std::int32_t>(bytes)) : std::nullopt;
}

class RingPipe : public testing::Test {
protected:
    // The reader goes first because opening it with an empty name gives it the name that the
    // writer then joins. Both must be given the same item size and count.
    void Open(int count, int itemSize = 8) {
        ASSERT_TRUE(Reader.Open({}, itemSize, count));
        ASSERT_TRUE(Writer.Open(Reader.Name(), itemSize, count));
    }

    TMultiMessageReader Reader;
    TMultiMessageWriter Writer;
};

// One slot already holds nothing, and 16 hold 15. The numbers written are 0, 1, 2 and so on, so
// reading them back checks the order too.
TEST_F(RingPipe, HoldsOneMessageFewerThanItHasSlots) {
    for (const int count : {1, 2, 16}) {
        Open(count);
        int accepted = 0;
        while (WriteNumber(Writer, accepted))
            ++accepted;
        EXPECT_EQ(accepted, count - 1);
        for (int number = 0; number < accepted; ++number)
            EXPECT_EQ(ReadNumber(Reader), number);
        EXPECT_EQ(ReadNumber(Reader), std::nullopt);
    }
}

TEST_F(RingPipe, CutsWhatDoesNotFit) {
    Open(4);
    std::array<std::uint8_t, 20> bytes{};
    // Of the 20 bytes the first 8 go in and the rest are dropped, not carried over into the next
    // message.
    EXPECT_EQ(Writer.Write(bytes, 0), 8);
    EXPECT_EQ(Writer.Write(bytes, 0), 8);
    // The five bytes not read are gone: the next read starts at the second message and gets its
    // full 8.
    EXPECT_EQ(Reader.Read(std::span(bytes).first(3), 0), 3);
    EXPECT_EQ(Reader.Read(bytes, 0), 8);
    EXPECT_FALSE(Reader.Open({}, 1024 - 24, 4)) << "its last slot would lie beyond the page";
    // A failed Open also ends the connection that the reader had before.
    EXPECT_EQ(Reader.Name(), L"");
}

TEST_F(RingPipe, WakeReleasesOneWaitAndAbortAllOfThem) {
    Open(2);
    // Nobody waits yet, so the wake has to be remembered until the read below. It is used up
    // there, and the read after that waits for its message again.
    Reader.Wake();
    EXPECT_EQ(ReadNumber(Reader, Forever), std::nullopt);
    TThread writer([&] { WriteNumber(Writer, 1); });
    writer.Start();
    EXPECT_EQ(ReadNumber(Reader, Patience), 1);
    writer.WaitFor();

    Reader.Abort();
    Writer.Abort();
    // Aborting ends the waiting, not the transfer. Two slots hold one message, so 2 still goes in,
    // while 3 finds no room and fails at once in spite of Forever.
    EXPECT_TRUE(WriteNumber(Writer, 2, Forever));
    EXPECT_FALSE(WriteNumber(Writer, 3, Forever));
    EXPECT_EQ(ReadNumber(Reader, Forever), 2);
    EXPECT_EQ(ReadNumber(Reader, Forever), std::nullopt);
    // The second empty read shows that an abort lasts, where a wake serves one wait.
    EXPECT_EQ(ReadNumber(Reader, Forever), std::nullopt);
}

TEST_F(RingPipe, KeepsEachOfSeveralWritersMessagesInOrder) {
    constexpr int Writers = 4;
    constexpr int Messages = 2000;
    Open(16);
    // A list never moves its elements, so threads already started stay where they are as more are
    // added.
    std::list<TThread> writers;
    for (int writer = 0; writer < Writers; ++writer) {
        writers
            .emplace_back([this, writer] {
                // Each number carries its writer and its place: 4,002 is message 1,000 of writer
                // 2, as 4,002 / 4 = 1,000 with 2 left over. With room for 15 messages, the writers
                // must often wait for the reader.
                for (int message = 0; message < Messages; ++message)
                    WriteNumber(Writer, message * Writers + writer, Patience);
            })
            .Start();
    }
    int arrived[Writers] = {};
    for (int message = 0; message < Writers * Messages; ++message) {
        const int number = ReadNumber(Reader, Patience).value();
        // Messages of different writers may mix, but each writer's own must arrive as 0, 1, 2 and
        // so on.
        ASSERT_EQ(number / Writers, arrived[number % Writers]++);
    }
}

TEST_F(RingPipe, SurvivesACorruptedRing) {
    Open(4);
    TSharedMemory memory;
    ASSERT_TRUE(memory.Open(Reader.Name() + L"_memory", RingSlotGeometry(8, 4).MappingSize));
    WriteNumber(Writer, 1);
    // The slot now claims far more than it holds, and the read must still answer the 8 bytes of an
    // item.
    memory.View().Records<TRingSlot>(sizeof(TRingHeader), 1)[0].Size = 1 << 30;
    std::array<std::uint8_t, 4096> bytes{};
    EXPECT_EQ(Reader.Read(bytes, 0), 8);

    *memory.View().As<TRingHeader>() = {0, 1 << 30, 0, -1};
    // With Forever, a call that waited on these counters would hang the test, so both have to give
    // up by themselves.
    EXPECT_EQ(ReadNumber(Reader, Forever), std::nullopt);
    EXPECT_FALSE(WriteNumber(Writer, 2, Forever));
}

TEST(SharedRing, PublishesInTheOrderOfClaiming) {
    std::array<std::int64_t, 64> memory{};
    const std::wstring name = MakeBridgeName();
    TLFSharedRingBuffer ring(memory.data(), 32, 8, name + L"space", name + L"data");
    TRingSlot* const slots[] = {ring.AcquireWrite(0), ring.AcquireWrite(0), ring.AcquireWrite(0)};
    ring.ReleaseWrite(slots[0]);
    // Slot 2 is finished before slot 1, so it stays hidden from the reader. Releasing slot 1 then
    // makes both readable, in the order they were claimed.
    ring.ReleaseWrite(slots[2]);
    EXPECT_EQ(ring.AcquireRead(0), slots[0]);
    EXPECT_EQ(ring.AcquireRead(0), nullptr);
    ring.ReleaseWrite(slots[1]);
    EXPECT_EQ(ring.AcquireRead(0), slots[1]);
    EXPECT_EQ(ring.AcquireRead(0), slots[2]);
}

TEST(SinglePipe, HoldsItsWriterUntilTheReaderLetsGo) {
    for (const bool atOnce : {true, false}) {
        TSingleMessageReader reader(atOnce);
        TSingleMessageWriter writer;
        ASSERT_TRUE(reader.Open({}, 4) && writer.Open(reader.Name(), 4));
        // Opens the pipe's own event by name, to see when the writer is let go. It resets itself,
        // so a successful wait uses up the signal and the second check sees only what ReadDone
        // adds.
        const TEvent release(TResetMode::Automatic, (reader.Name() + L"_evt_writer").c_str());
        // False because the reader has not let go within the timeout of 0, yet the message is in
        // place and is read next.
        EXPECT_FALSE(WriteNumber(writer, 5));
        EXPECT_EQ(ReadNumber(reader), 5);
        EXPECT_EQ(release.Wait(0), atOnce);
        reader.ReadDone();
        EXPECT_EQ(release.Wait(0), !atOnce);

        writer.Abort();
        // The first write answers false, so the second runs as well and shows that the abort
        // lasts.
        EXPECT_FALSE(WriteNumber(writer, 6, Forever) || WriteNumber(writer, 7, Forever));
    }
}

TEST(EventBuffer, OnlyFlushDropsWhatDoesNotFit) {
    TSimpleBridgeEventBuffer buffer;
    for (int number = 0; number < 10; ++number)
        buffer.Add({.Data = number});
    std::array<TBridgeEvent, 4> room;
    // Takes 0 to 3 and keeps the other six. Flush then hands out 4 to 7 and discards 8 and 9,
    // which leaves the buffer empty.
    EXPECT_EQ(buffer.TakeOldest(room), 4);
    EXPECT_EQ(buffer.Flush(room), 4);
    EXPECT_EQ(int{room[0].Data}, 4);
    EXPECT_EQ(buffer.Count(), 0);
}

/// The test's thread owns the server, and another the client.
class ConnectedBridges : public testing::Test {
protected:
    // The shares must be open before the client's thread starts, since the client joins them by
    // the server's name.
    void SetUp() override {
        Server.DisconnectedHandler = Bind<&ConnectedBridges::ServerDisconnected>(this);
        ASSERT_TRUE(Server.OpenShares());
        FClientThread.Start();
        Server.WaitForConnection(Patience);
        ASSERT_TRUE(Server.Connected());
    }
    void TearDown() override { FClientThread.Terminate(); }

    std::optional<TDisconnectReason> Loss;
    TWrapperBridge Server;
    // Points to a local of RunClient, so it is valid only while that thread is pumping. It is set
    // before the client opens its shares, and so before the server can be connected.
    std::atomic<TWrapperBridge*> Client = nullptr;

private:
    static void Serve(TBridge&, int, TBridgeMessage& message) {
        if (message.Header().Code == WrapperMsgReset)
            throw Exception(L"Broken");
    }

    void RunClient() {
        TWrapperBridge client(Server.Name());
        client.MessageHandler = Bind<&Serve>();
        Client = &client;
        client.OpenShares();
        // The client's messages are handled on this thread, so it must keep pumping until TearDown
        // terminates it.
        EXPECT_TRUE(PumpUntil([this] { return FClientThread.Terminated(); }));
    }

    void ServerDisconnected(TBridge&, TDisconnectReason reason) { Loss = reason; }

    // Declared last and so destroyed first, while the server and the pointer that its thread uses
    // still exist.
    TThread FClientThread{[this] { RunClient(); }};
};

TEST_F(ConnectedBridges, ResizeInStep) {
    // Marks the last byte of the block share, at 65,535, to show below that growing the share
    // keeps its contents.
    Server.BlockView().Bytes().back() = 7;
    // Answers false as the share is already that large; true means that it was resized.
    EXPECT_FALSE(Server.EnsureShareSize(BlockShare, 65'536, true));
    ASSERT_TRUE(Server.EnsureShareSize(BlockShare, 100'000, true));
    EXPECT_EQ(Client.load()->BlockView().Size(), 100'000);
    EXPECT_EQ(Client.load()->BlockView().Bytes()[65'535], 7);
    EXPECT_FALSE(Server.ResizeShare(MessageShare, 100'000, false));
    EXPECT_FALSE(Server.ResizeShare(StateShare, std::int64_t{1} << 60, false));
    EXPECT_EQ(Server.PrepareProcessShare(512, 4, 3), 10'560);
}

TEST_F(ConnectedBridges, AnExceptionInAHandlerEndsTheConnection) {
    // The handler throws while the server awaits its reply, so Send has to come back with false
    // when the connection ends.
    EXPECT_FALSE(Server.Send({.Code = WrapperMsgReset, .Flags = AwaitsReply}));
    EXPECT_EQ(Loss, TDisconnectReason::PeerLeft);
    EXPECT_FALSE(Server.Send({.Code = WrapperMsgEditorIdle}));
}

TEST(BridgeShares, OneThatFailsToOpenMeansNoConnection) {
    TWrapperBridge server;
    // Takes one of the event names that the server needs. It must exist before OpenShares, which
    // then fails as a whole.
    const TEvent squatter(TResetMode::Manual, (server.Name() + L"_6_data").c_str());
    EXPECT_FALSE(server.OpenShares());
    TBridge client(server.Name(), WrapperPayloadSize);
    EXPECT_TRUE(client.OpenShares());

    bool greeted = false;
    const auto noteHello = [&](TBridge&, int, TBridgeMessage&) { greeted = true; };
    server.MessageHandler = decltype(server.MessageHandler)::Of(noteHello);
    // The client's greeting still reaches the server's handler, which shows that the connection is
    // refused and not merely late.
    EXPECT_TRUE(PumpUntil([&] { return greeted; }));
    EXPECT_FALSE(server.Connected());
}

} // namespace
} // namespace rb
