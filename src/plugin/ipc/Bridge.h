#pragma once

#include "plugin/ipc/BridgeShare.h"
#include "plugin/ipc/WaitingThreadInfo.h"
#include "runtime/MessageWindow.h"

#include <functional>
#include <map>

namespace rb {

// The shares that every bridge has.
inline constexpr int MessageShare = 0;
inline constexpr int CounterShare = 1;
inline constexpr int PingShare = 2;

enum class TDisconnectReason : std::int32_t { PeerLost, PeerLeft, Destroyed, Exception };

/// What accompanies a log line. The bridge only passes it on.
struct TBridgeLogFlags {
    bool Verbose = false;
    int Step = 0;
    bool Show = false;
};
inline constexpr TBridgeLogFlags RoutineLog{true, 0, false};
inline constexpr TBridgeLogFlags ProminentLog{true, 1, true};

/// A name that no other bridge has.
std::wstring MakeBridgeName();

/// One side of a connection between two processes, made of numbered shares. The server makes up the name and starts
/// the client; the client says hello. A bridge connects once and is never reconnected.
///
/// Any thread may send. A thread that waits for a reply handles the messages meant for it meanwhile, so the two sides
/// can call each other back without deadlock. A peer that is alive may take as long as it likes; one that has died
/// is noticed within half a second. The owner thread creates and destroys the bridge, and must run a message loop.
class TBridge : public TObject {
public:
    /// With a name this is the client of that bridge, otherwise a server. The owner is the calling thread by default.
    TBridge(const std::wstring& name, int payloadSize, DWORD ownerThreadId = 0);
    ~TBridge() override;

    // Set the handlers before OpenShares. None of them may destroy the bridge.

    /// Answers a request by changing the message.
    TMethod<void(TBridge& bridge, int shareIndex, TBridgeMessage& message)> MessageHandler;
    TMethod<void(TBridge& bridge)> ConnectedHandler;
    TMethod<void(std::wstring_view text, TBridgeLogFlags flags)> LogHandler;
    TMethod<void(TBridge& bridge, TDisconnectReason reason)> DisconnectedHandler;
    TMethod<void(TBridge& bridge, std::uint32_t wParam, LPARAM lParam)> PostedMessageHandler;
    TMethod<void(TBridge& bridge, int shareIndex)> ShareResizedHandler;

    virtual void OnMessage(int shareIndex, TBridgeMessage& message) { MessageHandler(*this, shareIndex, message); }
    virtual void DoConnected();
    virtual void DoDisconnected(TDisconnectReason reason);
    virtual void OnPostedMessage(std::uint32_t wParam, LPARAM lParam) { PostedMessageHandler(*this, wParam, lParam); }
    virtual void OnShareResized(int shareIndex);
    /// Releases every thread that waits on a pipe, now or later.
    virtual void AbortShares();
    /// Opens all shares, after which a client says hello. When one fails the bridge will never connect.
    virtual bool OpenShares();
    virtual void Log(std::wstring_view text, TBridgeLogFlags flags) { LogHandler(text, flags); }

    const std::wstring& Name() const { return FName; }
    bool IsClient() const { return FIsClient; }
    bool Connected() const { return FConnected; }
    /// Whether there was a connection and it has ended.
    bool Disconnected() const { return FDisconnected; }
    DWORD OwnerThreadId() const { return FOwner.ThreadId; }
    /// Null for an index out of range.
    TBridgeShare* Share(int index) const;

    /// The process to watch. Set it once, before a client's OpenShares or a server's WaitForConnection.
    void SetPeerProcess(TKernelHandle process);
    HANDLE PeerProcess() const { return FPeerProcess.get(); }
    bool PeerProcessExited() const;

    /// On the owner thread; look at Connected afterwards.
    void WaitForConnection(TMilliseconds timeout);
    /// Ends the connection and every wait on it.
    void Disconnect(TDisconnectReason reason);
    /// Disconnects and ends the bridge's threads, after which no handler is called any more. Destruction includes it;
    /// call it earlier when the handlers use things that die before the bridge.
    void Close();

