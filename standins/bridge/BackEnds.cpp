/*
 * Decides which modules the bridge program needs and which plugin wrapper serves a load request.
 * CreateBackEnd converts the request's record to a TPluginLoadInfo, fills gaps in the audio
 * settings and chooses the wrapper by the plugin's class. Only 64-bit Windows builds include the
 * toolkit layers and VST 3.
 */
#include "bridge/BackEnds.h"

#include "bridge/BlockRunner.h"
#include "foundation/Startup.h"
#include "plugin/Startup.h"
#include "plugin/vst2/VSTPlugin.h"
#include "plugin/vst3/VST3Plugin.h"

#ifdef _WIN64
#include "graphics/Startup.h"
#include "gui/Startup.h"
#include "plugin/editors/Startup.h"
#include "windowing/Startup.h"
#endif

namespace rb {
namespace {

TPluginLoadInfo LoadInfoOf(const TLoadRecord& request, const TShellPluginInfoList& shellPlugins) {
    TPluginLoadInfo loadInfo;
    loadInfo.PlugClass = request.PlugClass;
    loadInfo.SetName(BoundedText(request.Name));
    loadInfo.SetFileName(BoundedText(request.FileName));
    loadInfo.ClassID = request.ClassID;
    loadInfo.Flags = request.Flags;
    // An empty list is passed as null. Otherwise this points to the caller's list, which must
    // outlive the use of the load info.
    loadInfo.ShellPlugins = shellPlugins.Count() > 0 ? &shellPlugins : nullptr;
    loadInfo.UniqueID = request.UniqueID;
    return loadInfo;
}

} // namespace

std::span<const TLayer> BridgeProgramLayers() {
#ifdef _WIN64
    // The toolkit gives VST 2 plugins their editors.
    static constexpr TLayer Layers[] = {RuntimeModules, FoundationModules, WindowingModules, GraphicsModules,
                                        GuiModules,     PluginModules,     EditorModules};
#else
    static constexpr TLayer Layers[] = {RuntimeModules, FoundationModules, PluginModules};
#endif
    // The array is static, so the span stays valid after the return.
    return Layers;
}

std::unique_ptr<TBaseAudioPlugin> CreateBackEnd(TAudioPluginHostIf& host, const TLoadRecord& request,
                                                const TShellPluginInfoList& shellPlugins) {
    const TPluginLoadInfo loadInfo = LoadInfoOf(request, shellPlugins);
    // A sample rate or tempo of 0, for example, becomes 44,100 or 120 before the plugin sees it.
    const TPluginAudioSettings settings = WithDefaults(request.Settings);
    switch (request.PlugClass) {
    case pcVSTEffect:
    case pcVSTGenerator:
        // Has to precede the construction below, since a VST 2 plugin can ask for its host's name
        // while it is being loaded.
        CopyUtf8(VstHostIdentity.Vendor, BoundedText(request.HostVendor));
        CopyUtf8(VstHostIdentity.Product, BoundedText(request.HostProduct));
        return std::make_unique<TVSTPlugin>(&host, loadInfo, settings);
#ifdef _WIN64
    case pcVST3Effect:
    case pcVST3Generator:
        return std::make_unique<TVST3Plugin>(&host, loadInfo, settings);
#endif
    // Without _WIN64 the VST 3 classes end up here too.
    default:
        return nullptr;
    }
}

} // namespace rb
