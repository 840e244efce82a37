#include "catalogue/database/PresetState.h"

#include "foundation/FileNames.h"
#include "plugin/state/HostStateStream.h"
#include "plugin/state/PluginStateRecord.h"

namespace rb {

namespace {

constexpr std::wstring_view WrapperName = L"Tessa Wrapper";

bool IsWrappedClass(TPlugClass plugClass) {
    return (IsEffectClass(plugClass) || IsGeneratorClass(plugClass)) && !IsNativeClass(plugClass);
}

bool OpensAsGenerator(const TPluginPresetInfo& entry, TPlugClass plugClass) {
    return entry.EffectState() != TVerifiedAnswer::Yes &&
           (entry.GeneratorState() == TVerifiedAnswer::Yes || IsGeneratorClass(plugClass));
}

TBytes BuildWrapperState(const TPluginPresetInfo& entry) {
    TPluginFileInfo preferred = entry.GetPreferredFile();
    TPluginLoadInfo loadInfo;
    loadInfo.PlugClass = entry.PreferredClass;
    loadInfo.SetName(preferred.FileName.empty() ? entry.Name : FileNameWithoutExt(preferred.FileName));
    // Among several files the wrapper chooses for itself.
    if (entry.FileCount() == 1)
        loadInfo.SetFileName(preferred.FileName);
    loadInfo.ClassID = preferred.GetClassID();
    loadInfo.UniqueID = preferred.UniqueID;
    loadInfo.Flags = preferred.UniqueID != 0 ? LoadShellPlugin : 0;

    const bool has32 = entry.BitSizeState(bit32) == TVerifiedAnswer::Yes;
    const bool has64 = entry.BitSizeState(bit64) == TVerifiedAnswer::Yes;
    TMemoryStream stream;
    WritePluginStateRecord(stream, loadInfo, has64 && !has32, !has32 || !has64, preferred.VendorName, nullptr);
    return stream.Bytes();
}

} // namespace

TBytes BuildPresetState(const TPluginPresetInfo& entry, TPlugClass plugClass) {
    TTLPluginInfo info{.Name = entry.Name,
                       .DisplayName = entry.Name,
                       .PlugClass = plugClass,
                       .IsGenerator = OpensAsGenerator(entry, plugClass)};
    TBytes wrapperState;
    if (IsWrappedClass(plugClass)) {
        wrapperState = BuildWrapperState(entry);
        info.Name = WrapperName;
        info.PlugClass = info.IsGenerator ? pcNativeGenerator : pcNativeEffect;
        info.State = wrapperState;
    }
    TMemoryStream stream;
    WriteHostStateStream(stream, HostFormatPluginPreset, info, 0);
    return stream.Bytes();
}

} // namespace rb
