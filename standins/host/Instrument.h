#pragma once

#include "host/Host.h"
#include "runtime/ByteReader.h"

#include <span>
#include <string_view>

namespace host {

/// A loaded plugin library. It must outlive its instruments.
class TPluginLibrary {
public:
    /// Where Riffblade lies in an installation.
    static constexpr const wchar_t* RiffbladePath = L"Plugins\\Tessa\\Generators\\Riffblade\\Riffblade_x64.dll";

    /// Raises rb::Exception when the file cannot be loaded or is no plugin.
    explicit TPluginLibrary(const std::wstring& path);

    HMODULE Handle() const { return FLibrary.get(); }
    /// Null when the plugin refuses; it has then told the host why.
    void* CreateInstance(THost& host, std::intptr_t tag) const { return FCreate(host.Object(), tag); }

private:
    rb::TLibraryHandle FLibrary;
    void* (*FCreate)(void* host, std::intptr_t tag) = nullptr;
};

/// Blue, green and red bytes; the bottom row comes first, and rows are not padded.
struct TPicture {
    int Width = 0;
    int Height = 0;
    rb::TBytes Pixels;
};

/// One instance of an instrument plugin, called by slot number.
/// Render and the voice, parameter and event calls may come from any thread; the rest belongs to the window thread.
class TInstrument {
public:
    enum TMessage : std::int32_t {
        ShowEditor = 0,
        Reset = 2,
        SetBlockSize = 3,
        SetSampleRate = 4,
        SelectProgram = 9,
        SetActive = 11,
        MenuNavigate = 23,
        RenderEditor = 35,
    };
    enum TEventId : std::int32_t { Tempo = 0, Pan = 2, Volume = 3, Pitch = 4 };
    enum TParamFlag : std::int32_t { Set = 0x01, Get = 0x02, UpdateControl = 0x10, Scaled = 0x20 };
    enum TNameSection : std::int32_t { ParamNames = 0, ProgramNames = 6 };
    using TVoice = std::intptr_t;
    /// More than the side of any editor.
    static constexpr int AmpleRoom = 2048;

    /// Raises rb::Exception when the plugin refuses.
    TInstrument(const TPluginLibrary& library, THost& host, std::intptr_t tag = 1);
    TInstrument(const TInstrument&) = delete;
    TInstrument& operator=(const TInstrument&) = delete;
    ~TInstrument();

    /// The plugin object itself.
    const std::uint8_t* Object() const { return static_cast<const std::uint8_t*>(FObject); }
    std::wstring LongName() const;
    int ParamCount() const;
    HWND EditorWindow() const;

    std::intptr_t Dispatch(std::int32_t id, std::intptr_t index = 0, std::intptr_t value = 0);
    /// Announces the audio format and switches processing on.
    void Activate(int sampleRate, int blockSize);
    /// No parent hides the editor.
    void ShowEditorIn(HWND parent) { Dispatch(ShowEditor, 0, reinterpret_cast<std::intptr_t>(parent)); }
    /// The editor as the plugin paints it into that much room; empty unless it has been shown.
    TPicture EditorPicture(int width = AmpleRoom, int height = AmpleRoom);

    rb::TBytes SaveState();
    void RestoreState(rb::TByteSpan state);
    /// What the plugin writes over `before` in the buffer that it is given.
    std::wstring Name(TNameSection section, int index, std::string_view before = {});

    int ProcessParam(int index, int value, int flags);
    int Param(int index) { return ProcessParam(index, 0, Get); }
    void Automate(int index, int value) { ProcessParam(index, value, Set | UpdateControl); }
    void ProcessEvent(TEventId id, std::int32_t value, std::int32_t flags = 0);

    /// `note` is a MIDI note number; the level 1 is that of an ordinary note.
    TVoice TriggerVoice(float note, float level = 1, std::intptr_t voiceTag = 0);
    void ReleaseVoice(TVoice voice);
    void KillVoice(TVoice voice);

    /// Adds to interleaved stereo frames, under the host's lock.
    void Render(std::span<float> stereo);

private:
    template <typename Result = void, typename... Args>
    Result Call(int slot, Args... args);

    THost& FHost;
    void* FObject;
};

} // namespace host
