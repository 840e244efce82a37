#pragma once

#include "fixtures/vst2/Vst2Fixture.h"
#include "plugin/vst2/VSTPlugin.h"
#include "runtime/Stream.h"
#include "support/RecordingHost.h"
#include "support/TestFiles.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace rb {

using vst2_fixture::FactoryBank;
using vst2_fixture::TCall;
using TValues = std::array<float, vst2_fixture::ParamCount>;

TPluginLoadInfo LoadInfoFor(std::wstring_view fileName);

/// A copy of the fixture plugin under a name that picks its behaviour, with a host, and with the means to watch and
/// bend it.
class TVst2Rig {
public:
    explicit TVst2Rig(std::wstring_view name);
    ~TVst2Rig();

    TRecordingHost Host;
    TPluginLoadInfo LoadInfo;
    std::function<void(AEffect&)> OnCreate;
    /// Answers in the plugin's place.
    std::map<std::int32_t, std::function<std::intptr_t(TCall&)>> Instead;
    /// Runs before the plugin answers.
    std::map<std::int32_t, std::function<void(TCall&)>> Before;
    std::vector<TCall> Dispatched;

    /// Replaces the instance by a fresh one, and forgets what was told to the host meanwhile.
    TVSTPlugin& Load();
    void Unload() { FPlugin.reset(); }
    TVSTPlugin* operator->() { return FPlugin.get(); }

    // The plugin's side
    AEffect& Record() { return *FPlugin->Effect().Record(); }
    vst2_fixture::TState& State() { return StateOf(Record()); }
    static vst2_fixture::TState& StateOf(AEffect& effect) { return *static_cast<vst2_fixture::TState*>(effect.object); }
    TValues& Values(int program) { return State().Bank.at(program).Values; }
    std::intptr_t AskHost(std::int32_t opcode, std::int32_t index = 0, std::intptr_t value = 0,
                          const void* data = nullptr, float option = 0);

    /// The opcodes since this was last asked.
    std::vector<std::int32_t> TakeOpcodes();
    /// Whether any of those opcodes would change the plugin.
    bool WasChanged();

    TBytes SaveState();
    void RestoreState(const TBytes& state);
    /// "Clean, *Half 1 0 0, …": every program, the current one starred, with its values unless they are the factory
    /// ones.
    std::string Describe();

private:
    void Created(AEffect& effect);
    bool Dispatch(TCall& call);

    TTempFolder FFolder;
    TLibraryHandle FLibrary;
    std::unique_ptr<TVSTPlugin> FPlugin;
};

/// For TVst2Rig::Instead.
std::intptr_t Crash(TCall&);
inline auto Answer(std::intptr_t result) {
    return [result](TCall&) { return result; };
}
inline auto AnswerText(std::string text) {
    return [text](TCall& call) {
        std::strcpy(static_cast<char*>(call.Data), text.c_str());
        return 1;
    };
}

/// Two channels of one block.
struct TStereo {
    explicit TStereo(int frames, float value = 0) : Left(frames, value), Right(frames, value) {}
    TStereo(const TStereo&) = delete;

    std::vector<float> Left;
    std::vector<float> Right;
    std::array<float*, 2> Buffers{Left.data(), Right.data()};
};

} // namespace rb
