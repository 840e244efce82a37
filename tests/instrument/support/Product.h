#pragma once

#include "fixtures/probe_engine/ProbeEngine.h"
#include "host/Instrument.h"
#include "support/PrivateRegistry.h"
#include "support/TestFiles.h"

#include <functional>

namespace rb {

using host::TInstrument;

/// A host that remembers what plugins tell it on its window thread.
class TTestWorkstation : public host::THost {
public:
    struct TParamEvent {
        std::intptr_t Tag;
        int Index;
        int Value;

        friend bool operator==(const TParamEvent&, const TParamEvent&) = default;
    };

    using THost::THost;

    std::vector<std::int32_t> MessageIds;
    std::vector<std::wstring> MessageBoxes;
    std::vector<TParamEvent> ParamChanges;
    std::vector<TParamEvent> MenuClicks; ///< The value is the entry's number.
    std::vector<std::pair<std::intptr_t, std::wstring>> Hints;
    std::function<void(int index, int value)> OnParamChanged;
    std::function<void(std::intptr_t voiceTag)> OnVoiceReleased;
    std::function<void()> OnMenuClicked;
    /// A plugin that runs a message loop of its own has found the queue empty.
    std::function<void()> OnPluginIdle;

private:
    std::intptr_t Dispatch(std::intptr_t tag, std::int32_t id, std::intptr_t index, std::intptr_t value) override;
    void ParamChanged(std::intptr_t tag, int index, int value) override;
    void ParamMenuClicked(std::intptr_t tag, int index, int entry) override;
    void VoiceReleased(std::intptr_t voiceTag) override;
    void HintShown(std::intptr_t tag, const std::wstring& text) override { Hints.emplace_back(tag, text); }
    void MessageShown(const std::wstring& text) override { MessageBoxes.push_back(text); }
};

/// A host with the plugin library of an installation loaded.
struct TProduct {
    explicit TProduct(const std::wstring& root = StagePath(L""))
        : Host(root), Library(root + host::TPluginLibrary::RiffbladePath) {}

    /// Ready to play at 44.1 kHz.
    std::unique_ptr<TInstrument> Create(std::intptr_t tag = 1);

    TTestWorkstation Host;
    host::TPluginLibrary Library;
};

/// A copy of the staged installation that a test may damage. This process's registry names its shared folder.
class TInstallationCopy {
public:
    static constexpr const wchar_t* PluginFolder = L"Plugins\\Tessa\\Generators\\Riffblade\\";

    explicit TInstallationCopy(const std::wstring& folderName = L"TL Studio");

    std::wstring Path(std::wstring_view relative = {}) const { return FRoot + std::wstring(relative); }
    void UseProbeEngine() const;

private:
    TTempFolder FFolder;
    TPrivateRegistry FRegistry;
    std::wstring FRoot;
};

/// The board of the probe engines that this process has loaded from now on.
class TProbeBoard {
public:
    TProbeBoard();
    TProbeBoard(const TProbeBoard&) = delete;
    TProbeBoard& operator=(const TProbeBoard&) = delete;
    ~TProbeBoard();

    probe_engine::TBoard* operator->() const { return static_cast<probe_engine::TBoard*>(FView.get()); }
    /// The messages that have reached the engine since the last call.
    std::vector<std::uint32_t> TakeMidi() const;

private:
    TKernelHandle FMapping;
    TMappedView FView;
};

/// While it lives, the message boxes of the calling thread are read and closed.
class TMessageBoxCloser {
public:
    TMessageBoxCloser();
    TMessageBoxCloser(const TMessageBoxCloser&) = delete;
    TMessageBoxCloser& operator=(const TMessageBoxCloser&) = delete;
    ~TMessageBoxCloser() { KillTimer(nullptr, FTimer); }

    /// One after the other.
    const std::wstring& Texts() const { return FTexts; }

private:
    static inline std::wstring FTexts;
    UINT_PTR FTimer;
};

/// The left channel of that many frames, rendered in blocks.
std::vector<float> RenderLeft(TInstrument& instrument, int frames, int blockFrames = 512);

/// The running bridge programs that a process has started.
std::vector<TKernelHandle> BridgeProcesses(DWORD parent = GetCurrentProcessId());
/// Ends a process and waits until it is gone.
void Kill(const TKernelHandle& process);

} // namespace rb
