#pragma once

#include "runtime/Handles.h"
#include "runtime/Object.h"
#include "runtime/Sync.h"

#include <string>
#include <vector>

namespace host {

/// An entry that the host offers in the popup menu of a parameter.
struct TMenuEntry {
    static constexpr std::int32_t Disabled = 1;
    static constexpr std::int32_t Checked = 2;

    const char* Caption = nullptr; ///< UTF-8.
    std::int32_t Flags = 0;
};

/// The host as plugins see it. It shares no declaration with them: it knows slot numbers and offsets, so that a
/// mistake in the plugin's own declarations shows. Descendants override the notices that they care about.
class THost : public rb::TObject {
public:
    static constexpr std::int32_t CurrentVersion = 21'000'000;
    /// The longest block that can be rendered.
    static constexpr int MaxFrames = 16384;

    /// The recursive lock that is held while a plugin renders.
    rb::TCriticalSection ProcessingLock;
    std::vector<TMenuEntry> ParamMenu;
    /// The text of the last message box that a plugin has asked for.
    std::wstring LastMessage;

    /// Create it on the window thread. `folder` is the root of the installation.
    explicit THost(std::wstring_view folder, std::int32_t version = CurrentVersion);

    /// A top-level window, hidden at first, that serves as main and application window.
    HWND Window() const { return FWindow.get(); }
    /// What a plugin is handed as its host.
    void* Object() { return &FObject; }

protected:
    /// Every message of a plugin passes here first, on the plugin's thread.
    virtual std::intptr_t Dispatch(std::intptr_t tag, std::int32_t id, std::intptr_t index, std::intptr_t value);

    virtual void ParamChanged(std::intptr_t /*tag*/, int /*index*/, int /*value*/) {}
    virtual void ParamMenuClicked(std::intptr_t /*tag*/, int /*index*/, int /*entry*/) {}
    virtual void VoiceReleased(std::intptr_t /*voiceTag*/) {}
    /// A hint or a status text, with its markup.
    virtual void HintShown(std::intptr_t /*tag*/, const std::wstring& /*text*/) {}
    /// A caption, a bar and a text.
    virtual void MessageShown(const std::wstring& /*text*/) {}

private:
    struct TSlots;

    struct TObjectLayout {
        const TSlots* Slots = nullptr;
        std::int32_t Version = 0;
        HWND ApplicationWindow = nullptr;
        std::byte Unused[80]{};
        float* Scratch = nullptr;
        THost* Owner = nullptr;
    };
    static_assert(offsetof(TObjectLayout, Version) == 8 && offsetof(TObjectLayout, ApplicationWindow) == 16 &&
                  offsetof(TObjectLayout, Scratch) == 104);

    static const TSlots Slots;

    /// Ends in a backslash.
    std::string FFolderUtf8;
    std::vector<float> FScratch;
    rb::TWindowHandle FWindow;
    TObjectLayout FObject;
};

} // namespace host
