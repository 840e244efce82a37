#pragma once

#include "plugin/bridge/WrapperProtocol.h"
#include "plugin/model/AudioPlugin.h"
#include "runtime/Startup.h"

// The kinds of plugin that this program can host.

namespace rb {

/// The modules that they need.
std::span<const TLayer> BridgeProgramLayers();

/// Null when no back end takes the plugin's class. `request` has the host's names, for the back end to pass on.
std::unique_ptr<TBaseAudioPlugin> CreateBackEnd(TAudioPluginHostIf& host, const TLoadRecord& request,
                                                const TShellPluginInfoList& shellPlugins);

} // namespace rb
