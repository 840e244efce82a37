#pragma once

#include "plugin/ipc/BridgeMessage.h"
#include "plugin/ipc/SharedMemory.h"
#include "runtime/Object.h"
#include "runtime/Sync.h"

namespace rb {

class TBridge;
class TInterProcessPipe;

/// A row of a bridge's share table. Both sides must have the same table.
struct TBridgeShareEntry {
    int Index = 0;
    std::int64_t Size = 0; ///< Of one message, or of the whole block.
    int PoolCount = 0;     ///< Also the number of slots of a ring.
    std::unique_ptr<TBridgeShare> (*Create)(TBridge& bridge, bool isClient, const TBridgeShareEntry& entry) = nullptr;
};

/// For TBridgeShareEntry::Create.
template <typename TShare>
std::unique_ptr<TBridgeShare> CreateShare(TBridge& bridge, bool isClient, const TBridgeShareEntry& entry) {
    return std::make_unique<TShare>(bridge, isClient, entry);
}

/// One of the numbered things that the two sides of a bridge have in common: a message channel or a block of memory.
class TBridgeShare : public TObject {
public:
    TBridgeShare(TBridge& bridge, bool isClient, const TBridgeShareEntry& entry)
        : FBridge(bridge), FIsClient(isClient), FEntry(entry) {}

    virtual bool Open();
    virtual void Close() { FOpen = false; }
    virtual void OnConnected() {}
    virtual bool IsReady() const { return true; }
    /// A message with a zeroed header; null unless the share carries messages.
    virtual TBridgeMessagePtr AcquireMessage() { return nullptr; }
    /// Takes back a message that has lost its last reference.
    virtual void ReleaseMessage(TBridgeMessage*) {}
    /// Releases every thread that waits on the share, now or later.
    virtual void Abort() {}
    virtual bool CanResize() const { return false; }
    /// Sets the size for the next Open.
    virtual bool Resize(std::int64_t size);

    /// Empty unless this is an open data share.
    virtual TSharedView View() const { return {}; }
    /// Null unless this is an open message share.
    virtual TInterProcessPipe* Writer() const { return nullptr; }

    TBridge& Bridge() const { return FBridge; }
    int Index() const { return FEntry.Index; }

protected:
    /// What the share's kernel objects are named after.
    std::wstring ObjectName(std::wstring_view role) const;

    TBridge& FBridge;
    const bool FIsClient;
    const TBridgeShareEntry FEntry;
    std::atomic<std::int64_t> FSize = FEntry.Size;
    std::atomic<bool> FOpen = false;
};

/// A block of memory that both sides read and write. Either side may have it resized, from any thread.
class TBridgeDataShare final : public TBridgeShare {
public:
    using TBridgeShare::TBridgeShare;

    bool Open() override;
    void Close() override;
    bool CanResize() const override { return true; }
    TSharedView View() const override;

private:
    mutable TCriticalSection FLock;
    TSharedMemory FMemory;
};

} // namespace rb
