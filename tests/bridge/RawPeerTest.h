#pragma once

#include "bridge/BridgeTesting.h"
#include "bridge/RawPeer.h"

namespace rb {

/// A proxy that has not loaded yet, facing a raw peer.
class TRawPeerTest : public TBridgeTest {
protected:
    using TStep = std::function<void()>;

    void TearDown() override;

    /// Makes the proxy, from LoadInfo and Settings as they are now, and the peer.
    void Prepare();
    /// Runs the host's part on this thread and the peer's on another, until both are done.
    void Converse(const TStep& hostPart, const TStep& peerPart);
    /// Goes through the load; `describe` may change the description, which has three parameters, two programs, a mono
    /// input bus and a stereo output bus.
    void Load(const TStep& describe = [] {});

    std::wstring Program;
    std::optional<TRawPeer> Peer;
};

} // namespace rb
