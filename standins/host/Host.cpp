/*
 * Answers plugins through a table of function pointers. A plugin receives the address of
 * `FObject`, whose first word leads to `Slots`; each filled slot except the gain computation goes
 * through `Owner` back to the THost. Messages with a number arrive at `Dispatch`, which answers
 * them itself or passes them to the virtual notices. Lock and unlock act on the same
 * `ProcessingLock` that TInstrument::Render holds. Pointers handed to a plugin lead into the host
 * or to constants, so the host must outlive the plugins that it serves.
 */
#include "host/Host.h"

#include "runtime/Paths.h"
#include "runtime/System.h"
#include "runtime/Text.h"

#include <algorithm>

namespace host {
namespace {

// The numbers are part of the plugin interface and must not be renumbered. A number that is not
// listed gets the answer 0 from `Dispatch`.
enum THostMessage : std::int32_t {
    ParamMenuClick = 0,
    GetParamMenuEntry = 18,
    ShowMessageBox = 19,
    ShowText = 22,
    GetHostPath = 29,
    GetMainWindow = 46,
    GetPathManager = 71,
};

constexpr std::int32_t VoiceWasReleased = -1;

/// A path manager that knows no folder. Plugins ask only for its first operation.
constexpr std::int32_t (*PathManagerSlots[])(void*, std::int32_t, std::int32_t,
                                             char*) = {[](void*, std::int32_t, std::int32_t, char*) { return 0; }};
// `Dispatch` hands out the address of this pointer, so the plugin sees an object whose first word
// is its slot table.
constexpr const void* PathManager = PathManagerSlots;

std::wstring TextAt(std::intptr_t address) {
    return rb::FromUtf8(reinterpret_cast<const char*>(address));
}

/// The side that the pan, from -FullPan to FullPan, turns away from gets quieter.
void ComputeGains(float& left, float& right, std::int32_t pan, float volume) {
    constexpr float FullPan = 64;
    // At a pan of 32 the position is 0.5: left gets half the volume, and right stays at the full
    // volume because 1.5 is cut to 1. Values beyond 64 on either side count as 64.
    const float position = std::clamp(static_cast<float>(pan) / FullPan, -1.f, 1.f);
    left = volume * std::min(1.f, 1 - position);
    right = volume * std::min(1.f, 1 + position);
}

HWND CreateMainWindow() {
    WNDCLASSW windowClass{.lpfnWndProc = DefWindowProcW,
                          .hInstance = rb::ThisModule(),
                          .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                          .hbrBackground = GetSysColorBrush(COLOR_BTNFACE),
                          .lpszClassName = L"TLHostWindow"};
    // The result is not checked: for a second host in the same process the class already exists,
    // and creating the window needs no more than that.
    RegisterClassW(&windowClass);
    constexpr DWORD Style = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
    // Where it first stands; a live session fits it round the editor.
    constexpr RECT Bounds{100, 100, 540, 580};
    return CreateWindowExW(0, windowClass.lpszClassName, L"TL Host", Style, Bounds.left, Bounds.top,
                           Bounds.right - Bounds.left, Bounds.bottom - Bounds.top, nullptr, nullptr, rb::ThisModule(),
                           nullptr);
}

} // namespace

// The order of the members is the binary interface. The unused pointers keep the later slots in
// place: with 8-byte pointers `NotifyVoice` must stay at byte 40 and `Lock` at byte 56.
struct THost::TSlots {
    using TSelf = TObjectLayout*;

    std::intptr_t (*Dispatcher)(TSelf, std::intptr_t tag, std::int32_t id, std::intptr_t index, std::intptr_t value);
    void (*OnParamChanged)(TSelf, std::intptr_t tag, std::int32_t index, std::int32_t value);
    void (*OnHint)(TSelf, std::intptr_t tag, const char* text);
    void (*ComputeGains)(TSelf, float* left, float* right, std::int32_t pan, float volume);
    void* Unused4;
    void (*NotifyVoice)(TSelf, std::intptr_t voiceTag, std::int32_t value);
    void* Unused6;
    void (*Lock)(TSelf);
    void (*Unlock)(TSelf);
};

// Lambdas without captures convert to plain function pointers, so the host can be reached only
// through `self->Owner`. The slots that are not named here are null.
const THost::TSlots THost::Slots = {
    .Dispatcher = [](auto self, auto... arguments) { return self->Owner->Dispatch(arguments...); },
    .OnParamChanged = [](auto self, auto... arguments) { self->Owner->ParamChanged(arguments...); },
    .OnHint = [](auto self, auto tag, auto text) { self->Owner->HintShown(tag, rb::FromUtf8(text)); },
    .ComputeGains = [](auto, auto left, auto right, auto pan,
                       auto volume) { ComputeGains(*left, *right, pan, volume); },
    .NotifyVoice =
        [](auto self, auto voiceTag, auto value) {
            // Other values are ignored.
            if (value == VoiceWasReleased)
                self->Owner->VoiceReleased(voiceTag);
        },
    .Lock = [](auto self) { self->Owner->ProcessingLock.lock(); },
    .Unlock = [](auto self) { self->Owner->ProcessingLock.unlock(); },
};

// The members are built in the order of their declaration in the class, and `FObject` comes last
// because it copies the window handle and the address of the scratch buffer. `FScratch` must not
// be resized later, or the plugin would keep a stale pointer.
THost::THost(std::wstring_view folder, std::int32_t version)
    : FFolderUtf8(rb::ToUtf8(rb::IncludeTrailingBackslash(folder))), FScratch(MaxFrames),
      FWindow(CreateMainWindow()), FObject{.Slots = &Slots,
                                           .Version = version,
                                           .ApplicationWindow = Window(),
                                           .Scratch = FScratch.data(),
                                           .Owner = this} {
    if (!FWindow)
        rb::RaiseLastOSError(L"Cannot create a window");
}

// What `index` and `value` carry depends on the message: a text comes in `index` for a message box
// but in `value` for a status text. Pointers travel as integers both ways.
std::intptr_t THost::Dispatch(std::intptr_t tag, std::int32_t id, std::intptr_t index, std::intptr_t value) {
    switch (id) {
    case ParamMenuClick:
        ParamMenuClicked(tag, static_cast<int>(index), static_cast<int>(value));
        return 0;
    case GetParamMenuEntry:
        // With one entry, the value 0 gives its address and the value 1 gives null, so counting up
        // from 0 ends by itself. The address holds until `ParamMenu` changes.
        return value >= 0 && value < std::ssize(ParamMenu) ? reinterpret_cast<std::intptr_t>(&ParamMenu[value]) : 0;
    case ShowMessageBox:
        // Kept as well as announced, because the constructor of TInstrument quotes it when a
        // plugin refuses to start.
        LastMessage = TextAt(index);
        MessageShown(LastMessage);
        return IDOK;
    case ShowText:
        HintShown(tag, TextAt(value));
        return 0;
    case GetHostPath:
        return reinterpret_cast<std::intptr_t>(FFolderUtf8.c_str());
    case GetMainWindow:
        return reinterpret_cast<std::intptr_t>(Window());
    case GetPathManager:
        return reinterpret_cast<std::intptr_t>(&PathManager);
    default:
        return 0;
    }
}

} // namespace host
