/*
 * Answers the calls that a plugin makes to its host and passes them on to the TVST3Plugin while
 * one is attached. Work on the plugin goes through AnswerPlugin, which turns the outcome into a
 * result code. Once detached, the handlers still answer kResultOk but do nothing.
 */
#include "plugin/vst3/VST3HostObjects.h"

#include "plugin/vst3/VST3Message.h"
#include "plugin/vst3/VST3Plugin.h"

namespace rb {

tresult QueryHostInterface(TVST3Plugin* plugin, const TUID& interfaceID, void** object) {
    if (!object)
        return kInvalidArgument;
    *object = nullptr;
    return AnswerPlugin(L"TVST3Plugin.QueryInterface",
                        [&] { return plugin ? plugin->QueryInterface(interfaceID, object) : kResultFalse; });
}

tresult TVST3HostInstance::GetName(String128 name) {
    StoreResult(name, L'\0');
    return kResultOk;
}

tresult TVST3HostInstance::CreateInstance(const TUID&, const TUID& interfaceID, void** object) {
    if (!object)
        return kInvalidArgument;
    *object = nullptr;
    // Only the interface decides what is made; the class id is ignored.
    if (interfaceID != IMessage::iid)
        return kResultFalse;
    // The reference handed out by queryInterface keeps the message alive after the temporary
    // pointer is gone.
    return AnswerPlugin(L"TVST3HostInstance.CreateInstance",
                        [&] { return MakeVst3Object<TVST3Message>()->queryInterface(interfaceID, object); });
}

tresult TVST3ComponentHandler::PerformEdit(ParamID id, double valueNormalized) {
    return WithPlugin(L"PerformEdit", [&](TVST3Plugin& plugin) {
        // An edit that is ignored here still answers kResultOk.
        if (Active)
            plugin.ControllerEdited(id, valueNormalized);
    });
}

tresult TVST3ComponentHandler::RestartComponent(std::int32_t flags) {
    return WithPlugin(L"RestartComponent", [&](TVST3Plugin& plugin) {
        if (Active)
            plugin.Restart(flags);
    });
}

tresult TVST3UnitHandler::NotifyProgramListChange(std::int32_t, std::int32_t) {
    return WithPlugin(L"NotifyProgramListChange", [](TVST3Plugin& plugin) {
        // The programs are read again before the notice goes out, so that whoever reacts to it
        // finds the new ones.
        plugin.ReadPrograms();
        plugin.NotifyInfoChanged(InfoPrograms, false);
    });
}

} // namespace rb
