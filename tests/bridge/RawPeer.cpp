/*
 * Works the host's shared memory transport by hand, through named mappings and events that are
 * kept by name suffix after their first use. Ordinary messages go through two rings: Post fills
 * one, Receive empties the other, and Ask and Reply build on them, matched by the id at offset 4.
 * Calls around an audio block bypass the rings and hand over 52 bytes with a pair of events. The
 * host must have created its objects before a peer is constructed. Waits are bounded by Patience
 * and raise when it runs out.
 */
#include "bridge/RawPeer.h"

#include "support/MessagePump.h"

#include <stdexcept>

namespace rb {
namespace {

constexpr int SlotCount = 16;

// The ring has a header of 16 bytes. A slot has 24 bytes of its own before the 2048-byte item, so
// slot 1 starts at 2088.
std::size_t SlotOffset(int slot) {
    return 16 + slot * (2048 + 24);
}

std::wstring DataSuffix(int index) {
    return L"_" + std::to_wstring(index) + L"_data";
}

void Require(bool condition, const std::string& complaint) {
    if (!condition)
        throw std::runtime_error(complaint);
}

} // namespace

// The id at offset 4 stays zero until Ask sets it. The text needs no terminator because Item
// starts zeroed, as long as it is at most 997 characters.
TRawMessage::TRawMessage(std::int32_t code, std::int32_t flags, std::int64_t first, std::int64_t second,
                         std::wstring_view text) {
    Bytes().Put(0, code);
    Bytes().Put(8, flags);
    Bytes().Put(12, first);
    Bytes().Put(20, second);
    Bytes().PutText(52, text);
}

TRawPeer::TRawPeer(std::wstring bridgeName) : FName(std::move(bridgeName)) {
    for (const wchar_t* const pipe : {L"_2_reader", L"_2_writer", L"_4_reader", L"_4_writer"}) {
        Memory(pipe + std::wstring(L"_memory"));
        Event(pipe + std::wstring(L"_evt_reader"));
        Event(pipe + std::wstring(L"_evt_writer"));
    }
    for (const int index : {1, 3, 5, 6, 7})
        Share(index);
}

// A failed attempt leaves an empty entry, so a later call tries again. The returned bytes are
// valid until Resize or Follow drops the entry; fetch the share anew after those.
TRawBytes TRawPeer::Memory(const std::wstring& suffix) {
    TMapping& mapping = FMappings[suffix];
    if (!mapping.View) {
        mapping.Handle.reset(OpenFileMappingW(FILE_MAP_ALL_ACCESS, FALSE, (FName + suffix).c_str()));
        mapping.View.reset(MapViewOfFile(mapping.Handle.get(), FILE_MAP_ALL_ACCESS, 0, 0, 0));
    }
    Require(mapping.View != nullptr, "the host lacks a mapping");
    return TRawBytes(mapping.View.get());
}

HANDLE TRawPeer::Event(const std::wstring& suffix) {
    TKernelHandle& event = FEvents[suffix];
    if (!event)
        event.reset(OpenEventW(EVENT_ALL_ACCESS, FALSE, (FName + suffix).c_str()));
    Require(event != nullptr, "the host lacks an event");
    return event.get();
}

void TRawPeer::Wait(const std::wstring& suffix) {
    Require(WaitForSingleObject(Event(suffix), Patience) == WAIT_OBJECT_0, "the host stays silent");
}

void TRawPeer::Connect() {
    Post({256, 2});
    Reply(Receive(257));
}

// Creating an event whose name exists opens that event, so a repeated call, as from the
// destructor, is harmless. It is a manual-reset event and its handle is kept, so it stays set for
// a process that looks late.
void TRawPeer::Die() {
    FEvents[L"_quit"].reset(CreateEventW(nullptr, TRUE, FALSE, (FName + L"_quit").c_str()));
    SetEvent(FEvents[L"_quit"].get());
}

TRawBytes TRawPeer::Share(int index) {
    return Memory(DataSuffix(index));
}

// CreateFileMappingW would open a mapping that still exists under this name with its old size.
// Both callers therefore erase their own entry first.
void TRawPeer::Remap(int index, std::int64_t size) {
    TMapping& mapping = FMappings[DataSuffix(index)];
    mapping.Handle.reset(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, static_cast<DWORD>(size),
                                            (FName + DataSuffix(index)).c_str()));
    mapping.View.reset(MapViewOfFile(mapping.Handle.get(), FILE_MAP_ALL_ACCESS, 0, 0, static_cast<SIZE_T>(size)));
}

