#pragma once

#include "runtime/Win32.h"

#include <cstddef>
#include <cstdint>

struct IStream;

// TL Studio's native plugin interface, as the host sees it. Texts are zero-terminated UTF-8.

namespace rb {

/// The ids of TTessaPlug::Dispatcher.
enum TPlugMsg : std::int32_t {
    PlugMsgShowEditor = 0, ///< Value: the parent window, or 0 to hide.
    PlugMsgReset = 2,
    PlugMsgSetBlockSize = 3,  ///< Value: the most frames in a block.
    PlugMsgSetSampleRate = 4, ///< Value: hertz.
    PlugMsgQuery7 = 7,
    PlugMsgSelectProgram = 9, ///< Index: the engine's program.
    PlugMsgSetActive = 11,    ///< Value: on or off.
    PlugMsgMenuNavigate = 23, ///< Index and Value: a navigation code and its argument.
    PlugMsgRenderEditor = 35, ///< Value: a TTessaPlugBitmap.
};

/// The ids of TTessaPlugHost::Dispatcher.
enum THostMsg : std::int32_t {
    HostMsgParamMenuClick = 0, ///< Index: the parameter. Value: the entry.
    HostMsgProgramCount = 9,
    HostMsgShortName = 10,
    HostMsgInit = 13,
    HostMsgGetParamMenuEntry = 18, ///< Index: the parameter. Value: the entry. Answers a TTessaPlugMenuEntry.
    HostMsgMessageBox = 19,        ///< Index: "caption|text". Value: the flags of Windows' message box.
    HostMsgShowText = 22,
    HostMsgGetHostPath = 29,
    HostMsgLogText = 45,
    HostMsgGetMainWindow = 46,
    HostMsgAppIdle = 59,
    HostMsgGetPathManager = 71,
    HostMsgSideInputs = 72,
    HostMsgSideOutputs = 73,
};

enum TPlugEvent : std::int32_t {
    PlugEventTempo = 0, ///< The value holds the bits of a float.
    PlugEvent1 = 1,
    PlugEventChannelPan = 2,    ///< In the flags.
    PlugEventChannelVolume = 3, ///< The flags hold the bits of a float.
    PlugEventPitch = 4,         ///< The value is in cents.
};

// The flags of TTessaPlug::ProcessParam.
constexpr std::int32_t ParamFlagSet = 0x01;
constexpr std::int32_t ParamFlagGet = 0x02;
constexpr std::int32_t ParamFlagFromEditor = 0x04;
constexpr std::int32_t ParamFlagUpdateControl = 0x10;
constexpr std::int32_t ParamFlagScaled = 0x20; ///< The value runs from 0 to ScaledParamRange.
constexpr std::int32_t ScaledParamRange = 65536;

enum TNameSection : std::int32_t { NameSectionParam = 0, NameSectionProgram = 6 };

/// What TTessaPlugHost::NotifyVoice says of a voice that was released.
constexpr std::int32_t VoiceReleased = -1;

#pragma pack(push, 1)

struct TTessaPlugInfo {
    std::int32_t SDKVersion = 1;
    const char* LongName = nullptr;
    const char* ShortName = nullptr;
    std::int32_t Flags = 0;
    std::int32_t ParamCount = 0;
    std::int32_t Reserved[33] = {};
};
static_assert(sizeof(TTessaPlugInfo) == 160 && offsetof(TTessaPlugInfo, ShortName) == 12 &&
              offsetof(TTessaPlugInfo, ParamCount) == 24);

struct TTessaPlugVoiceParams {
    std::byte Reserved0[4];
    float Level;
    std::byte Reserved8[20];
    float Pitch; ///< In cents from MIDI note 60.
};
static_assert(offsetof(TTessaPlugVoiceParams, Level) == 4 && offsetof(TTessaPlugVoiceParams, Pitch) == 28);

/// 24-bit pixels, the bottom row first, each row exactly UsedWidth × 3 bytes.
struct TTessaPlugBitmap {
    std::uint8_t* Pixels;
    std::int32_t AvailableWidth;
    std::int32_t AvailableHeight;
    std::int32_t Reserved;
    std::int32_t UsedWidth; ///< The host sets it to 0.
    std::int32_t UsedHeight;
};
static_assert(offsetof(TTessaPlugBitmap, AvailableWidth) == 8 && offsetof(TTessaPlugBitmap, UsedWidth) == 20);

struct TTessaPlugMenuEntry {
    static constexpr std::int32_t Disabled = 0x1;
    static constexpr std::int32_t Checked = 0x2;

