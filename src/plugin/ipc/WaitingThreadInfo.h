#pragma once

#include "plugin/ipc/BridgeMessage.h"
#include "runtime/Sync.h"

namespace rb {

/// The mailbox of a thread that receives messages or awaits replies. It lives as long as its bridge.
class TWaitingThreadInfo {
public:
    explicit TWaitingThreadInfo(DWORD threadId) : ThreadId(threadId) {}

    const DWORD ThreadId;
    /// Set whenever the thread has reason to look at its inbox or its replies.
    const TEvent InboxEvent;

    // The inbox has its own lock.

    void AddToInbox(TBridgeMessagePtr message);
    /// The oldest message, or null.
    TBridgeMessagePtr TakeFromInbox();
    bool HasMail() const;

    // The rest needs the bridge's lock.

    /// The request must stay alive until TakeArrived answers true or Forget is called.
    void Await(TBridgeMessage& request) { FAwaited.push_back(&request); }
    bool Awaits(std::int32_t requestId) const;
    /// Copies a reply over the request that it answers, if that is awaited here.
    void AcceptReply(TBridgeMessage& reply);
    bool TakeArrived(std::int32_t requestId);
    void Forget(TBridgeMessage& request);
    /// Drops all messages and all hope of replies, and wakes the thread.
    void Abandon();

private:
    std::vector<TBridgeMessage*>::const_iterator FindAwaited(std::int32_t requestId) const;

    mutable TCriticalSection FInboxLock;
    std::vector<TBridgeMessagePtr> FInbox;
    std::vector<TBridgeMessage*> FAwaited;
    std::vector<std::int32_t> FArrived;
};

} // namespace rb
