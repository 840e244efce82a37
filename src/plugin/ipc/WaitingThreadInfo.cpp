/*
 * Keeps a thread's incoming messages and the requests whose replies it awaits. A reply is matched
 * by request id: AcceptReply writes it into the waiting request and moves the id from FAwaited to
 * FArrived, where TakeArrived finds it.
 */
#include "plugin/ipc/WaitingThreadInfo.h"

#include <algorithm>

namespace rb {

void TWaitingThreadInfo::AddToInbox(TBridgeMessagePtr message) {
    const TLock lock(FInboxLock);
    FInbox.push_back(std::move(message));
}

TBridgeMessagePtr TWaitingThreadInfo::TakeFromInbox() {
    const TLock lock(FInboxLock);
    if (FInbox.empty())
        return nullptr;
    TBridgeMessagePtr oldest = std::move(FInbox.front());
    FInbox.erase(FInbox.begin());
    return oldest;
}

bool TWaitingThreadInfo::HasMail() const {
    const TLock lock(FInboxLock);
    return !FInbox.empty();
}

std::vector<TBridgeMessage*>::const_iterator TWaitingThreadInfo::FindAwaited(std::int32_t requestId) const {
    return std::ranges::find(FAwaited, requestId, [](TBridgeMessage* request) { return request->Header().RequestId; });
}

bool TWaitingThreadInfo::Awaits(std::int32_t requestId) const {
    return FindAwaited(requestId) != FAwaited.end();
}

void TWaitingThreadInfo::AcceptReply(TBridgeMessage& reply) {
    const auto awaited = FindAwaited(reply.Header().RequestId);
    if (awaited == FAwaited.end())
        return;
    const std::span request = (*awaited)->Item();
    // The shorter side sets the length: a 24-byte reply to a 16-byte request is cut to 16, and a
    // shorter reply leaves the request's tail as it was.
    std::copy_n(reply.Item().begin(), std::min(request.size(), reply.Item().size()), request.begin());
    FAwaited.erase(awaited);
    FArrived.push_back(reply.Header().RequestId);
}

bool TWaitingThreadInfo::TakeArrived(std::int32_t requestId) {
    // Removing the id makes the answer true once for an arrived reply.
    return std::erase(FArrived, requestId) > 0;
}

void TWaitingThreadInfo::Forget(TBridgeMessage& request) {
    std::erase(FAwaited, &request);
}

void TWaitingThreadInfo::Abandon() {
    {
        const TLock lock(FInboxLock);
        FInbox.clear();
    }
    // FArrived is kept, so a reply that came before this can still be taken.
    FAwaited.clear();
    InboxEvent.Set();
}

} // namespace rb
