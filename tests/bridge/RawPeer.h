#pragma once

#include "runtime/Handles.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>

namespace rb {

/// Bytes that are read and written by offset.
class TRawBytes {
public:
    explicit TRawBytes(void* base) : FBase(static_cast<std::uint8_t*>(base)) {}

    template <typename Value = std::int32_t>
    Value Get(std::size_t offset) const {
        Value value;
        std::memcpy(&value, FBase + offset, sizeof value);
        return value;
    }
    template <typename Value>
    void Put(std::size_t offset, Value value) const {
        std::memcpy(FBase + offset, &value, sizeof value);
    }
    std::wstring Text(std::size_t offset) const { return reinterpret_cast<const wchar_t*>(FBase + offset); }
    /// Writes no terminator. An empty text may have no address, which memcpy must not be given.
    void PutText(std::size_t offset, std::wstring_view text) const {
        if (!text.empty())
            std::memcpy(FBase + offset, text.data(), text.size() * 2);
    }
    std::uint8_t* At(std::size_t offset) const { return FBase + offset; }

private:
    std::uint8_t* FBase;
};

struct TRawMessage {
    TRawMessage(std::int32_t code = 0, std::int32_t flags = 0, std::int64_t first = 0, std::int64_t second = 0,
                std::wstring_view text = {});

    TRawBytes Bytes() { return TRawBytes(Item.data()); }
    std::int32_t Code() { return Bytes().Get(0); }
    std::int64_t Argument(int number) { return Bytes().Get<std::int64_t>(4 + 8 * number); }

    std::array<std::uint8_t, 2048> Item{};
};

/// The bridge program's side of the protocol, written from the names and offsets alone. It shares no code with the
/// real transport, so a mistake that both real sides make cannot hide. One thread drives it, step by step; a step that
/// waits in vain raises std::runtime_error. The process that the host watches meanwhile is bridge_puppet.exe.
class TRawPeer {
public:
    explicit TRawPeer(std::wstring bridgeName);
    ~TRawPeer() { Die(); }

    /// Says hello and answers the acknowledgement.
    void Connect();
    /// Ends the puppet process.
    void Die();

    TRawBytes Share(int index);
    /// Has the host resize a share, which loses its content.
    void Resize(int index, std::int64_t size);
    /// Does what the host's resize request asks.
    void Follow(TRawMessage request);

    void Post(TRawMessage message);
    /// Raises unless the next message has that code.
    TRawMessage Receive(std::int32_t code);
    void Reply(TRawMessage request, std::int64_t first = 0);
    /// Posts with a new request id, and answers the reply.
    TRawMessage Ask(TRawMessage request);

    /// Answers the block's request message.
    TRawMessage AwaitBlock();
    void CallInBlock(TRawMessage message);
    void FinishBlock();

private:
    struct TMapping {
        TKernelHandle Handle;
        TMappedView View;
    };

    TRawBytes Memory(const std::wstring& suffix);
    HANDLE Event(const std::wstring& suffix);
    void Wait(const std::wstring& suffix);
    void Remap(int index, std::int64_t size);

    const std::wstring FName;
    std::map<std::wstring, TMapping> FMappings;
    std::map<std::wstring, TKernelHandle> FEvents;
};

} // namespace rb