void TRawPeer::Resize(int index, std::int64_t size) {
    FMappings.erase(DataSuffix(index));
    Ask({260, 1, index, size});
    if (size > 0)
        Remap(index, size);
}

void TRawPeer::Follow(TRawMessage request) {
    const auto index = static_cast<int>(request.Argument(1));
    FMappings.erase(DataSuffix(index));
    Remap(index, request.Argument(2));
    // Replies only after the new mapping exists, since the host goes on as soon as it has the
    // answer.
    Reply(request, index);
}

void TRawPeer::Post(TRawMessage message) {
    const TRawBytes ring = Memory(L"_0_reader_memory");
    const int slot = ring.Get(12);
    const int next = ring.Get(SlotOffset(slot) + 4);
    Require(next == (slot + 1) % SlotCount, "the slots are not chained");
    // One slot stays empty so that a full ring differs from an empty one: 15 messages fit. The
    // loop checks again because a wake-up alone does not prove that there is room.
    while (next == ring.Get(0))
        Wait(L"_0_reader_evt_available");
    ring.Put(12, next);
    ring.Put(SlotOffset(slot) + 16, std::int64_t{2048});
    ring.Put(SlotOffset(slot) + 24, message.Item);
    // Publishes the slot. This must follow the copying of the item, or the host could read a
    // half-written message.
    InterlockedExchange(reinterpret_cast<LONG*>(ring.At(8)), next);
    SetEvent(Event(L"_0_reader_evt_signal"));
}

TRawMessage TRawPeer::Receive(std::int32_t code) {
    const TRawBytes ring = Memory(L"_0_writer_memory");
    const int slot = ring.Get(4);
    while (slot == ring.Get(8))
        Wait(L"_0_writer_evt_signal");
    Require(ring.Get<std::int64_t>(SlotOffset(slot) + 16) == 2048, "the message is not a whole item");
    TRawMessage message;
    message.Item = ring.Get<decltype(message.Item)>(SlotOffset(slot) + 24);
    // The index wraps from 15 to 0. The slot is released before the code is checked, so an
    // unexpected message is consumed too.
    ring.Put(4, (slot + 1) % SlotCount);
    InterlockedExchange(reinterpret_cast<LONG*>(ring.At(0)), (slot + 1) % SlotCount);
    SetEvent(Event(L"_0_writer_evt_available"));
    Require(message.Code() == code, "expected " + std::to_string(code) + ", got " + std::to_string(message.Code()));
    return message;
}

void TRawPeer::Reply(TRawMessage request, std::int64_t first) {
    request.Bytes().Put(0, 512);
    // Clears the bit that asks for a reply, so 3 becomes 2. The id, the second argument and the
    // text stay as they were in the request.
    request.Bytes().Put(8, request.Bytes().Get(8) & ~1);
    request.Bytes().Put(12, first);
    Post(request);
}

TRawMessage TRawPeer::Ask(TRawMessage request) {
    const std::int32_t id = InterlockedIncrement(reinterpret_cast<LONG*>(Share(1).At(0)));
    request.Bytes().Put(4, id);
    Post(request);
    // The reply must be the very next message; whatever else the host sends first raises.
    TRawMessage reply = Receive(512);
    Require(reply.Bytes().Get(4) == id, "the reply has another id");
    return reply;
}

TRawMessage TRawPeer::AwaitBlock() {
    Wait(L"_4_writer_evt_reader");
    TRawMessage request;
    std::memcpy(request.Item.data(), Memory(L"_4_writer_memory").At(0), 52);
    return request;
}

void TRawPeer::CallInBlock(TRawMessage message) {
    std::memcpy(Memory(L"_4_reader_memory").At(0), message.Item.data(), 52);
    SetEvent(Event(L"_4_reader_evt_reader"));
    Wait(L"_4_reader_evt_writer");
}

// Lets the host go on and read the results, so output and events must be in share 5 by now.
void TRawPeer::FinishBlock() {
    SetEvent(Event(L"_4_writer_evt_writer"));
}

} // namespace rb
