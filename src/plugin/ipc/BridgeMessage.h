#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace rb {

class TBridgeShare;

// The bridge's own message codes.
inline constexpr std::int32_t BridgeMsgHello = 256;
inline constexpr std::int32_t BridgeMsgHelloAck = 257;
inline constexpr std::int32_t BridgeMsgDisconnect = 258;
inline constexpr std::int32_t BridgeMsgNoWait = 259;      ///< Dropped rather than waiting for room in the ring.
inline constexpr std::int32_t BridgeMsgResizeShare = 260; ///< Arg1: the share; Arg2: its new size.
inline constexpr std::int32_t BridgeMsgReply = 512;

// Message flags.
inline constexpr std::int32_t AwaitsReply = 1;
inline constexpr std::int32_t ForOwnerThread = 2; ///< Otherwise the receiver's processing thread handles it.

#pragma pack(push, 4)
struct TBridgeMessageHeader {
    std::int32_t Code = 0;
    std::int32_t RequestId = 0; ///< Of a request that awaits a reply, and of that reply; otherwise 0.
    std::int32_t Flags = 0;
    std::int64_t Arg1 = 0;
    std::int64_t Arg2 = 0;
    std::int64_t Arg3 = 0;
    std::uint8_t Reserved[16] = {};
};
#pragma pack(pop)
static_assert(sizeof(TBridgeMessageHeader) == 52 && offsetof(TBridgeMessageHeader, Arg1) == 12 &&
              offsetof(TBridgeMessageHeader, Arg3) == 28);

inline constexpr std::int64_t BridgeHeaderSize = sizeof(TBridgeMessageHeader);

class TBridgeMessage;

struct TBridgeMessageReleaser {
    void operator()(TBridgeMessage* message) const;
};

/// One reference to a message.
using TBridgeMessagePtr = std::unique_ptr<TBridgeMessage, TBridgeMessageReleaser>;

/// The buffer of one message: header and payload as they travel. It is reference-counted and goes back to its share's
/// pool with its last reference, so that a steady flow of messages allocates nothing.
class TBridgeMessage {
public:
    TBridgeMessage(TBridgeShare& share, std::int64_t itemSize)
        : FShare(share), FItem(static_cast<std::size_t>(itemSize)) {}

    TBridgeMessageHeader& Header() { return *reinterpret_cast<TBridgeMessageHeader*>(FItem.data()); }
    std::span<std::uint8_t> Item() { return FItem; }
    /// Empty on a share whose messages are bare headers.
    std::span<std::uint8_t> Payload() { return Item().subspan(BridgeHeaderSize); }

    /// Stores as much of the text as fits in the payload with its terminator.
    void WriteText(std::wstring_view text);
    /// Safe also when the peer left no terminator.
    std::wstring ReadText();

    /// Turns a request into its reply, with the arguments and the payload as they are.
    void MakeReply();

    TBridgeMessagePtr AddRef();
    void Release();

private:
    std::span<wchar_t> TextBuffer();

    TBridgeShare& FShare;
    std::vector<std::uint8_t> FItem;
    std::atomic<std::int32_t> FRefCount = 0;
};

} // namespace rb
