#pragma once

#include "plugin/vst3/Vst3Base.h"
#include "runtime/Guard.h"
#include "runtime/InterfacePtr.h"

#include <algorithm>

// Calls into a VST 3 plugin. A fault there is raised as EExternalFault.

namespace rb {

/// Runs a call that stores an object in the place it is given. Null unless the call answers kResultOk.
template <typename Interface, typename Call>
TInterfacePtr<Interface> ObtainObject(Call call) {
    void* object = nullptr;
    const tresult result = Guarded([&] { return call(&object); });
    return TInterfacePtr<Interface>::Adopt(result == kResultOk ? static_cast<Interface*>(object) : nullptr);
}

template <typename Interface>
TInterfacePtr<Interface> QueryObject(FUnknown& source) {
    return ObtainObject<Interface>([&](void** object) { return source.queryInterface(Interface::iid, object); });
}

template <typename Interface>
TInterfacePtr<Interface> CreateObject(IPluginFactory& factory, const TUID& classID) {
    return ObtainObject<Interface>(
        [&](void** object) { return factory.createInstance(classID, Interface::iid, object); });
}

/// Runs a call that answers a count, and keeps that within 0 and `limit`.
template <typename Call>
int AskCount(int limit, Call call) {
    return std::clamp<int>(Guarded(call), 0, limit);
}

// Far beyond any real plugin. They only keep a wild count from costing all the time and memory there is.
constexpr int MaxVst3Classes = 1 << 14;
constexpr int MaxVst3Buses = 256;
constexpr int MaxVst3BusChannels = 64;
constexpr int MaxVst3Params = 1 << 17;
constexpr int MaxVst3ProgramLists = 1 << 12;
constexpr int MaxVst3Units = 1 << 12;
constexpr int MaxVst3Programs = 1 << 17;

} // namespace rb
