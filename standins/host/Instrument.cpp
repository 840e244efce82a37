/*
 * Drives a plugin through raw memory: slot numbers select functions from the table that the plugin
 * object's first word points to, and byte offsets select fields. TPluginLibrary finds the creating
 * function, TInstrument obtains one object from it, and its calls go through `Call`. State travels
 * through a memory stream, pictures and names through buffers that the caller provides. The audio
 * format has to be announced before processing is switched on, which `Activate` does in that
 * order.
 */
#include "host/Instrument.h"

#include "runtime/Exceptions.h"
#include "runtime/Format.h"
#include "runtime/InterfacePtr.h"
#include "runtime/System.h"
#include "runtime/Text.h"

#include <ole2.h>

namespace host {
namespace {

// Indices into the plugin's function table. The gaps are slots that this class does not call.
enum TSlot {
    DestroySlot = 0,
    DispatcherSlot = 1,
    StateSlot = 3,
    NameSlot = 4,
    EventSlot = 5,
    ParamSlot = 6,
    RenderSlot = 8,
    TriggerSlot = 9,
    ReleaseSlot = 10,
    KillSlot = 11,
};

// Byte offsets into the plugin object and into the info record that it points to; they must match
// the plugin's layout exactly.
constexpr std::size_t InfoOffset = 16;
constexpr std::size_t EditorWindowOffset = 24;
constexpr std::size_t LongNameInInfo = 4;
constexpr std::size_t ParamCountInInfo = 24;

struct TVoiceParams {
    float Pan = 0;
    float Level = 0;
    float Unused[5]{};
    float Cents = 0;
    float MoreUnused[2]{};
};
// The plugin reads these fields by position, so the unused ones must keep their size.
static_assert(offsetof(TVoiceParams, Level) == 4 && offsetof(TVoiceParams, Cents) == 28);

struct TBitmapRequest {
    void* Pixels = nullptr;
    std::int32_t Width = 0, Height = 0, Unused = 0, UsedWidth = 0, UsedHeight = 0;
};
static_assert(offsetof(TBitmapRequest, Width) == 8 && offsetof(TBitmapRequest, UsedWidth) == 20);

// Copies bytes instead of casting the address, since a field need not be aligned: the long name is
// an 8-byte pointer at offset 4 of the info record.
template <typename Field>
Field FieldAt(const void* record, std::size_t offset) {
    Field field;
    std::memcpy(&field, static_cast<const std::byte*>(record) + offset, sizeof(Field));
    return field;
}

rb::TInterfacePtr<IStream> CreateStream() {
    rb::TInterfacePtr<IStream> stream;
    // TRUE makes the stream free its memory with its last reference.
    if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, stream.Put())))
        throw rb::EOutOfResources(L"Cannot create a stream");
    return stream;
}

} // namespace

TPluginLibrary::TPluginLibrary(const std::wstring& path) : FLibrary(LoadLibraryW(path.c_str())) {
    if (!FLibrary) {
        // Read before the message is formatted, as later calls may overwrite it.
        const DWORD error = GetLastError();
        throw rb::EOSError(rb::Format(L"Cannot load \"%s\": %s", path, rb::SysErrorMessage(error)));
    }
    FCreate = rb::FindExport<decltype(FCreate)>(Handle(), "CreatePlugInstance");
    if (!FCreate)
        throw rb::Exception(rb::Format(L"\"%s\" is not a TL Studio plugin", path));
}

// The function's signature is made up from the arguments at each call, and nothing checks it
// against the plugin. Their exact types therefore matter: a plain 0 would be passed as an int
// where the slot takes a pointer-sized value.
template <typename Result, typename... Args>
Result TInstrument::Call(int slot, Args... args) {
    return FieldAt<Result (**)(void*, Args...)>(FObject, 0)[slot](FObject, args...);
}

// The old message is cleared before the plugin is created, so that a refusal cannot quote the text
// of an earlier one. The plugin may already call the host while it is being created.
TInstrument::TInstrument(const TPluginLibrary& library, THost& host, std::intptr_t tag)
    : FHost(host), FObject((host.LastMessage.clear(), library.CreateInstance(host, tag))) {
    if (!FObject)
        throw rb::Exception(L"The plugin refused to start" +
                            (host.LastMessage.empty() ? std::wstring() : L": " + host.LastMessage));
}

// The code of this slot lies in the plugin library, which must still be loaded here.
TInstrument::~TInstrument() {
    Call(DestroySlot);
}

std::wstring TInstrument::LongName() const {
    return rb::FromUtf8(FieldAt<const char*>(FieldAt<void*>(FObject, InfoOffset), LongNameInInfo));
}

