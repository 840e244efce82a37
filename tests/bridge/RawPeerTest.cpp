/*
 * Sets a proxy on the test's thread against a scripted peer on a second thread. Load runs Prepare
 * and then Converse, and TearDown ends the peer's process before it destroys the proxy. Plugin and
 * Peer carry the state between these calls, so Converse needs a Prepare first.
 */
#include "bridge/RawPeerTest.h"

#include "runtime/Thread.h"

namespace rb {

void TRawPeerTest::Prepare() {
    if (Program.empty())
        Program = Install(L"bridge_puppet.exe");
    Peer.emplace(Create(true).Bridge().Name());
}

void TRawPeerTest::TearDown() {
    if (!Plugin)
        return;
    Peer->Die();
    if (Plugin->Bridge().PeerProcess())
        WaitForSingleObject(Plugin->Bridge().PeerProcess(), Patience);
    Plugin.reset();
}

void TRawPeerTest::Converse(const TStep& hostPart, const TStep& peerPart) {
    TThread peer([&] {
        try {
            peerPart();
        } catch (const std::runtime_error& error) {
            // An exception may not leave the thread, so it becomes a test failure here.
            ADD_FAILURE() << error.what();
            Peer->Die();
        }
    });
    peer.Start();
    hostPart();
    EXPECT_TRUE(PumpUntil([&] { return peer.Finished(); }));
}

void TRawPeerTest::Load(const TStep& describe) {
    Prepare();
    Converse([&] { Plugin->LoadPluginNow(); },
             [&] {
                 Peer->Connect();
                 const TRawMessage request = Peer->Receive(0x1000);
                 const TRawBytes description = Peer->Share(3);
                 description.Put(9944, std::array{3, 2, 1, 1, 0, 0});
                 // Comes to 10,812, so the two channel counts go to 10,876 and 10,945.
                 const std::size_t buses = 9968 + 3 * 196 + 2 * 128;
                 description.Put(buses + 64, 1);
                 description.Put(buses + 69 + 64, 2);
                 describe();
                 Peer->Reply(request, 1);
             });
    ASSERT_TRUE(Plugin->IsValid);
}

} // namespace rb
