#pragma once

#include "plugin/vst3/Vst3Edit.h"
#include "plugin/vst3/Vst3Object.h"

// The objects through which a VST 3 plugin calls its TVST3Plugin, from any thread.

namespace rb {

class TVST3Plugin;

/// TVST3Plugin::QueryInterface, or no object when there is no plugin.
tresult QueryHostInterface(TVST3Plugin* plugin, const TUID& interfaceID, void** object);

/// Each of these objects leads to all the others. The plugin may keep one for longer than its owner lives.
template <typename Interface>
class TVst3HostObject : public TVst3Object<Interface> {
public:
    explicit TVst3HostObject(TVST3Plugin& plugin) : FPlugin(&plugin) {}

    /// From now on the object does nothing.
    void Detach() { FPlugin = nullptr; }

    /// FUnknown is this object itself, even once detached.
    tresult queryInterface(const TUID& interfaceID, void** object) override {
        if (interfaceID == FUnknown::iid)
            return TVst3Object<Interface>::queryInterface(interfaceID, object);
        return QueryHostInterface(FPlugin, interfaceID, object);
    }

protected:
    /// Runs `work(plugin)` unless detached. kResultOk unless it raises.
    template <typename Work>
    tresult WithPlugin(std::wstring_view operation, Work work) {
        return AnswerPlugin(operation, [&] {
            if (TVST3Plugin* const plugin = FPlugin)
                work(*plugin);
            return kResultOk;
        });
    }

private:
    std::atomic<TVST3Plugin*> FPlugin;
};

/// The context that both halves of a plugin are initialised with.
class TVST3HostInstance final : public TVst3HostObject<IHostApplication> {
public:
    using TVst3HostObject::TVst3HostObject;

    /// The name is empty.
    tresult GetName(String128 name) override;
    /// Makes messages and nothing else.
    tresult CreateInstance(const TUID& classID, const TUID& interfaceID, void** object) override;
};

class TVST3ComponentHandler final : public TVst3HostObject<IComponentHandler> {
public:
    using TVst3HostObject::TVst3HostObject;

    /// Edits and restarts are ignored while the plugin is being loaded or released.
    std::atomic<bool> Active = false;

    tresult BeginEdit(ParamID) override { return kResultOk; }
    tresult PerformEdit(ParamID id, double valueNormalized) override;
    tresult EndEdit(ParamID) override { return kResultOk; }
    tresult RestartComponent(std::int32_t flags) override;
};

class TVST3UnitHandler final : public TVst3HostObject<IUnitHandler> {
public:
    using TVst3HostObject::TVst3HostObject;

    tresult NotifyUnitSelection(std::int32_t) override { return kResultOk; }
    tresult NotifyProgramListChange(std::int32_t listId, std::int32_t programIndex) override;
};

} // namespace rb