    const char* Caption;
    std::int32_t Flags;
};
static_assert(offsetof(TTessaPlugMenuEntry, Flags) == 8);

#pragma pack(pop)

/// The host's object. The order of the operations is their slot order.
class TTessaPlugHost {
public:
    virtual std::intptr_t Dispatcher(std::intptr_t tag, std::int32_t id, std::intptr_t index, std::intptr_t value) = 0;
    virtual void OnParamChanged(std::intptr_t tag, std::int32_t index, std::int32_t value) = 0;
    virtual void OnHint(std::intptr_t tag, const char* text) = 0;
    virtual void ComputeGains(float& left, float& right, std::int32_t pan, float volume) = 0;
    virtual void Op4() = 0;
    virtual void NotifyVoice(std::intptr_t voiceTag, std::int32_t value) = 0;
    virtual void Op6() = 0;
    /// The lock that the host holds while it calls Render.
    virtual void Lock() = 0;
    virtual void Unlock() = 0;

    std::int32_t Version; ///< 4.1.2 is 4001002.
    HWND ApplicationWindow;
    std::byte Reserved[80];
    float* Scratch; ///< One channel of the present block, free for the plugin's use during Render.

protected:
    ~TTessaPlugHost() = default;
};

/// The plugin's object. The order of the operations is their slot order; no exception leaves any of them.
class TTessaPlug {
public:
    using TVoiceHandle = std::intptr_t;

    /// Frees the object. The host ends an instance in no other way.
    virtual void DestroyObject() noexcept = 0;
    virtual std::intptr_t Dispatcher(std::int32_t id, std::intptr_t index, std::intptr_t value) noexcept = 0;
    virtual void Idle() noexcept = 0;
    virtual void SaveRestoreState(IStream* stream, BOOL save) noexcept = 0;
    virtual void GetName(std::int32_t section, std::int32_t index, std::intptr_t value, char* name) noexcept = 0;
    virtual std::int32_t ProcessEvent(std::int32_t id, std::int32_t value, std::int32_t flags) noexcept = 0;
    /// Answers the parameter's value after the call.
    virtual std::int32_t ProcessParam(std::int32_t index, std::int32_t value, std::int32_t flags) noexcept = 0;
    virtual void AbstractOp7() noexcept {}
    /// Adds to interleaved stereo frames.
    virtual void Render(float* buffer, std::int32_t& length) noexcept = 0;
    virtual TVoiceHandle TriggerVoice(const TTessaPlugVoiceParams* params, std::intptr_t voiceTag) noexcept = 0;
    virtual void ReleaseVoice(TVoiceHandle voice) noexcept = 0;
    virtual void KillVoice(TVoiceHandle voice) noexcept = 0;
    virtual std::int32_t ProcessVoiceEvent(TVoiceHandle voice, std::int32_t id, std::int32_t value,
                                           std::int32_t flags) noexcept = 0;
    // Like slot 7, these are for other kinds of plugin; the host does not call them on an instrument such as ours.
    virtual void AbstractOp13() noexcept {}
    virtual void AbstractOp14() noexcept {}
    virtual void AbstractOp15() noexcept {}
    virtual void AbstractOp16() noexcept {}
    virtual void AbstractOp17() noexcept {}
    virtual void AbstractOp18() noexcept {}
    virtual void AbstractOp19() noexcept {}

    std::intptr_t Tag = 0; ///< The host's name for this instance.
    const TTessaPlugInfo* Info = nullptr;
    HWND EditorHandle = nullptr;
    std::byte Reserved[136] = {};

protected:
    ~TTessaPlug() = default;
};

// Both classes begin with their table pointer, which the language does not promise but this compiler does.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(offsetof(TTessaPlugHost, Version) == 8 && offsetof(TTessaPlugHost, ApplicationWindow) == 16 &&
              offsetof(TTessaPlugHost, Scratch) == 104);
static_assert(offsetof(TTessaPlug, Tag) == 8 && offsetof(TTessaPlug, Info) == 16 &&
              offsetof(TTessaPlug, EditorHandle) == 24 && sizeof(TTessaPlug) == 168);
#pragma GCC diagnostic pop

/// Holds the host's lock for a scope.
class [[nodiscard]] THostLock {
public:
    explicit THostLock(TTessaPlugHost& host) : FHost(host) { FHost.Lock(); }
    THostLock(const THostLock&) = delete;
    THostLock& operator=(const THostLock&) = delete;
    ~THostLock() { FHost.Unlock(); }

private:
    TTessaPlugHost& FHost;
};

} // namespace rb
