#pragma once

#include "fixtures/vst3/Vst3Fixture.h"
#include "plugin/vst3/VST3Plugin.h"
#include "support/RecordingHost.h"
#include "support/TestFiles.h"

#include <functional>
#include <map>
#include <mutex>

namespace rb {

/// A host with a menu for every parameter: "&Reset", a separator, and "Link", which is checked and disabled.
class TVst3TestHost : public TRecordingHost {
public:
    TMenuItemList* ShownMenu = nullptr;
    /// Those of the program, unless set.
    const TDispMetrics* Metrics = nullptr;

    const TDispMetrics* GetDisplayMetrics() override { return Metrics ? Metrics : TRecordingHost::GetDisplayMetrics(); }
    /// A tick for every ten samples.
    std::int32_t ConvertTime(TTimeConversion, std::int32_t value) override { return value / 10; }
    bool GetParamMenuEntry(int paramIndex, int entryIndex, TParamMenuEntry& entry) override;
    void ParamMenuCommand(int paramIndex, int entryIndex) override { Note(L"command %d %d", paramIndex, entryIndex); }
    void PopupMenu(TMenuItemList& items, int x, int y) override;
};

/// A private copy of the fixture plugin, with a journal of the calls that it gets.
class TVst3Rig {
public:
    using TCall = vst3_fixture::TCall;

    /// `words` choose what the fixture is; see Vst3Fixture.h.
    explicit TVst3Rig(std::wstring_view words = {});
    TVst3Rig(const TVst3Rig&) = delete;
    TVst3Rig& operator=(const TVst3Rig&) = delete;
    /// Expects that no object of the plugin's outlives it.
    ~TVst3Rig();

    /// Forgets the calls made so far, unless `keepCalls`.
    TVST3Plugin& Load(bool keepCalls = false);

    /// These apply to the calls whose text starts with `start`.
    void Watch(const std::wstring& start, const std::function<void(TCall&)>& watcher);
    void Replace(const std::wstring& start, const std::function<void(TCall&)>& answer);
    void AnswerWith(const std::wstring& start, std::int32_t result);
    void CrashIn(const std::wstring& start);

    /// The calls since this was last asked; with `parts`, only those that contain one of them.
    TTexts TakeCalls(const TTexts& parts = {});

    /// One of the host's objects, as the plugin would get it.
    template <typename Interface>
    TInterfacePtr<Interface> HostObject() const {
        TInterfacePtr<Interface> object;
        Probe->Context->queryInterface(Interface::iid, object.PutVoid());
        return object;
    }

    /// Runs a block whose input is all ones, and answers the left output.
    std::vector<float> Process(int frames = 64);

    TTempFolder Folder;
    TVst3TestHost Host;
    TPluginLoadInfo LoadInfo;
    vst3_fixture::TProbe* Probe = nullptr;
    std::unique_ptr<TVST3Plugin> Plugin;

private:
    bool Called(TCall& call);

    TLibraryHandle FLibrary; ///< Keeps the probe in memory.
    std::mutex FCallsLock;   ///< The audio thread may add calls while a test looks at them.
    TTexts FCalls;
    std::map<std::wstring, std::function<bool(TCall&)>> FHooks;
};

/// Runs a block of a stereo plugin whose input is all ones, and answers both outputs.
std::array<std::vector<float>, 2> ProcessOnes(TBaseAudioPlugin& plugin, int frames);

TBytes SavedState(TBaseAudioPlugin& plugin);
void RestoreState(TBaseAudioPlugin& plugin, TByteSpan state);

} // namespace rb