int TInstrument::ParamCount() const {
    return FieldAt<int>(FieldAt<void*>(FObject, InfoOffset), ParamCountInInfo);
}

HWND TInstrument::EditorWindow() const {
    return static_cast<HWND>(FieldAt<void*>(FObject, EditorWindowOffset));
}

std::intptr_t TInstrument::Dispatch(std::int32_t id, std::intptr_t index, std::intptr_t value) {
    return Call<std::intptr_t>(DispatcherSlot, id, index, value);
}

void TInstrument::Activate(int sampleRate, int blockSize) {
    Dispatch(SetSampleRate, 0, sampleRate);
    Dispatch(SetBlockSize, 0, blockSize);
    Dispatch(SetActive, 0, 1);
}

TPicture TInstrument::EditorPicture(int width, int height) {
    constexpr std::size_t BytesPerPixel = 3;
    // The size comes first in the product, so it is computed as std::size_t; a negative side
    // counts as 0. The default room of 2048 by 2048 takes 12,582,912 bytes.
    const auto sizeOf = [](int columns, int rows) { return BytesPerPixel * std::max(columns, 0) * std::max(rows, 0); };
    rb::TBytes pixels(sizeOf(width, height));
    TBitmapRequest request{pixels.data(), width, height};
    Dispatch(RenderEditor, 0, reinterpret_cast<std::intptr_t>(&request));
    // The used sides start at 0, so a plugin that paints nothing leaves an empty picture.
    // Otherwise the buffer is cut to the rows that were filled.
    pixels.resize(sizeOf(request.UsedWidth, request.UsedHeight));
    return {request.UsedWidth, request.UsedHeight, std::move(pixels)};
}

rb::TBytes TInstrument::SaveState() {
    const auto stream = CreateStream();
    Call(StateSlot, stream.Get(), TRUE);
    ULARGE_INTEGER size{};
    // Seeking to the end tells the size; the second seek goes back, or the read would find
    // nothing.
    stream->Seek({}, STREAM_SEEK_END, &size);
    stream->Seek({}, STREAM_SEEK_SET, nullptr);
    rb::TBytes state(size.LowPart);
    stream->Read(state.data(), size.LowPart, nullptr);
    return state;
}

void TInstrument::RestoreState(rb::TByteSpan state) {
    const auto stream = CreateStream();
    stream->Write(state.data(), static_cast<ULONG>(state.size()), nullptr);
    // Writing has moved the position to the end, and the plugin reads from the current position.
    stream->Seek({}, STREAM_SEEK_SET, nullptr);
    Call(StateSlot, stream.Get(), FALSE);
}

std::wstring TInstrument::Name(TNameSection section, int index, std::string_view before) {
    constexpr std::size_t NameCapacity = 4096;
    char name[NameCapacity]{};
    // At most 4095 bytes are copied into the zeroed buffer, so the text stays terminated.
    before.copy(name, sizeof name - 1);
    Call(NameSlot, section, index, std::intptr_t{0}, name);
    return rb::FromUtf8(rb::BoundedText(name));
}

int TInstrument::ProcessParam(int index, int value, int flags) {
    return Call<int>(ParamSlot, index, value, flags);
}

void TInstrument::ProcessEvent(TEventId id, std::int32_t value, std::int32_t flags) {
    Call<int>(EventSlot, id, value, flags);
}

TInstrument::TVoice TInstrument::TriggerVoice(float note, float level, std::intptr_t voiceTag) {
    constexpr float MiddleC = 60;
    // Pitch is given as the distance from note 60: note 69 becomes 900 cents, and note 40 becomes
    // -2000.
    TVoiceParams params{.Level = level, .Cents = (note - MiddleC) * 100};
    return Call<TVoice>(TriggerSlot, &params, voiceTag);
}

void TInstrument::ReleaseVoice(TVoice voice) {
    Call(ReleaseSlot, voice);
}
void TInstrument::KillVoice(TVoice voice) {
    Call(KillSlot, voice);
}

void TInstrument::Render(std::span<float> stereo) {
    // The lock is recursive, so the plugin may take it again through the host's slot on this
    // thread.
    const rb::TLock lock(FHost.ProcessingLock);
    constexpr std::size_t Channels = 2;
    // 512 samples make 256 frames. Of a longer span than `MaxFrames` allows, just the first 16384
    // frames are requested. The slot takes the count by address.
    auto frames = static_cast<std::int32_t>(std::min<std::size_t>(stereo.size() / Channels, THost::MaxFrames));
    Call(RenderSlot, stereo.data(), &frames);
}

} // namespace host