    /// A message from the pool of a message share, with this header.
    TBridgeMessagePtr NewMessage(const TBridgeMessageHeader& header, int shareIndex = MessageShare);
    /// With AwaitsReply it returns once the reply has been copied over the message.
    /// False when nothing was written or no reply came.
    bool SendMessage(int shareIndex, TBridgeMessage& message);
    /// Sends a message that has no payload, and whose reply says nothing.
    bool Send(const TBridgeMessageHeader& header, int shareIndex = MessageShare);
    bool SendHello();
    bool SendHelloAck();
    bool SendDisconnect();
    /// Unique across both processes; 0 while the shared counter is not available.
    std::int32_t NextRequestId();

    /// Has OnPostedMessage called on the owner thread.
    void PostUserMessage(std::uint32_t wParam, LPARAM lParam = 0);

    /// From a handler on another thread, for a message of the message share: the owner thread handles a copy instead,
    /// and answers it when the sender waits for that. It does so the next time that it looks at its inbox, also while
    /// it waits for a reply of its own. The calling thread goes on at once, and does not answer the message.
    void HandOverToOwner(TBridgeMessage& message);

    /// Resizes a data share in step with the peer. Views taken earlier no longer reach the peer.
    bool ResizeShare(int index, std::int64_t size, bool keepContent);
    /// Resizes the share if it is smaller than `size`; true only when that was necessary and has worked.
    bool EnsureShareSize(int index, std::int64_t size, bool keepContent);

    /// Runs the work at once on the owner thread; from another thread it goes to the main thread, and is waited for
    /// or merely queued.
    enum class TOwnerCall { Wait, Queue };
    void RunOnOwnerThread(TOwnerCall mode, std::function<void()> work);

protected:
    void AddShares(std::span<const TBridgeShareEntry> entries);

    /// From now on the peer's leaving is expected.
    void BeginDestroying() { FDestroying = true; }

    /// While the peer has a window inside one of ours, it may send that window a message before it replies; the owner
    /// thread must then answer sent messages while it waits.
    void SetPeerSharesWindows(bool shares) { FPeerSharesWindows = shares; }

private:
    friend class TBridgeReaderThread;
    friend class TBridgePingThread;
    friend class TBridgeProcessingThread;

    /// The messages of the hidden window.
    enum : UINT { PM_ProcessMessages = WM_USER + 1, PM_PeerLost, PM_UserMessage };

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    void BindRequestCounter(TSharedView counter);
    void ReportPeerLost();
    void AbandonWaitingThreads();

    /// The record of a thread, made on first use.
    TWaitingThreadInfo& WaitingThread(DWORD threadId);
    /// A reply goes to the thread that awaits it; anything else to the target.
    TWaitingThreadInfo& FindWaitingThread(TBridgeMessage& message, DWORD targetThreadId);
    TWaitingThreadInfo& RegisterAwaitedReply(TBridgeMessage& request);
    bool WaitForReply(TWaitingThreadInfo& thread, int shareIndex, std::int32_t requestId);
    DWORD WaitForInbox(const TWaitingThreadInfo& thread) const;
    void ProcessOwnerInbox();
    void ProcessMessagesInThread(TWaitingThreadInfo& thread, int shareIndex);
    void ProcessMessage(TWaitingThreadInfo& thread, int shareIndex, TBridgeMessage& message);
    void FollowConnectionMessage(std::int32_t code);

    const bool FIsClient;
    const std::wstring FName;
    std::atomic<bool> FSharesOpen = false;
    std::atomic<bool> FConnected = false;
    std::atomic<bool> FDisconnected = false;
    std::atomic<bool> FDestroying = false;
    std::atomic<bool> FPeerSharesWindows = false;
    bool FClosed = false;
    TKernelHandle FPeerProcess;

    std::vector<std::unique_ptr<TBridgeShare>> FShares; // Outlives the inboxes, whose messages return to it.

    mutable TCriticalSection FLock; // Guards the next two, and the replies that each thread awaits.
    std::map<DWORD, TWaitingThreadInfo> FWaitingThreads;
    TSharedView FRequestCounter;

    TWaitingThreadInfo& FOwner;
    const TEvent FOwnerDone{TResetMode::Manual};
    TMessageWindow FWindow{Bind<&TBridge::WindowProc>(this)};
};

} // namespace rb
